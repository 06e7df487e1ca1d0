/*
 * Gives the player use-case tests a player header and a user profile with known contents. The
 * header answers its gauge, recovery time and balance readings from public fields, so a test can
 * overwrite a field before a mock repository returns the object and can compare results with the
 * same field afterwards. Rank and experience answers are constants instead. The profile helper
 * varies the id and player name and keeps the heroine fixed.
 */
#pragma once

#include <memory>
#include <string>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/player/IPlayer.h"
#include "domain/player/IUserInfo.h"
#include "domain/player/UserInfoFactory.h"

// Domain objects of the player for the use-case tests.
namespace VRDA::Tests::UseCase {

// A header with fixed readings.
class StubPlayer final : public Domain::Player::IPlayer {
public:
    Domain::Player::TP tp{120};
    Domain::Player::TP maxTP{200};
    Domain::Player::RecoveryTime recoveryTimeTP{95'000};
    Platform::DateTime allTPRecoveryTime = Platform::DateTime(2024, 5, 1, 12, 0, 0);
    Domain::Player::FP fp{3};
    Domain::Player::FP maxFP{5};
    Domain::Player::RecoveryTime recoveryTimeFP{40'000};
    Platform::DateTime allFPRecoveryTime = Platform::DateTime(2024, 5, 1, 13, 30, 0);
    // Held as a member because Crystal() returns a reference to the pointer; a pointer built
    // inside the getter would leave the caller with a dangling reference. The same holds for
    // fightStar.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(10), Domain::Crystal::Quantity(25));
    std::shared_ptr<const Domain::FightStar::IFightStar> fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(700));

    Domain::Player::Rank Rank() const override { return Domain::Player::Rank(12); }
    // Keeps the experience inside its bounds: 1500 lies between the 1200 and 1800 answered below.
    Domain::Player::Exp Exp() const override { return Domain::Player::Exp(1500); }
    Domain::Player::Exp MinExp() const override { return Domain::Player::Exp(1200); }
    Domain::Player::Exp MaxExp() const override { return Domain::Player::Exp(1800); }
    // Read at call time, so a test that sets tp after construction gets the new value here.
    Domain::Player::TP TP() const override { return tp; }
    Domain::Player::FP FP() const override { return fp; }
    Domain::Player::RecoveryTime RecoveryTimeTP() const override { return recoveryTimeTP; }
    Platform::DateTime AllTPRecoveryTime() const override { return allTPRecoveryTime; }
    Domain::Player::RecoveryTime RecoveryTimeFP() const override { return recoveryTimeFP; }
    Platform::DateTime AllFPRecoveryTime() const override { return allFPRecoveryTime; }
    Domain::Player::TP MaxTP() const override { return maxTP; }
    Domain::Player::FP MaxFP() const override { return maxFP; }
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const override { return crystal; }
    const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const override {
        return fightStar;
    }
};

// A profile as the server answers it.
inline std::shared_ptr<const Domain::Player::IUserInfo> UserInfo(const std::string& userId,
                                                                 const std::string& name) {
    return Domain::Player::UserInfoFactory::Create(
        Domain::Login::UserIdHash(userId), Domain::Player::Name(name),
        Domain::Player::Heroine(Domain::Player::HeroineLastName("Aoi"),
                                Domain::Player::HeroineFirstName("Rin")));
}

}  // namespace VRDA::Tests::UseCase
