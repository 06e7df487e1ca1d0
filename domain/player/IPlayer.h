#pragma once

#include <memory>

#include "domain/crystal/ICrystal.h"
#include "domain/fightstar/IFightStar.h"
#include "domain/player/Exp.h"
#include "domain/player/FP.h"
#include "domain/player/Rank.h"
#include "domain/player/RecoveryTime.h"
#include "domain/player/TP.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Player {

// The player's header: rank and experience, the two stamina gauges with their recovery, the
// premium currency and the fight stars. The gauges and their recovery times are read from the
// timers at each call, so they keep counting up after the header was made.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual Player::Rank Rank() const = 0;
    virtual Player::Exp Exp() const = 0;
    // The lowest and the highest total experience of the current rank.
    virtual Player::Exp MinExp() const = 0;
    virtual Player::Exp MaxExp() const = 0;
    virtual Player::TP TP() const = 0;
    virtual Player::FP FP() const = 0;
    virtual RecoveryTime RecoveryTimeTP() const = 0;
    virtual ::Platform::DateTime AllTPRecoveryTime() const = 0;
    virtual RecoveryTime RecoveryTimeFP() const = 0;
    virtual ::Platform::DateTime AllFPRecoveryTime() const = 0;
    virtual Player::TP MaxTP() const = 0;
    virtual Player::FP MaxFP() const = 0;
    virtual const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const = 0;
    virtual const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const = 0;
};

}  // namespace VRDA::Domain::Player
