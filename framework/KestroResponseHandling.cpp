/*
 * Decides whether an HTTP response counts as a success and acts on what it announces.
 * HttpResponseHandling first applies the force flags, then checks for maintenance and failed
 * authentication, which can start the maintenance action or expire the auth router, and then calls
 * succeeded or failed. Only after a success does it read the response headers for new asset bundle
 * list versions and a new app version. Names taken from the list header must pass IsSafeName
 * before they are used.
 */
#include "framework/AuthRouter.h"
#include "framework/BackyardSettings.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "framework/Settings/Auth/AuthSettings.h"
#include "platform/core/Log.h"

namespace KestroFramework {

using Settings::Auth::AuthSettings;

namespace {

// A list identity or version that becomes part of a file name or an address: letters, digits and
// ".-_" only, not empty, never a dot segment.
bool IsSafeName(const std::string& name) {
    // The empty name and the two dot segments need their own test, because the character loop
    // below would accept all three.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        if (!safe) {
            return false;
        }
    }
    return true;
}

// The value of the last header whose name equals name without regard to letter case.
std::optional<std::string> LastOf(const Kestro::ResponseHeaders& headers, const char* name) {
    // Stays empty when there are no headers or none matches, which a caller can tell apart from a
    // header with an empty value.
    std::optional<std::string> value;
    if (headers) {
        for (const auto& [key, entry] : *headers) {
            if (Platform::Net::EqualsIgnoreCase(key, name)) {
                value = entry;
            }
        }
    }
    return value;
}

}  // namespace

// Counts the force flag as well as the code, so a 200 response is also treated as maintenance
// while forceMaintenance is set. IsUnderMaintenance below looks at the code alone.
bool Kestro::IsMaintenance(int httpCode, const ResponseHeaders&) const {
    return forceMaintenance || httpCode == BackyardSettings::MAINTENANCE_CODE;
}

// Like IsMaintenance, this lets a force flag override the code, while IsUnauthorized reports only
// what the server answered.
bool Kestro::IsAuthFailed(int httpCode, const ResponseHeaders&) const {
    return forceFailAuthentication || httpCode == AuthSettings::AUTH_HTTP_CODE_UNAUTHORIZED;
}

bool Kestro::IsUnderMaintenance(int httpCode, const ResponseHeaders&) const {
    return httpCode == BackyardSettings::MAINTENANCE_CODE;
}

bool Kestro::IsUnauthorized(int httpCode, const ResponseHeaders&) const {
    return httpCode == AuthSettings::AUTH_HTTP_CODE_UNAUTHORIZED;
}

// Not a plain query: each call that finds maintenance commits another run of onMaintenanceAction.
// The result is the same whether or not an action or a dispatcher exists.
bool Kestro::CheckMaintenance(int httpCode, const ResponseHeaders& responseHeader) {
    const bool maintenance = IsMaintenance(httpCode, responseHeader);
    if (maintenance && onMaintenanceAction) {
        if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
            dispatcher->Commit(onMaintenanceAction());
        }
    }
    return maintenance;
}

// Also has an effect: a failed authentication expires the auth router, so call it once per
// response.
bool Kestro::CheckAuthFailed(int httpCode, const ResponseHeaders& responseHeader) {
    const bool failed = IsAuthFailed(httpCode, responseHeader);
    if (failed && _kestroAuthRouter) {
        _kestroAuthRouter->Expired();
    }
    return failed;
}

// Splits "a:1,b,c:2:x" into (a, "1"), (b, none) and (c, "2"); anything after a second colon is
// dropped. "a:" gives an empty version rather than none, and an empty source still gives one pair
// with an empty identity, so callers must check both parts.
std::vector<std::pair<std::string, std::optional<std::string>>>
Kestro::GetListIdentityAndNewVersionDescriptions(const std::string& source) {
    std::vector<std::pair<std::string, std::optional<std::string>>> pairs;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = source.find(',', start);
        const std::string item =
            source.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) {
            pairs.emplace_back(item, std::nullopt);
        } else {
            const std::size_t second = item.find(':', colon + 1);
            pairs.emplace_back(
                item.substr(0, colon),
                item.substr(colon + 1, second == std::string::npos ? std::string::npos : second - colon - 1));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return pairs;
}

