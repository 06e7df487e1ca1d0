/*
 * Issues authenticated GET requests for the news search and refuses POST. Instance hands out one
 * shared object; Get then rebuilds the address and the credentials header from the settings on
 * each call, so the object itself holds no state. The platform's web client does the sending, and
 * its reply is returned untouched.
 */
#include "infrastructure/net/MypageNewsHttpClient.h"

#include "infrastructure/protocol/ResolverRegister.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Settings.h"
#include "platform/net/IWebClient.h"
#include "platform/net/Url.h"

namespace VRDA::Infrastructure::Networking {

using Platform::Net::HttpHeaders;
using Platform::Net::WebResponse;

IHttpClient& MypageNewsHttpClient::Instance() {
    static MypageNewsHttpClient* instance = [] {
        // Runs before the client exists, so no caller can obtain it and receive a reply without
        // the registration done.
        ResolverRegister::Register();
        return new MypageNewsHttpClient();
    }();
    return *instance;
}

std::string MypageNewsHttpClient::BaseUri() {
    // No slash is added at the join, so url must bring its own "/" or "?".
    return Platform::Settings::Instance().Get(Platform::AppSettings::WEB_BASE_URL) +
           "/content/wp-json/search/v1";
}

HttpHeaders MypageNewsHttpClient::DefaultHeaders() {
    const auto& settings = Platform::Settings::Instance();
    const std::string credentials = settings.Get(Platform::AppSettings::WEB_BASIC_USER) + ":" +
                                    settings.Get(Platform::AppSettings::WEB_BASIC_PASSWORD);
    return HttpHeaders{{"Authorization", "Basic " + Platform::Net::Base64Encode(credentials)}};
}

Platform::Task<WebResponse> MypageNewsHttpClient::Get(std::string url) {
    return Platform::Net::WebClient::Instance()->Get(BaseUri() + url, DefaultHeaders());
}

Platform::Task<WebResponse> MypageNewsHttpClient::Post(std::string, std::string) {
    // Not a coroutine, so the exception leaves the call itself, not a later co_await.
    throw Platform::InvalidOperationException("MypageNewsHttpClient.Post() は使用不可");
}

Platform::Task<HttpHeaders> MypageNewsHttpClient::GetHttpHeaders(std::string) {
    return Platform::Tasks::FromResult(HttpHeaders());
}

}  // namespace VRDA::Infrastructure::Networking
