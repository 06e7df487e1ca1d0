/*
 * Exercises the reading, selling and locking side of the card facade against real repositories and
 * a fake server. The fixture opens the sample master and sets team and fighter replies; the tests
 * then supply an owned-card list and compare what the facade answers. Two ways of treating missing
 * display rows run through the tests: a plain read faults and names the row, while a sale that the
 * server has carried out stays a success with empty ids. Some tests delete resource rows midway,
 * so the order of their steps matters.
 */
#include "infrastructure/api/CardApi.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "platform/sqlite/Database.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/api/FacadeTest.h"

// The card facade over the real card, owned-card, fighter, item, player and user repositories, the
// fake game server and the sample master and resource data. Sample card 101 (fighter 1, SSR, strike,
// caps 60/70/80, resource code card_0101) and 102 (fighter 1, R, brave).
namespace VRDA::Infrastructure::Api {
namespace {

using Repository::Testing::CardList;
using Repository::Testing::OwnedRow;
using Repository::Testing::RowJson;
using Repository::Testing::TeamList;

// Shared by Own and by the sale test, which replaces the list between two calls.
constexpr const char* CARD_LIST_PATH = "/card/list";

// Besides the common replies it offers two helpers: one sets the owned cards, the other turns a
// failed task into text that can be searched.
class CardApiTest : public Tests::Support::Api::FacadeTest {
protected:
    CardApiTest() {
        OpenSampleMaster();
        // The first list puts card 1 in a team and the second makes card 2 a favourite; the list
        // test checks the entry and favourite flags against these uids.
        server.Reply("/team/list", TeamList({1}, {2}));
        server.Reply("/fighter/list",
                     R"({"fighters":[{"fighter_id":101,"total_exp":0,"total_favorite_point":0}]})");
        server.Reply("/fighter/favorite", R"({"fighter_id":101})");
    }

    // Replaces the standing card list, so it can be called again within a test.
    void Own(const std::vector<OwnedRow>& rows) { server.Reply(CARD_LIST_PATH, CardList(rows)); }

    // The message of the invalid-operation fault a task ended with.
    template <class T>
    std::string FaultOf(const Platform::Task<T>& task) {
        // The stored exception is thrown again because its type can be examined only in a handler.
        // The task must have ended in a fault, as rethrowing a null exception pointer is
        // undefined.
        try {
            std::rethrow_exception(AwaitFault(task));
        } catch (const Platform::InvalidOperationException& e) {
            // The message is copied into the returned string while the exception is still alive.
            return e.what();
        } catch (...) {
            // Holds none of the row names the tests search for, so an exception of another type
            // fails the expectation instead of ending the test run.
            return "another fault";
        }
    }

