/*
 * Checks the owned-card repository's three previews (max rank, awakening, limit break), its sale
 * price and the sale itself against a scripted server. A test usually scripts the card rows with
 * Own, which answers the card list and an empty team list together, then awaits a repository call
 * and compares the result with the master data SetUp opened. Previews and prices are worked out
 * from the listed cards and master rows, while a sale takes its amounts from the server's reply
 * alone. A scripted reply stays in force until it is replaced, so later steps override only what
 * they change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::System::Handling::ErrorCode;
namespace MyCard = Domain::MyCard;

constexpr const char* PRICE_LIST = "/item/cardAbilityImproverList";
constexpr const char* SALE = "/card/sale";

class MyCardPreviewAndSaleTest : public MyCardRepositoryTest {
protected:
    void SetUp() override { OpenCards(); }
};

// Rarity 2's levels reach 60 after the second limit break; card 301's strength at level r is
// 1200 + (r - 1) * 5 tenths.
TEST_F(MyCardPreviewAndSaleTest,
       TheMaxRankPreviewHasOneCardPerLevelFromTheCurrentToTheCapWithThatLevelsPower) {
    // Card 1 must give levels 10 to 60, both ends included, hence 60 - 10 + 1 = 51 entries below.
    // Card 2 already stands at the cap and is the one-entry edge case.
    Own({{.uid = 1, .cardId = 301, .rank = 10, .limitBreak = 2},
         {.uid = 2, .cardId = 301, .rank = 60, .limitBreak = 2}});
    const auto preview = Await(repository.FetchForMaxRankById(MyCard::CardId(1)));
    ASSERT_TRUE(preview.IsSuccess());
    const auto& cards = preview.AsSuccess()->Result().Cards();
    ASSERT_EQ(cards.size(), 51u);
    const auto current = Find(1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::int32_t level = 10 + static_cast<std::int32_t>(i);
        EXPECT_EQ(cards[i]->Level().Value(), level);
        // The integer division drops the tenths: level 10 gives 1245 / 10 = 124 and level 60 gives
        // 1495 / 10 = 149.
        EXPECT_EQ(cards[i]->SpecialSkill()->Power().Value(), (1200 + (level - 1) * 5) / 10) << level;
        EXPECT_EQ(cards[i]->SpecialSkill()->Body(), current->SpecialSkill()->Body())
            << "only the power follows";
        EXPECT_EQ(cards[i]->MaxLevel().Value(), 60);
    }

    const auto atCap = Await(repository.FetchForMaxRankById(MyCard::CardId(2))).AsSuccess()->Result().Cards();
    ASSERT_EQ(atCap.size(), 1u);
    EXPECT_EQ(atCap[0]->Level().Value(), 60);
    // Uid 9 is in no scripted row, so the preview fails instead of succeeding with an empty list.
    EXPECT_EQ(Await(repository.FetchForMaxRankById(MyCard::CardId(9))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);
}

TEST_F(MyCardPreviewAndSaleTest, TheAwakeningPreviewRaisesTheStageWithItsSkillsAndStopsAtThird) {
    // The rank left out falls back to OwnedRow's 1, and the designated fields must keep that
    // struct's declaration order to compile.
    Own({{.uid = 1, .cardId = 201, .rank = 4, .awakening = 2}, {.uid = 2, .cardId = 201, .awakening = 3}});
    const auto second = Find(1);
    const auto next = Await(repository.GetAfterAwakeningInfo(second)).AsSuccess()->Result();
    EXPECT_EQ(next->AwakeningStatus(), MyCard::Awakening::Third);
    EXPECT_EQ(next->FirstPassiveSkill()->Level().Value(), 3);
    EXPECT_EQ(next->SecondPassiveSkill()->Level().Value(), 3);
    EXPECT_EQ(next->FirstPassiveSkill()->ResourceCode(), second->FirstPassiveSkill()->ResourceCode());
    // Awakening raises the passive skills but moves neither the level nor the cap.
    EXPECT_EQ(next->Level(), second->Level());
    EXPECT_EQ(next->MaxLevel(), second->MaxLevel());

    const auto third = Find(2);
    // Counted after Find, which reads the lists itself. The unchanged count then shows that a card
    // at the last stage is answered without a request, and the shared pointers compare by address,
    // so it is the very same object.
    const auto requests = server.Count();
    EXPECT_EQ(Await(repository.GetAfterAwakeningInfo(third)).AsSuccess()->Result(), third);
    EXPECT_EQ(server.Count(), requests);
}

// Rarity 2's caps are 40, 50 and 60 by limit break.
TEST_F(MyCardPreviewAndSaleTest, TheLimitBreakPreviewTakesTheNextStateWithItsCapAndStaysAtSecond) {
    // Card 1 has limit break 0 with cap 40, so its preview moves to First with 50. Card 2 is at
    // Second already and keeps 60.
    Own({{.uid = 1, .cardId = 301, .rank = 7}, {.uid = 2, .cardId = 301, .rank = 7, .limitBreak = 2}});
    const struct {
        std::int64_t uid;
        MyCard::LimitBreakState state;
        std::int32_t cap;
    } cases[] = {{1, MyCard::LimitBreakState::First, 50}, {2, MyCard::LimitBreakState::Second, 60}};
    for (const auto& c : cases) {
        const auto card = Await(repository.GetLimitBreakedById(MyCard::CardId(c.uid))).AsSuccess()->Result();
        EXPECT_EQ(card->LimitBreakStatus(), c.state);
        EXPECT_EQ(card->MaxLevel().Value(), c.cap);
        // Only the cap grows; the level stays at the 7 both rows start with.
        EXPECT_EQ(card->Level().Value(), 7);
    }
    EXPECT_EQ(Await(repository.GetLimitBreakedById(MyCard::CardId(9))).AsFailure()->ErrorCode(),
              ErrorCode::E99999999);
}

// What the player holds of the fight stars (9001) and the SR and SSR trophies (9101, 9102).
const char* HOLDINGS =
    R"({"fight_star":{"item_id":9001,"quantity":1000},"trophy":{"sr":{"item_id":9101,"quantity":10},)"
    R"("ssr":{"item_id":9102,"quantity":2}},"dumbbell":{"strike":{"item_id":5001,"quantity":1}}})";

using Amounts = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
// Packs the three amounts in the order fight stars, SR, SSR, so that one comparison covers them
// all. The expected tuples below rely on this order.
Amounts AmountsOf(const MyCard::IPriceInfo& price) {
    return {price.FightStarQuanty().Value(), price.SrItemQuantity().Value(), price.SsrItemQuantity().Value()};
}

// A rarity 2 card at awakening 0 sells for 300 fight stars and one SR trophy (besides fight coins
// and an item the master data lacks, which count nowhere); card 101 (rarity 4, awakening 1) only
// for fight coins.
TEST_F(MyCardPreviewAndSaleTest, TheSalePriceCountsEachSaleRowOncePerMatchingCardOverWhatIsHeld) {
    Own({{.uid = 1, .cardId = 301}, {.uid = 2, .cardId = 301}, {.uid = 3, .cardId = 101, .awakening = 1}});
    server.Reply(PRICE_LIST, HOLDINGS);
    using Id = MyCard::CardId;
    // Two copies pay twice: 1000 + 2 * 300 = 1600 fight stars and 10 + 2 * 1 = 12 SR trophies,
    // with the SSR count left at 2. An unowned uid and an empty selection are no errors; they
    // leave the holdings as they were.
    const struct {
        const char* name;
        std::vector<Id> ids;
        Amounts after;
    } cases[] = {
        {"two copies of one card", {Id(1), Id(2)}, {1600, 12, 2}},
        {"a card paying nothing the list names", {Id(3)}, {1000, 10, 2}},
        {"a card not owned", {Id(9)}, {1000, 10, 2}},
        {"no card", {}, {1000, 10, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto price = Await(repository.GetSellCardsPrice(c.ids));
        ASSERT_TRUE(price.IsSuccess());
        const auto& info = price.AsSuccess()->Result().CalculateInfo();
        EXPECT_EQ(AmountsOf(*info.Before()), Amounts(1000, 10, 2));
        EXPECT_EQ(AmountsOf(*info.After()), c.after);
    }
}

TEST_F(MyCardPreviewAndSaleTest, TheSalePricesListFailureWinsOverTheCardLookups) {
    // Both the card list and the price list fail at first, so the code that comes out shows which
    // failure takes precedence.
    server.ReplyNetworkError(CARD_LIST);
    server.Reply(TEAM_LIST, TeamList({}, {}));
    server.ReplyStatus(PRICE_LIST, 400, R"({"error_code":21000003})");
    EXPECT_EQ(Await(repository.GetSellCardsPrice({MyCard::CardId(1)})).AsFailure()->ErrorCode().Value(),
              21000003);
    // With the price list answering again, the card list's network error is the one left to
    // surface.
    server.Reply(PRICE_LIST, HOLDINGS);
    EXPECT_EQ(Await(repository.GetSellCardsPrice({MyCard::CardId(1)})).AsFailure()->ErrorCode(),
              ErrorCode::E11000000);
}

TEST_F(MyCardPreviewAndSaleTest, ASaleReportsTheHoldingsBeforeAndAfterAndTheOverflow) {
    // The server sends the amount paid and the new total, so the amount before is total minus
    // paid: 130 - 30 = 100 and 11 - 1 = 10. In the second case 3 - 5 would be negative and is held
    // at 0. That reply also omits the item ids, which the result does not need.
    const struct {
        const char* name;
        const char* reply;
        Amounts before;
        Amounts after;
        bool overflow;
    } cases[] = {
        {"paid on top of what was held",
         R"({"fight_star":{"item_id":9001,"quantity":30,"total_quantity":130},"sr_trophy":{"item_id":9101,"quantity":1,)"
         R"("total_quantity":11},"ssr_trophy":{"item_id":9102,"quantity":0,"total_quantity":2},"is_item_overflow":0})",
         {100, 10, 2},
         {130, 11, 2},
         false},
        {"more paid than now held, and an overflow",
         R"({"fight_star":{"quantity":30,"total_quantity":130},"sr_trophy":{"quantity":5,"total_quantity":3},)"
         R"("ssr_trophy":{"quantity":0,"total_quantity":0},"is_item_overflow":1})",
         {100, 0, 0},
         {130, 3, 0},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Reply(SALE, c.reply);
        // The uids are deliberately out of ascending order, so the body check below also proves
        // that the caller's order is sent. No card rows are scripted, as a sale looks none up.
        const auto sold = Await(repository.SellCards({MyCard::CardId(3), MyCard::CardId(1)}));
        ASSERT_TRUE(sold.IsSuccess());
        const auto& info = sold.AsSuccess()->Result().SellCardInfo();
        EXPECT_EQ(AmountsOf(*info.Before()), c.before);
        EXPECT_EQ(AmountsOf(*info.After()), c.after);
        EXPECT_EQ(info.IsOverflow(), c.overflow);
    }
    EXPECT_EQ(server.Last(SALE).body, R"({"card_uids":[3,1]})");
    EXPECT_EQ(server.Count(CARD_LIST), 0u) << "the caller reads the list again";

    // The server's own error code must reach the caller unchanged.
    server.ReplyStatus(SALE, 400, R"({"error_code":21000004})");
    EXPECT_EQ(Await(repository.SellCards({MyCard::CardId(1)})).AsFailure()->ErrorCode().Value(), 21000004);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
