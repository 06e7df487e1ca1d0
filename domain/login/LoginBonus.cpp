/*
 * Builds the kinds of login bonus behind their interfaces. Each factory method moves its arguments
 * into a private implementation class and returns it as a shared pointer to const ILoginBonus,
 * from which a caller gets the kind's own getters by casting to its interface. The reward and its
 * picture sit in LoginBonusBase, the common base of all the classes here. The campaign and event
 * kinds also share PeriodLoginBonus, while the daily, total and birthday kinds add their fields
 * directly. The objects have no setters, so they stay as they were created.
 */
#include "domain/login/LoginBonus.h"

#include <utility>

namespace VRDA::Domain::Login {
namespace {

// What every kind holds.
template <class Kind>
class LoginBonusBase : public Kind {
public:
    // The reward is copied and the picture code moved. Derived constructors pass the code on with
    // std::move, since a plain pass would copy it once more.
    LoginBonusBase(Reward::Reward bonus, Domain::ResourceCode rewardResourceCode)
        : m_bonus(bonus), m_rewardResourceCode(std::move(rewardResourceCode)) {}

    // This and the next getter override the ones Kind inherits from ILoginBonus, so Kind has to be
    // one of the login bonus interfaces.
    const Reward::Reward& Bonus() const override { return m_bonus; }
    const Domain::ResourceCode& RewardResourceCode() const override { return m_rewardResourceCode; }

private:
    Reward::Reward m_bonus;
    Domain::ResourceCode m_rewardResourceCode;
};

// What the campaign and event kinds hold besides the reward: their period, line, voice and picture.
template <class Kind, class TStartAt, class TEndAt>
class PeriodLoginBonus : public LoginBonusBase<Kind> {
public:
    // The three resource codes have the same type, so swapping them compiles without complaint:
    // the first is the reward's picture and goes to the base, the second is the voice, and the
    // last is the bonus's own picture. The base is written as LoginBonusBase<Kind> because it
    // depends on a template parameter, and the short name would not be found here.
    PeriodLoginBonus(Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
                     TStartAt startAt, TEndAt endAt, PlayableFighter::Serif serif,
                     Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode)
        : LoginBonusBase<Kind>(bonus, std::move(rewardResourceCode)),
          m_loginBonusId(loginBonusId),
          m_startAt(startAt),
          m_endAt(endAt),
          m_serif(std::move(serif)),
          m_voiceResourceCode(std::move(voiceResourceCode)),
          m_resourceCode(std::move(resourceCode)) {}

    // The campaign and event interfaces have an id through IEntity, which the daily and total
    // interfaces lack. An interface without this getter could not be used as Kind, since override
    // would then fail to compile.
    LoginBonusId Id() const override { return m_loginBonusId; }
    const PlayableFighter::Serif& Serif() const override { return m_serif; }
    // An override must return exactly the type its interface declares, which is why the two date
    // types are template parameters.
    TStartAt StartAt() const override { return m_startAt; }
    TEndAt EndAt() const override { return m_endAt; }
    const Domain::ResourceCode& VoiceResourceCode() const override { return m_voiceResourceCode; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    LoginBonusId m_loginBonusId;
    // Both dates are kept as given; their order is not checked here, and no getter compares them
    // with the clock.
    TStartAt m_startAt;
    TEndAt m_endAt;
    PlayableFighter::Serif m_serif;
    Domain::ResourceCode m_voiceResourceCode;
    Domain::ResourceCode m_resourceCode;
};

}  // namespace

// Derives straight from LoginBonusBase because a daily bonus has neither an id nor a period.
class LoginBonus::DailyLoginBonusImpl final : public LoginBonusBase<IDailyLoginBonus> {
public:
    // The short name LoginBonusBase is enough in this initialiser, as the class is not a template
    // and its base is fully known.
    DailyLoginBonusImpl(Reward::Reward bonus, Domain::ResourceCode rewardResourceCode,
                        Fighter::FighterId fighterId, PlayableFighter::Serif serif,
                        Domain::ResourceCode voiceResourceCode)
        : LoginBonusBase(bonus, std::move(rewardResourceCode)),
          m_fighterId(fighterId),
          m_serif(std::move(serif)),
          m_voiceResourceCode(std::move(voiceResourceCode)) {}

