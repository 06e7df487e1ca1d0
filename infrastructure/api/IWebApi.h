/*
 * Asks for web page and store addresses through one interface, so a caller needs only this type
 * and not the class that supplies the addresses.
 */
#pragma once

#include <string>

#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The addresses of the pages the embedded web view shows, and of the app in the two stores.
class IWebApi {
public:
    // Shortens the fully qualified template name for the getters below; the leading colons start
    // the lookup at the global namespace, because Response is also the name of a namespace here.
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IWebApi() = default;

    // Like the other getters, this hands back a task, so the caller awaits it and then reads the
    // address out of the Response.
    virtual Platform::Task<Response<std::string>> GetHelpPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetTermsOfServicePageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetPrivacyPolicyPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetCopyrightNotationPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetContactPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetPaymentServicesActPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetSpecifiedCommercialTransactionsLawPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetNewsPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetGooglePlayStoreHasAppPageURL() = 0;
    virtual Platform::Task<Response<std::string>> GetAppStoreHasAppPageURL() = 0;
};

}  // namespace VRDA::Infrastructure::Api
