// The body bound holds however a body travels: with its length, chunked, or compressed to a fraction
// of what it inflates to; a body within the bound is served the same in every form.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

class SampleServerBodyLimitTest : public SampleServerTest {
protected:
    std::unique_ptr<httplib::SSLClient> Client(bool compress) {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Port());
        client->enable_server_certificate_verification(false);
        client->set_compress(compress);
        client->set_read_timeout(30, 0);
        return client;
    }

    // The status of a POST of body, chunked when asked (no length announced) and gzip-compressed when asked.
    int Post(const std::string& body, bool chunked, bool compress) {
        auto client = Client(compress);
        httplib::Result result = chunked ? client->Post(
                                               "/user/create",
                                               [&body](std::size_t offset, httplib::DataSink& sink) {
                                                   const std::size_t piece =
                                                       std::min<std::size_t>(64 * 1024, body.size() - offset);
                                                   sink.write(body.data() + offset, piece);
                                                   if (offset + piece == body.size()) {
                                                       sink.done();
                                                   }
                                                   return true;
                                               },
                                               "application/json")
                                         : client->Post("/user/create", body, "application/json");
        return result ? result->status : -1;
    }
};

TEST_F(SampleServerBodyLimitTest, ABodyPastTheBoundIsRefusedWith413InEveryFormAndOneWithinItIsServed) {
    // Spaces around the object: valid JSON that compresses a thousandfold.
    const std::string huge = "{}" + std::string(8u << 20, ' ');
    const struct {
        bool chunked;
        bool compress;
    } forms[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& form : forms) {
        SCOPED_TRACE(std::string(form.chunked ? "chunked" : "with length") + (form.compress ? ", gzip" : ""));
        EXPECT_EQ(Post(huge, form.chunked, form.compress), 413);
        EXPECT_EQ(Post("{}", form.chunked, form.compress), 200);
    }
    for (const auto& entry : server.Log().Entries("/user/create")) {
        EXPECT_LE(entry.body.size(), RequestLog::MAX_BODY_BYTES);
    }
}

TEST_F(SampleServerBodyLimitTest, AChunkedBodyOnAGetIsRefused) {
    auto client = Client(false);
    httplib::Request request;
    request.method = "GET";
    request.path = "/info/header";
    request.set_header("Transfer-Encoding", "chunked");
    request.body = "5\r\nhello\r\n0\r\n\r\n";
    const httplib::Result result = client->send(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
