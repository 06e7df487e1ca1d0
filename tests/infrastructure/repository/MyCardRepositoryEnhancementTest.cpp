/*
 * Checks the calls that change an owned card: level up, limit break and awakening by card or by
 * item. Each test scripts the owned list and the reply to the change, calls the repository and
 * compares the answer with values that differ between list and reply, which shows where each one
 * was taken from. Level up and awakening read the list again after the change, while a limit break
 * answers from its target and the reply. An accepted change survives a failed read after it; a
 * refused one returns the server's code.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/core/Log.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::System::Handling::ErrorCode;
namespace MyCard = Domain::MyCard;

constexpr const char* LEVEL_UP = "/card/levelUp";
constexpr const char* LIMIT_BREAK = "/card/limitBreak";
constexpr const char* AWAKE_BY_CARD = "/card/awakeByCard";
constexpr const char* AWAKE_BY_ITEM = "/card/awakeByItem";

// A reply's card row as the awakenings and the limit break send it.
std::string ReplyCard(std::int64_t uid, std::int32_t cardId, std::int32_t rank, std::int32_t awakening) {
    // Fields not named here, such as the lock and the limit break, keep the row's defaults, so a
    // test cannot expect them to come from this reply.
    return RowJson({.uid = uid, .cardId = cardId, .rank = rank, .awakening = awakening});
}

class MyCardEnhancementTest : public MyCardRepositoryTest {
protected:
    // The card master is opened for every test here, because owned rows can only be answered once
    // they are joined to it.
    void SetUp() override { OpenCards(); }

    Cache::PossessionItemCache::PossessionItemCacheImpl& items = Cache::PossessionItemCache::Instance();
};

TEST_F(MyCardEnhancementTest, ALevelUpAnswersTheCardFromTheListReadAfterItAndTheStarsLeft) {
    Own({{.uid = 1, .cardId = 301, .rank = 3}});
    // Find reads the old list, so it has to run before the newer list is scripted below.
    // Strengthen yields the card at level 5, and that level is what the request sends as its rank.
    const auto target = Find(1)->Strengthen(MyCard::Level(5)).AsSuccess()->Result();
    server.Reply(
        LEVEL_UP,
        R"({"card_uid":1,"from_rank":3,"to_rank":5,"item":{"item_id":9001,"use_quantity":70,"total_quantity":930}})");
    server.Reply(CARD_LIST, CardList({{.uid = 1, .cardId = 301, .rank = 5, .isLock = 1}}));

    const auto result = Await(repository.UpdateCardLevel(target));
    ASSERT_TRUE(result.IsSuccess());
    const auto& info = result.AsSuccess()->Result().UpdatedInfo();
    EXPECT_EQ(server.Last(LEVEL_UP).body, R"({"card_uid":1,"rank":5})");
    // The lock is set in the second list alone, so a locked card proves the answer was built from
    // the read after the change and not from the target.
    EXPECT_TRUE(info.Card()->IsLocked()) << "the card as the list now has it";
    EXPECT_EQ(info.Card()->Level().Value(), 5);
    // The stars left are the reply's total of 930, not the 70 that were used.
    EXPECT_EQ(info.FightStar()->Quantity().Value(), 930);
}

// The server has taken the stars or the material by then: the change stands whatever the read after it.
TEST_F(MyCardEnhancementTest, AChangeTheServerAcceptedStandsWhenTheListReadAfterItFailsOrLacksTheCard) {
    Own({{.uid = 1, .cardId = 301, .rank = 3}});
    const auto card = Find(1);
    const auto target = card->Strengthen(MyCard::Level(5)).AsSuccess()->Result();
    server.Reply(LEVEL_UP, R"({"card_uid":1,"item":{"total_quantity":930}})");
    server.Reply(AWAKE_BY_ITEM, "{\"card\":" + ReplyCard(1, 301, 4, 2) + ",\"items\":[]}");
    // Three ways for the later read to be of no use: no reply, a list without card 1, and a rank
    // of 0, which is out of range. The last would fault a plain list fetch; here it must not undo
    // the change.
    const struct {
        const char* name;
        Tests::Support::FakeReply list;
    } cases[] = {
        {"the read fails", Tests::Support::FakeReply::NetworkError()},
        {"the read lacks the card", Tests::Support::FakeReply::Ok(CardList({{.uid = 2, .cardId = 101}}))},
        {"the read cannot be converted",
         Tests::Support::FakeReply::Ok(CardList({{.uid = 1, .cardId = 301, .rank = 0}}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script(CARD_LIST, c.list);
        Platform::Log::ScopedCapture log;

        const auto levelUp = Await(repository.UpdateCardLevel(target));
        ASSERT_TRUE(levelUp.IsSuccess());
        // Level up has no card in its reply, so the fallback is the very object the caller passed
        // in.
        EXPECT_EQ(levelUp.AsSuccess()->Result().UpdatedInfo().Card(), target);
        EXPECT_EQ(levelUp.AsSuccess()->Result().UpdatedInfo().FightStar()->Quantity().Value(), 930);

        const auto awakened = Await(repository.UpdateAwakeningStatusWithItem(MyCard::CardId(1)));
        ASSERT_TRUE(awakened.IsSuccess());
        // The awakening reply does carry a card, and the fallback is built from it: level 4
        // although the owned list said 3, second awakening, and with it a first passive skill at
        // level 2.
        const auto& fromReply = *awakened.AsSuccess()->Result().UpdatedInfo().Card();
        EXPECT_EQ(fromReply.Id().Value(), 1);
        EXPECT_EQ(fromReply.Level().Value(), 4);
        EXPECT_EQ(fromReply.AwakeningStatus(), MyCard::Awakening::Second);
        EXPECT_EQ(fromReply.FirstPassiveSkill()->Level().Value(), 2);
        // The capture is new for each case, so a message logged in an earlier round cannot satisfy
        // this check.
        EXPECT_TRUE(log.Contains("the change stands"));
    }
}

TEST_F(MyCardEnhancementTest,
       ALimitBreakKeepsStateAndLevelTakesTheNewCapNamesEpisodesAndUpdatesTheItemCache) {
    Own({{.uid = 1, .cardId = 301, .rank = 12}});
    // The item cache starts out stored but empty, so item 3002 can be found in it later only if
    // the limit break put it there.
    items.Store({}).Wait();
    const auto target = Find(1)->LimitBreak().AsSuccess()->Result();
    server.Reply(
        LIMIT_BREAK,
        "{\"card\":" + ReplyCard(1, 301, 12, 0) +
            R"(,"items":[{"item_id":3002,"quantity":4,"total_quantity":6},)"
            R"({"item_id":2001,"quantity":1,"total_quantity":1}],"activate_story":[10201,555,10101]})");

    const auto result = Await(repository.UpdateLimitBreakStatus(target));
    ASSERT_TRUE(result.IsSuccess());
    const auto& info = result.AsSuccess()->Result().UpdatedInfo();
    EXPECT_EQ(server.Last(LIMIT_BREAK).body, R"({"card_uid":1})");
    // The reply row leaves its limit break at the default, so the first stage seen here comes from
    // the target.
    EXPECT_EQ(info.Limitbreaked()->LimitBreakStatus(), MyCard::LimitBreakState::First);
    EXPECT_EQ(info.Limitbreaked()->MaxLevel().Value(), 50);  // rarity 2's cap after one limit break
    EXPECT_EQ(info.Limitbreaked()->Level().Value(), 12);
    EXPECT_EQ(info.Item()->Id().Value(), 3002);
    // The two amounts differ in meaning: the item holds the 6 that remain, while the answer's own
    // quantity is the 4 that were spent.
    EXPECT_EQ(info.Item()->Quantity().Value(), 6);
    EXPECT_EQ(info.Quantity().Value(), 4);
    // The reply lists 10201, 555 and 10101. The id 555 matches no story, and the other two come
    // back with chapter 1 first, against the order of the reply.
    ASSERT_EQ(info.Episodes().size(), 2u) << "an unknown story is skipped";
    EXPECT_EQ(info.Episodes()[0].Value(), "第1章 出会いのリング\u3000プロローグ") << "in story-set order";
    EXPECT_EQ(info.Episodes()[1].Value(), "第2章 雨の決勝戦\u3000雨の予感");
    EXPECT_EQ(Await(items.FindById(Domain::Item::ItemId(3002))).AsSuccess()->Result()->Quantity().Value(), 6);
    // The single read is the one Find made before the change.
    EXPECT_EQ(server.Count(CARD_LIST), 1u) << "nothing is read again";

    server.Reply(LIMIT_BREAK,
                 "{\"card\":" + ReplyCard(1, 301, 12, 0) +
                     R"(,"items":[{"item_id":3002,"quantity":4,"total_quantity":2}],"activate_story":[]})");
    EXPECT_TRUE(Await(repository.UpdateLimitBreakStatus(target))
                    .AsSuccess()
                    ->Result()
                    .UpdatedInfo()
                    .Episodes()
                    .empty());

    // A limit break must name the item it used, so an empty item list is a fault. An awakening by
    // item accepts the same empty list and answers a quantity of 0.
    server.Reply(LIMIT_BREAK,
                 "{\"card\":" + ReplyCard(1, 301, 12, 0) + R"(,"items":[],"activate_story":[]})");
    EXPECT_NE(AwaitFault(repository.UpdateLimitBreakStatus(target)), nullptr);
}

TEST_F(MyCardEnhancementTest, AnAwakeningWithACardTakesTheLevelFromTheReplyAndAnswersTheMaterialAsFound) {
    // Card 1 is in a team here, and the awakened card must still show that, although the
    // awakening's reply says nothing about teams.
    server.Reply(TEAM_LIST, TeamList({1}, {}));
    server.Reply(CARD_LIST,
                 CardList({{.uid = 1, .cardId = 301, .rank = 5}, {.uid = 3, .cardId = 301, .rank = 2}}));
    server.Reply(AWAKE_BY_CARD, "{\"card\":" + ReplyCard(1, 301, 7, 1) +
                                    ",\"material_card\":" + ReplyCard(3, 301, 2, 0) + "}");

    const auto result = Await(repository.UpdateAwakeningStatusWithCard(MyCard::CardId(1), MyCard::CardId(3)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& info = result.AsSuccess()->Result().UpdatedInfo();
    EXPECT_EQ(server.Last(AWAKE_BY_CARD).body, R"({"card_uid":1,"material_card_uid":3})");
    // The list says 5 in both reads and the reply says 7. This is the reverse of a level up, where
    // the list read afterwards decides.
    EXPECT_EQ(info.AwakenCard()->Level().Value(), 7) << "the reply's level, not the list's";
    EXPECT_EQ(info.AwakenCard()->AwakeningStatus(), MyCard::Awakening::First);
    EXPECT_EQ(info.AwakenCard()->FirstPassiveSkill()->Level().Value(), 1);
    // The first awakening raises the first passive skill to level 1 and leaves the second slot
    // with its placeholder resource.
    EXPECT_EQ(info.AwakenCard()->SecondPassiveSkill()->ResourceCode().Value(), "passive_none");
    EXPECT_TRUE(info.AwakenCard()->IsEntry());
    EXPECT_EQ(info.MaterialCard()->Id().Value(), 3);
    EXPECT_EQ(info.MaterialCard()->Level().Value(), 2);
    EXPECT_EQ(server.Count(CARD_LIST), 2u) << "the material before, the awakened card after";
}

TEST_F(MyCardEnhancementTest, AMaterialCardThatIsNotOwnedStopsTheAwakeningBeforeAnythingIsSent) {
    Own({{.uid = 1, .cardId = 301}});
    server.Reply(AWAKE_BY_CARD, "{}");

    // The material is looked up among the owned cards before the request is built, so the failure
    // carries the same code as a lookup of an unknown card.
    const auto result = Await(repository.UpdateAwakeningStatusWithCard(MyCard::CardId(1), MyCard::CardId(3)));
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(AWAKE_BY_CARD), 0u);
}

TEST_F(MyCardEnhancementTest, AnAwakeningWithAnItemAnswersTheSpentQuantityAndLeavesTheItemCacheAlone) {
    Own({{.uid = 1, .cardId = 301}});
    items.Store({}).Wait();
    // With no item in the reply the quantity is 0; otherwise it is the 3 that were spent, not the
    // 5 that remain.
    const struct {
        const char* items;
        std::int32_t quantity;
    } cases[] = {{"[]", 0}, {R"([{"item_id":2001,"quantity":3,"total_quantity":5}])", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        server.Reply(AWAKE_BY_ITEM, "{\"card\":" + ReplyCard(1, 301, 1, 1) + ",\"items\":" + c.items + "}");
        const auto result = Await(repository.UpdateAwakeningStatusWithItem(MyCard::CardId(1)));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_EQ(result.AsSuccess()->Result().UpdatedInfo().Quantity().Value(), c.quantity);
        EXPECT_EQ(result.AsSuccess()->Result().UpdatedInfo().Card()->AwakeningStatus(),
                  MyCard::Awakening::First);
        // Unlike a limit break, this call does not write the reply's item to the cache: item 2001
        // must not appear in it.
        EXPECT_TRUE(Await(items.FetchAll()).AsSuccess()->Result().Items().empty());
    }
    EXPECT_EQ(server.Last(AWAKE_BY_ITEM).body, R"({"card_uid":1})");
}

TEST_F(MyCardEnhancementTest, ARefusedChangeAnswersTheServersCodeAndReadsNothingMore) {
    Own({{.uid = 1, .cardId = 301, .rank = 3}});
    const auto card = Find(1);
    for (const char* path : {LEVEL_UP, LIMIT_BREAK, AWAKE_BY_ITEM}) {
        server.ReplyStatus(path, 400, R"({"error_code":31001004})");
    }
    // Taken after Find, which reads the list itself, so only reads caused by the refused changes
    // would raise the count. Awakening with a card is not among these calls, as it reads the list
    // before it sends anything.
    const auto before = server.Count(CARD_LIST);
    EXPECT_EQ(Await(repository.UpdateCardLevel(card)).AsFailure()->ErrorCode().Value(), 31001004);
    EXPECT_EQ(Await(repository.UpdateLimitBreakStatus(card)).AsFailure()->ErrorCode().Value(), 31001004);
    EXPECT_EQ(
        Await(repository.UpdateAwakeningStatusWithItem(MyCard::CardId(1))).AsFailure()->ErrorCode().Value(),
        31001004);
    EXPECT_EQ(server.Count(CARD_LIST), before);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
