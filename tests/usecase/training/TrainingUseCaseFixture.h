/*
 * Supplies the training use case tests with a sample run, an event and a fixture holding the
 * mocked repositories. RunOf builds the run a test hands to the trainings mock, and Break then
 * plays one turn on whatever run that mock answers. The free functions are inline because several
 * source files may include their definitions. The mocks are strict, so a test has to expect each
 * repository call its use case makes.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/training/TrainingFactory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/campaign/MockCampaignRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"
#include "usecase/training/TrainingUseCase.h"

namespace VRDA::UseCase::Training::TrainingFixture {

namespace Answers = Tests::Support::Answers;
namespace Training = Domain::Training;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;

using RunPtr = std::shared_ptr<Training::ITraining>;

// A run of training 5 by fighters 101, 102 and 103, with a drop for each of its ten targets.
inline RunPtr RunOf(int id = 5, int broken = 0, bool ongoing = true) {
    // Reward and card share the number of their target: seq 3 carries card 3 alone, so a drop can
    // be traced to its target.
    std::vector<std::shared_ptr<const Training::IReward>> rewards;
    for (int seq = 1; seq <= 10; ++seq) {
        rewards.push_back(
            Training::RewardFactory::Create(Training::RewardSeq(seq), {Domain::Card::CardId(seq)}, {}));
    }
    // Designated initializers must follow the order in which the members are declared, so these
    // lines cannot be rearranged freely. The team number is 1 whatever team a test asks to start
    // with.
    return Training::TrainingFactory::Create({
        .id = Training::TrainingId(id),
        .hash = Training::Hash("hash"),
        .name = Training::Name("training"),
        .difficultly = Training::Difficulty::IType::Easy,
        .consumedTP = Domain::Player::TP(10),
        .status = Training::State::New,
        .trainingType = Training::TrainingType::Daily,
        .isOngoing = ongoing,
        .playerAcquiredExp = Domain::Player::Exp(0),
        .fighterAcquiredExp = Domain::PlayableFighter::Exp(0),
        .fighterAcquiredFriendship = Domain::PlayableFighter::Friendship(0),
        .teamNumber = Domain::Team::TeamNumber(1),
        .entry = {Domain::Fighter::FighterId(101), Domain::Fighter::FighterId(102),
                  Domain::Fighter::FighterId(103)},
        .breakedTargetCount = Training::BrokeCount(broken),
        .rewards = std::move(rewards),
        .resourceCode = Domain::ResourceCode("training"),
    });
}

// The period spans the whole DateTime range, so the event does not depend on when the test runs.
inline std::shared_ptr<const Domain::Event::IEvent> EventOf(int id, Domain::Event::EventType type) {
    return Domain::Event::EventFactory::Create(
        Domain::Event::EventId(id), Domain::Event::StartAt(Platform::DateTime::MinValue()),
        Domain::Event::EndAt(Platform::DateTime::MaxValue()), type, Domain::ResourceCode("event"));
}

// GoogleTest builds a new fixture for each test, so expectations and call counts do not carry over
// from one to the next.
struct TrainingUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockTrainingRepository> trainings;
    StrictMock<Tests::Support::MockEventRepository> events;
    StrictMock<Tests::Support::MockCampaignRepository> campaigns;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockPlayerRepository> players;

    // The mock player is converted to the interface pointer first, so that Ok wraps the type the
    // task has to carry.
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Player::IPlayer>>> Header() {
        return Answers::Ok(
            std::shared_ptr<const Domain::Player::IPlayer>(Tests::Support::MockPlayer::WithExp(10)));
    }

    // ASSERT_TRUE needs a function returning void and leaves only this one. It keeps a success
    // from being read as a failure, but the calling test goes on.
    template <class Answer>
    static void ExpectCode(const Answer& answer, Code code) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), code);
    }

    // A new use case is built for each turn, so progress between two calls can only come through
    // the trainings repository.
    Domain::System::IResult<TrainingUseCaseOutput> Break(int trainingId) {
        TrainingUseCase useCase(trainings);
        return main.Await(useCase.Execute(TrainingUseCase::TrainingProtocol::Create(trainingId)));
    }
};

}  // namespace VRDA::UseCase::Training::TrainingFixture
