/*
 * Declares static factories that pack the details of a login bonus into an object and hand it out
 * as a shared pointer to const ILoginBonus. The daily and total bonuses take no LoginBonusId,
 * while the birthday, campaign and event ones do. Callers work only through the interface, since
 * the concrete classes are private and merely declared here.
 */
#pragma once

#include <memory>

#include "domain/login/ILoginBonus.h"

namespace VRDA::Domain::Login {

// Makes the five kinds of login bonus; each stores its arguments as given.
class LoginBonus {
public:
    LoginBonus() = delete;

    static std::shared_ptr<const ILoginBonus> DailyLoginBonus(Reward::Reward bonus,
                                                              Domain::ResourceCode rewardResourceCode,
                                                              Fighter::FighterId fighterId,
                                                              PlayableFighter::Serif serif,
                                                              Domain::ResourceCode voiceResourceCode);
    static std::shared_ptr<const ILoginBonus> TotalLoginBonus(Reward::Reward bonus,
                                                              Domain::ResourceCode rewardResourceCode,
                                                              Login::TotalLoginDays totalLoginDays,
                                                              Item::Name itemName);
    // Three arguments share the type Domain::ResourceCode: the reward's comes second, the voice's
    // next to last and the plain one last. Swapping them still compiles, so keep this order at
    // every call.
    static std::shared_ptr<const ILoginBonus> BirthdayLoginBonus(
        Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
        Player::Birthday birthday, Fighter::FighterId fighterId, Fighter::Name fighterName, bool isPlayer,
        PlayableFighter::Serif serif, Domain::ResourceCode voiceResourceCode,
        Domain::ResourceCode resourceCode);
    static std::shared_ptr<const ILoginBonus> CampaignLoginBonus(
        Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
        Campaign::StartAt startAt, Campaign::EndAt endAt, PlayableFighter::Serif serif,
        Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode);
    // Lines up with CampaignLoginBonus argument by argument, except that the period uses the Event
    // types.
    static std::shared_ptr<const ILoginBonus> EventLoginBonus(
        Reward::Reward bonus, Domain::ResourceCode rewardResourceCode, LoginBonusId loginBonusId,
        Event::StartAt startAt, Event::EndAt endAt, PlayableFighter::Serif serif,
        Domain::ResourceCode voiceResourceCode, Domain::ResourceCode resourceCode);

private:
    // Being nested, these are defined under qualified names such as
    // LoginBonus::DailyLoginBonusImpl.
    class DailyLoginBonusImpl;
    class TotalLoginBonusImpl;
    class BirthdayLoginBonusImpl;
    class CampaignLoginBonusImpl;
    class EventLoginBonusImpl;
};

}  // namespace VRDA::Domain::Login
