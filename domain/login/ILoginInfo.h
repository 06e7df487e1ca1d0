#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/login/AuthKey.h"
#include "domain/login/UserIdHash.h"

namespace VRDA::Domain::Login {

// The player's credentials: the user id and its authentication key.
class ILoginInfo : public IEntity<UserIdHash> {
public:
    virtual const Login::AuthKey& AuthKey() const = 0;

    // Credentials of the same user are equal whatever their keys.
    std::size_t GetHashCode() const { return std::hash<UserIdHash>{}(Id()); }
    friend bool operator==(const ILoginInfo& left, const ILoginInfo& right) {
        return left.Id() == right.Id();
    }
};

class LoginInfoFactory {
public:
    LoginInfoFactory() = delete;

    static std::shared_ptr<const ILoginInfo> Create(UserIdHash id, Login::AuthKey key);

private:
    class LoginInfoImpl;
};

}  // namespace VRDA::Domain::Login
