/*
 * Gives the fight use case tests their common ground: the mocked repositories, a main thread to
 * await answers on, short names for the types they use, and a ready start result. A test file
 * takes it in with using namespace FightFixture and writes its tests with TEST_F on FightUseCases.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/fight/Results.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/usecase/fight/WorkedExampleFight.h"

namespace VRDA::UseCase::Fight::FightFixture {

namespace Answers = Tests::Support::Answers;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Position = Domain::Fight::Position::IType;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockCard;
using Tests::Support::MockMyCard;

// GoogleTest builds a new object for each test, so no expectation carries over. StrictMock turns a
// call without an expectation into a failure, which is how tests show that a request is not sent.
struct FightUseCases : ::testing::Test {
    // Declared first and so destroyed last, after the mocks have checked their expectations.
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockFightRepository> fights;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockMyCardRepository> myCards;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockCampaignRepository> campaigns;
};

// Pairs the given fight with a card list of one entry, card 7 for the player's leader. The fight
// is shared, not copied, so tests can compare pointers.
inline Domain::Fight::StartResult StartOf(std::shared_ptr<const Domain::Fight::IFight> fight) {
    Domain::Fight::StartResult start;
    start.SetFight(std::move(fight));
    Platform::OrderedMap<Position, std::shared_ptr<const Domain::Card::ICard>> cardList;
    cardList.Add(Position::PlayerLeader, MockCard::WithId(7));
    start.SetCardList(std::move(cardList));
    return start;
}

}  // namespace VRDA::UseCase::Fight::FightFixture
