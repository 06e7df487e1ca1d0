#pragma once

#include <array>
#include <cstdint>

namespace KestroFramework::Settings::Auth {

// Names, addresses and codes of the framework's authentication.
class AuthSettings {
public:
    AuthSettings() = delete;

    static constexpr const char* AUTH_REQUESTHEADER_APPVERSION = "appversion";
    static constexpr const char* AUTH_REQUESTHEADER_RESVERSION = "resversion";
    static constexpr const char* AUTH_RESPONSEHEADER_APPVERSION = "appversion";
    static constexpr const char* AUTH_RESPONSEHEADER_RESVERSION = "resversion";
    // Both authentication addresses are empty: this client has no authentication server of the
    // framework's own, so the boot request fails at once and the router logs on anyway.
    static constexpr const char* AUTH_URL_BOOT = "";
    static constexpr const char* AUTH_CONNECTIONID_BOOT_PREFIX = "boot_";
    static constexpr const char* AUTH_URL_REFRESH_TOKEN = "";
    static constexpr const char* AUTH_CONNECTIONID_REFRESH_TOKEN_PREFIX = "ref_token_";
    static constexpr const char* AUTH_STORED_FRAMEWORK_DOMAIN = "framework";
    static constexpr const char* AUTH_STORED_TOKEN_FILENAME = "token.kestro";
    static constexpr int AUTH_FIRSTBOOT_MAX_RETRY_COUNT = 3;
    static constexpr int AUTH_TOKENREFRESH_MAX_RETRY_COUNT = 3;
    static constexpr int AUTH_HTTP_CODE_UNAUTHORIZED = 400;
    static constexpr int KESTRO_HTTP_CODE_INTERNAL_UNAUTHORIZED = 10401;
    static constexpr int FORCE_FAIL_FIRSTBOOT_CODE = 499;

    // Read by nothing; kept because the framework declares it.
    static const std::array<std::uint8_t, 3> AUTH_BOOT;
};

}  // namespace KestroFramework::Settings::Auth
