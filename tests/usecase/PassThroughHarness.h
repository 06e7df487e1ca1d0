#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "tests/support/fakes/team/MockTeamRepository.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"

// The use cases of fights, trainings, teams, events and story that hand one repository call
// through: each asks its repository once with the converted input, answers the repository's value
// (or the record built from it), and passes a failure on with its code. Each area's table of cases
// runs twice, answered and refused.
namespace VRDA::UseCase::PassThrough {

inline const Domain::System::Handling::Code kRefused(10000409);

struct Repositories {
    Tests::Support::MainThread main;
    ::testing::StrictMock<Tests::Support::MockFightRepository> fights;
    ::testing::StrictMock<Tests::Support::MockTeamRepository> teams;
    ::testing::StrictMock<Tests::Support::MockStoryRepository> stories;
    ::testing::StrictMock<Tests::Support::MockEventRepository> events;
    ::testing::StrictMock<Tests::Support::MockTrainingRepository> trainings;
};

// What the repository answers: value, or the refusal.
template <class T>
Platform::Task<Domain::System::IResult<T>> AnswerOf(bool refused, T value) {
    return refused ? Tests::Support::Answers::Fail<T>(kRefused)
                   : Tests::Support::Answers::Ok(std::move(value));
}

// Runs the use case and checks the answer: the refusal's code, or what check says of the output.
template <class UseCaseType, class Protocol, class Check>
void Run(Repositories& r, bool refused, UseCaseType& useCase, const Protocol& protocol, Check check) {
    const auto answer = r.main.Await(useCase.Execute(protocol));
    if (refused) {
        ASSERT_TRUE(answer.IsFailure());
        EXPECT_EQ(answer.AsFailure()->ErrorCode(), kRefused);
        EXPECT_EQ(answer.AsFailure()->Exception(), nullptr);
        return;
    }
    ASSERT_TRUE(answer.IsSuccess());
    check(answer.AsSuccess()->Result());
}

struct Case {
    std::string name;
    std::function<void(Repositories&, bool refused)> run;
};

inline std::shared_ptr<Domain::Training::ITraining> NoTraining() {
    return nullptr;
}

// Case index and whether the repository refuses.
using Parameter = std::tuple<std::size_t, bool>;

class Suite : public ::testing::TestWithParam<Parameter> {
protected:
    Repositories repositories;
};

inline auto Parameters(const std::vector<Case>& cases) {
    return ::testing::Combine(::testing::Range<std::size_t>(0, cases.size()), ::testing::Bool());
}

inline auto NameOf(const std::vector<Case>& cases) {
    return [&cases](const ::testing::TestParamInfo<Parameter>& info) {
        return cases.at(std::get<0>(info.param)).name + (std::get<1>(info.param) ? "_Refused" : "_Answered");
    };
}

}  // namespace VRDA::UseCase::PassThrough