    CardApi api;
};

TEST_F(CardApiTest, TheListShowsEveryOwnedCardWithAMasterCardAndBothIcons) {
    // Card 3 refers to master card 999, which the sample master lacks, so it has to be left out
    // while the others keep their order. Rows without a rank show level 1.
    Own({{.uid = 1, .cardId = 101, .rank = 10, .awakening = 1, .limitBreak = 1, .isLock = 1},
         {.uid = 2, .cardId = 101},
         {.uid = 3, .cardId = 999},
         {.uid = 4, .cardId = 102, .awakening = 3}});
    server.Reply("/user/cardCapacity", R"({"card_capacity":130})");

    const auto response = Await(api.GetCardListInfoData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->MaxNum(), 130);
    using Row = std::tuple<std::int32_t, std::int64_t, std::int32_t, std::int32_t, std::int32_t, std::string,
                           std::string>;
    // Gathering the fields in tuples lets one comparison cover the number of cards, their order
    // and their values.
    std::vector<Row> rows;
    for (const auto& card : response.Data()->CardList()) {
        rows.emplace_back(card->ID(), card->UID(), card->Level(), card->LimitBreakCount(),
                          card->AwakeningCount(), card->AwakeningBeforeIconResourceID(),
                          card->AwakeningAfterIconResourceID());
    }
    // Both icons are given whatever the awakening: card 4, awakened three times, still shows icon
    // 0 before and icon 1 after.
    EXPECT_EQ(rows, (std::vector<Row>{{101, 1, 10, 1, 1, "card_0101_icon_0", "card_0101_icon_1"},
                                      {101, 2, 1, 0, 0, "card_0101_icon_0", "card_0101_icon_1"},
                                      {102, 4, 1, 0, 3, "card_0102_icon_0", "card_0102_icon_1"}}));
    const auto& first = *response.Data()->CardList()[0];
    EXPECT_EQ(first.FighterID(), 101);
    EXPECT_EQ(first.RarityType(), Data::Card::CardData::Rarity::SSR);
    EXPECT_EQ(first.AttributeType(), Data::Card::CardData::Attribute::Strike);
    EXPECT_EQ(first.CardCategory(), Data::Card::CardData::Category::Normal);
    // Card 1 is locked by its own row, and its entry flag comes from the team list. Card 2 is the
    // favourite.
    EXPECT_TRUE(first.IsLock());
    EXPECT_TRUE(first.IsEntry());
    EXPECT_FALSE(first.IsFavorite());
    EXPECT_TRUE(response.Data()->CardList()[1]->IsFavorite());
    EXPECT_EQ(first.TimeStamp(), Platform::DateTime(2019, 10, 1, 12, 0, 0));

    // Owning nothing is a success with an empty list, and the capacity is still answered.
    Own({});
    const auto none = Await(api.GetCardListInfoData());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.Data()->CardList().empty());
    EXPECT_EQ(none.Data()->MaxNum(), 130);
}

TEST_F(CardApiTest, TheOwnedDetailShowsTheOwnedCardAndTheDefaultDetailTheMasterCard) {
    // Two limit breaks bring card 101 to its highest cap, the 80 checked below.
    Own({{.uid = 1, .cardId = 101, .rank = 10, .limitBreak = 2}});

    const auto owned = Await(api.GetCardDetailData(1));
    ASSERT_TRUE(owned.IsSuccess()) << owned.ErrorCode();
    // Refers into the owned response, which therefore has to stay alive for the comparisons with
    // the master card.
    const auto& detail = *owned.Data();
    EXPECT_EQ(detail.CrownName(), "［疾風の構え］天城 ハヤト");
    EXPECT_EQ(detail.MaxLevel(), 80);
    EXPECT_EQ(detail.AwakeningBeforeCardImageResourceID(), "card_0101_thumbnail_0");
    EXPECT_EQ(detail.AwakeningAfterCardImageResourceID(), "card_0101_thumbnail_1");
    EXPECT_EQ(detail.AwakeningBeforeImageResourceID(), "card_0101_still_0");
    EXPECT_EQ(detail.AwakeningAfterImageResourceID(), "card_0101_still_1");
    // Asserted because the following lines read through the pointer.
    ASSERT_NE(detail.SkillData1(), nullptr);
    EXPECT_FALSE(detail.SkillData1()->IconResourceID().empty());
    EXPECT_FALSE(detail.SkillData1()->Descript().empty());
    EXPECT_FALSE(detail.SpecialSkillData()->Name().empty());

    // Takes the master card's id, 101, where the owned detail above takes the uid, 1.
    const auto master = Await(api.GetDefaultCardDetailData(101));
    ASSERT_TRUE(master.IsSuccess()) << master.ErrorCode();
    EXPECT_EQ(master.Data()->CrownName(), detail.CrownName());
    EXPECT_NE(master.Data()->MaxLevel(), detail.MaxLevel()) << "the master card's own cap";
    EXPECT_EQ(master.Data()->AwakeningAfterImageResourceID(), "card_0101_still_1");

    // An unknown uid does not fault the task: it completes with an error code and a message for
    // the player.
    const auto unknown = Await(api.GetCardDetailData(9));
    EXPECT_FALSE(unknown.IsSuccess());
    EXPECT_EQ(unknown.ErrorCode(), 99999999);
    EXPECT_EQ(unknown.ErrorMessage(), "予期しないエラーが発生しました。\nタイトルに戻ります。");
}

TEST_F(CardApiTest, AReadFaultsNamingTheMissingRow) {
    Own({{.uid = 1, .cardId = 101}, {.uid = 2, .cardId = 102}});
    server.Reply("/user/cardCapacity", R"({"card_capacity":100})");
    // Removes just the awakened picture of card_0102; its other picture and those of card_0101
    // remain.
    ChangeResources("DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0102' AND awakening = 1");
    // One card's missing row faults the whole list, and the message must name the table, the code
    // and the awakening.
    EXPECT_NE(FaultOf(api.GetCardListInfoData())
                  .find("CardThumbnailImage row for resource_code card_0102 awakening 1"),
              std::string::npos);
    // The detail of card 2 needs the same row and faults, while that of card 1 is unaffected.
    EXPECT_NE(FaultOf(api.GetCardDetailData(2)).find("card_0102"), std::string::npos);
    EXPECT_TRUE(Await(api.GetCardDetailData(1)).IsSuccess());

    ChangeResources("DELETE FROM m_card_skill_image");
    // The same call succeeded a moment ago, so the images are looked up again and not kept from
    // the earlier answer.
    EXPECT_NE(FaultOf(api.GetCardDetailData(1)).find("CardSkillImage"), std::string::npos);
    EXPECT_NE(FaultOf(api.GetDefaultCardDetailData(101)).find("CardSkillImage"), std::string::npos);
}

// The three amounts that the sale test reads, 1000, 10 and 2, differ from each other, so a mix-up
// between them would show.
constexpr const char* HOLDINGS =
    R"({"fight_star":{"item_id":1,"quantity":1000},"trophy":{"sr":{"item_id":4101,"quantity":10},)"
    R"("ssr":{"item_id":4102,"quantity":2}},"dumbbell":{"strike":{"item_id":5001,"quantity":1}}})";

TEST_F(CardApiTest, TheSaleAnswersTheHoldingsAndTheCardsReadAfterIt) {
    Own({{.uid = 1, .cardId = 101}, {.uid = 2, .cardId = 102}});
    server.Reply("/item/cardAbilityImproverList", HOLDINGS);
    // The price shows the holdings before the sale: the sr trophy is the SR material and the ssr
    // trophy the SSR material.
    const auto price = Await(api.GetSellPrice({2}));
    ASSERT_TRUE(price.IsSuccess()) << price.ErrorCode();
    EXPECT_EQ(price.Data()->BeforeData()->FightStar(), 1000);
    EXPECT_EQ(price.Data()->BeforeData()->SRMaterialNum(), 10);
    EXPECT_EQ(price.Data()->BeforeData()->SSRMaterialNum(), 2);

    // The amounts after the sale are the total_quantity values: the sr trophy has a quantity of 1
    // but a total of 11, and 11 is expected.
    server.Reply(
        "/card/sale",
        R"({"fight_star":{"item_id":1,"quantity":0,"total_quantity":800},"sr_trophy":{"item_id":4101,"quantity":1,)"
        R"("total_quantity":11},"ssr_trophy":{"item_id":4102,"quantity":0,"total_quantity":2},"is_item_overflow":1})");
    // Card 2 is gone and a new card 5 has appeared, so a list made by removing the sold card from
    // the old one would not match.
    server.Reply(CARD_LIST_PATH, CardList({{.uid = 1, .cardId = 101}, {.uid = 5, .cardId = 102}}));
    // Leaves card 5 without pictures; GetCardListInfoData faults on such a row, but the answer to
    // a sale must not.
    ChangeResources("DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0102'");
    const auto sold = Await(api.Sell({2}));
    ASSERT_TRUE(sold.IsSuccess()) << sold.ErrorCode();
    EXPECT_EQ(server.Last("/card/sale").body, R"({"card_uids":[2]})");
    // Follows from is_item_overflow being 1 in the reply.
    EXPECT_TRUE(sold.Data()->IsSendPresentBox());
    EXPECT_EQ(sold.Data()->SellPriceData()->AfterData()->FightStar(), 800);
    EXPECT_EQ(sold.Data()->SellPriceData()->AfterData()->SRMaterialNum(), 11);
    ASSERT_EQ(sold.Data()->CardList().size(), 2u) << "the list as read after the sale";
    EXPECT_EQ(sold.Data()->CardList()[0]->AwakeningBeforeIconResourceID(), "card_0101_icon_0");
    EXPECT_EQ(sold.Data()->CardList()[1]->UID(), 5);
    EXPECT_EQ(sold.Data()->CardList()[1]->AwakeningBeforeIconResourceID(), "") << "the sale stands";

    // The sale reply still stands and only the reading of the list fails, so the answer is a
    // success with an empty card list.
    server.ReplyNetworkError(CARD_LIST_PATH);
    const auto unread = Await(api.Sell({1}));
    ASSERT_TRUE(unread.IsSuccess()) << unread.ErrorCode();
    EXPECT_TRUE(unread.Data()->CardList().empty());
}

TEST_F(CardApiTest, LockAndUnlockAnswerTheCardAfterTheChange) {
    // The lock reply is an empty object, so the card in the answer has to be put together from
    // other sources.
    server.Reply("/card/lock", "{}");
    Own({{.uid = 1, .cardId = 101, .isLock = 1}});
    const auto locked = Await(api.Lock(1));
    ASSERT_TRUE(locked.IsSuccess()) << locked.ErrorCode();
    EXPECT_TRUE(locked.Data()->IsLock());
    EXPECT_EQ(locked.Data()->ID(), 101);
    EXPECT_EQ(locked.Data()->AwakeningAfterIconResourceID(), "card_0101_icon_1");

    // The standing list still shows the card as locked, yet the answer must say unlocked: the
    // change just made decides the flag, not that list.
    const auto unlocked = Await(api.Unlock(1));
    ASSERT_TRUE(unlocked.IsSuccess()) << unlocked.ErrorCode();
    EXPECT_FALSE(unlocked.Data()->IsLock());
    // Locking and unlocking share one path, hence two requests.
    EXPECT_EQ(server.Count("/card/lock"), 2u);

    // With a refusal from the server the call answers the retry code and its message, although the
    // card list is still readable.
    server.ReplyStatus("/card/lock", 400, R"({"error_code":11000000})");
    const auto refused = Await(api.Lock(1));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), RetryCode);
    EXPECT_EQ(refused.ErrorMessage(), "通信に失敗しました。\n電波の良い場所で再度お試しください。");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
