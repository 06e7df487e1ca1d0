/*
 * Builds player headers behind the IPlayer interface. Both factory methods end in the one private
 * implementation, which stores what it is given: rank, experience and maxima come back as stored,
 * while gauge readings are passed on to the shared recovery timers at every call. A header's TP
 * and FP therefore move as time passes, although the object itself has no setters. The values are
 * not checked against one another here.
 */
#include "domain/player/PlayerFactory.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Player {

namespace {

// Turns a timer pointer into a reference, so that a gauge accessor in a header without timers
// fails with an exception instead of dereferencing null. The reference stays valid because the
// header keeps holding the shared pointer.
template <class Timer>
const Timer& Required(const std::shared_ptr<const Timer>& timer) {
    if (!timer) {
        throw Platform::NullReferenceException("this header carries only rank and experience");
    }
    return *timer;
}

}  // namespace

class PlayerFactory::PlayerImpl final : public IPlayer {
public:
    // Takes minExp before maxExp, the reverse of both factory methods. The two share one type, so
    // the compiler cannot notice a swap.
    PlayerImpl(Player::Rank rank, Player::Exp exp, Player::Exp minExp, Player::Exp maxExp,
               std::shared_ptr<const TPRecoveryTimer> tpTimer, std::shared_ptr<const FPRecoveryTimer> fpTimer,
               Player::TP maxTp, Player::FP maxFp, std::shared_ptr<const Domain::Crystal::ICrystal> crystal,
               std::shared_ptr<const Domain::FightStar::IFightStar> fightStar)
        : m_rank(rank),
          m_exp(exp),
          m_minExp(minExp),
          m_maxExp(maxExp),
          m_tpTimer(std::move(tpTimer)),
          m_fpTimer(std::move(fpTimer)),
          m_maxTp(maxTp),
          m_maxFp(maxFp),
          m_crystal(std::move(crystal)),
          m_fightStar(std::move(fightStar)) {}

    Player::Rank Rank() const override { return m_rank; }
    Player::Exp Exp() const override { return m_exp; }
    Player::Exp MinExp() const override { return m_minExp; }
    Player::Exp MaxExp() const override { return m_maxExp; }
    // Computed by the timer at each call, so two calls on the same header can differ; read it once
    // where one consistent value is needed.
    Player::TP TP() const override { return Required(m_tpTimer).NowTP(); }
    Player::FP FP() const override { return Required(m_fpTimer).NowFP(); }
    RecoveryTime RecoveryTimeTP() const override { return Required(m_tpTimer).RecoveryTime(); }
    ::Platform::DateTime AllTPRecoveryTime() const override { return Required(m_tpTimer).AllRecoveryTime(); }
    RecoveryTime RecoveryTimeFP() const override { return Required(m_fpTimer).RecoveryTime(); }
    ::Platform::DateTime AllFPRecoveryTime() const override { return Required(m_fpTimer).AllRecoveryTime(); }
    Player::TP MaxTP() const override { return m_maxTp; }
    Player::FP MaxFP() const override { return m_maxFp; }
    // Null in a header of rank and experience only. Unlike the gauges this raises nothing, so
    // callers must test the pointer before using it.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const override { return m_crystal; }
    const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const override {
        return m_fightStar;
    }

private:
    Player::Rank m_rank;
    Player::Exp m_exp;
    Player::Exp m_minExp;
    Player::Exp m_maxExp;
    std::shared_ptr<const TPRecoveryTimer> m_tpTimer;
    std::shared_ptr<const FPRecoveryTimer> m_fpTimer;
    Player::TP m_maxTp;
    Player::FP m_maxFp;
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
};

std::shared_ptr<const IPlayer> PlayerFactory::Create(
    Player::Rank rank, Player::Exp exp, Player::Exp maxExp, Player::Exp minExp,
    std::shared_ptr<const TPRecoveryTimer> recoveryTPSeq,
    std::shared_ptr<const FPRecoveryTimer> recoveryFPSeq, Player::TP maxTp, Player::FP maxFp,
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal,
    std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
    // Minimum and maximum change places here to match the constructor.
    return std::make_shared<const PlayerImpl>(rank, exp, minExp, maxExp, std::move(recoveryTPSeq),
                                              std::move(recoveryFPSeq), maxTp, maxFp, std::move(crystal),
                                              std::move(fightStar));
}

std::shared_ptr<const IPlayer> PlayerFactory::CreateWithOnlyExp(Player::Rank rank, Player::Exp exp,
                                                                Player::Exp maxExp, Player::Exp minExp) {
    // The null timers are what Required turns into an exception, so on this header MaxTP() answers
    // 0 while TP() throws.
    return std::make_shared<const PlayerImpl>(rank, exp, minExp, maxExp, nullptr, nullptr, Player::TP(0),
                                              Player::FP(0), nullptr, nullptr);
}

}  // namespace VRDA::Domain::Player
