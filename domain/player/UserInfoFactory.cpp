/*
 * Creates player profiles behind the IUserInfo interface. Both Create overloads end in the one
 * private implementation, the shorter by calling the longer with starting values. A finished
 * profile has no setters: a rename yields a second object, so profiles already handed out keep
 * their old name.
 */
#include "domain/player/UserInfoFactory.h"

#include <utility>

#include "domain/system/Datetime.h"
#include "domain/system/Result.h"

namespace VRDA::Domain::Player {

class UserInfoFactory::UserInfoImpl final : public IUserInfo {
public:
    // The types are written with Player:: because inside this class Name, Birthday, RegisterAt and
    // LoginDays on their own would name the accessors.
    UserInfoImpl(Login::UserIdHash userHash, Player::Name name, Player::Birthday birthday,
                 Player::RegisterAt registerAt, Heroine heroineInfo, Player::LoginDays loginDays,
                 std::shared_ptr<const MyCard::ILeaderCard> leaderCard)
        : m_userHash(std::move(userHash)),
          m_name(std::move(name)),
          m_birthday(birthday),
          m_registerAt(registerAt),
          m_heroineInfo(std::move(heroineInfo)),
          m_loginDays(loginDays),
          m_leaderCard(std::move(leaderCard)) {}

    const Login::UserIdHash& UserHash() const override { return m_userHash; }
    const Player::Name& Name() const override { return m_name; }
    const Player::Birthday& Birthday() const override { return m_birthday; }
    Player::RegisterAt RegisterAt() const override { return m_registerAt; }
    const Heroine& HeroineInfo() const override { return m_heroineInfo; }
    Player::LoginDays LoginDays() const override { return m_loginDays; }
    // Null for a newly created user, so callers must test it before dereferencing.
    const std::shared_ptr<const MyCard::ILeaderCard>& LeaderCard() const override { return m_leaderCard; }

    System::IResult<std::shared_ptr<const IUserInfo>> Rename(Player::Name name) const override {
        // Copied as a non-const object so that the name can still be set before the result is
        // exposed through a pointer to const. The leader card is shared with the original rather
        // than duplicated.
        auto renamed = std::make_shared<UserInfoImpl>(*this);
        renamed->m_name = std::move(name);
        return System::Result::Success(std::shared_ptr<const IUserInfo>(std::move(renamed)));
    }

private:
    Login::UserIdHash m_userHash;
    Player::Name m_name;
    Player::Birthday m_birthday;
    Player::RegisterAt m_registerAt;
    Heroine m_heroineInfo;
    Player::LoginDays m_loginDays;
    std::shared_ptr<const MyCard::ILeaderCard> m_leaderCard;
};

std::shared_ptr<const IUserInfo> UserInfoFactory::Create(Login::UserIdHash userHash, Player::Name name,
                                                         Heroine heroineInfo) {
    // The game clock is read once, here; the registration time is then a stored value, which a
    // rename copies along with the rest.
    return Create(std::move(userHash), std::move(name), std::move(heroineInfo),
                  Player::RegisterAt(System::Datetime::Now()), Player::Birthday::UnregisteredBirthday(),
                  Player::LoginDays::First(), nullptr);
}

std::shared_ptr<const IUserInfo> UserInfoFactory::Create(
    Login::UserIdHash userHash, Player::Name name, Heroine heroineInfo, Player::RegisterAt registerAt,
    Player::Birthday birthday, Player::LoginDays loginDays,
    std::shared_ptr<const MyCard::ILeaderCard> leaderCard) {
    // The argument order changes here: the constructor wants the birthday before the registration
    // time, and the heroine after both.
    return std::make_shared<const UserInfoImpl>(std::move(userHash), std::move(name), birthday, registerAt,
                                                std::move(heroineInfo), loginDays, std::move(leaderCard));
}

}  // namespace VRDA::Domain::Player
