#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "domain/mycard/PriceInfo.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/card/GetDefaultDetailUseCase.h"
#include "usecase/mycard/AwakeningWithCardUseCase.h"
#include "usecase/mycard/AwakeningWithItemUseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"
#include "usecase/mycard/LimitbreakUseCase.h"
#include "usecase/mycard/LockCardUseCase.h"
#include "usecase/mycard/SellCardUseCase.h"
#include "usecase/mycard/StrengthenUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::MyCard::LimitBreakState;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
namespace M = VRDA::UseCase::MyCard;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

struct CardOperationTest : CollectionTest {
    StrictMock<Support::MockMyCardRepository> myCards;
    StrictMock<Support::MockCardRepository> cards;
    StrictMock<Support::MockPlayableFighterRepository> fighters;
    StrictMock<Support::MockPossessionItemRepository> items;
    FighterPtr fighter = Support::MockPlayableFighter::WithId(7);

    void VerifyAndClear() {
        ::testing::Mock::VerifyAndClearExpectations(&myCards);
        ::testing::Mock::VerifyAndClearExpectations(&cards);
        ::testing::Mock::VerifyAndClearExpectations(&fighters);
        ::testing::Mock::VerifyAndClearExpectations(&items);
    }
};

Domain::MyCard::UpdateCardLevelResult LevelledUp(MyCardPtr card, std::int32_t fightStars) {
    Domain::MyCard::UpdateCardLevelResult::UpdatedResult info;
    info.SetCard(std::move(card));
    info.SetFightStar(Stars(fightStars));
    Domain::MyCard::UpdateCardLevelResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

Domain::MyCard::UpdateLimitBreakStatusResult LimitBroken(MyCardPtr card,
                                                         std::vector<Domain::Story::EpisodeName> episodes) {
    Domain::MyCard::UpdateLimitBreakStatusResult::UpdatedResult info;
    info.SetLimitbreaked(std::move(card));
    info.SetEpisodes(std::move(episodes));
    Domain::MyCard::UpdateLimitBreakStatusResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

Domain::MyCard::UpdateAwakeningStatusWithCardResult AwakenedWith(MyCardPtr card, MyCardPtr material) {
    Domain::MyCard::UpdateAwakeningStatusWithCardResult::UpdatedResult info;
    info.SetAwakenCard(std::move(card));
    info.SetMaterialCard(std::move(material));
    Domain::MyCard::UpdateAwakeningStatusWithCardResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

Domain::MyCard::UpdateAwakeningStatusWithItemResult AwakenedByItem(MyCardPtr card) {
    Domain::MyCard::UpdateAwakeningStatusWithItemResult::UpdatedResult info;
    info.SetCard(std::move(card));
    Domain::MyCard::UpdateAwakeningStatusWithItemResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

// --- strengthen ---

TEST_F(CardOperationTest, AStrengthenTargetTheCardCannotTakeIsRefusedBeforeAnythingIsSent) {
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
        EXPECT_CALL(myCards, UpdateCardLevel(::testing::Truly([target](const MyCardPtr& sent) {
                        return sent->Level().Value() == target;
                    })))
            .WillOnce(Return(Answers::Ok(LevelledUp(reply, 320))));
        EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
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

    EXPECT_CALL(myCards, UpdateAwakeningStatusWithCard(Domain::MyCard::CardId(1), Domain::MyCard::CardId(2)))
        .WillOnce(Return(Answers::Fail<Domain::MyCard::UpdateAwakeningStatusWithCardResult>(Code(30001005))));
    M::AwakeningWithCardUseCase awaken(myCards, cards, fighters);
    ExpectFailure(main.Await(awaken.Execute(M::AwakeningWithCardProtocol(1, 2))), Code(30001005));
}

// --- the committed changes ---

// One change the server commits, run with the lookups that follow it scripted by the test.
struct Change {
    const char* name;
    // Scripts the change (the changed card is master card 100 of fighter 7) and runs the use case;
    // answers the changed card, its master card and its fighter as the output holds them.
    std::function<std::tuple<MyCardPtr, CardPtr, FighterPtr>(CardOperationTest&, const MyCardPtr& changed)>
        run;
};

const Change kChanges[] = {
    {"strengthen",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(1, 100))));
         EXPECT_CALL(t.myCards, UpdateCardLevel(_)).WillOnce(Return(Answers::Ok(LevelledUp(changed, 5))));
         M::StrengthenUseCase useCase(t.myCards, t.cards, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::StrengthenProtocol(1, 11))));
         EXPECT_EQ(output.IFightStar()->Quantity().Value(), 5);
         const auto& info = output.StrengthenCardInfo();
         return std::make_tuple(
             info.ICard(), info.CCard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(info.IFighter()));
     }},
    {"limit break",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(1, 100))));
         EXPECT_CALL(t.myCards, UpdateLimitBreakStatus(::testing::Truly([](const MyCardPtr& sent) {
                         return sent->LimitBreakStatus() == LimitBreakState::First;
                     })))
             .WillOnce(Return(Answers::Ok(LimitBroken(changed, {Domain::Story::EpisodeName("ep")}))));
         M::LimitbreakUseCase useCase(t.myCards, t.cards, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::LimitbreakProtocol(1))));
         EXPECT_EQ(output.EpisodeNames(), std::vector{Domain::Story::EpisodeName("ep")});
         const auto& info = output.MyCardInfo();
         return std::make_tuple(
             info.ICard(), info.CCard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(info.IFighter()));
     }},
    {"awakening with a card",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         // No check of its own first: the server decides on stage, lock and teams.
         EXPECT_CALL(t.myCards, UpdateAwakeningStatusWithCard(_, _))
             .WillOnce(Return(Answers::Ok(AwakenedWith(changed, MakeCard(2, 300)))));
         M::AwakeningWithCardUseCase useCase(t.myCards, t.cards, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::AwakeningWithCardProtocol(1, 2))));
         EXPECT_EQ(output.CardId(), Domain::Card::CardId(300));
         return std::make_tuple(
             output.IMyCard(), output.ICard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(output.IFighter()));
     }},
    {"awakening with an item",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, UpdateAwakeningStatusWithItem(Domain::MyCard::CardId(1)))
             .WillOnce(Return(Answers::Ok(AwakenedByItem(changed))));
         EXPECT_CALL(t.items, FindById(Domain::Item::ItemId(60)))
             .WillOnce(Return(Answers::Ok(MakeItem(60, 3))));
         M::AwakeningWithItemUseCase useCase(t.myCards, t.cards, t.items, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::AwakeningWithItemProtocol(1, 60))));
         return std::make_tuple(
             output.IMyCard(), output.ICard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(output.IFighter()));
     }},
};

