/*
 * Checks the playable fighter use cases against mocked repositories: reading the list or one
 * fighter, tapping, setting and removing the partner, and filling the relationship screen. Reads
 * and taps hand the repository's answer through. A partner change first finds the fighter, lets
 * that object produce its changed copy and sends the copy. The relationship screen chains three
 * reads, and a failed one ends the chain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/Protocol.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/playablefighter/GetFighterDataUseCase.h"
#include "usecase/playablefighter/GetFighterListUseCase.h"
#include "usecase/playablefighter/GetFighterRelationshipInfoDataUseCase.h"
#include "usecase/playablefighter/RegisterPartnerFighterUseCase.h"
#include "usecase/playablefighter/TapFighterUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::Fighter::FighterId;
using Domain::PlayableFighter::Friendship;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace F = VRDA::UseCase::PlayableFighter;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

// Both mocks are strict, so a test shows that a request is not sent simply by not expecting it.
struct FighterUseCaseTest : CollectionTest {
    StrictMock<Support::MockPlayableFighterRepository> fighters;
    StrictMock<Support::MockPossessionItemRepository> items;
};

TEST_F(FighterUseCaseTest, TheListTheFighterAndATapAreTheRepositorysAnswers) {
    const FighterPtr first = Support::MockPlayableFighter::WithId(1);
    const FighterPtr second = Support::MockPlayableFighter::WithId(2);
    Domain::PlayableFighter::FetchFightersResult list;
    // The higher id comes first on purpose: a use case that sorted the fighters by id would answer
    // {first, second} and fail the comparison.
    list.SetFighters({second, first});
    EXPECT_CALL(fighters, FetchFighters()).WillOnce(Return(Answers::Ok(list)));
    F::GetFighterListUseCase listUseCase(fighters);
    EXPECT_EQ(ValueOf(main.Await(listUseCase.Execute(Domain::System::Protocol::Void()))),
              (std::vector<FighterPtr>{second, first}));

    // The answer is compared by pointer, so the very object the repository gave has to come back,
    // not another fighter with id 2.
    EXPECT_CALL(fighters, FindById(FighterId(2))).WillOnce(Return(Answers::Ok(second)));
    F::GetFighterDataUseCase data(fighters);
    EXPECT_EQ(ValueOf(main.Await(data.Execute(*F::GetFighterDataProtocol::Create(2)))), second);

    // Spent taps are no failure: the repository answers no friendship.
    EXPECT_CALL(fighters, TapFighter(FighterId(2))).WillOnce(Return(Answers::Ok(Friendship(0))));
    F::TapFighterUseCase tap(fighters);
    EXPECT_EQ(ValueOf(main.Await(tap.Execute(*F::TapFighterProtocol::Create(2)))), Friendship(0));
}

TEST_F(FighterUseCaseTest, APartnerChangeSendsTheFighterTheDomainChangedAndAnswersTheServersId) {
    // Only the two partner methods are given answers; NiceMock lets the use case call other
    // methods on the fighter without a warning.
    auto found = std::make_shared<::testing::NiceMock<Support::MockPlayableFighter>>();
    // Both stand for fighter 101 but are separate objects. The expectations below compare
    // pointers, so sending the result of BecomePartner where that of CancelPartner is due does not
    // match.
    const FighterPtr partner = Support::MockPlayableFighter::WithId(101);
    const FighterPtr former = Support::MockPlayableFighter::WithId(101);
    ON_CALL(*found, BecomePartner()).WillByDefault(Return(Domain::System::Result::Success(partner)));
    ON_CALL(*found, CancelPartner()).WillByDefault(Return(Domain::System::Result::Success(former)));
    // Each of the three runs below may look the fighter up again, so the answer has to repeat.
    EXPECT_CALL(fighters, FindById(FighterId(101))).WillRepeatedly(Return(Answers::Ok(FighterPtr(found))));
    {
        // The order is needed because the first and third expectations take the same argument.
        // Without it GoogleMock would try the newest one first, and the first registration would
        // get the failure meant for the last.
        InSequence order;
        EXPECT_CALL(fighters, RegisterPartnerFighter(partner)).WillOnce(Return(Answers::Ok(FighterId(101))));
        // The answered id is 0 while the request was for 101, so the output below can only have
        // come from the repository.
        EXPECT_CALL(fighters, UnRegisterPartnerFighter(former)).WillOnce(Return(Answers::Ok(FighterId(0))));
        EXPECT_CALL(fighters, RegisterPartnerFighter(partner))
            .WillOnce(Return(Answers::Fail<FighterId>(Code(0))));
    }
    F::RegisterPartnerFighterUseCase registration(fighters);
    EXPECT_EQ(ValueOf(main.Await(registration.Execute(*F::RegisterPartnerFighterProtocol::Create(101)))),
              FighterId(101));
    F::UnRegisterPartnerUseCase removal(fighters);
    EXPECT_EQ(ValueOf(main.Await(removal.Execute(*F::UnRegisterPartnerProtocol::Create(101)))), FighterId(0));
    // A refusal comes back with the server's code, even one that no named code has.
    ExpectFailure(main.Await(registration.Execute(*F::RegisterPartnerFighterProtocol::Create(101))), Code(0));
}

TEST_F(FighterUseCaseTest, AFighterThePlayerDoesNotHaveSendsNoPartnerRequest) {
    // Here the lookup's task throws instead of answering a failure. The use case turns the
    // exception into a failure result, and with no RegisterPartnerFighter expected, a request sent
    // anyway would fail the test.
    EXPECT_CALL(fighters, FindById(_))
        .WillOnce(Return(
            Answers::Throw<FighterPtr>(std::make_exception_ptr(Platform::InvalidOperationException()))));
    F::RegisterPartnerFighterUseCase registration(fighters);
    ExpectFailure(main.Await(registration.Execute(*F::RegisterPartnerFighterProtocol::Create(5))),
                  ErrorCode::E99999999);
}

TEST_F(FighterUseCaseTest, TheRelationshipScreenReadsItemsFighterAndLinesInTurn) {
    const FighterPtr fighter = Support::MockPlayableFighter::WithId(3);
    const Domain::PlayableFighter::VoiceData line(
        Domain::PlayableFighter::Serif("ありがとう"), Domain::PlayableFighter::FaceId(1),
        Domain::ResourceCode("v"), Platform::DateTime(2019, 1, 1), Platform::DateTime(2020, 1, 1));
    // Only one line is set, so the first voice of the output must be filled and the second must
    // stay empty.
    Domain::PlayableFighter::GetFighterRelationshipInfoDataResult lines;
    lines.SetVoice(line);
    {
        // The sequence covers calls on two different mocks, so asking for the fighter before the
        // items fails the test.
        InSequence order;
        EXPECT_CALL(items, FetchPresentItem())
            .WillOnce(Return(Answers::Ok(Domain::PossessionItem::FetchPresentItemResult())));
        EXPECT_CALL(fighters, FindById(FighterId(3))).WillOnce(Return(Answers::Ok(fighter)));
        EXPECT_CALL(fighters, GetFighterRelationshipInfoData(FighterId(3)))
            .WillOnce(Return(Answers::Ok(lines)));
    }
    F::GetFighterRelationshipInfoDataUseCase useCase(fighters, items);
    const auto output =
        ValueOf(main.Await(useCase.Execute(*F::GetFighterRelationshipInfoDataProtocol::Create(3))));
    EXPECT_TRUE(output.Items().empty());
    EXPECT_EQ(output.Fighter(), fighter);
    // An empty optional must not be dereferenced, so the test stops here if the first voice is
    // missing.
    ASSERT_TRUE(output.PresentVoice1().has_value());
    EXPECT_EQ(output.PresentVoice1()->VoiceText(), line.VoiceText());
    EXPECT_FALSE(output.PresentVoice2().has_value());

    // A failed read ends it: the fighter is not asked for.
    EXPECT_CALL(items, FetchPresentItem())
        .WillOnce(Return(Answers::Fail<Domain::PossessionItem::FetchPresentItemResult>(Code(10000500))));
    // The earlier FindById expectation is already used up and no new one is set, so a second
    // lookup of fighter 3 would fail the test. The code of the failed item read comes back as it
    // is.
    ExpectFailure(main.Await(useCase.Execute(*F::GetFighterRelationshipInfoDataProtocol::Create(3))),
                  Code(10000500));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