    Fighter::FighterId FighterId() const override { return m_fighterId; }
    // The reference points into this object, so the bonus must be kept alive while the line is in
    // use.
    const PlayableFighter::Serif& Serif() const override { return m_serif; }
    const Domain::ResourceCode& VoiceResourceCode() const override { return m_voiceResourceCode; }

private:
    Fighter::FighterId m_fighterId;
    PlayableFighter::Serif m_serif;
    Domain::ResourceCode m_voiceResourceCode;
};

// Keeps the item's name next to the reward, so a caller can show it without looking the item up.
class LoginBonus::TotalLoginBonusImpl final : public LoginBonusBase<ITotalLoginBonus> {
public:
    TotalLoginBonusImpl(Reward::Reward bonus, Domain::ResourceCode rewardResourceCode,
                        Login::TotalLoginDays totalLoginDays, Item::Name itemName)
        : LoginBonusBase(bonus, std::move(rewardResourceCode)),
          m_totalLoginDays(totalLoginDays),
          m_itemName(std::move(itemName)) {}

    Login::TotalLoginDays TotalLoginDays() const override { return m_totalLoginDays; }
    const Item::Name& ItemName() const override { return m_itemName; }

private:
    // Login:: is required because the getter TotalLoginDays hides the type of that name inside the
    // class.
    Login::TotalLoginDays m_totalLoginDays;
    Item::Name m_itemName;
};

// One class serves both the player's and a fighter's birthday. Nothing here checks isPlayer
// against the fighter or the date, so the caller must pass values that belong together.
class LoginBonus::BirthdayLoginBonusImpl final : public LoginBonusBase<IBirthdayLoginBonus> {
public:
    BirthdayLoginBonusImpl(Reward::Reward bonus, Domain::ResourceCode rewardResourceCode,
                           LoginBonusId loginBonusId, Player::Birthday birthday, Fighter::FighterId fighterId,
                           Fighter::Name fighterName, bool isPlayer, PlayableFighter::Serif serif,
                           Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode)
        : LoginBonusBase(bonus, std::move(rewardResourceCode)),
          m_loginBonusId(loginBonusId),
          m_birthday(birthday),
          m_fighterId(fighterId),
          m_fighterName(std::move(fighterName)),
          m_isPlayer(isPlayer),
          m_serif(std::move(serif)),
          m_voiceResourceCode(std::move(voiceResourceCode)),
          m_resourceCode(std::move(resourceCode)) {}