TEST_F(CardOperationTest, ACommittedChangeIsAnsweredWithTheCardsLookupsAndTheirFighter) {
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.name);
        const auto changed = MakeCard(1, 100);
        const auto master = MakeMaster(100, 7);
        EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
        EXPECT_CALL(fighters, FindById(Domain::Fighter::FighterId(7))).WillOnce(Return(Answers::Ok(fighter)));
        const auto [card, masterCard, cardFighter] = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_EQ(masterCard, master);
        EXPECT_EQ(cardFighter, fighter);
        VerifyAndClear();
    }
}

TEST_F(CardOperationTest, ACommittedChangeIsNotReportedAsFailedWhenALookupAfterItFails) {
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.name);
        const auto changed = MakeCard(1, 100);
        // The master card cannot be read: neither it nor the fighter is in the answer.
        EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Fail<CardPtr>(Code(10000500))));
        auto [card, master, cardFighter] = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_EQ(master, nullptr);
        EXPECT_EQ(cardFighter, nullptr);

        // The fighter is missing, as the fighter repository says by faulting its task.
        EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Ok(MakeMaster(100, 7))));
        EXPECT_CALL(fighters, FindById(_))
            .WillOnce(Return(
                Answers::Throw<FighterPtr>(std::make_exception_ptr(Platform::InvalidOperationException()))));
        std::tie(card, master, cardFighter) = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_NE(master, nullptr);
        EXPECT_EQ(cardFighter, nullptr);
        EXPECT_TRUE(log.Contains("InvalidOperation")) << "a broken lookup is logged";
        VerifyAndClear();
    }
}

TEST_F(CardOperationTest, ALimitBreakAtTheLastStateIsRefusedBeforeAnythingIsSent) {
    EXPECT_CALL(myCards, FindById(_))
        .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.limitBreak = LimitBreakState::Second}))));
    M::LimitbreakUseCase useCase(myCards, cards, fighters);
    ExpectFailure(main.Await(useCase.Execute(M::LimitbreakProtocol(1))), ErrorCode::E30001012);
}

