#include "framework/AuthRouter.h"
#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Settings/Auth/AuthSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using Settings::Auth::AuthSettings;

void Kestro::Authenticate(bool isFirstBoot, std::function<void()> onAuthenticatedAction) {
    httpRequestHeaderDelegate = [this](const std::string& method, const std::string& url,
                                       SharedHeaders header, const HttpData& data) {
        return OnHttpRequest(method, url, std::move(header), data);
    };
    httpResponseHandlingDelegate = [this](const std::string& connectionId,
                                          const ResponseHeaders& responseHeader, int httpCode,
                                          const HttpData& data, const std::string& errorReason,
                                          SucceededAction succeeded, FailedAction failed) {
        HttpResponseHandling(connectionId, responseHeader, httpCode, data, errorReason, std::move(succeeded),
                             std::move(failed));
    };
    assetBundleListGetRequestHeaderDelegate = [this](const std::string& url, SharedHeaders header) {
        return OnAssetBundleListGetRequest(url, std::move(header));
    };
    assetBundlePreloadListGetRequestHeaderDelegate = [this](const std::string& url, SharedHeaders header) {
        return OnAssetBundlePreloadListGetRequest(url, std::move(header));
    };
    assetBundleGetRequestHeaderDelegate = [this](const std::string& url, SharedHeaders header) {
        return OnAssetBundleGetRequest(url, std::move(header));
    };

    // The forwarders read the hooks when they run, so a hook replaced later takes effect.
    auto logon = [this, internal = std::move(onAuthenticatedAction)] {
        if (internal) {
            internal();
        }
        if (onAuthenticated) {
            onAuthenticated();
        }
    };
    auto bootFailed = [this](int code, const std::string& reason) {
        if (onBootAuthFailed) {
            onBootAuthFailed(code, reason);
        }
    };
    auto refreshFailed = [this](int code, const std::string& reason) {
        if (onRefreshAuthFailed) {
            onRefreshAuthFailed(code, reason);
        }
    };
    // Made first, then held: a later start logs on inside the constructor, before the router is held.
    auto router = std::make_unique<AuthRouter>(*this, logon, bootFailed, logon, refreshFailed, isFirstBoot);
    _kestroAuthRouter = std::move(router);
}

bool Kestro::Auth_IsAuthenticated() {
    return kestro != nullptr && kestro->_kestroAuthRouter != nullptr && kestro->_kestroAuthRouter->IsLogon();
}

void Kestro::Auth_SetOnAuthenticated(std::function<void()> action) {
    Kestro& self = Require();
    if (action && Auth_IsAuthenticated()) {
        action();
    }
    if (action) {
        self.onAuthenticated = std::move(action);
    }
}

void Kestro::Auth_SetOnBootAuthFailed(std::function<void(int, const std::string&)> action) {
    Kestro& self = Require();
    if (!self._kestroAuthRouter) {
        return;
    }
    if (action && self._kestroAuthRouter->IsBootAuthFailed()) {
        action(0, "already failed. let's show interface.");
    }
    if (action) {
        self.onBootAuthFailed = std::move(action);
    }
}

void Kestro::Auth_SetOnRefreshAuthFailed(std::function<void(int, const std::string&)> action) {
    Kestro& self = Require();
    if (!self._kestroAuthRouter) {
        return;
    }
    if (action && self._kestroAuthRouter->IsTokenRefreshFailed()) {
        action(0, "already failed to refresh token. let's show interface.");
    }
    if (action) {
        self.onRefreshAuthFailed = std::move(action);
    }
}

bool Kestro::Auth_AttemptAuthenticationIfNeed() {
    Kestro& self = Require();
    return self._kestroAuthRouter != nullptr && self._kestroAuthRouter->RetryAuthentication();
}

void Kestro::Auth_Logout(std::function<void()> succeeded, std::function<void(const std::string&)> failed) {
    Kestro& self = Require();
    auto fail = [&failed](const std::string& reason) {
        if (failed) {
            failed(reason);
        }
    };
    if (!self._kestroAuthRouter) {
        fail(
            "Kestro is not ready. maybe OverrideoPoints/OnBootApplication, IsFirstBoot, OnBootAuthRequest or "
            "OnBootAuthResponse is not finished yet.");
        return;
    }
    const auto state = self._kestroAuthRouter->State();
    if (state == AuthRouter::AuthState::Logon || state == AuthRouter::AuthState::RefreshFailed) {
        self._kestroAuthRouter->Logout(std::move(succeeded), std::move(failed));
        return;
    }
    fail("not logged in yet.");
}

Kestro::Routine Kestro::OnBootAuthRequest(
    std::function<void(SharedHeaders, std::string)> setHeaderAndDataToRequest) {
    RequestHeader = std::make_shared<HeaderDictionary>();
    if (setHeaderAndDataToRequest) {
        setHeaderAndDataToRequest(RequestHeader, "{}");
    }
    co_return;
}

Kestro::Routine Kestro::OnTokenRefreshRequest(
    std::function<void(SharedHeaders, std::string)> setHeaderToRequest) {
    RequestHeader = std::make_shared<HeaderDictionary>();
    if (setHeaderToRequest) {
        setHeaderToRequest(RequestHeader, "{}");
    }
    co_return;
}

namespace {
// The token is kept whatever the answer held; a write that fails is logged and the logon goes on, so a
// full or read-only disk never leaves the router booting for good. The token itself is never logged.
void StoreToken(Persistence::Files::FilePersistence& files, const std::string& data) {
    try {
        if (!files.Update(AuthSettings::AUTH_STORED_FRAMEWORK_DOMAIN,
                          AuthSettings::AUTH_STORED_TOKEN_FILENAME, data)) {
            Platform::Log::Warning("the token file cannot be written: its folder cannot be made");
        }
    } catch (...) {
        Platform::Log::Warning("the token file cannot be written: " +
                               Platform::DescribeException(std::current_exception()));
    }
}
}  // namespace

Kestro::Routine Kestro::OnBootAuthResponse(ResponseHeaders, std::string data,
                                           std::function<void(int, const std::string&)>) {
    StoreToken(*_kestroFilePersistence, data);
    co_return;
}

Kestro::Routine Kestro::OnTokenRefreshResponse(ResponseHeaders, std::string data,
                                               std::function<void(int, const std::string&)>) {
    StoreToken(*_kestroFilePersistence, data);
    co_return;
}

Kestro::Routine Kestro::OnLogout(std::function<void()> succeeded,
                                 std::function<void(const std::string&)> failed) {
    bool deleted = false;
    try {
        deleted = _kestroFilePersistence->Delete(AuthSettings::AUTH_STORED_FRAMEWORK_DOMAIN,
                                                 AuthSettings::AUTH_STORED_TOKEN_FILENAME);
    } catch (...) {
        deleted = false;
    }
    if (deleted) {
        if (succeeded) {
            succeeded();
        }
    } else if (failed) {
        failed("failed to delete token.");
    }
    co_return;
}

}  // namespace KestroFramework
