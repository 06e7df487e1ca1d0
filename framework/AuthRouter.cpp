#include "framework/AuthRouter.h"

#include <cmath>

#include "framework/BackyardSettings.h"
#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Settings/Auth/AuthSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"

namespace KestroFramework {

using Connections::HTTP::HTTPConnection;
using Settings::Auth::AuthSettings;
namespace Wait = Platform::Engine::Wait;

Kestro::AuthRouter::AuthRouter(Kestro& owner, std::function<void()> onBootSucceeded, FailedHook onBootFailed,
                               std::function<void()> onRefreshSucceeded, FailedHook onRefreshFailed,
                               bool isFirstBoot)
    : m_owner(owner),
      onBootSucceeded(std::move(onBootSucceeded)),
      onBootFailed(std::move(onBootFailed)),
      onRefreshSucceeded(std::move(onRefreshSucceeded)),
      onRefreshFailed(std::move(onRefreshFailed)) {
    if (isFirstBoot) {
        authState = AuthState::Booting;
        Commit(FirstBoot());
    } else {
        authState = AuthState::Logon;
        if (this->onBootSucceeded) {
            this->onBootSucceeded();
        }
    }
}

void Kestro::AuthRouter::Commit(Routine routine) {
    if (ICoroutineUpdater* dispatcher = m_owner.MainthreadDispatcher()) {
        dispatcher->Commit(std::move(routine));
    } else {
        Platform::Log::Warning("authentication routine dropped: the dispatcher has been shut down");
    }
}

void Kestro::AuthRouter::Expired() {
    if (authState == AuthState::Logon || authState == AuthState::RefreshFailed) {
        authState = AuthState::Refreshing;
        Commit(RefreshToken());
    }
}

bool Kestro::AuthRouter::RetryAuthentication() {
    if (authState == AuthState::BootFailed || authState == AuthState::Logout) {
        authState = AuthState::Booting;
        Commit(FirstBoot());
        return true;
    }
    if (authState == AuthState::RefreshFailed) {
        authState = AuthState::Refreshing;
        Commit(RefreshToken());
        return true;
    }
    return false;
}

void Kestro::AuthRouter::Logout(std::function<void()> succeeded,
                                std::function<void(const std::string&)> failed) {
    auto loggedOut = [this, succeeded = std::move(succeeded)] {
        authState = AuthState::Logout;
        if (succeeded) {
            succeeded();
        }
    };
    Kestro::Mainthread_Commit(m_owner.OnLogout(std::move(loggedOut), std::move(failed)));
}

Kestro::Routine Kestro::AuthRouter::FirstBoot() {
    return Request(false);
}

Kestro::Routine Kestro::AuthRouter::RefreshToken() {
    return Request(true);
}

Kestro::Routine Kestro::AuthRouter::Request(bool refresh) {
    HTTPConnection connection;
    const std::string connectionId =
        std::string(refresh ? AuthSettings::AUTH_CONNECTIONID_REFRESH_TOKEN_PREFIX
                            : AuthSettings::AUTH_CONNECTIONID_BOOT_PREFIX) +
        Platform::Guid::NewGuid().ToString();
    const std::string url = refresh ? AuthSettings::AUTH_URL_REFRESH_TOKEN : AuthSettings::AUTH_URL_BOOT;
    SharedHeaders header;
    std::string data;
    auto keep = [&header, &data](SharedHeaders given, std::string givenData) {
        header = std::move(given);
        data = std::move(givenData);
    };
    Routine hook = refresh ? m_owner.OnTokenRefreshRequest(keep) : m_owner.OnBootAuthRequest(keep);
    co_yield std::move(hook);

    auto succeeded = [this, refresh](const std::string& id, int code, const ResponseHeaders& headers,
                                     const std::string& body) {
        if (refresh) {
            OnRefreshResult(id, headers, code, body, "");
        } else {
            OnBootResult(id, headers, code, body, "");
        }
    };
    auto failed = [this, refresh](const std::string& id, int code, const std::string& reason,
                                  const ResponseHeaders& headers) {
        if (refresh) {
            OnRefreshResult(id, headers, code, "", reason);
        } else {
            OnBootResult(id, headers, code, "", reason);
        }
    };
    Routine request = data.empty() ? connection.Get(connectionId, header, url, succeeded, failed,
                                                    BackyardSettings::HTTP_TIMEOUT_SEC)
                                   : connection.Post(connectionId, header, url, data, succeeded, failed,
                                                     BackyardSettings::HTTP_TIMEOUT_SEC);
    co_yield std::move(request);
}

void Kestro::AuthRouter::OnBootResult(const std::string& connectionId, const ResponseHeaders& responseHeader,
                                      int code, const std::string& data, const std::string& errorReason) {
    std::string reason = errorReason;
    if (Kestro::forceFailFirstBoot) {
        code = AuthSettings::FORCE_FAIL_FIRSTBOOT_CODE;
        reason = "failed by forceFailFirstBoot = true.";
    }
    m_owner.HttpResponseHandling(
        connectionId, responseHeader, code, HttpData(data), reason,
        [this, responseHeader](const std::string&, const HttpData& body) {
            const auto* text = std::get_if<std::string>(&body);
            Commit(OnBootSucceeded(responseHeader, text ? *text : std::string()));
        },
        [this, responseHeader](const std::string&, int, const std::string&, KestroStatus) {
            Commit(OnBootSucceeded(responseHeader, std::string()));
        });
}

void Kestro::AuthRouter::OnRefreshResult(const std::string& connectionId,
                                         const ResponseHeaders& responseHeader, int code,
                                         const std::string& data, const std::string& errorReason) {
    std::string reason = errorReason;
    if (Kestro::forceFailTokenRefresh) {
        code = 500;
        reason = "failed by forceFailTokenRefresh = true.";
    }
    m_owner.HttpResponseHandling(
        connectionId, responseHeader, code, HttpData(data), reason,
        [this, responseHeader](const std::string&, const HttpData& body) {
            const auto* text = std::get_if<std::string>(&body);
            Commit(OnTokenRefreshSucceeded(responseHeader, text ? *text : std::string()));
        },
        [this, responseHeader](const std::string&, int, const std::string&, KestroStatus) {
            Commit(OnTokenRefreshSucceeded(responseHeader, std::string()));
        });
}

Kestro::Routine Kestro::AuthRouter::OnBootSucceeded(ResponseHeaders responseHeader, std::string token) {
    return Complete(false, std::move(responseHeader), std::move(token));
}

Kestro::Routine Kestro::AuthRouter::OnTokenRefreshSucceeded(ResponseHeaders responseHeader,
                                                            std::string token) {
    return Complete(true, std::move(responseHeader), std::move(token));
}

Kestro::Routine Kestro::AuthRouter::Complete(bool refresh, ResponseHeaders responseHeader,
                                             std::string token) {
    bool failed = false;
    int code = 0;
    std::string reason;
    auto report = [&failed, &code, &reason](int givenCode, const std::string& givenReason) {
        failed = true;
        code = givenCode;
        reason = givenReason;
    };
    Routine hook = refresh
                       ? m_owner.OnTokenRefreshResponse(std::move(responseHeader), std::move(token), report)
                       : m_owner.OnBootAuthResponse(std::move(responseHeader), std::move(token), report);
    co_yield std::move(hook);
    if (refresh) {
        tokenRefreshRetryCount = 0;
        if (failed) {
            authState = AuthState::RefreshFailed;
            if (onRefreshFailed) {
                onRefreshFailed(code, reason);
            }
        } else {
            authState = AuthState::Logon;
            if (onRefreshSucceeded) {
                onRefreshSucceeded();
            }
        }
    } else {
        bootRetryCount = 0;
        if (failed) {
            authState = AuthState::BootFailed;
            if (onBootFailed) {
                onBootFailed(code, reason);
            }
        } else {
            authState = AuthState::Logon;
            if (onBootSucceeded) {
                onBootSucceeded();
            }
        }
    }
}

Kestro::Routine Kestro::AuthRouter::BootRetryCoroutine() {
    return WaitThen(bootRetryCount, Kestro::forceFailFirstBoot, false);
}

Kestro::Routine Kestro::AuthRouter::TokenRefreshRetryCoroutine() {
    return WaitThen(tokenRefreshRetryCount, Kestro::forceFailTokenRefresh, true);
}

Kestro::Routine Kestro::AuthRouter::WaitThen(int retryCount, bool instant, bool refresh) {
    const double seconds = instant ? 0.0 : std::pow(2.0, retryCount);
    const std::int64_t deadline =
        Platform::Clock::Instance().UtcNow().Ticks() +
        static_cast<std::int64_t>(seconds * static_cast<double>(Platform::TimeSpan::TicksPerSecond));
    while (Platform::Clock::Instance().UtcNow().Ticks() < deadline) {
        co_yield Wait::NextFrame();
    }
    Routine request = Request(refresh);
    co_yield std::move(request);
}

}  // namespace KestroFramework
