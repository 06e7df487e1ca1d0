/*
 * Covers listing the playable fighters and registering one of them as partner, the latter with
 * both a successful and a failing save. Registration runs in steps: the repository finds the
 * fighter, the fighter answers its partner form through BecomePartner, and the repository saves
 * that. The fixture prepares the first two steps, and each registration test adds only the answer
 * of the save. The mocks stand in for the repository throughout, and the use case's result is what
 * gets checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "usecase/playablefighter/FighterIdProtocol.h"
#include "usecase/playablefighter/GetFighterListUseCase.h"
#include "usecase/playablefighter/RegisterPartnerFighterUseCase.h"

namespace VRDA::Test::Player::UseCase::PlayableFighter {
namespace {

namespace PlayableFighter = Domain::PlayableFighter;
using Domain::System::Result;
using ::testing::_;
using ::testing::AnyNumber;
using ::testing::Return;

// Each answer is one thread-pool task started while the scenario is set up; every call gets it.
template <class Answer>
Platform::Task<Answer> StartedAnswer(Answer answer) {
    return Platform::Tasks::Run([answer] { return answer; });
}

class GetFighterListUseCaseSpec : public ::testing::Test {
protected:
    Tests::Support::MainThread main;
};

TEST_F(GetFighterListUseCaseSpec, ファイターの一覧を取得する事ができる) {
    // The element type is the interface pointer so that the same vector can be stored in the
    // fetched result and compared with the output. That comparison checks length, order and the
    // address of each fighter.
    const std::vector<std::shared_ptr<const PlayableFighter::IFighter>> ListMock{
        Tests::Support::MockPlayableFighter::WithId(101), Tests::Support::MockPlayableFighter::WithId(102)};
    PlayableFighter::FetchFightersResult fetched;
    fetched.SetFighters(ListMock);
    Tests::Support::MockPlayableFighterRepository repository;
    ON_CALL(repository, FetchFighters()).WillByDefault(Return(StartedAnswer(Result::Success(fetched))));
    // This repository is a plain mock, which warns about calls that have no expectation. AnyNumber
    // permits them without requiring one, and the expectation, having no action of its own, falls
    // back to the ON_CALL answer.
    EXPECT_CALL(repository, FetchFighters()).Times(AnyNumber());
    VRDA::UseCase::PlayableFighter::GetFighterListUseCase usecase(repository);

    const auto result = main.Await(usecase.Execute(Domain::System::Protocol::Void()));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), ListMock);
}

class RegisterPartnerFighterUseCaseSpec : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the mock, its answer and the repository
    // exist when the actions are attached.
    RegisterPartnerFighterUseCaseSpec() : fighterId(101) {
        ON_CALL(*fighterMock, Id()).WillByDefault(Return(fighterId));
        // BecomePartner answers the stub's own object, made once at set-up.
        ON_CALL(*fighterMock, BecomePartner()).WillByDefault(Return(becomePartnerAnswer));
        ON_CALL(repository, FindById(_))
            .WillByDefault(Return(StartedAnswer(Result::Success(Fighter(fighterMock)))));
        EXPECT_CALL(repository, FindById(_)).Times(AnyNumber());
    }

    // The stub's answer holds the stub itself; clearing its actions lets it go.
    ~RegisterPartnerFighterUseCaseSpec() override { ::testing::Mock::VerifyAndClear(fighterMock.get()); }

    using Fighter = std::shared_ptr<const PlayableFighter::IFighter>;

    const Domain::Fighter::FighterId fighterId;
    // Kept as a pointer to the non-const mock so that tests can attach actions;
    // Fighter(fighterMock) converts it where the interface type is needed.
    const std::shared_ptr<::testing::NiceMock<Tests::Support::MockPlayableFighter>> fighterMock =
        std::make_shared<::testing::NiceMock<Tests::Support::MockPlayableFighter>>();
    // Must stay declared after fighterMock, because members are initialised in declaration order
    // and this one copies that pointer.
    const Domain::System::IResult<Fighter> becomePartnerAnswer = Result::Success(Fighter(fighterMock));
    Tests::Support::MockPlayableFighterRepository repository;
    Tests::Support::MainThread main;
};

TEST_F(RegisterPartnerFighterUseCaseSpec, パートナーファイターを登録できる) {
    // The argument is matched by address, so the prepared success is given only if the object that
    // BecomePartner answered is the one being saved. The id is read from the mock here, while the
    // answer is set up, and is the 101 fixed in the constructor.
    ON_CALL(repository, RegisterPartnerFighter(Fighter(fighterMock)))
        .WillByDefault(Return(StartedAnswer(Result::Success(fighterMock->Id()))));
    EXPECT_CALL(repository, RegisterPartnerFighter(_)).Times(AnyNumber());
    VRDA::UseCase::PlayableFighter::RegisterPartnerFighterUseCase usecase(repository);

    const auto result = main.Await(
        usecase.Execute(*VRDA::UseCase::PlayableFighter::RegisterPartnerFighterProtocol::Create(101)));

    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), fighterId);
}

TEST_F(RegisterPartnerFighterUseCaseSpec, パートナー登録に失敗した場合その情報を取得できる) {
    const Domain::System::Handling::Code errorcode(0);
    // A failure carries no value to deduce a type from, so the id type is named to give the same
    // result type as a successful save.
    ON_CALL(repository, RegisterPartnerFighter(Fighter(fighterMock)))
        .WillByDefault(Return(StartedAnswer(Result::Failure<Domain::Fighter::FighterId>(errorcode))));
    EXPECT_CALL(repository, RegisterPartnerFighter(_)).Times(AnyNumber());
    VRDA::UseCase::PlayableFighter::RegisterPartnerFighterUseCase usecase(repository);

    const auto result = main.Await(
        usecase.Execute(*VRDA::UseCase::PlayableFighter::RegisterPartnerFighterProtocol::Create(101)));

    ASSERT_TRUE(result.IsFailure());
    // The code given to the save must come out of the use case unchanged, so the caller can tell
    // why the registration failed.
    EXPECT_EQ(result.AsFailure()->ErrorCode(), errorcode);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::PlayableFighter
