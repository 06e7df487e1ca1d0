#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace VRDA::Infrastructure::Repository::Device {

// The device's Twitter login. After Initialize, a login calls exactly one of its callbacks, once,
// on any thread: success with the session's user id, or failure with the error (a cancel included).
class ITwitterLogin {
public:
    virtual ~ITwitterLogin() = default;

    virtual void Initialize() = 0;
    virtual void Login(std::function<void(std::int64_t sessionUserId)> success,
                       std::function<void(std::string error)> failure) = 0;
};

// The process's Twitter login: a desktop has no Twitter login, so every login fails at once.
class TwitterLogin {
public:
    TwitterLogin() = delete;

    static ITwitterLogin& Instance();
    // Makes Instance() answer login (null: the desktop one again) until the next reset.
    static ITwitterLogin* SetForTesting(ITwitterLogin* login);
};

}  // namespace VRDA::Infrastructure::Repository::Device
