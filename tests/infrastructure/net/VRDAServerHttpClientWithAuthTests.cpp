#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "infrastructure/net/NotYetAuthorizedVRDAServerHttpClient.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/CurlWebClient.h"
#include "tests/infrastructure/net/ClientTestSupport.h"
#include "tests/support/HangGuard.h"
#include "tests/support/net/LoopbackHttpServer.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Platform::Net::HttpHeaders;
using SaveData::Data;
using Tests::Support::FakeReply;
using Tests::Support::FakeSaveDataConnection;
using VRDA::Tests::Support::HANG_GUARD;
using Entries = std::vector<HttpHeaders::Entry>;

constexpr const char* SALT = "T3stSigningSalt0123456789abcdefG";

// Known answers, made outside this code base: SHA-256 of body + auth key + SALT, in hex.
constexpr const char* SIGNED_GET = "2dd4075a91c69d746f1ce67d7c592b694052f5d38d6edabe4329cdcdce874361";
constexpr const char* SIGNED_EMPTY_POST = "c000ead281d0609e3130f69489ad2d8652eaa8e3da0853719555a325af66987b";
constexpr const char* SIGNED_NAME_POST = "0413b8a59b4d5a16623e6e41dd7c226d6376d2c61b85fc9d53c9a0476d7e571e";
constexpr const char* SIGNED_GET_NEW_KEY = "5f2c501ad66c28c7929e9dd80072edf03da1902c6f01813a84c8eb3fd0564f1c";
constexpr const char* SIGNED_POST_NO_KEY = "e157d17ef728864e5a82be2ecaf3b9899a69508531ecd48ff1c1fc5e1d40d71f";
constexpr const char* NAME_BODY = R"({"player_name":"名前"})";

Data Credentials(std::optional<std::string> userHash, std::optional<std::string> authKey) {
    Data data;
    data.UserHash = std::move(userHash);
    data.AuthKey = std::move(authKey);
    return data;
}

// The client tests' set-up with a signing constant in the settings and a save file in memory.
class SignedClientTest : public Testing::ClientTest {
protected:
    SignedClientTest() : m_settings(WriteSettings(m_directory, ApiBase)) {}

    static Platform::Settings::Sources WriteSettings(const Tests::Support::TempDirectory& directory,
                                                     const std::string& apiBase) {
        std::ofstream(directory / "settings.toml") << "[server]\napi_base_url = \"" << apiBase << "\"\n"
                                                   << "[security]\nsigning_salt = \"" << SALT << "\"\n";
        return {directory / "settings.toml", directory / "no-user-settings.toml"};
    }

    HttpHeaders Signed(const std::string& userHash, const std::string& authKey,
                       const std::string& signature) {
        return HttpHeaders{{"X-Client-App-Version", "2019.10.31.00"},
                           {"X-Client-Asset-Version", Asset::Version::Instance().Value()},
                           {"Accept-Encoding", "gzip"},
                           {"X-User-Id", userHash},
                           {"X-Auth-Key", authKey},
                           {"X-Request-Signature", signature}};
    }

    // Runs task to its end and answers its first error.
    template <class T>
    std::exception_ptr Error(const Platform::Task<T>& task) {
        context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD);
        EXPECT_TRUE(task.IsFaulted());
        if (!task.IsFaulted()) {
            return nullptr;
        }
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Platform::AggregateException& e) {
            return e.InnerException();
        }
    }

    IHttpClient& client = VRDAServerHttpClientWithAuth::Instance();
    FakeSaveDataConnection save{Credentials("user-hash-1", "auth-key-1")};
    Tests::Support::ScopedSaveDataConnection saveScope{save};

private:
    Tests::Support::TempDirectory m_directory;
    Platform::Settings m_settings;
    Platform::ScopedSettingsOverride m_settingsScope{m_settings};
};

TEST_F(SignedClientTest, AGetIsSignedOverTheKeyAndTheConstantAfterTheDefaultHeaders) {
    web->Script("https://api.example.test/myPage", FakeReply::Ok("{}"));

    Await(client.Get("/myPage"));

    EXPECT_EQ(web->LastRequest().headers, Signed("user-hash-1", "auth-key-1", SIGNED_GET));
    EXPECT_EQ(web->LastRequest().body, "");
}

TEST_F(SignedClientTest, APostIsSignedOverTheBodyAsSentAndAnEmptyBodyAsBraces) {
    web->Script("https://api.example.test/loginBonus", FakeReply::Ok("{}"));
    web->Script("https://api.example.test/user/playerName", FakeReply::Ok("{}"));

    Await(client.Post("/loginBonus", ""));
    EXPECT_EQ(web->LastRequest().body, "{}");
    EXPECT_EQ(web->LastRequest().headers.Get("X-Request-Signature"), SIGNED_EMPTY_POST);

    // Non-ASCII text is signed over its UTF-8 bytes.
    Await(client.Post("/user/playerName", NAME_BODY));
    EXPECT_EQ(web->LastRequest().headers.Get("X-Request-Signature"), SIGNED_NAME_POST);
}

