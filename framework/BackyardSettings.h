#pragma once

namespace KestroFramework {

// Codes and texts of the framework's own HTTP handling.
class BackyardSettings {
public:
    BackyardSettings() = delete;

    static constexpr int MAINTENANCE_CODE = 599;
    static constexpr double HTTP_TIMEOUT_SEC = 5.0;
    static constexpr int HTTP_TIMEOUT_CODE = 408;
    static constexpr const char* HTTP_CODE_ERROR_SUFFIX = "httpResponseCodeError:";
    static constexpr const char* HTTP_TIMEOUT_MESSAGE = "timeout. sec:";
};

}  // namespace KestroFramework
