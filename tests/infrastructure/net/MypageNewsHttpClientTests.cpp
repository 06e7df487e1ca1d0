#include "infrastructure/net/MypageNewsHttpClient.h"

#include <gtest/gtest.h>

#include "infrastructure/net/endpoint/MyPage.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/net/ClientTestSupport.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Platform::Net::HttpHeaders;
using Tests::Support::FakeReply;
using Entries = std::vector<HttpHeaders::Entry>;

class MypageNewsHttpClientTest : public Testing::ClientTest {};

TEST_F(MypageNewsHttpClientTest, GetsFromTheSearchRootWithOnlyTheBasicCredentials) {
    const std::string url = "https://web.example.test/content/wp-json/search/v1/news-for-mypage";
    web->Script(url, FakeReply::Ok("{}", HttpHeaders{{"Date", "Tue, 05 Nov 2019 08:30:00 GMT"}}));
    const auto before = Domain::System::Datetime::Now();

    const auto response = Await(MypageNewsHttpClient::Instance().Get(API::EndPoint::MyPage::News));
    EXPECT_EQ(response.statusCode, 200);
    const auto sent = web->LastRequest();
    EXPECT_EQ(sent.url, url);
    // base64 of "news-user:news-pa:ss": the password may hold a colon, only the first one splits.
    EXPECT_EQ(sent.headers.Entries(), (Entries{{"Authorization", "Basic bmV3cy11c2VyOm5ld3MtcGE6c3M="}}));
    EXPECT_EQ(Domain::System::Datetime::Now(), before) << "the news server's clock is not the game's";
}

TEST_F(MypageNewsHttpClientTest, GluesAPathWithoutASlashToTheLastSegment) {
    web->Script("https://web.example.test/content/wp-json/search/v1news", FakeReply::Ok("{}"));
    EXPECT_EQ(Await(MypageNewsHttpClient::Instance().Get("news")).statusCode, 200);
}

TEST_F(MypageNewsHttpClientTest, PostThrowsAtOnceAndNoHeadersAreHandedOut) {
    try {
        MypageNewsHttpClient::Instance().Post("/news-for-mypage", "{}");
        ADD_FAILURE() << "Post must throw";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "MypageNewsHttpClient.Post() は使用不可");
    }
    EXPECT_TRUE(Await(MypageNewsHttpClient::Instance().GetHttpHeaders("{}")).Empty());
    EXPECT_EQ(web->RequestCount(), 0u);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
