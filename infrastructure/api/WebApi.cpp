/*
 * Builds the addresses of the web pages and store pages and hands each one out as a task. Fixed
 * pages start from the base setting in PageURL, which has HttpsSetting check the scheme, and
 * AnswerOf turns the text or the exception into the task. The terms page also needs a version from
 * the master database, and the store pages use their own settings unchanged. The contact page
 * takes another path: FacadeFrame runs a use case and ContactPageURL turns its output into a query
 * string. Settings are read again on every call, since nothing is kept here.
 */
#include "infrastructure/api/WebApi.h"

#include <memory>
#include <utility>

#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/repository/ContactSaveDataConnection.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/SystemRepository.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "usecase/web/FetchContactInfoUsecase.h"

namespace VRDA::Infrastructure::Api {
namespace {

using StringResponse = IWebApi::Response<std::string>;

// The setting's address, which must be https; a trailing slash is dropped when trim is set.
std::string HttpsSetting(const Platform::Setting<std::string>& setting, bool trim) {
    std::string address = Platform::Settings::Instance().Get(setting);
    const std::string prefix = std::string(WebApi::Scheme) + "://";
    if (address.size() <= prefix.size() || address.compare(0, prefix.size(), prefix) != 0) {
        throw Platform::InvalidOperationException("the setting " + std::string(setting.Name()) +
                                                  " is not an https address");
    }
    while (trim && address.size() > prefix.size() && address.back() == '/') {
        address.pop_back();
    }
    return address;
}

std::string PageURL(std::string_view path) {
    return HttpsSetting(Platform::AppSettings::WEB_BASE_URL, true) + std::string(path);
}

Platform::Task<StringResponse> Answer(std::string address) {
    return Platform::Tasks::FromResult(StringResponse::Success(std::move(address)));
}

// Settings and path faults become the task's fault, as the frame's conversions do.
template <class Build>
Platform::Task<StringResponse> AnswerOf(Build build) {
    // build runs right here, before there is a task, so without the catch a throw would leave the
    // public method directly instead of arriving through the task.
    try {
        return Answer(build());
    } catch (...) {
        return Platform::Tasks::FromException<StringResponse>(std::current_exception());
    }
}

std::string ContactPageURL(const UseCase::Web::FetchContactInfoUsecaseOutPut& contact) {
    // Each value is escaped on its own, while the "&" and "=" between them stay raw as separators:
    // the name "A&B" gives "user_name=A%26B".
    const std::string address = PageURL("/content/contact") +
                                "?user_name=" + WebApi::Escape(contact.UserName()) +
                                "&user_id=" + WebApi::Escape(contact.UserId()) +
                                "&platform=" + WebApi::Escape(contact.OSVersion().Value()) +
                                "&device=" + WebApi::Escape(contact.ModelName().Value());
    // The query names the player and their account: it stays out of the log.
    Platform::Log::Debug("contact page: " + PageURL("/content/contact"));
    return address;
}

}  // namespace

// Works byte by byte, so a multi-byte UTF-8 character becomes one %XX per byte. A space gives
// "%20", not "+". Since "%" is escaped too, a text must pass through only once: "%20" would turn
// into "%2520".
std::string WebApi::Escape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte above 0x7F could be negative and index
        // outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            // High four bits first, then the low four: "&" is 0x26, so it gives "2" and "6".
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0F]);
        }
    }
    return escaped;
}

Platform::Task<StringResponse> WebApi::GetHelpPageURL() {
    return AnswerOf([] { return PageURL("/content/help"); });
}

Platform::Task<StringResponse> WebApi::GetTermsOfServicePageURL() {
    return AnswerOf([] {
        // The lookup sits inside the lambda so that a throw from it also ends up in the task.
        const std::string version = DB::Component::ConfigEx::GetConfig(
                                        DB::Connection::Master(), DB::Master::ConfigKeys::TERM_OF_USE_VERSION)
                                        .Value;
        // The version is escaped as a single path segment, so a "/" within it becomes "%2F" and
        // adds no level to the path.
        return PageURL("/content/terms-of-use/") + Escape(version);
    });
}

Platform::Task<StringResponse> WebApi::GetPrivacyPolicyPageURL() {
    return AnswerOf([] { return PageURL("/content/privacy"); });
}

Platform::Task<StringResponse> WebApi::GetCopyrightNotationPageURL() {
    return AnswerOf([] { return PageURL("/content/right-expression"); });
}

Platform::Task<StringResponse> WebApi::GetContactPageURL() {
    // AnswerOf is not used here: the frame gets a factory for the use case, an empty input and
    // ContactPageURL as the converter of the output.
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Web::FetchContactInfoUsecase>(
                Repository::SystemRepository::Instance(), Repository::PlayerRepository::Instance(),
                Repository::ContactSaveDataConnection::Instance());
        },
        Domain::System::Protocol::Void(), &ContactPageURL);
}

Platform::Task<StringResponse> WebApi::GetPaymentServicesActPageURL() {
    return AnswerOf([] { return PageURL("/content/shikin"); });
}

Platform::Task<StringResponse> WebApi::GetSpecifiedCommercialTransactionsLawPageURL() {
    return AnswerOf([] { return PageURL("/content/tokushou"); });
}

Platform::Task<StringResponse> WebApi::GetNewsPageURL() {
    return AnswerOf([] { return PageURL("/content/news"); });
}

Platform::Task<StringResponse> WebApi::GetGooglePlayStoreHasAppPageURL() {
    // No trimming, because nothing is appended: the setting is already the complete address and is
    // returned exactly as configured.
    return AnswerOf([] { return HttpsSetting(GOOGLE_PLAY_STORE_URL, false); });
}

Platform::Task<StringResponse> WebApi::GetAppStoreHasAppPageURL() {
    return AnswerOf([] { return HttpsSetting(APP_STORE_URL, false); });
}

}  // namespace VRDA::Infrastructure::Api
