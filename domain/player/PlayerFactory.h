#pragma once

#include <memory>

#include "domain/player/IPlayer.h"
#include "domain/player/RecoveryTimer.h"

namespace VRDA::Domain::Player {

class PlayerFactory {
public:
    PlayerFactory() = delete;

    // The full header. The maximum experience comes before the minimum.
    static std::shared_ptr<const IPlayer> Create(
        Player::Rank rank, Player::Exp exp, Player::Exp maxExp, Player::Exp minExp,
        std::shared_ptr<const TPRecoveryTimer> recoveryTPSeq,
        std::shared_ptr<const FPRecoveryTimer> recoveryFPSeq, Player::TP maxTp, Player::FP maxFp,
        std::shared_ptr<const Domain::Crystal::ICrystal> crystal,
        std::shared_ptr<const Domain::FightStar::IFightStar> fightStar);

    // A header of rank and experience only: the gauges have no timers (reading them raises a null
    // reference error), MaxTP and MaxFP are 0, and there is no currency and no fight stars.
    static std::shared_ptr<const IPlayer> CreateWithOnlyExp(Player::Rank rank, Player::Exp exp,
                                                            Player::Exp maxExp, Player::Exp minExp);

private:
    class PlayerImpl;
};

}  // namespace VRDA::Domain::Player
