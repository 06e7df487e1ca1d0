/*
 * Holds the news pages as complete HTML documents built in code and finds one by its request path,
 * comparing the whole path exactly.
 */
#include "devtools/sampleserver/NewsPages.h"

namespace VRDA::DevTools::SampleServer {

namespace {

// The page's own text, its markup kept to what any browser shows the same.
std::string Article(std::string_view title, std::string_view body) {
    // Title and body go in unchanged, so both must already be valid HTML; the title appears twice,
    // in the head and as the heading.
    std::string html;
    html += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    html += title;
    html += "</title>\n</head>\n<body>\n<h1>";
    html += title;
    html += "</h1>\n";
    html += body;
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace

const std::vector<NewsPages::Page>& NewsPages::All() {
    // Built on the first call and kept from then on, so the pointers Find returns stay valid.
    static const std::vector<Page> pages{
        {.id = 1,
         .sortNum = 1,
         .path = "news/1",
         .html = Article("サンプルワールドへようこそ",
                         "<p>ここは開発用のサンプルサーバーが届けるお知らせです。</p>\n"
                         "<p>毎日のファイトとトレーニングでチームを育て、ストーリーを読み進めましょう。"
                         "ストーリーにはプレイヤーランクで解放されるお話もあります。</p>\n")},
    };
    return pages;
}

const NewsPages::Page* NewsPages::Find(std::string_view requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') {
        return nullptr;
    }
    // "/news/1" becomes "news/1", the stored form; "/news/1/" matches nothing.
    requestPath.remove_prefix(1);
    for (const Page& page : All()) {
        if (page.path == requestPath) {
            return &page;
        }
    }
    return nullptr;
}

}  // namespace VRDA::DevTools::SampleServer