TEST_F(CardOperationTest, TheItemAwakeningAnswersTheItemAsHeldAndTheOneAskedForWhenItCannotBeRead) {
    EXPECT_CALL(myCards, UpdateAwakeningStatusWithItem(_))
        .WillRepeatedly(Return(Answers::Ok(AwakenedByItem(MakeCard(1, 100)))));
    EXPECT_CALL(cards, FindById(_)).WillRepeatedly(Return(Answers::Ok(MakeMaster(100, 7))));
    EXPECT_CALL(fighters, FindById(_)).WillRepeatedly(Return(Answers::Ok(fighter)));
    M::AwakeningWithItemUseCase useCase(myCards, cards, items, fighters);

    EXPECT_CALL(items, FindById(Domain::Item::ItemId(60))).WillOnce(Return(Answers::Ok(MakeItem(61, 2))));
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(M::AwakeningWithItemProtocol(1, 60)))).ItemId(),
              Domain::Item::ItemId(61));

    EXPECT_CALL(items, FindById(_)).WillOnce(Return(Answers::Unexpected<ItemPtr>()));
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(M::AwakeningWithItemProtocol(1, 60)))).ItemId(),
              Domain::Item::ItemId(60));
}

// --- lock ---

TEST_F(CardOperationTest, LockingSendsTheWantedFlagEvenWhenItHoldsAlready) {
    const auto locked = MakeCard(OwnedCard{.locked = true});
    const auto master = MakeMaster(100);
    EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillRepeatedly(Return(Answers::Ok(master)));

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
    EXPECT_CALL(myCards, LockUnlock(locked)).WillOnce(Return(Answers::Ok(locked)));
    M::LockCardUseCase lock(myCards, cards);
    const auto info = ValueOf(main.Await(lock.Execute(*M::LockCardProtocol::Create(1))));
    EXPECT_EQ(info.Mycard(), locked);
    EXPECT_EQ(info.Card(), master);

    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(locked)));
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
    return Domain::MyCard::PriceInfo::Create(Domain::FightStar::Quantity(stars),
                                             Domain::PossessionItem::Quantity(sr),
                                             Domain::PossessionItem::Quantity(ssr));
}

Domain::MyCard::SellCardsResult Sold(bool overflow) {
    Domain::MyCard::SellCardsResult::SellResult info;
    info.SetBefore(Price(100, 1, 0));
    info.SetAfter(Price(300, 2, 0));
    info.SetIsOverflow(overflow);
    Domain::MyCard::SellCardsResult result;
    result.SetSellCardInfo(std::move(info));
    return result;
}

template <class Record>
Record ListOf(typename std::remove_cvref_t<decltype(std::declval<Record>().Cards())> cards) {
    Record record;
    record.SetCards(std::move(cards));
    return record;
}

TEST_F(CardOperationTest, ASaleAnswersThePayoutAndTheCardsLeftByMasterCardThenOwnedOrder) {
    const auto a = MakeCard(1, 200);
    const auto b = MakeCard(2, 100);
    const auto c = MakeCard(3, 100);
    const auto first = MakeMaster(100);
    const auto second = MakeMaster(200);
    using Ids = std::vector<Domain::MyCard::CardId>;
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
    ASSERT_EQ(output.CardInfo()->size(), 3U);
    const std::vector<std::pair<MyCardPtr, CardPtr>> expected{{b, first}, {c, first}, {a, second}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*output.CardInfo())[i].IMyCard(), expected[i].first);
        EXPECT_EQ((*output.CardInfo())[i].ICard(), expected[i].second);
    }
}

TEST_F(CardOperationTest, ASaleStandsWhenTheCardsCannotBeReadAfterIt) {
    EXPECT_CALL(myCards, SellCards(std::vector<Domain::MyCard::CardId>{}))
        .WillRepeatedly(Return(Answers::Ok(Sold(false))));
    M::SellCardUseCase useCase(myCards, cards);

    EXPECT_CALL(myCards, FetchAll())
        .WillOnce(Return(Answers::Fail<Domain::MyCard::FetchAllResult>(Code(10000500))));
    auto output = ValueOf(main.Await(useCase.Execute(*M::SellCardUseCase::SellCardProtocol::Create({}))));
    EXPECT_EQ(output.SellCard().After()->FightStarQuanty().Value(), 300);
    EXPECT_FALSE(output.CardInfo().has_value()) << "absent, not an empty collection";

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
    M::SellCardUseCase sell(myCards, cards);
    ExpectFailure(main.Await(sell.Execute(*M::SellCardUseCase::SellCardProtocol::Create({1}))),
                  Code(30001009));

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
    EXPECT_EQ(output.Before(), calculated.Before());
    EXPECT_EQ(output.After(), calculated.After());
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
