/*
 * Checks the previews shown before an owned card is strengthened, awakened or limit broken. Each
 * test scripts strict repository mocks, executes one preview use case and compares the output with
 * the scripted cards, items and quantities. Besides the values, the tests pin down which failure
 * is answered when several reads fail, and which reads are left out when there is nothing to ask
 * for. A left-out read has no expectation, so making it would fail the test. Helpers build the
 * repository answers, so that a test states just the levels, copies or master cards it cares
 * about.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/fightstar/MockFightStarRepository.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/mycard/CalculateAwakeningUseCase.h"
#include "usecase/mycard/CalculateLimitbreakUseCase.h"
#include "usecase/mycard/CalculateStrengthenUseCase.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::MyCard::Awakening;
using Domain::MyCard::LimitBreakState;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
namespace M = VRDA::UseCase::MyCard;
using Requirement = Domain::FightStar::FetchRequiresByCardLevelResult::FightStarInfo;

// The repositories the three previews draw on. A test passes a use case just those it takes, and
// strictness turns a call to one of the others into a failure.
struct CardCalculationTest : CollectionTest {
    StrictMock<Support::MockMyCardRepository> myCards;
    StrictMock<Support::MockCardRepository> cards;
    StrictMock<Support::MockFightStarRepository> fightStars;
    StrictMock<Support::MockPlayerRepository> players;
    StrictMock<Support::MockPossessionItemRepository> items;
};

// One copy of card 1 per level, both ends included: Levels(10, 12) holds levels 10, 11 and 12.
// When `to` lies below `from` the loop never runs and the list is empty, which the failure test
// uses.
Domain::MyCard::FetchForMaxRankByIdResult Levels(std::int32_t from, std::int32_t to) {
    std::vector<MyCardPtr> levels;
    for (auto level = from; level <= to; ++level) {
        levels.push_back(MakeCard(1, 100, level));
    }
    Domain::MyCard::FetchForMaxRankByIdResult result;
    result.SetCards(std::move(levels));
    return result;
}

// The running totals of the requirement table from level `from` up to `top`.
Domain::FightStar::FetchRequiresByCardLevelResult Requirements(std::int32_t from, std::int32_t top) {
    std::vector<Requirement> entries;
    for (auto level = from; level <= top; ++level) {
        // The first entry costs nothing because the totals count from `from`: with from 10, level
        // 10 needs 0 stars, level 11 needs 100 and level 12 needs 200.
        entries.emplace_back(Domain::Card::CardId(100), Domain::MyCard::Level(level),
                             Stars((level - from) * 100));
    }
    Domain::FightStar::FetchRequiresByCardLevelResult result;
    result.SetFightStarInfos(std::move(entries));
    return result;
}

// The preview pairs the card's levels with the requirement table and ends where the shorter of the
// two ends. With the cap at 40 and the table ending at 11, the levels run 10, 11, although the
// card list goes on to 40.
TEST_F(CardCalculationTest, TheStrengthenPreviewRunsFromTheLevelNowToTheLowerOfCapAndTableTop) {
    struct Case {
        const char* name;
        std::int32_t maxLevel;
        std::int32_t tableTop;
        std::vector<std::int32_t> levels;
    };
    const Case cases[] = {
        {"the cap below the table", 12, 20, {10, 11, 12}},
        {"the table below the cap", 40, 11, {10, 11}},
        {"a card at its cap", 10, 20, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto levels = Levels(10, c.maxLevel);
        // Later rounds add their own expectations on the same mocks; the newest match is tried
        // first, so each round gets its own answers.
        EXPECT_CALL(myCards, FetchForMaxRankById(Domain::MyCard::CardId(1)))
            .WillOnce(Return(Answers::Ok(levels)));
        // Asked for the card as it stands now, the first of the list.
        EXPECT_CALL(fightStars, FetchRequiresByCardLevel(levels.Cards().front()))
            .WillOnce(Return(Answers::Ok(Requirements(10, c.tableTop))));
        EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Ok(MakeHeader(0, 0, 1234))));

        M::CalculateStrengthenUseCase useCase(myCards, fightStars, players);
        const auto output = ValueOf(main.Await(useCase.Execute(*M::CalculateStrengthenProtocol::Create(1))));
        // An assertion rather than an expectation, because the loop below indexes the output by
        // the expected size.
        ASSERT_EQ(output.CardInfos().size(), c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(output.CardInfos()[i].ICard()->Level().Value(), c.levels[i]);
            // The totals start at 0 for the current level, so index 2 of the first case, level 12,
            // must show 200.
            EXPECT_EQ(output.CardInfos()[i].IFightStar()->Quantity().Value(),
                      static_cast<std::int32_t>(i) * 100);
        }
        // The stars the player holds come from the refreshed header, not from the requirement
        // table.
        EXPECT_EQ(output.IFightStar()->Quantity().Value(), 1234);
        ::testing::Mock::VerifyAndClearExpectations(&myCards);
    }
}

// The three parts fail one read further along each time: the card's levels, an empty list of
// levels, then the player's header. In the first two parts the later reads have no expectation, so
// the use case must stop without making them.
TEST_F(CardCalculationTest, TheStrengthenPreviewStopsAtTheFirstFailure) {
    EXPECT_CALL(myCards, FetchForMaxRankById(_))
        .WillOnce(Return(Answers::Fail<Domain::MyCard::FetchForMaxRankByIdResult>(Code(10000401))));
    M::CalculateStrengthenUseCase useCase(myCards, fightStars, players);
    ExpectFailure(main.Await(useCase.Execute(*M::CalculateStrengthenProtocol::Create(1))), Code(10000401));

    // A card that stands at no level at all is a broken answer, not a preview.
    EXPECT_CALL(myCards, FetchForMaxRankById(_)).WillOnce(Return(Answers::Ok(Levels(1, 0))));
    ExpectFailure(main.Await(useCase.Execute(*M::CalculateStrengthenProtocol::Create(1))),
                  ErrorCode::E99999999);

    // Both earlier reads succeed here, which leaves the header's failure as the one that can be
    // answered.
    EXPECT_CALL(myCards, FetchForMaxRankById(_)).WillOnce(Return(Answers::Ok(Levels(10, 12))));
    EXPECT_CALL(fightStars, FetchRequiresByCardLevel(_)).WillOnce(Return(Answers::Ok(Requirements(10, 12))));
    EXPECT_CALL(players, GetHeaderInfoRefresh()).WillOnce(Return(Answers::Fail<PlayerPtr>(Code(10000500))));
    ExpectFailure(main.Await(useCase.Execute(*M::CalculateStrengthenProtocol::Create(1))), Code(10000500));
}

// --- awakening ---

Domain::MyCard::FetchByCardIdResult Copies(std::vector<MyCardPtr> cards) {
    Domain::MyCard::FetchByCardIdResult result;
    result.SetCards(std::move(cards));
    return result;
}

Domain::Card::FetchAllResult Masters(std::vector<CardPtr> masters) {
    Domain::Card::FetchAllResult result;
    result.SetCards(std::move(masters));
    return result;
}

// Card 1 is to be awakened, and cards 2 and 3 are further copies of master card 100. The
// repository lists them as 3, 1, 2, and the materials must come out as 3, 2: the card itself is
// dropped and the order is kept.
TEST_F(CardCalculationTest, TheAwakeningPreviewListsTheOtherCopiesAndTheItemWithItsHeldQuantity) {
    const auto card = MakeCard(OwnedCard{.id = 1, .cardId = 100, .awakening = Awakening::First});
    const auto second = MakeCard(2, 100);
    const auto third = MakeCard(3, 100);
    const auto master = MakeMaster(100);
    const auto preview = MakeCard(OwnedCard{.id = 1, .cardId = 100, .awakening = Awakening::Second});
    const auto required = MakeItem(50, 3);
    EXPECT_CALL(myCards, FindById(Domain::MyCard::CardId(1))).WillOnce(Return(Answers::Ok(card)));
    EXPECT_CALL(myCards, GetAfterAwakeningInfo(card)).WillOnce(Return(Answers::Ok(preview)));
    // The requirement of the stage the card is at now.
    EXPECT_CALL(items, FindRequiresAwakeningByCard(Domain::Card::CardId(100), Awakening::First))
        .WillOnce(Return(Answers::Ok(required)));
    // The same item with another quantity, so that the two numbers cannot be confused: 3 are
    // required and 7 are held.
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(50))).WillOnce(Return(Answers::Ok(MakeItem(50, 7))));
    EXPECT_CALL(myCards, FetchByCardId(Domain::Card::CardId(100)))
        .WillOnce(Return(Answers::Ok(Copies({third, card, second}))));
    // The neighbours 99 and 101 show that the master card is picked by its id and not by its place
    // in the list.
    EXPECT_CALL(cards, FetchAll())
        .WillOnce(Return(Answers::Ok(Masters({MakeMaster(99), master, MakeMaster(101)}))));

    M::CalculateAwakeningUseCase useCase(myCards, cards, items);
    const auto output = ValueOf(main.Await(useCase.Execute(*M::CalculateAwakeningProtocol::Create(1))));
    ASSERT_EQ(output.MaterialCards().size(), 2U);
    EXPECT_EQ(output.MaterialCards()[0].Card(), master);
    EXPECT_EQ(output.MaterialCards()[0].MyCard(), third);
    EXPECT_EQ(output.MaterialCards()[1].MyCard(), second);
    // The required item comes out as the requirement gave it; what the player holds is answered
    // separately as a quantity.
    EXPECT_EQ(output.MaterialItem(), required);
    EXPECT_EQ(output.HasQuantity().Value(), 7);
    // Before: the card's own Awake, all else as now; After: the repository's preview.
    EXPECT_EQ(output.Before()->AwakeningStatus(), Awakening::Second);
    EXPECT_EQ(output.Before()->Level(), card->Level());
    EXPECT_EQ(output.After(), preview);
}

// At stage Third the repository's preview is the card itself, and Before must then be that same
// card instead of a changed copy.
TEST_F(CardCalculationTest, AtTheLastStageTheAwakeningPreviewShowsTheCardItselfAndNoItem) {
    const auto card = MakeCard(OwnedCard{.id = 1, .cardId = 100, .awakening = Awakening::Third});
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
    EXPECT_CALL(myCards, GetAfterAwakeningInfo(card)).WillOnce(Return(Answers::Ok(card)));
    // A null item means that nothing is required. The held quantity is then not looked up, as the
    // missing FindById expectation on the items enforces, and it is answered as 0.
    EXPECT_CALL(items, FindRequiresAwakeningByCard(_, Awakening::Third))
        .WillOnce(Return(Answers::Ok(ItemPtr())));
    // The card is its own single copy, so no material is left once it is taken out.
    EXPECT_CALL(myCards, FetchByCardId(_)).WillOnce(Return(Answers::Ok(Copies({card}))));
    EXPECT_CALL(cards, FetchAll()).WillOnce(Return(Answers::Ok(Masters({MakeMaster(100)}))));

    M::CalculateAwakeningUseCase useCase(myCards, cards, items);
    const auto output = ValueOf(main.Await(useCase.Execute(*M::CalculateAwakeningProtocol::Create(1))));
    EXPECT_TRUE(output.MaterialCards().empty());
    EXPECT_EQ(output.MaterialItem(), nullptr);
    EXPECT_EQ(output.HasQuantity().Value(), 0);
    EXPECT_EQ(output.Before(), card);
    EXPECT_EQ(output.After(), card);
}

// The preview, the required item and the copies are held open here, so the test decides when each
// one ends. The answer must follow a fixed order of precedence and not the order in which the
// failures arrive.
TEST_F(CardCalculationTest,
       TheAwakeningPreviewWaitsForAllThreeReadsAndThePreviewsFailureWinsThenTheItemsThenTheCards) {
    struct Case {
        bool previewFails, itemFails, cardsFail;
        std::int32_t expected;
    };
    // The expected number is the code of the winning failure: 1 for the preview, 2 for the item, 3
    // for the copies. In the second case items and copies both fail, and 2 wins although 3 arrived
    // first.
    const Case cases[] = {{true, true, true, 1}, {false, true, true, 2}, {false, false, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto card = MakeCard(1, 100);
        // Held answers hand out a task now and settle it later, through Succeed or Fail.
        Answers::Held<MyCardPtr> preview;
        Answers::Held<ItemPtr> item;
        Answers::Held<Domain::MyCard::FetchByCardIdResult> copies;
        EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
        EXPECT_CALL(myCards, GetAfterAwakeningInfo(_)).WillOnce(Return(preview.Task()));
        EXPECT_CALL(items, FindRequiresAwakeningByCard(_, _)).WillOnce(Return(item.Task()));
        EXPECT_CALL(myCards, FetchByCardId(_)).WillOnce(Return(copies.Task()));

        M::CalculateAwakeningUseCase useCase(myCards, cards, items);
        const auto task = useCase.Execute(*M::CalculateAwakeningProtocol::Create(1));
        // Released last to first: an early failure does not end the preview before the others.
        c.cardsFail ? copies.Fail(Code(3)) : copies.Succeed(Copies({}));
        if (!c.cardsFail) {
            EXPECT_CALL(cards, FetchAll()).WillOnce(Return(Answers::Ok(Masters({}))));
        }
        // Lets the use case react to the copies before the item is settled; without this step the
        // failures would not reach it one after the other.
        main.RunPending();
        c.itemFails ? item.Fail(Code(2)) : item.Succeed(ItemPtr());
        main.RunPending();
        // The copies and the item have been settled and the preview is still open, so a finished
        // task here would mean that the use case gave up early.
        EXPECT_FALSE(task.IsCompleted());
        c.previewFails ? preview.Fail(Code(1)) : preview.Succeed(card);
        ExpectFailure(main.Await(task), Code(c.expected));
        ::testing::Mock::VerifyAndClearExpectations(&myCards);
    }
}

// --- limit break ---

TEST_F(CardCalculationTest, TheLimitBreakPreviewShowsTheNextStateWithWhatItRequires) {
    // The card stands at None, so the requirement asked for is that of First, the state it would
    // move to, and not that of the state it has.
    const auto card = MakeCard(OwnedCard{.id = 1, .cardId = 100, .limitBreak = LimitBreakState::None});
    const auto preview =
        MakeCard(OwnedCard{.id = 1, .cardId = 100, .maxLevel = 50, .limitBreak = LimitBreakState::First});
    const auto required = MakeItem(60, 1);
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
    EXPECT_CALL(items, FetchRequiresLimitBreakByCard(Domain::Card::CardId(100), LimitBreakState::First))
        .WillOnce(Return(Answers::Ok(required)));
    // The requirement says 1 and the player holds 4. The output keeps the two apart: the item as
    // required, the quantity as held.
    EXPECT_CALL(items, FindById(Domain::Item::ItemId(60))).WillOnce(Return(Answers::Ok(MakeItem(60, 4))));
    EXPECT_CALL(myCards, GetLimitBreakedById(Domain::MyCard::CardId(1)))
        .WillOnce(Return(Answers::Ok(preview)));

    M::CalculateLimitbreakUseCase useCase(myCards, items);
    const auto output = ValueOf(main.Await(useCase.Execute(*M::CalculateLimitbreakProtocol::Create(1))));
    EXPECT_EQ(output.Before(), card);
    EXPECT_EQ(output.After(), preview);
    EXPECT_EQ(output.Item(), required);
    EXPECT_EQ(output.HasItemQunatity().Value(), 4);
}

TEST_F(CardCalculationTest, AtTheLastStateTheLimitBreakPreviewShowsTheCardWithThatStatesOwnRequirement) {
    const auto card = MakeCard(OwnedCard{.id = 1, .cardId = 100, .limitBreak = LimitBreakState::Second});
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(card)));
    // There is no state after Second, so Second itself is asked for. GetLimitBreakedById has no
    // expectation: the use case must show the card it has already read as both Before and After.
    EXPECT_CALL(items, FetchRequiresLimitBreakByCard(Domain::Card::CardId(100), LimitBreakState::Second))
        .WillOnce(Return(Answers::Ok(MakeItem(60, 2))));
    EXPECT_CALL(items, FindById(_)).WillOnce(Return(Answers::Ok(MakeItem(60, 0))));

    M::CalculateLimitbreakUseCase useCase(myCards, items);
    const auto output = ValueOf(main.Await(useCase.Execute(*M::CalculateLimitbreakProtocol::Create(1))));
    EXPECT_EQ(output.Before(), card);
    EXPECT_EQ(output.After(), card);
    EXPECT_EQ(output.HasItemQunatity().Value(), 0);
}

// Both sides of the preview fail with different codes, so the code that comes out tells which one
// took precedence.
TEST_F(CardCalculationTest, TheLimitBreakItemsFailureWinsOverThePreviews) {
    EXPECT_CALL(myCards, FindById(_)).WillOnce(Return(Answers::Ok(MakeCard(1, 100))));
    EXPECT_CALL(items, FetchRequiresLimitBreakByCard(_, _)).WillOnce(Return(Answers::Ok(MakeItem(60, 1))));
    // The required item missing from the list of all items.
    EXPECT_CALL(items, FindById(_)).WillOnce(Return(Answers::Unexpected<ItemPtr>()));
    EXPECT_CALL(myCards, GetLimitBreakedById(_)).WillOnce(Return(Answers::Fail<MyCardPtr>(Code(10000401))));

    M::CalculateLimitbreakUseCase useCase(myCards, items);
    ExpectFailure(main.Await(useCase.Execute(*M::CalculateLimitbreakProtocol::Create(1))),
                  ErrorCode::E99999999);
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
