/*
 * Replaces the fighter, player and user repositories with mocks that give fixed answers, for as
 * long as one FinishStandIns lives. The constructor sets the default answers, and the StandIn
 * members route the registered holders to the mocks.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/playablefighter/Results.h"
#include "domain/training/IExpStatus.h"
#include "tests/support/api/StandIn.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"

namespace VRDA::Tests::Support::Api {

// What a fight's finish reads beside the fight repository, as stand-ins: the fighters found by id
// as given, the player's header at 100 experience and rank 3 with 50 TP, and every experience band
// from 0 to 200.
struct FinishStandIns {
    explicit FinishStandIns(std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> found) {
        Domain::PlayableFighter::FindByIdsResult byIds;
        byIds.SetFighters(std::move(found));
        // Captured by value, because byIds is gone once the constructor returns. The ids asked for
        // are ignored: each call gets the whole list.
        ON_CALL(fighters, FindByIds(::testing::_)).WillByDefault([byIds](auto) {
            return Answers::Ok(byIds);
        });
        // The cast drops const so that ON_CALL can add MaxTP to the ready-made player.
        auto header = std::const_pointer_cast<MockPlayer>(MockPlayer::WithExp(100, 3));
        ON_CALL(*header, MaxTP()).WillByDefault(::testing::Return(Domain::Player::TP(50)));
        // Typed as the interface pointer so that Answers::Ok wraps that type and not the mock's.
        const std::shared_ptr<const Domain::Player::IPlayer> player = header;
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([player] { return Answers::Ok(player); });
        // Whatever value is asked for, the answer is the same: 100, within 0 to 200.
        ON_CALL(users, GetExpStatus(::testing::_)).WillByDefault([](std::int64_t) {
            return Answers::Ok(Domain::Training::ExpStatusFactory::Create(
                Domain::Training::Exp(100), Domain::Training::Exp(0), Domain::Training::Exp(200)));
        });
    }

    ::testing::NiceMock<MockPlayableFighterRepository> fighters;
    ::testing::NiceMock<MockPlayerRepository> players;
    ::testing::NiceMock<MockUserRepository> users;
    // Declared after the mocks: they are bound to them here, and are destroyed first, so no holder
    // is left pointing at a dead mock.
    StandIn<Domain::PlayableFighter::IRepository> fighterStandIn{"FighterRepository", fighters};
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
};

}  // namespace VRDA::Tests::Support::Api
