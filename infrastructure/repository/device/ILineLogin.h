#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VRDA::Infrastructure::Repository::Device {

// What one LINE login reported: the logged-in profile's user id, or the error (a cancel included).
struct LineLoginReport {
    std::optional<std::string> userId;
    std::string error;
};

// The device's LINE login. A login reports once, on any thread; a report after the first is a
// fault of the kit that callers ignore.
class ILineLogin {
public:
    virtual ~ILineLogin() = default;

    virtual void Login(const std::vector<std::string>& scopes,
                       std::function<void(LineLoginReport)> report) = 0;
};

// The process's LINE login: a desktop has no LINE login, so every login reports its error at once.
class LineLogin {
public:
    LineLogin() = delete;

    static ILineLogin& Instance();
    // Makes Instance() answer login (null: the desktop one again) until the next reset.
    static ILineLogin* SetForTesting(ILineLogin* login);
};

}  // namespace VRDA::Infrastructure::Repository::Device
