#pragma once

#include "domain/player/FP.h"
#include "domain/player/RecoveryTime.h"
#include "domain/player/TP.h"

// The header gauges as the screens poll them: created empty and filled through the setters.
namespace VRDA::UseCase::Player {

// The fight points. (The name is the one the screens know this record by.)
class FetchStatusDataUseCaseOutput {
public:
    Domain::Player::FP FP() const noexcept { return m_fp; }
    void SetFP(Domain::Player::FP fp) noexcept { m_fp = fp; }
    Domain::Player::FP MaxFP() const noexcept { return m_maxFP; }
    void SetMaxFP(Domain::Player::FP maxFP) noexcept { m_maxFP = maxFP; }
    // The time to the next point.
    Domain::Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }
    void SetRecoveryTime(Domain::Player::RecoveryTime time) noexcept { m_recoveryTime = time; }

private:
    Domain::Player::FP m_fp{0};
    Domain::Player::FP m_maxFP{0};
    Domain::Player::RecoveryTime m_recoveryTime{0};
};

// The training points.
class GetTPlUseCaseOutput {
public:
    Domain::Player::TP TP() const noexcept { return m_tp; }
    void SetTP(Domain::Player::TP tp) noexcept { m_tp = tp; }
    Domain::Player::TP MaxTP() const noexcept { return m_maxTP; }
    void SetMaxTP(Domain::Player::TP maxTP) noexcept { m_maxTP = maxTP; }
    Domain::Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }
    void SetRecoveryTime(Domain::Player::RecoveryTime time) noexcept { m_recoveryTime = time; }

private:
    Domain::Player::TP m_tp{0};
    Domain::Player::TP m_maxTP{0};
    Domain::Player::RecoveryTime m_recoveryTime{0};
};

}  // namespace VRDA::UseCase::Player
