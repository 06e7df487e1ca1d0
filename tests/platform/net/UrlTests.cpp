#include "platform/net/Url.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace Platform::Net {
namespace {

TEST(UrlTest, ResolvesReferencesAsRfc3986Says) {
    struct Case {
        const char* base;
        const char* reference;
        const char* expected;
    };
    // The base of the game server has an empty path; the rest are the normal examples of RFC 3986 5.4.1.
    const Case cases[] = {
        {"https://api.example.test", "/battle/start", "https://api.example.test/battle/start"},
        {"https://api.example.test", "event/outbreakBattle/12",
         "https://api.example.test/event/outbreakBattle/12"},
        {"https://api.example.test", "event/5/ranking?user_id=abc",
         "https://api.example.test/event/5/ranking?user_id=abc"},
        {"https://api.example.test/v1/", "event/5/ranking", "https://api.example.test/v1/event/5/ranking"},
        {"https://api.example.test/v1/", "/battle/list", "https://api.example.test/battle/list"},
        {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "./g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "g/", "http://a/b/c/g/"},
        {"http://a/b/c/d;p?q", "/g", "http://a/g"},
        {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
        {"http://a/b/c/d;p?q", "g?y", "http://a/b/c/g?y"},
        {"http://a/b/c/d;p?q", "../g", "http://a/b/g"},
        {"http://a/b/c/d;p?q", "../../g", "http://a/g"},
        {"http://a/b/c/d;p?q", "../../../g", "http://a/g"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ResolveUrl(each.base, each.reference), each.expected)
            << each.base << " + " << each.reference;
    }
    EXPECT_THROW(ResolveUrl("not a url", "/x"), ArgumentException);
}

TEST(UrlTest, PercentEncodesAllButUnreservedBytes) {
    EXPECT_EQ(PercentEncode("abc-XYZ_0.9~"), "abc-XYZ_0.9~");
    EXPECT_EQ(PercentEncode("a b&c=d/e?f#g%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%25");
    EXPECT_EQ(PercentEncode("名"), "%E5%90%8D");
}

TEST(UrlTest, Base64EncodesWithPadding) {
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("f"), "Zg==");
    EXPECT_EQ(Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64Encode("foo"), "Zm9v");
    EXPECT_EQ(Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode("user:pass"), "dXNlcjpwYXNz");
}

}  // namespace
}  // namespace Platform::Net
