#include "platform/net/HttpHeaders.h"

#include <gtest/gtest.h>

namespace Platform::Net {
namespace {

using Entries = std::vector<HttpHeaders::Entry>;

TEST(HttpHeadersTest, NamesMatchWithoutCaseAndSetReplacesInPlace) {
    HttpHeaders headers{{"X-Client-App-Version", "1"}, {"Accept-Encoding", "gzip"}, {"X-User-Id", "u"}};
    headers.Set("accept-encoding", "identity");
    EXPECT_EQ(headers.Entries(),
              (Entries{{"X-Client-App-Version", "1"}, {"Accept-Encoding", "identity"}, {"X-User-Id", "u"}}));
    EXPECT_EQ(headers.Get("ACCEPT-ENCODING"), "identity");
    EXPECT_FALSE(headers.Get("Date").has_value());
}

TEST(HttpHeadersTest, AddKeepsRepeatsAndSetCollapsesThem) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("Date", "now");
    headers.Add("set-cookie", "b=2");
    EXPECT_EQ(headers.Get("Set-Cookie"), "a=1");
    EXPECT_EQ(headers.Size(), 3u);
    headers.Set("SET-COOKIE", "c=3");
    EXPECT_EQ(headers.Entries(), (Entries{{"Set-Cookie", "c=3"}, {"Date", "now"}}));
    EXPECT_TRUE(headers.Remove("date"));
    EXPECT_FALSE(headers.Remove("date"));
}

TEST(HttpHeadersTest, LogTextMasksEveryCredentialHeader) {
    HttpHeaders headers{{"X-User-Id", "user-1"},
                        {"x-auth-key", "secret-key"},
                        {"X-Request-Signature", "secret-signature"},
                        {"Authorization", "Basic secret-basic"}};
    const std::string text = headers.ToLogText();
    EXPECT_EQ(text, "X-User-Id: user-1, x-auth-key: ***, X-Request-Signature: ***, Authorization: ***");
}

}  // namespace
}  // namespace Platform::Net
