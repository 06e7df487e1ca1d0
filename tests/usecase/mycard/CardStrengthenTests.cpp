/*
 * Checks how strengthening and awakening with a card deal with a target refused up front, a
 * success and a refusal by the repository. Each test scripts the repositories' answers, awaits the
 * use case through main and compares the code or the output. On the successful path the owned card
 * is read, the changed card is sent, and the answered card leads to its master card and from there
 * to the fighter. A refusal on the way becomes the answer itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/mycard/CardOperationFixture.h"
#include "usecase/mycard/AwakeningWithCardUseCase.h"
#include "usecase/mycard/StrengthenUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using namespace CardOperationFixture;
namespace M = VRDA::UseCase::MyCard;

TEST_F(CardOperationTest, AStrengthenTargetTheCardCannotTakeIsRefusedBeforeAnythingIsSent) {
    // The card stands at level 10 with a maximum of 40, so 9 is just below the range and 41 just
    // above it; both ends give the same code.
    for (const std::int32_t target : {9, 41}) {
        SCOPED_TRACE(target);
        EXPECT_CALL(myCards, FindById(Domain::MyCard::CardId(1)))
            .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.level = 10, .maxLevel = 40}))));
        M::StrengthenUseCase useCase(myCards, cards, fighters);
        ExpectFailure(main.Await(useCase.Execute(M::StrengthenProtocol(1, target))), ErrorCode::E31001004);
    }
    // A level no card can have is refused by the conversion: nothing is read either.
    M::StrengthenUseCase useCase(myCards, cards, fighters);
    ExpectFailure(main.Await(useCase.Execute(M::StrengthenProtocol(1, 101))), ErrorCode::E99999999);
}

TEST_F(CardOperationTest, StrengtheningSendsTheCardAtItsTargetAndAnswersTheServersCardWithItsFighter) {
    // The current level is a target like any other: the request goes out.
    for (const std::int32_t target : {10, 25}) {
        SCOPED_TRACE(target);
        const auto reply = MakeCard(OwnedCard{.id = 1, .cardId = 100, .level = target, .maxLevel = 40});
        const auto master = MakeMaster(100, 7);
        EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.level = 10}))));
        // At target 25 the sent card cannot be the stored one at level 10, so the match is on the
        // level and not on the pointer.
        EXPECT_CALL(myCards, UpdateCardLevel(::testing::Truly([target](const MyCardPtr& sent) {
                        return sent->Level().Value() == target;
                    })))
            .WillOnce(Return(Answers::Ok(LevelledUp(reply, 320))));
        EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
        // Id 7 comes from the master card, which was itself found by the answered card's cardId
        // 100, so the lookups depend on each other in this order.
        EXPECT_CALL(fighters, FindById(Domain::Fighter::FighterId(7))).WillOnce(Return(Answers::Ok(fighter)));

        M::StrengthenUseCase useCase(myCards, cards, fighters);
        const auto output = ValueOf(main.Await(useCase.Execute(M::StrengthenProtocol(1, target))));
        EXPECT_EQ(output.StrengthenCardInfo().ICard(), reply);
        EXPECT_EQ(output.StrengthenCardInfo().CCard(), master);
        EXPECT_EQ(output.StrengthenCardInfo().IFighter(), fighter);
        EXPECT_EQ(output.IFightStar()->Quantity().Value(), 320);
        VerifyAndClear();
    }
}

TEST_F(CardOperationTest, ARefusedChangeIsTheAnswerAndNothingIsLookedUp) {
    EXPECT_CALL(myCards, FindById(_)).WillRepeatedly(Return(Answers::Ok(MakeCard(1, 100))));
    EXPECT_CALL(myCards, UpdateCardLevel(_))
        .WillOnce(Return(Answers::Fail<Domain::MyCard::UpdateCardLevelResult>(Code(30001001))));
    M::StrengthenUseCase strengthen(myCards, cards, fighters);
    ExpectFailure(main.Await(strengthen.Execute(M::StrengthenProtocol(1, 12))), Code(30001001));

    // The two ids differ, so a call that passes them in the wrong order does not match.
    EXPECT_CALL(myCards, UpdateAwakeningStatusWithCard(Domain::MyCard::CardId(1), Domain::MyCard::CardId(2)))
        .WillOnce(Return(Answers::Fail<Domain::MyCard::UpdateAwakeningStatusWithCardResult>(Code(30001005))));
    M::AwakeningWithCardUseCase awaken(myCards, cards, fighters);
    ExpectFailure(main.Await(awaken.Execute(M::AwakeningWithCardProtocol(1, 2))), Code(30001005));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
