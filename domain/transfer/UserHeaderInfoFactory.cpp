/*
 * Implements the account header as an immutable holder of four values. Create moves its arguments
 * into a new UserHeaderInfoImpl and answers it as the interface, so the concrete class stays local
 * to this source.
 */
#include <utility>

#include "domain/transfer/IUserHeaderInfo.h"

namespace VRDA::Domain::Transfer {

class UserHeaderInfoFactory::UserHeaderInfoImpl final : public IUserHeaderInfo {
public:
    UserHeaderInfoImpl(Login::UserIdHash id, Player::Name name, Player::Rank rank,
                       std::shared_ptr<const Domain::Crystal::ICrystal> crystal)
        : m_id(std::move(id)), m_name(std::move(name)), m_rank(rank), m_crystal(std::move(crystal)) {}

    // Answers a copy of the id, while the name and crystal accessors answer references that last
    // only as long as this object.
    Login::UserIdHash Id() const override { return m_id; }
    const Player::Name& PlayerName() const override { return m_name; }
    Player::Rank Rank() const override { return m_rank; }
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const override { return m_crystal; }

private:
    Login::UserIdHash m_id;
    Player::Name m_name;
    Player::Rank m_rank;
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
};

std::shared_ptr<const IUserHeaderInfo> UserHeaderInfoFactory::Create(
    Login::UserIdHash id, Player::Name name, Player::Rank rank,
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
    // The shared pointer converts to the interface type but still destroys the object as a
    // UserHeaderInfoImpl.
    return std::make_shared<const UserHeaderInfoImpl>(std::move(id), std::move(name), rank,
                                                      std::move(crystal));
}

}  // namespace VRDA::Domain::Transfer
