#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace VRDA::DevTools::SampleServer {

// What the server does to a request in place of answering it.
struct Fault {
    enum class Kind {
        Status,       // the status with an empty body
        ErrorCode,    // the status (a 4xx) with {"error_code": code}
        Delay,        // the real reply, after a wait
        AssetUpdate,  // 426 for "asset", with the required asset version
        AppUpdate,    // 426 for "app"
        Maintenance,  // 503 with the message for the player
        Drop,         // the connection closes in the middle of the reply
    };

    Kind kind = Kind::Status;
    int status = 0;
    std::int32_t errorCode = 0;
    std::chrono::milliseconds delay{0};
    std::string text;  // the required version, or the maintenance message

    static Fault Status(int status) { return {Kind::Status, status, 0, {}, {}}; }
    static Fault Error(int status, std::int32_t code) { return {Kind::ErrorCode, status, code, {}, {}}; }
    static Fault Delay(std::chrono::milliseconds delay) { return {Kind::Delay, 0, 0, delay, {}}; }
    static Fault AssetUpdate(std::string require) {
        return {Kind::AssetUpdate, 426, 0, {}, std::move(require)};
    }
    static Fault AppUpdate() { return {Kind::AppUpdate, 426, 0, {}, {}}; }
    static Fault Maintenance(std::string message) {
        return {Kind::Maintenance, 503, 0, {}, std::move(message)};
    }
    static Fault Drop() { return {Kind::Drop, 0, 0, {}, {}}; }
};

// Faults by method and path ("POST", "/battle/start"), each for the next n requests or until cleared.
// Safe to use from the test thread while the server answers.
class FaultInjector {
public:
    // From now on the requests to method and path get fault: the next times ones, or every one
    // when times is absent. Replaces a fault already set there.
    void Inject(std::string method, std::string path, Fault fault, std::optional<int> times = std::nullopt);
    void Clear(const std::string& method, const std::string& path);
    void ClearAll();

    // The fault of this request, if any, counted as used.
    std::optional<Fault> Take(const std::string& method, const std::string& path);

    // A fault given as a start option: "METHOD PATH KIND[=VALUE] [xN]" with KIND one of status=CODE,
    // error=STATUS:CODE, delay=MILLISECONDS, asset=VERSION, app, maintenance=MESSAGE, drop; the
    // message runs to the end of the text when no count follows it. Throws ArgumentException on
    // anything else.
    void InjectOption(std::string_view option);

private:
    struct Entry {
        Fault fault;
        std::optional<int> remaining;
    };

    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Entry> m_faults;
};

}  // namespace VRDA::DevTools::SampleServer
