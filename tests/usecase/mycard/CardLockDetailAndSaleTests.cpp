/*
 * Checks locking, the details and the sale of owned cards through strict repository mocks. For a
 * sale the request goes out first, then the owned cards are read and after them the master cards,
 * and the output joins the two lists. Once the sale is accepted, a failure in either read leaves
 * the card list out but keeps the payout. A refused sale is answered with the server's code, and
 * nothing is read after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/usecase/mycard/CardOperationFixture.h"
#include "usecase/card/GetDefaultDetailUseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"
#include "usecase/mycard/LockCardUseCase.h"
#include "usecase/mycard/SellCardUseCase.h"

// Locking, the detail and the sale of owned cards.
namespace VRDA::Tests::UseCase::Collection {
namespace {

// One card, locked from the start, is locked, unlocked and locked again. The middle part shows
// that the opposite flag is sent, the last part that a failed lookup does not undo the answer.
TEST_F(CardOperationTest, LockingSendsTheWantedFlagEvenWhenItHoldsAlready) {
    const auto locked = MakeCard(OwnedCard{.locked = true});
    const auto master = MakeMaster(100);
    // Serves both the lock and the unlock; the failing expectation near the end is newer and
    // therefore takes over for the last run.
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillRepeatedly(Return(Answers::Ok(master)));

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    EXPECT_CALL(myCards, LockUnlock(locked)).WillOnce(Return(Answers::Ok(locked)));
    M::LockCardUseCase lock(myCards, cards);
    const auto info = ValueOf(main.Await(lock.Execute(*M::LockCardProtocol::Create(1))));
    EXPECT_EQ(info.Mycard(), locked);
    EXPECT_EQ(info.Card(), master);

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    // The predicate looks at the flag alone, since the card sent is not the locked card that was
    // read. Echoing it back lets the output be checked for the unlocked state.
    EXPECT_CALL(myCards,
                LockUnlock(::testing::Truly([](const MyCardPtr& sent) { return !sent->IsLocked(); })))
        .WillOnce(::testing::Invoke([](MyCardPtr sent) { return Answers::Ok(std::move(sent)); }));
    M::UnlockCardUseCase unlock(myCards, cards);
    EXPECT_FALSE(ValueOf(main.Await(unlock.Execute(*M::UnlockCardProtocol::Create(1)))).Mycard()->IsLocked());

    // The flag is set on the server: a master card that cannot be read leaves only itself out.
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    EXPECT_CALL(myCards, LockUnlock(_)).WillOnce(Return(Answers::Ok(locked)));
    EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Fail<CardPtr>(Code(10000500))));
    const auto unread = ValueOf(main.Await(lock.Execute(*M::LockCardProtocol::Create(1))));
    EXPECT_EQ(unread.Mycard(), locked);
    EXPECT_EQ(unread.Card(), nullptr);
}

// --- details ---

TEST_F(CardOperationTest, TheDetailOfASoldCardIsTheUnexpectedFailureWithoutAskingForItsMasterCard) {
    // No expectation is set for the master card at this point, so the strict mock proves that a
    // sold card ends the use case before that lookup.
    EXPECT_CALL(myCards, FindById(Domain::MyCard::CardId(1)))
        .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.sold = true}))));
    M::GetDetailUseCase useCase(myCards, cards);
    ExpectFailure(main.Await(useCase.Execute(*M::GetDetailProtocol::Create(1))), ErrorCode::E99999999);

    const auto card = MakeCard(1, 100);
    const auto master = MakeMaster(100);
    // The same use case object answers a card that is not sold, which shows that the refusal above
    // came from the sold flag.
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
    const auto output = ValueOf(main.Await(useCase.Execute(*M::GetDetailProtocol::Create(1))));
    EXPECT_EQ(output.CCard(), master);
    EXPECT_EQ(output.ICard(), card);
}

TEST_F(CardOperationTest, TheDefaultDetailIsAMasterCardWithItsFighter) {
    // The second argument is the fighter's id; the use case has to take 7 from the master card to
    // find the fighter.
    const auto master = MakeMaster(100, 7);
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

// --- sale ---

std::shared_ptr<const Domain::MyCard::IPriceInfo> Price(std::int32_t stars, std::int32_t sr,
                                                        std::int32_t ssr) {
    // The arguments keep the order stars, SR, SSR; the last two share a type, so swapping them
    // would still compile.
    return Domain::MyCard::PriceInfo::Create(Domain::FightStar::Quantity(stars),
                                             Domain::PossessionItem::Quantity(sr),
                                             Domain::PossessionItem::Quantity(ssr));
}

// A sale that raises the stars from 100 to 300 and the SR items from 1 to 2. The two sides differ
// so that a mix-up of before and after shows.
Domain::MyCard::SellCardsResult Sold(bool overflow) {
    Domain::MyCard::SellCardsResult::SellResult info;
    info.SetBefore(Price(100, 1, 0));
    info.SetAfter(Price(300, 2, 0));
    info.SetIsOverflow(overflow);
    Domain::MyCard::SellCardsResult result;
    result.SetSellCardInfo(std::move(info));
    return result;
}

// Builds a FetchAll answer for owned cards or for master cards. The parameter takes its type from
// the record's own Cards() getter, stripped of const and reference, so a braced list can be
// passed; the record type itself has to be named by the caller.
template <class Record>
Record ListOf(typename std::remove_cvref_t<decltype(std::declval<Record>().Cards())> cards) {
    Record record;
    record.SetCards(std::move(cards));
    return record;
}

// The owned cards arrive as 1, 2, 3 with master cards 200, 100, 100, and the master cards as 100,
// 200. Grouped by master card, the output must be 2, 3, 1: both cards of 100 in their owned order,
// then the one of 200.
TEST_F(CardOperationTest, ASaleAnswersThePayoutAndTheCardsLeftByMasterCardThenOwnedOrder) {
    const auto a = MakeCard(1, 200);
    const auto b = MakeCard(2, 100);
    const auto c = MakeCard(3, 100);
    const auto first = MakeMaster(100);
    const auto second = MakeMaster(200);
    using Ids = std::vector<Domain::MyCard::CardId>;
    // The sold id is none of the cards in the list below, so the three cards read afterwards are
    // all expected in the output.
    EXPECT_CALL(myCards, SellCards(Ids{Domain::MyCard::CardId(9), Domain::MyCard::CardId(9)}))
        .WillOnce(Return(Answers::Ok(Sold(true))));
    EXPECT_CALL(myCards, FetchAll())
        .WillOnce(Return(Answers::Ok(ListOf<Domain::MyCard::FetchAllResult>({a, b, c}))));
    EXPECT_CALL(cards, FetchAll())
        .WillOnce(Return(Answers::Ok(ListOf<Domain::Card::FetchAllResult>({first, second}))));

    M::SellCardUseCase useCase(myCards, cards);
    // Repeated ids go to the server as given.
    const auto output =
        ValueOf(main.Await(useCase.Execute(*M::SellCardUseCase::SellCardProtocol::Create({9, 9}))));
    EXPECT_EQ(output.SellCard().Before()->FightStarQuanty().Value(), 100);
    EXPECT_EQ(output.SellCard().After()->FightStarQuanty().Value(), 300);
    EXPECT_TRUE(output.SellCard().Overflow());
    ASSERT_TRUE(output.CardInfo().has_value());
    // The size is asserted first because the loop below indexes the output by the expected
    // entries.
    ASSERT_EQ(output.CardInfo()->size(), 3U);
    const std::vector<std::pair<MyCardPtr, CardPtr>> expected{{b, first}, {c, first}, {a, second}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*output.CardInfo())[i].IMyCard(), expected[i].first);
        EXPECT_EQ((*output.CardInfo())[i].ICard(), expected[i].second);
    }
}

TEST_F(CardOperationTest, ASaleStandsWhenTheCardsCannotBeReadAfterIt) {
    // Repeated for the two sales of this test; an empty list of ids is sent to the repository like
    // any other.
    EXPECT_CALL(myCards, SellCards(std::vector<Domain::MyCard::CardId>{}))
        .WillRepeatedly(Return(Answers::Ok(Sold(false))));
    M::SellCardUseCase useCase(myCards, cards);

    // The owned cards fail first, and no expectation exists for the master cards yet, so the use
    // case must not go on to read them.
    EXPECT_CALL(myCards, FetchAll())
        .WillOnce(Return(Answers::Fail<Domain::MyCard::FetchAllResult>(Code(10000500))));
    auto output = ValueOf(main.Await(useCase.Execute(*M::SellCardUseCase::SellCardProtocol::Create({}))));
    EXPECT_EQ(output.SellCard().After()->FightStarQuanty().Value(), 300);
    EXPECT_FALSE(output.CardInfo().has_value()) << "absent, not an empty collection";

    // This time the owned cards are read, though there are none, and the master cards' task faults
    // with an exception instead of answering a failure. The list must be absent all the same: an
    // empty one would claim that the player has no cards left.
    EXPECT_CALL(myCards, FetchAll()).WillOnce(Return(Answers::Ok(Domain::MyCard::FetchAllResult())));
    EXPECT_CALL(cards, FetchAll())
        .WillOnce(Return(Answers::Throw<Domain::Card::FetchAllResult>(
            std::make_exception_ptr(Platform::InvalidOperationException()))));
    output = ValueOf(main.Await(useCase.Execute(*M::SellCardUseCase::SellCardProtocol::Create({}))));
    EXPECT_FALSE(output.CardInfo().has_value());
}

TEST_F(CardOperationTest, ASaleTheServerRefusesAndTheSalePriceArePassedThrough) {
    EXPECT_CALL(myCards, SellCards(_))
        .WillOnce(Return(Answers::Fail<Domain::MyCard::SellCardsResult>(Code(30001009))));
    // No FetchAll is expected on either mock, so a refused sale must not lead to a read of the
    // remaining cards.
    M::SellCardUseCase sell(myCards, cards);
    ExpectFailure(main.Await(sell.Execute(*M::SellCardUseCase::SellCardProtocol::Create({1}))),
                  Code(30001009));

    // Six different numbers keep before and after, and the kinds within them, distinguishable.
    Domain::MyCard::GetSellCardsPriceResult::CalculateResult calculated;
    calculated.SetBefore(Price(1, 2, 3));
    calculated.SetAfter(Price(4, 5, 6));
    Domain::MyCard::GetSellCardsPriceResult price;
    price.SetCalculateInfo(calculated);
    EXPECT_CALL(myCards, GetSellCardsPrice(std::vector<Domain::MyCard::CardId>{}))
        .WillOnce(Return(Answers::Ok(price)));
    M::GetSellPriceUseCase priceUseCase(myCards);
    const auto output =
        ValueOf(main.Await(priceUseCase.Execute(*M::GetSellPriceUseCase::GetSellPriceProtocol::Create({}))));
    // Compares with the very price objects the repository answered: the use case hands them on and
    // does no calculation of its own.
    EXPECT_EQ(output.Before(), calculated.Before());
    EXPECT_EQ(output.After(), calculated.After());
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
