/*
 * Provides a Google Mock player and a factory, WithExp, that creates one with default answers for
 * experience and rank. The remaining getters are left for the test to script, including the
 * experience band and the TP and FP values.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "domain/player/IPlayer.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A player header whose answers a test scripts.
class MockPlayer : public Domain::Player::IPlayer {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPlayer();
    ~MockPlayer() override;

    MOCK_METHOD(Domain::Player::Rank, Rank, (), (const, override));
    MOCK_METHOD(Domain::Player::Exp, Exp, (), (const, override));
    MOCK_METHOD(Domain::Player::Exp, MinExp, (), (const, override));
    MOCK_METHOD(Domain::Player::Exp, MaxExp, (), (const, override));
    MOCK_METHOD(Domain::Player::TP, TP, (), (const, override));
    MOCK_METHOD(Domain::Player::FP, FP, (), (const, override));
    MOCK_METHOD(Domain::Player::RecoveryTime, RecoveryTimeTP, (), (const, override));
    MOCK_METHOD(::Platform::DateTime, AllTPRecoveryTime, (), (const, override));
    MOCK_METHOD(Domain::Player::RecoveryTime, RecoveryTimeFP, (), (const, override));
    MOCK_METHOD(::Platform::DateTime, AllFPRecoveryTime, (), (const, override));
    MOCK_METHOD(Domain::Player::TP, MaxTP, (), (const, override));
    MOCK_METHOD(Domain::Player::FP, MaxFP, (), (const, override));
    // Both getters return a reference to a shared pointer, so the test has to keep that pointer
    // itself alive, not just the object it owns. Left unscripted, the call fails, since Google
    // Mock cannot invent a reference.
    MOCK_METHOD(const std::shared_ptr<const Domain::Crystal::ICrystal>&, Crystal, (), (const, override));
    MOCK_METHOD(const std::shared_ptr<const Domain::FightStar::IFightStar>&, FightStar, (),
                (const, override));

    // A header answering its total experience and rank.
    static std::shared_ptr<const MockPlayer> WithExp(std::int64_t exp, std::int32_t rank = 1) {
        auto player = std::make_shared<::testing::NiceMock<MockPlayer>>();
        // WithExp(250, 3) answers experience 250 and rank 3. The two are independent: the rank is
        // not worked out from the experience.
        ON_CALL(*player, Exp()).WillByDefault(::testing::Return(Domain::Player::Exp(exp)));
        ON_CALL(*player, Rank()).WillByDefault(::testing::Return(Domain::Player::Rank(rank)));
        return player;
    }
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayer);
