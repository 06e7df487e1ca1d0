/*
 * Checks locking and unlocking an owned card, the detail of an owned card and the default detail
 * of a master card. The fixture supplies strict mocks and fighter 7, and a use case object is
 * often run twice so that a success and a failure stand side by side. The tests separate two kinds
 * of lookup failure: after a change has been sent, the failed part is left out of the answer,
 * while in a plain read the failure is the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/usecase/mycard/CardOperationFixture.h"
#include "usecase/card/GetDefaultDetailUseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"
#include "usecase/mycard/LockCardUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using namespace CardOperationFixture;
namespace M = VRDA::UseCase::MyCard;

// --- lock ---

TEST_F(CardOperationTest, LockingSendsTheWantedFlagEvenWhenItHoldsAlready) {
    const auto locked = MakeCard(OwnedCard{.locked = true});
    const auto master = MakeMaster(100);
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillRepeatedly(Return(Answers::Ok(master)));

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    // The card was locked before, and it is still sent: the use case does not skip the request
    // when the flag would stay the same.
    EXPECT_CALL(myCards, LockUnlock(locked)).WillOnce(Return(Answers::Ok(locked)));
    M::LockCardUseCase lock(myCards, cards);
    const auto info = ValueOf(main.Await(lock.Execute(*M::LockCardProtocol::Create(1))));
    EXPECT_EQ(info.Mycard(), locked);
    EXPECT_EQ(info.Card(), master);

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    // Matched by its flag, because the card sent must differ from the locked one that was read.
    // The reply echoes it, so the output shows the flag as sent.
    EXPECT_CALL(myCards,
                LockUnlock(::testing::Truly([](const MyCardPtr& sent) { return !sent->IsLocked(); })))
        .WillOnce(::testing::Invoke([](MyCardPtr sent) { return Answers::Ok(std::move(sent)); }));
    M::UnlockCardUseCase unlock(myCards, cards);
    EXPECT_FALSE(ValueOf(main.Await(unlock.Execute(*M::UnlockCardProtocol::Create(1)))).Mycard()->IsLocked());

    // The flag is set on the server: a master card that cannot be read leaves only itself out.
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    EXPECT_CALL(myCards, LockUnlock(_)).WillOnce(Return(Answers::Ok(locked)));
    // Being newer, this expectation is tried before the repeated one above, so the master card's
    // lookup now fails.
    EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Fail<CardPtr>(Code(10000500))));
    const auto unread = ValueOf(main.Await(lock.Execute(*M::LockCardProtocol::Create(1))));
    EXPECT_EQ(unread.Mycard(), locked);
    EXPECT_EQ(unread.Card(), nullptr);
}

// --- details ---

TEST_F(CardOperationTest, TheDetailOfASoldCardIsTheUnexpectedFailureWithoutAskingForItsMasterCard) {
    // The strict card mock has no expectation yet, so a lookup of the sold card's master card
    // would fail the test.
    EXPECT_CALL(myCards, FindById(Domain::MyCard::CardId(1)))
        .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.sold = true}))));
    M::GetDetailUseCase useCase(myCards, cards);
    ExpectFailure(main.Await(useCase.Execute(*M::GetDetailProtocol::Create(1))), ErrorCode::E99999999);

    const auto card = MakeCard(1, 100);
    const auto master = MakeMaster(100);
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
    const auto output = ValueOf(main.Await(useCase.Execute(*M::GetDetailProtocol::Create(1))));
    EXPECT_EQ(output.CCard(), master);
    EXPECT_EQ(output.ICard(), card);
}

TEST_F(CardOperationTest, TheDefaultDetailIsAMasterCardWithItsFighter) {
    const auto master = MakeMaster(100, 7);
    // Repeated, because the failing run below reads the master card again before it gets to the
    // fighter.
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillRepeatedly(Return(Answers::Ok(master)));
    EXPECT_CALL(fighters, FindById(Domain::Fighter::FighterId(7))).WillOnce(Return(Answers::Ok(fighter)));
    VRDA::UseCase::Card::GetDefaultDetailUseCase useCase(cards, fighters);
    const auto output =
        ValueOf(main.Await(useCase.Execute(*VRDA::UseCase::Card::GetDefaultDetailProtocol::Create(100))));
    EXPECT_EQ(output.ICard(), master);
    EXPECT_EQ(output.IFighter(), fighter);

    // Nothing was changed, so a fighter that cannot be read fails the detail.
    EXPECT_CALL(fighters, FindById(_)).WillOnce(Return(Answers::Fail<FighterPtr>(Code(10000500))));
    ExpectFailure(main.Await(useCase.Execute(*VRDA::UseCase::Card::GetDefaultDetailProtocol::Create(100))),
                  Code(10000500));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
