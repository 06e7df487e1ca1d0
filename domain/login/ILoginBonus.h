#pragma once

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/campaign/EndAt.h"
#include "domain/campaign/StartAt.h"
#include "domain/event/EndAt.h"
#include "domain/event/StartAt.h"
#include "domain/fighter/FighterId.h"
#include "domain/fighter/Name.h"
#include "domain/item/Name.h"
#include "domain/login/LoginBonusId.h"
#include "domain/login/TotalLoginDays.h"
#include "domain/playablefighter/Serif.h"
#include "domain/player/Birthday.h"
#include "domain/reward/Reward.h"

// The login bonuses of a day. Every kind gives one reward with its picture; callers tell the kinds
// apart by which kind interface a bonus implements.
namespace VRDA::Domain::Login {

class ILoginBonus {
public:
    virtual ~ILoginBonus() = default;

    virtual const Reward::Reward& Bonus() const = 0;
    // The rewarded item's picture.
    virtual const Domain::ResourceCode& RewardResourceCode() const = 0;
};

// The day's bonus, presented by the partner fighter with one of its login lines and its voice.
class IDailyLoginBonus : public ILoginBonus {
public:
    virtual Fighter::FighterId FighterId() const = 0;
    virtual const PlayableFighter::Serif& Serif() const = 0;
    virtual const Domain::ResourceCode& VoiceResourceCode() const = 0;
};

// The bonus for a count of days logged in.
class ITotalLoginBonus : public ILoginBonus {
public:
    virtual Login::TotalLoginDays TotalLoginDays() const = 0;
    virtual const Item::Name& ItemName() const = 0;
};

// A birthday bonus: for the player's own birthday (IsPlayer, presented by the partner fighter,
// Birthday today) or for a fighter's (that fighter, Birthday the bonus's first day).
class IBirthdayLoginBonus : public ILoginBonus, public IEntity<LoginBonusId> {
public:
    virtual Fighter::FighterId FighterId() const = 0;
    virtual const PlayableFighter::Serif& Serif() const = 0;
    virtual const Player::Birthday& Birthday() const = 0;
    virtual const Fighter::Name& FighterName() const = 0;
    virtual bool IsPlayer() const = 0;
    // The voice clip played with Serif.
    virtual const Domain::ResourceCode& VoiceResourceCode() const = 0;
    // The bonus's own picture.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;
};

// A bonus of a limited campaign period.
class ICampaignLoginBonus : public ILoginBonus, public IEntity<LoginBonusId> {
public:
    virtual const PlayableFighter::Serif& Serif() const = 0;
    virtual Campaign::StartAt StartAt() const = 0;
    virtual Campaign::EndAt EndAt() const = 0;
    virtual const Domain::ResourceCode& VoiceResourceCode() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;
};

// A bonus of an event period.
class IEventLoginBonus : public ILoginBonus, public IEntity<LoginBonusId> {
public:
    virtual const PlayableFighter::Serif& Serif() const = 0;
    virtual Event::StartAt StartAt() const = 0;
    virtual Event::EndAt EndAt() const = 0;
    virtual const Domain::ResourceCode& VoiceResourceCode() const = 0;
    virtual const Domain::ResourceCode& ResourceCode() const = 0;
};

}  // namespace VRDA::Domain::Login
