/*
 * Gives the card operation tests their shared mocks, names and a ready fighter. The empty
 * namespace declared ahead of the fixture lets the alias M compile even where no use case header
 * has been included before this one.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/mycard/PriceInfo.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"

// The use cases the fixture's tests name through M.
namespace VRDA::UseCase::MyCard {}

// The card operations' fixture: the repositories they ask, strict, and the fighter of master card 100.
namespace VRDA::Tests::UseCase::Collection {

using Domain::MyCard::LimitBreakState;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
namespace M = VRDA::UseCase::MyCard;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

struct CardOperationTest : CollectionTest {
    StrictMock<Support::MockMyCardRepository> myCards;
    StrictMock<Support::MockCardRepository> cards;
    StrictMock<Support::MockPlayableFighterRepository> fighters;
    StrictMock<Support::MockPossessionItemRepository> items;
    // Its id matches the fighter id that the tests give master card 100 through MakeMaster(100,
    // 7).
    FighterPtr fighter = Support::MockPlayableFighter::WithId(7);

    // For tests that loop over cases: it checks the expectations of one round and removes them, so
    // that a missing call is reported in its own round and nothing scripted carries over to the
    // next.
    void VerifyAndClear() {
        ::testing::Mock::VerifyAndClearExpectations(&myCards);
        ::testing::Mock::VerifyAndClearExpectations(&cards);
        ::testing::Mock::VerifyAndClearExpectations(&fighters);
        ::testing::Mock::VerifyAndClearExpectations(&items);
    }
};

}  // namespace VRDA::Tests::UseCase::Collection
