/*
 * Packs a user id hash and an auth key into an object that callers share as a const ILoginInfo.
 */
#include <utility>

#include "domain/login/ILoginInfo.h"

namespace VRDA::Domain::Login {

class LoginInfoFactory::LoginInfoImpl final : public ILoginInfo {
public:
    LoginInfoImpl(UserIdHash id, Login::AuthKey key) : m_id(std::move(id)), m_key(std::move(key)) {}

    UserIdHash Id() const override { return m_id; }
    // Returns a reference into this object, valid only while it lives, whereas Id hands out a
    // copy.
    const Login::AuthKey& AuthKey() const override { return m_key; }

private:
    UserIdHash m_id;
    Login::AuthKey m_key;
};

std::shared_ptr<const ILoginInfo> LoginInfoFactory::Create(UserIdHash id, Login::AuthKey key) {
    return std::make_shared<const LoginInfoImpl>(std::move(id), std::move(key));
}

}  // namespace VRDA::Domain::Login
