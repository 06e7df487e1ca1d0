/*
 * Checks the use cases that change an owned card: strengthening, limit break, and awakening with a
 * card or with an item. A change goes to the server through the card repository, and after it is
 * accepted the master card and then its fighter are looked up for the answer. A refusal, by the
 * use case or by the server, ends the run before those lookups, while a failed lookup leaves its
 * part of the answer null. A table of changes lets the same two tests run over all four
 * operations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/usecase/mycard/CardOperationFixture.h"
#include "usecase/mycard/AwakeningWithCardUseCase.h"
#include "usecase/mycard/AwakeningWithItemUseCase.h"
#include "usecase/mycard/LimitbreakUseCase.h"
#include "usecase/mycard/StrengthenUseCase.h"

// Strengthening, limit breaks and awakenings of an owned card.
namespace VRDA::Tests::UseCase::Collection {
namespace {

// The server's answer to a strengthening: the card as it now stands and a number of stars, nested
// in the record the repository returns.
Domain::MyCard::UpdateCardLevelResult LevelledUp(MyCardPtr card, std::int32_t fightStars) {
    Domain::MyCard::UpdateCardLevelResult::UpdatedResult info;
    info.SetCard(std::move(card));
    info.SetFightStar(Stars(fightStars));
    Domain::MyCard::UpdateCardLevelResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

// Carries the episode names next to the card, since a limit break answers both.
Domain::MyCard::UpdateLimitBreakStatusResult LimitBroken(MyCardPtr card,
                                                         std::vector<Domain::Story::EpisodeName> episodes) {
    Domain::MyCard::UpdateLimitBreakStatusResult::UpdatedResult info;
    info.SetLimitbreaked(std::move(card));
    info.SetEpisodes(std::move(episodes));
    Domain::MyCard::UpdateLimitBreakStatusResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

// Holds two cards: the awakened one, and the material, whose master card id the use case answers.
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
    // With the card at level 10 and its cap at 40, these are the nearest targets outside the
    // range: one below the current level and one above the cap.
    for (const std::int32_t target : {9, 41}) {
        SCOPED_TRACE(target);
        EXPECT_CALL(myCards, FindById(Domain::MyCard::CardId(1)))
            .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.level = 10, .maxLevel = 40}))));
        M::StrengthenUseCase useCase(myCards, cards, fighters);
        // UpdateCardLevel has no expectation, so sending the refused target would fail the test as
        // well.
        ExpectFailure(main.Await(useCase.Execute(M::StrengthenProtocol(1, target))), ErrorCode::E31001004);
    }
    // A level no card can have is refused by the conversion: nothing is read either.
    M::StrengthenUseCase useCase(myCards, cards, fighters);
    // The refusal has another code than the one above, because it comes before the card is read.
    // The earlier FindById expectations are used up, so a further read would be reported as one
    // call too many.
    ExpectFailure(main.Await(useCase.Execute(M::StrengthenProtocol(1, 101))), ErrorCode::E99999999);
}

// The server's reply is a separate card object, so the checks below can tell it from the card that
// was read and from the one that was sent.
TEST_F(CardOperationTest, StrengtheningSendsTheCardAtItsTargetAndAnswersTheServersCardWithItsFighter) {
    // The current level is a target like any other: the request goes out.
    for (const std::int32_t target : {10, 25}) {
        SCOPED_TRACE(target);
        const auto reply = MakeCard(OwnedCard{.id = 1, .cardId = 100, .level = target, .maxLevel = 40});
        const auto master = MakeMaster(100, 7);
        EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.level = 10}))));
        // The card is read at level 10 and must be sent already carrying the target, so the
        // predicate looks at the level on the way out.
        EXPECT_CALL(myCards, UpdateCardLevel(::testing::Truly([target](const MyCardPtr& sent) {
                        return sent->Level().Value() == target;
                    })))
            .WillOnce(Return(Answers::Ok(LevelledUp(reply, 320))));
        // The lookups form a chain: the changed card names master card 100, and that master card
        // names fighter 7.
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

// The master card and fighter mocks get no expectations, so a lookup after a refusal would fail
// the test. The awakening needs no read of the card either; its two ids go to the repository as
// given.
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
    // Shown by SCOPED_TRACE, so that a failure in the loops below names the operation.
    const char* name;
    // Scripts the change (the changed card is master card 100 of fighter 7) and runs the use case;
    // answers the changed card, its master card and its fighter as the output holds them.
    std::function<std::tuple<MyCardPtr, CardPtr, FighterPtr>(CardOperationTest&, const MyCardPtr& changed)>
        run;
};

// The entries script their own change but not the master card and fighter lookups, which lets one
// table serve both the successful and the failing ones. The fixture is passed in because these
// functions live outside a test body and have no mocks of their own.
const Change kChanges[] = {
    {"strengthen",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(1, 100))));
         EXPECT_CALL(t.myCards, UpdateCardLevel(_)).WillOnce(Return(Answers::Ok(LevelledUp(changed, 5))));
         M::StrengthenUseCase useCase(t.myCards, t.cards, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::StrengthenProtocol(1, 11))));
         EXPECT_EQ(output.IFightStar()->Quantity().Value(), 5);
         const auto& info = output.StrengthenCardInfo();
         // The cast brings the output's fighter to the type shared by the table. A null fighter
         // stays null through it, which the failing lookups below depend on.
         return std::make_tuple(
             info.ICard(), info.CCard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(info.IFighter()));
     }},
    {"limit break",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(1, 100))));
         // The use case itself puts the next state on the card before sending it; the repository
         // does not receive the card as it was read.
         EXPECT_CALL(t.myCards, UpdateLimitBreakStatus(::testing::Truly([](const MyCardPtr& sent) {
                         return sent->LimitBreakStatus() == LimitBreakState::First;
                     })))
             .WillOnce(Return(Answers::Ok(LimitBroken(changed, {Domain::Story::EpisodeName("ep")}))));
         M::LimitbreakUseCase useCase(t.myCards, t.cards, t.fighters);
         const auto output = ValueOf(t.main.Await(useCase.Execute(M::LimitbreakProtocol(1))));
         // The episode names come from the server's answer and must survive next to the card's
         // lookups.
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
         // The material is of master card 300 and the changed card of 100, so this shows that the
         // id answered is the material's.
         EXPECT_EQ(output.CardId(), Domain::Card::CardId(300));
         return std::make_tuple(
             output.IMyCard(), output.ICard(),
             std::dynamic_pointer_cast<const Domain::PlayableFighter::IFighter>(output.IFighter()));
     }},
    {"awakening with an item",
     [](CardOperationTest& t, const MyCardPtr& changed) {
         EXPECT_CALL(t.myCards, UpdateAwakeningStatusWithItem(Domain::MyCard::CardId(1)))
             .WillOnce(Return(Answers::Ok(AwakenedByItem(changed))));
         // An extra lookup that the other changes do not have: the item is read for the answer, by
         // the id that was asked for.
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
        // Set before the change is run, since the use case makes these lookups within the same
        // Execute.
        EXPECT_CALL(cards, FindById(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(master)));
        EXPECT_CALL(fighters, FindById(Domain::Fighter::FighterId(7))).WillOnce(Return(Answers::Ok(fighter)));
        const auto [card, masterCard, cardFighter] = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_EQ(masterCard, master);
        EXPECT_EQ(cardFighter, fighter);
        // Each entry of the table runs on the same mocks, so a round has to end with none of its
        // expectations left.
        VerifyAndClear();
    }
}

// By the time these lookups run, the server has already changed the card. Reporting a failure
// would suggest that nothing happened, so the changed card is answered with null in place of what
// could not be read.
TEST_F(CardOperationTest, ACommittedChangeIsNotReportedAsFailedWhenALookupAfterItFails) {
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.name);
        const auto changed = MakeCard(1, 100);
        // The master card cannot be read: neither it nor the fighter is in the answer.
        EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Fail<CardPtr>(Code(10000500))));
        // The fighter's id is known from the master card alone, so without it the fighter cannot
        // be asked for; the strict mock confirms that it is not.
        auto [card, master, cardFighter] = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_EQ(master, nullptr);
        EXPECT_EQ(cardFighter, nullptr);

        // The fighter is missing, as the fighter repository says by faulting its task.
        EXPECT_CALL(cards, FindById(_)).WillOnce(Return(Answers::Ok(MakeMaster(100, 7))));
        EXPECT_CALL(fighters, FindById(_))
            .WillOnce(Return(
                Answers::Throw<FighterPtr>(std::make_exception_ptr(Platform::InvalidOperationException()))));
        // A second run within the same round. It scripts its change anew, and tie reuses the three
        // variables, which is why they are not const.
        std::tie(card, master, cardFighter) = change.run(*this, changed);
        EXPECT_EQ(card, changed);
        EXPECT_NE(master, nullptr);
        EXPECT_EQ(cardFighter, nullptr);
        // The fault is kept out of the answer, so the log is where it stays visible.
        EXPECT_TRUE(log.Contains("InvalidOperation")) << "a broken lookup is logged";
        VerifyAndClear();
    }
}

TEST_F(CardOperationTest, ALimitBreakAtTheLastStateIsRefusedBeforeAnythingIsSent) {
    // Second has no state after it, so the use case refuses after reading the card. With no
    // expectation for UpdateLimitBreakStatus, sending it anyway would fail the test.
    EXPECT_CALL(myCards, FindById(_))
        .WillOnce(Return(Answers::Ok(MakeCard(OwnedCard{.limitBreak = LimitBreakState::Second}))));
    M::LimitbreakUseCase useCase(myCards, cards, fighters);
    ExpectFailure(main.Await(useCase.Execute(M::LimitbreakProtocol(1))), ErrorCode::E30001012);
}

TEST_F(CardOperationTest, TheItemAwakeningAnswersTheItemAsHeldAndTheOneAskedForWhenItCannotBeRead) {
    // The change and its card lookups succeed in both runs, which leaves the item lookup as the
    // one thing that varies.
    EXPECT_CALL(myCards, UpdateAwakeningStatusWithItem(_))
        .WillRepeatedly(Return(Answers::Ok(AwakenedByItem(MakeCard(1, 100)))));
    EXPECT_CALL(cards, FindById(_)).WillRepeatedly(Return(Answers::Ok(MakeMaster(100, 7))));
    EXPECT_CALL(fighters, FindById(_)).WillRepeatedly(Return(Answers::Ok(fighter)));
    M::AwakeningWithItemUseCase useCase(myCards, cards, items, fighters);

    // The repository answers item 61 to a request for 60, an artificial mismatch that shows the id
    // is taken from the item read and not from the request.
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(60))).WillOnce(Return(Answers::Ok(MakeItem(61, 2))));
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(M::AwakeningWithItemProtocol(1, 60)))).ItemId(),
              Domain::Item::ItemId(61));

    // Now the item cannot be read. The awakening is done all the same, so the use case still
    // succeeds and falls back on 60, the id it was given.
    EXPECT_CALL(items, FindById(_)).WillOnce(Return(Answers::Unexpected<ItemPtr>()));
    EXPECT_EQ(ValueOf(main.Await(useCase.Execute(M::AwakeningWithItemProtocol(1, 60)))).ItemId(),
              Domain::Item::ItemId(60));
}

// --- lock ---

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
