#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/fight/MockFightRepository.h"
#include "tests/support/fakes/story/MockStoryRepository.h"
#include "tests/support/fakes/team/MockTeamRepository.h"
#include "tests/support/fakes/training/MockTrainingRepository.h"

// The tables of use cases that hand one repository call through: each asks its repository once
// with the converted input, answers the repository's value (or the record built from it), and
// passes a failure on with its code. Each table runs every row answered and refused.
namespace VRDA::UseCase::PassThroughTable {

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

struct PassThrough {
    std::string name;
    std::function<void(Repositories&, bool refused)> run;
};

using Row = std::tuple<std::size_t, bool>;

// A row's test name: the use case, answered or refused.
inline std::string NameOf(const std::vector<PassThrough>& cases, const ::testing::TestParamInfo<Row>& info) {
    return cases.at(std::get<0>(info.param)).name + (std::get<1>(info.param) ? "_Refused" : "_Answered");
}

inline auto RowsOf(const std::vector<PassThrough>& cases) {
    return ::testing::Combine(::testing::Range<std::size_t>(0, cases.size()), ::testing::Bool());
}

}  // namespace VRDA::UseCase::PassThroughTable

// The parameterised suite over a table: every row answered and refused, each a test of its own
// named after the row.
#define VRDA_PASS_THROUGH_SUITE(Suite, CasesFunction)                                       \
    class Suite : public ::testing::TestWithParam<::VRDA::UseCase::PassThroughTable::Row> { \
    protected:                                                                              \
        ::VRDA::UseCase::PassThroughTable::Repositories repositories;                       \
    };                                                                                      \
    TEST_P(Suite, AskTheRepositoryOnceAndAnswerWhatItAnswers) {                             \
        const auto [index, refused] = GetParam();                                           \
        CasesFunction().at(index).run(repositories, refused);                               \
    }                                                                                       \
    INSTANTIATE_TEST_SUITE_P(                                                               \
        , Suite, ::VRDA::UseCase::PassThroughTable::RowsOf(CasesFunction()),                \
        [](const ::testing::TestParamInfo<::VRDA::UseCase::PassThroughTable::Row>& info) {  \
            return ::VRDA::UseCase::PassThroughTable::NameOf(CasesFunction(), info);        \
        })
