#pragma once

#include <functional>
#include <string>

#include "framework/Kestro.h"

namespace KestroFramework {

// Decides when the framework counts as logged on. On a device's first start it sends one boot request
// and keeps the answer as the token file; on every later start it is logged on at once; an
// authentication failure of a reply starts one token refresh; a logout deletes the token file. In this
// client both requests go to empty addresses and both their outcomes lead on to logon, so the router
// always ends logged on. Main thread only.
class Kestro::AuthRouter {
public:
    enum class AuthState {
        None = 0,
        Booting = 1,
        BootFailed = 2,
        Logon = 3,
        Logout = 4,
        Refreshing = 5,
        RefreshFailed = 6
    };

    using FailedHook = std::function<void(int code, const std::string& reason)>;

    // First boot: Booting, and the boot request is committed. Otherwise Logon, and onBootSucceeded runs
    // inside the constructor.
    AuthRouter(Kestro& owner, std::function<void()> onBootSucceeded, FailedHook onBootFailed,
               std::function<void()> onRefreshSucceeded, FailedHook onRefreshFailed, bool isFirstBoot);

    bool IsLogon() const noexcept { return authState == AuthState::Logon; }
    bool IsBootAuthFailed() const noexcept { return authState == AuthState::BootFailed; }
    bool IsTokenRefreshFailed() const noexcept { return authState == AuthState::RefreshFailed; }
    AuthState State() const noexcept { return authState; }

    // A reply counted as an authentication failure: a refresh starts when logged on (or after a failed
    // refresh); while booting or refreshing it is ignored.
    void Expired();
    bool RetryAuthentication();
    // The state becomes Logout once the token file is gone; a failed deletion leaves it as it was.
    void Logout(std::function<void()> succeeded, std::function<void(const std::string&)> failed);

    Routine FirstBoot();
    Routine OnBootSucceeded(ResponseHeaders responseHeader, std::string token);
    Routine RefreshToken();
    Routine OnTokenRefreshSucceeded(ResponseHeaders responseHeader, std::string token);
    // Wait 2^count seconds (none under the matching test switch), then boot or refresh. Nothing commits them.
    Routine BootRetryCoroutine();
    Routine TokenRefreshRetryCoroutine();

    void OnBootResult(const std::string& connectionId, const ResponseHeaders& responseHeader, int code,
                      const std::string& data, const std::string& errorReason);
    void OnRefreshResult(const std::string& connectionId, const ResponseHeaders& responseHeader, int code,
                         const std::string& data, const std::string& errorReason);

    int BootRetryCount() const noexcept { return bootRetryCount; }
    int TokenRefreshRetryCount() const noexcept { return tokenRefreshRetryCount; }

private:
    // The request routine of a boot or refresh: the hook gives header and data, then one request.
    Routine Request(bool refresh);
    Routine WaitThen(int retryCount, bool instant, bool refresh);
    Routine Complete(bool refresh, ResponseHeaders responseHeader, std::string token);
    void Commit(Routine routine);

    Kestro& m_owner;
    AuthState authState = AuthState::None;
    std::function<void()> onBootSucceeded;
    FailedHook onBootFailed;
    std::function<void()> onRefreshSucceeded;
    FailedHook onRefreshFailed;
    int bootRetryCount = 0;
    int tokenRefreshRetryCount = 0;
};

}  // namespace KestroFramework