    LoginBonusId Id() const override { return m_loginBonusId; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    const PlayableFighter::Serif& Serif() const override { return m_serif; }
    // Returned by reference, unlike the ids, because the interface declares it so; it is valid
    // only while the bonus lives.
    const Player::Birthday& Birthday() const override { return m_birthday; }
    const Fighter::Name& FighterName() const override { return m_fighterName; }
    bool IsPlayer() const override { return m_isPlayer; }
    const Domain::ResourceCode& VoiceResourceCode() const override { return m_voiceResourceCode; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    LoginBonusId m_loginBonusId;
    Player::Birthday m_birthday;
    Fighter::FighterId m_fighterId;
    Fighter::Name m_fighterName;
    // A plain label for the caller: the other getters return the same fields whatever its value.
    bool m_isPlayer;
    PlayableFighter::Serif m_serif;
    Domain::ResourceCode m_voiceResourceCode;
    Domain::ResourceCode m_resourceCode;
};

// Only fixes the interface and the date types. The constructor is inherited, so a change to the
// parameters of PeriodLoginBonus reaches this class and the event class together.
class LoginBonus::CampaignLoginBonusImpl final
    : public PeriodLoginBonus<ICampaignLoginBonus, Campaign::StartAt, Campaign::EndAt> {
public:
    using PeriodLoginBonus::PeriodLoginBonus;
};

// A separate class on its own interface, so a dynamic cast to IEventLoginBonus succeeds and one to
// ICampaignLoginBonus gives null.
class LoginBonus::EventLoginBonusImpl final
    : public PeriodLoginBonus<IEventLoginBonus, Event::StartAt, Event::EndAt> {
public:
    using PeriodLoginBonus::PeriodLoginBonus;
};

// The result is typed as the common interface, so the fighter, line and voice can be read only
// after a cast to IDailyLoginBonus.
std::shared_ptr<const ILoginBonus> LoginBonus::DailyLoginBonus(Reward::Reward bonus,
                                                               Domain::ResourceCode rewardResourceCode,
                                                               Fighter::FighterId fighterId,
                                                               PlayableFighter::Serif serif,
                                                               Domain::ResourceCode voiceResourceCode) {
    // The parameters are this method's own copies, so moving from them leaves the caller's objects
    // untouched unless the caller moved them in.
    return std::make_shared<const DailyLoginBonusImpl>(bonus, std::move(rewardResourceCode), fighterId,
                                                       std::move(serif), std::move(voiceResourceCode));
}

// The day count and the item name are passed on unchanged; the name is not compared with the
// reward, so the caller must supply the matching one.
std::shared_ptr<const ILoginBonus> LoginBonus::TotalLoginBonus(Reward::Reward bonus,
                                                               Domain::ResourceCode rewardResourceCode,
                                                               Login::TotalLoginDays totalLoginDays,
                                                               Item::Name itemName) {
    return std::make_shared<const TotalLoginBonusImpl>(bonus, std::move(rewardResourceCode), totalLoginDays,
                                                       std::move(itemName));
}

// Nothing is looked up here: the caller works out the fighter, its name, the line and the codes
// beforehand, and sets isPlayer to say whose birthday it is.
std::shared_ptr<const ILoginBonus> LoginBonus::BirthdayLoginBonus(
    Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
    Player::Birthday birthday, Fighter::FighterId fighterId, Fighter::Name fighterName, bool isPlayer,
    PlayableFighter::Serif serif, Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode) {
    return std::make_shared<const BirthdayLoginBonusImpl>(
        bonus, std::move(rewardResourceCode), loginBonusId, birthday, fighterId, std::move(fighterName),
        isPlayer, std::move(serif), std::move(voiceResourceCode), std::move(resourceCode));
}

// Takes its arguments in the same order as EventLoginBonus, with the campaign's date types instead
// of the event's. Both methods must stay in step with the constructor of PeriodLoginBonus, which
// receives the arguments of each.
std::shared_ptr<const ILoginBonus> LoginBonus::CampaignLoginBonus(
    Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
    Campaign::StartAt startAt, Campaign::EndAt endAt, PlayableFighter::Serif serif,
    Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode) {
    return std::make_shared<const CampaignLoginBonusImpl>(
        bonus, std::move(rewardResourceCode), loginBonusId, startAt, endAt, std::move(serif),
        std::move(voiceResourceCode), std::move(resourceCode));
}

std::shared_ptr<const ILoginBonus> LoginBonus::EventLoginBonus(
    Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
    Event::StartAt startAt, Event::EndAt endAt, PlayableFighter::Serif serif,
    Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode) {
    // The object is created as const, so holders of the shared pointer can read the bonus together
    // but have no way to change it through this pointer.
    return std::make_shared<const EventLoginBonusImpl>(bonus, std::move(rewardResourceCode), loginBonusId,
                                                       startAt, endAt, std::move(serif),
                                                       std::move(voiceResourceCode), std::move(resourceCode));
}

}  // namespace VRDA::Domain::Login
