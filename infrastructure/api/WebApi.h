#pragma once

#include <string>
#include <string_view>

#include "infrastructure/api/IWebApi.h"
#include "platform/core/Setting.h"

namespace VRDA::Infrastructure::Api {

// Every address is https: the web-content server's (the "web.base_url" setting) or a store page's
// (the two settings below). A setting that is not an https address faults the operation's task
// rather than open the page over a plain connection.
class WebApi final : public IWebApi {
public:
    static constexpr std::string_view Scheme = "https";
    static constexpr Platform::Setting<std::string> GOOGLE_PLAY_STORE_URL{
        "web.google_play_store_url", "https://play.store.invalid/apps/details"};
    static constexpr Platform::Setting<std::string> APP_STORE_URL{"web.app_store_url",
                                                                  "https://apps.store.invalid/app"};

    // RFC 3986 data-component escaping: letters, digits and "-._~" stay, every other byte is %XX
    // with upper-case hex digits.
    static std::string Escape(std::string_view text);

    Platform::Task<Response<std::string>> GetHelpPageURL() override;
    // The version comes from the master configuration; without its row the task faults.
    Platform::Task<Response<std::string>> GetTermsOfServicePageURL() override;
    Platform::Task<Response<std::string>> GetPrivacyPolicyPageURL() override;
    Platform::Task<Response<std::string>> GetCopyrightNotationPageURL() override;
    // The player's name and id and the device, escaped, so that no value can split the query.
    Platform::Task<Response<std::string>> GetContactPageURL() override;
    Platform::Task<Response<std::string>> GetPaymentServicesActPageURL() override;
    Platform::Task<Response<std::string>> GetSpecifiedCommercialTransactionsLawPageURL() override;
    Platform::Task<Response<std::string>> GetNewsPageURL() override;
    Platform::Task<Response<std::string>> GetGooglePlayStoreHasAppPageURL() override;
    Platform::Task<Response<std::string>> GetAppStoreHasAppPageURL() override;
};

}  // namespace VRDA::Infrastructure::Api