TEST_F(SignedClientTest, GetHttpHeadersSignsTheBodyExactlyAsGivenAndSendsNothing) {
    EXPECT_EQ(Await(client.GetHttpHeaders("")), Signed("user-hash-1", "auth-key-1", SIGNED_GET))
        << "the empty text is signed as a GET, not as braces";
    EXPECT_EQ(Await(client.GetHttpHeaders("{}")).Get("X-Request-Signature"), SIGNED_EMPTY_POST);
    EXPECT_EQ(Await(client.GetHttpHeaders(NAME_BODY)).Get("X-Request-Signature"), SIGNED_NAME_POST);
    EXPECT_EQ(web->RequestCount(), 0u);
}

TEST_F(SignedClientTest, CredentialsSavedDuringTheProcessSignTheNextRequest) {
    web->Script("https://api.example.test/myPage", FakeReply::Ok("{}"));
    Await(client.Get("/myPage"));

    // A take-over saves the credentials of another account.
    save.Save(Credentials("user-hash-2", "auth-key-2"));
    Await(client.Get("/myPage"));

    EXPECT_EQ(web->LastRequest().headers, Signed("user-hash-2", "auth-key-2", SIGNED_GET_NEW_KEY));
    EXPECT_EQ(save.LoadCount(), 2);
}

TEST_F(SignedClientTest, AFailedReadFailsOnlyItsOwnRequestAndIsTriedAgain) {
    FakeSaveDataConnection none;
    Tests::Support::ScopedSaveDataConnection noFile{none};
    web->Script("https://api.example.test/myPage", FakeReply::Ok("{}"));

    const auto failed = client.Get("/myPage");
    EXPECT_THROW(std::rethrow_exception(Error(failed)), Platform::IOException);
    EXPECT_EQ(web->RequestCount(), 0u) << "an unsigned request is never sent";
    EXPECT_TRUE(Error(client.GetHttpHeaders("")));

    none.Save(Credentials("user-hash-1", "auth-key-1"));
    Await(client.Get("/myPage"));
    EXPECT_EQ(web->LastRequest().headers.Get("X-Request-Signature"), SIGNED_GET);
}

TEST_F(SignedClientTest, MissingCredentialsGoOutEmptyAndTheSignatureLacksTheKey) {
    save.Save(Data());
    const HttpHeaders headers = Await(client.GetHttpHeaders("{}"));
    EXPECT_EQ(headers, Signed("", "", SIGNED_POST_NO_KEY));
}

TEST_F(SignedClientTest, ConcurrentRequestsAreEachSignedWithTheirOwnBody) {
    web->Script("https://api.example.test/loginBonus", FakeReply::Ok("{}"));
    web->Script("https://api.example.test/user/playerName", FakeReply::Ok("{}"));
    const auto first = client.Post("/loginBonus", "");
    const auto second = client.Post("/user/playerName", NAME_BODY);
    Await(first);
    Await(second);

    std::map<std::string, std::string> signatures;
    for (const auto& request : web->Requests()) {
        signatures[request.body] = request.headers.Get("X-Request-Signature").value_or("");
    }
    EXPECT_EQ(signatures,
              (std::map<std::string, std::string>{{"{}", SIGNED_EMPTY_POST}, {NAME_BODY, SIGNED_NAME_POST}}));
}

TEST_F(SignedClientTest, APreLoginRequestCarriesExactlyTheThreeDefaultHeaders) {
    IHttpClient& preLogin = NotYetAuthorizedVRDAServerHttpClient::Instance();
    web->Script("https://api.example.test/login", FakeReply::Ok("{}"));

    Await(preLogin.Post("/login", R"({"user_hash":"u"})"));

    EXPECT_EQ(web->LastRequest().headers.Entries(),
              (Entries{{"X-Client-App-Version", "2019.10.31.00"},
                       {"X-Client-Asset-Version", Asset::Version::Instance().Value()},
                       {"Accept-Encoding", "gzip"}}));
    EXPECT_EQ(Await(preLogin.GetHttpHeaders("")).Size(), 3u);
    EXPECT_EQ(save.LoadCount(), 0) << "the pre-login client never reads the save file";
}

// The signed headers over the real curl layer: what arrives at the server, and what reaches the log.
TEST_F(SignedClientTest, TheServerReceivesTheSignedHeadersAndNoSecretIsLogged) {
    std::map<std::string, std::string> received;
    Tests::Support::LoopbackHttpServer server;
    server.Server().Post("/loginBonus", [&](const httplib::Request& request, httplib::Response& response) {
        for (const char* name : {"X-User-Id", "X-Auth-Key", "X-Request-Signature"}) {
            received[name] = request.get_header_value(name);
        }
        received["body"] = request.body;
        response.set_content("{}", "application/json");
    });
    server.Start();
    Tests::Support::TempDirectory directory;
    Platform::Settings settings(WriteSettings(directory, server.Url("")));
    Platform::ScopedSettingsOverride settingsScope(settings);
    Platform::Net::ScopedWebClientForTesting curl(std::make_shared<Platform::Net::CurlWebClient>());
    Platform::Log::ScopedCapture log;

    const auto response = Await(client.Post("/loginBonus", ""));

    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(received, (std::map<std::string, std::string>{{"X-User-Id", "user-hash-1"},
                                                            {"X-Auth-Key", "auth-key-1"},
                                                            {"X-Request-Signature", SIGNED_EMPTY_POST},
                                                            {"body", "{}"}}));
    ASSERT_FALSE(log.Entries().empty()) << "the request is logged, without its secrets";
    for (const auto& entry : log.Entries()) {
        for (const char* secret : {SALT, "auth-key-1", SIGNED_EMPTY_POST}) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        }
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking
