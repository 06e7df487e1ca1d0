#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VRDA::DevTools::SampleServer {

// The sample world's news: the pages the news list names, served as they stand at their own address
// on the server. A page is public, as a news article is: a browser opens it without the web-content
// credentials the list asks for.
class NewsPages {
public:
    struct Page {
        std::int32_t id = 0;
        std::int32_t sortNum = 0;
        // Below the server's root, without the leading slash.
        std::string path;
        std::string html;
    };

    static const std::vector<Page>& All();
    // The page at a request's path ("/news/1"); null for any other path.
    static const Page* Find(std::string_view requestPath);

    static constexpr const char* CONTENT_TYPE = "text/html; charset=utf-8";
};

}  // namespace VRDA::DevTools::SampleServer