void Kestro::HttpResponseHandling(const std::string& connectionId, const ResponseHeaders& responseHeader,
                                  int httpCode, const HttpData& data, const std::string& errorReason,
                                  SucceededAction succeeded, FailedAction failed) {
    // Captures by reference, which is sound because it is only called before this function
    // returns.
    auto fail = [&](int code, const std::string& reason, KestroStatus status) {
        if (failed) {
            failed(connectionId, code, reason, status);
        }
    };
    if (forceFailHttp) {
        fail(httpCode, "intentional http failure.", KestroStatus());
        return;
    }
    // Replaces the code before any check, so the rest of the handling runs exactly as for a real
    // unauthorized answer.
    if (forceSetHttpCodeAsUnauthorized) {
        httpCode = AuthSettings::AUTH_HTTP_CODE_UNAUTHORIZED;
    }
    // No HTTP status is zero or less, so there is no server answer to judge; the maintenance and
    // authentication checks are left out and the status stays clear.
    if (httpCode <= 0) {
        fail(httpCode, errorReason, KestroStatus());
        return;
    }
    // Both checks run before the range test and neither short-circuits the other, so their actions
    // happen for any positive code and the failure can carry both flags.
    const bool inMaintenance = CheckMaintenance(httpCode, responseHeader);
    const bool isAuthFailed = CheckAuthFailed(httpCode, responseHeader);
    if (httpCode < 200 || httpCode > 299) {
        fail(httpCode, errorReason, KestroStatus(inMaintenance, isAuthFailed));
        return;
    }
    // Reached with a 2xx code when a force flag is set, for example 200 with
    // forceFailAuthentication.
    if (inMaintenance || isAuthFailed) {
        fail(httpCode, "good status code but under maintenance or failed to auth or both.",
             KestroStatus(inMaintenance, isAuthFailed));
        return;
    }
    // The caller gets its data before the headers are looked at, so the version callbacks below
    // run after succeeded has returned.
    if (succeeded) {
        succeeded(connectionId, data);
    }

    // Announced list versions, only while the package feature serves.
    const std::string* resversion =
        responseHeader ? responseHeader->Find(AuthSettings::AUTH_RESPONSEHEADER_RESVERSION) : nullptr;
    if (assetBundleFeatState == AssetBundlesFeatureState::Ready && resversion != nullptr) {
        const std::vector<std::string> usedIdentities = LoadAppUsingAssetBundleListIdentities();
        std::vector<std::string> urls;
        for (const auto& [identity, version] : GetListIdentityAndNewVersionDescriptions(*resversion)) {
            // An item without a version, such as "b", is skipped with a warning, and the remaining
            // items are still handled.
            if (!version || !IsSafeName(identity) || !IsSafeName(*version)) {
                Platform::Log::Warning("resversion item skipped: \"" + identity + "\"");
                continue;
            }
            for (const auto& used : usedIdentities) {
                if (used == identity) {
                    if (OnRequestNewAssetBundleList) {
                        const ShouldRequestOrNot answer = OnRequestNewAssetBundleList(identity, *version);
                        if (answer.doOrNot) {
                            urls.push_back(answer.url);
                        }
                    }
                    // Stops at the first match, so an identity listed twice among the used ones is
                    // asked about only once per header item.
                    break;
                }
            }
        }
        DownloadNewAssetBundleList(std::move(urls));
    }

    std::string appVersion =
        LastOf(responseHeader, AuthSettings::AUTH_RESPONSEHEADER_APPVERSION).value_or("");
    if (forceAppUpdated) {
        // Putting "1" in front makes a version that differs from the required one: "1.0.0" becomes
        // "11.0.0". This takes precedence over whatever the header said.
        appVersion = "1" + OnAppVersionRequired();
    } else if (appVersion.empty()) {
        return;
    }
    if (OnNewAppRequested) {
        OnNewAppRequested(appVersion);
    }
}

}  // namespace KestroFramework
