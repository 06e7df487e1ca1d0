/*
 * Shared setup for tests of the team use cases: a fixture with a fake main thread and strict
 * repository mocks, and helpers that build replies and look inside team places. A test sets
 * expectations on the mocks, passes them to a use case and awaits the answer on the main thread.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/team/SlotElement.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/team/MockTeamRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"

namespace VRDA::UseCase::Team::TeamFixture {

namespace Answers = Tests::Support::Answers;
namespace Team = Domain::Team;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockPlayableFighter;

// What a place holds, or nothing.
template <class Element>
const Element* ValueIn(const std::shared_ptr<const Team::ISlotElement<Element>>& element) {
    // The cast gives null both for an empty pointer and for an element that is not an ISome, so
    // callers see one kind of nothing.
    const auto* some = dynamic_cast<const Team::ISome<Element>*>(element.get());
    // The pointer is borrowed, so the team it came from must outlive its use.
    return some ? &some->Value() : nullptr;
}

// Pass only input that converts. ASSERT_TRUE cannot be used in a function that returns a value, so
// a failed conversion is recorded without leaving the function.
template <class Protocol>
auto Converted(const Protocol& protocol) {
    const auto converted = protocol.ToUseCaseProtocol();
    EXPECT_TRUE(converted.IsSuccess());
    return converted.AsSuccess()->Result();
}

// GoogleTest builds a new object for each test, so expectations do not carry over. Members are
// destroyed in reverse order, so the mocks go before the main thread.
struct TeamUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockTeamRepository> teams;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockMyCardRepository> myCards;
    StrictMock<Tests::Support::MockUserRepository> users;

    // The assertion leaves only this helper; the calling test goes on.
    template <class Answer>
    static void ExpectUnexpected(const Answer& answer) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    }
};

// Keeps the order of the ids. An empty list gives a result without fighters, which is still a
// success.
inline Domain::PlayableFighter::FetchFightersResult FightersOf(std::vector<int> ids) {
    std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> list;
    for (const int id : ids) {
        list.push_back(MockPlayableFighter::WithId(id));
    }
    Domain::PlayableFighter::FetchFightersResult result;
    result.SetFighters(std::move(list));
    return result;
}

// The default number is independent of the team's own number.
inline Team::UpdateFightTeamResult SavedTeams(const std::shared_ptr<const Team::FightTeam>& team,
                                              int defaultNumber) {
    Team::UpdateFightTeamResult saved;
    saved.SetTeams({team});
    saved.SetDefaultTeamNumber(Team::TeamNumber(defaultNumber));
    return saved;
}

}  // namespace VRDA::UseCase::Team::TeamFixture
