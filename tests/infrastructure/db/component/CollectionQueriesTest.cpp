/*
 * Runs the queries for fighters, stills, configuration, items, gacha, shop products and special
 * login bonuses against small seeded tables. Each test mixes complete rows with rows whose partner
 * is absent, which shows whether a join drops the row or leaves an empty list or a null pointer.
 * Where queries share or cache their rows, the tests compare pointers. The last test fetches
 * through several queries at once and expects the login bonuses to hold the row objects those
 * queries return.
 */
#include <gtest/gtest.h>

#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/GachaCategoryEx.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/ShopProductEx.h"
#include "infrastructure/db/component/SpLoginRewardEx.h"
#include "infrastructure/db/component/StillEx.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/FighterStatus.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/Voice.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/db/component/QueryTest.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB::Component;
using namespace Infrastructure::DB::Master;

class CollectionQueriesTest : public QueryTest {};

TEST_F(CollectionQueriesTest, FightersNeedAProfileAndTheirStatusesARank) {
    const auto db = Open(R"sql(
INSERT INTO m_fighter (fighter_id) VALUES (1), (2), (3);
INSERT INTO m_fighter_profile (fighter_id, hobby) VALUES (1, 'boxing'), (3, 'reading');
INSERT INTO m_fighter_rank (rank, min_exp, max_exp) VALUES (1, 0, 99), (2, 100, 199);
INSERT INTO m_fighter_status (fighter_id, rank, hp) VALUES (1, 1, 100), (1, 2, 110), (1, 3, 120), (2, 1, 90);
)sql");
    const auto fighters = FighterExt::FetchFighters(db);
    // Fighter 2 has a status but no profile, so it is dropped. Fighter 3 is the reverse case and
    // stays, which makes the profile mandatory and the statuses optional.
    ASSERT_EQ(IdsOf(*fighters, [](const Fighter& f) { return f.FighterId; }), (std::vector<int>{1, 3}));
    EXPECT_EQ((*fighters)[0]->FighterProfile->Hobby, "boxing");
    // Fighter 1 has three statuses, but the one with hp 120 is for rank 3 and m_fighter_rank ends
    // at 2, so only 100 and 110 are left. FighterRank can therefore be followed on the next line
    // without a null check; index 1 is rank 2, which starts at 100 experience.
    EXPECT_EQ(IdsOf((*fighters)[0]->FighterStatuses, [](const auto& s) { return s.Hp; }),
              (std::vector<int>{100, 110}));
    EXPECT_EQ((*fighters)[0]->FighterStatuses[1]->FighterRank->MinExp, 100);
    EXPECT_TRUE((*fighters)[1]->FighterStatuses.empty());
}

TEST_F(CollectionQueriesTest, StillsNeedTheirEpisodeAndChapterAndComeInSortOrder) {
    const auto db = Open(R"sql(
INSERT INTO m_story (story_id, story_chapter_id) VALUES (10, 1), (11, 2), (12, 9);
INSERT INTO m_story_chapter (story_chapter_id) VALUES (1), (2);
INSERT INTO m_event (event_id, story_chapter_id, start_at, end_at) VALUES
  (5, 2, '2019-01-01', '2019-01-31'), (6, 2, '2019-07-01', '2019-07-31');
INSERT INTO m_still (still_id, require_story_id, sort_num) VALUES
  (1, 10, 3), (2, 10, 1), (3, 10, 2), (4, 10, 1), (5, 99, 0), (6, 12, 0), (7, 11, 4);
)sql");
    // Still 5 asks for story 99, which has no row, and still 6 for story 12, whose chapter 9 has
    // none. Both have sort number 0 and would head the list if either join were optional. The
    // others sort as 2 and 4 (number 1), 3 (number 2), 1 (number 3) and 7 (number 4).
    const auto stills = StillEx::FetchStills(db);
    // Two stills with sort number 1 keep their table order; the still of a chapter that two
    // events name comes twice, as one row holding the last event.
    ASSERT_EQ(IdsOf(*stills, [](const Still& s) { return s.StillId; }), (std::vector<int>{2, 4, 3, 1, 7, 7}));
    EXPECT_EQ((*stills)[0]->Story->StoryId, 10);
    EXPECT_EQ((*stills)[0]->StoryChapter->StoryChapterId, 1);
    // No event names chapter 1. Unlike the story and the chapter, the event is optional, so the
    // still is kept with a null pointer that callers must check.
    EXPECT_EQ((*stills)[0]->Event, nullptr);
    // Both positions point at one object, so the event set for the second match replaces the one
    // from the first. Events 5 and 6 both name chapter 2, and event 5 can no longer be reached
    // through the still.
    EXPECT_EQ((*stills)[4], (*stills)[5]);
    EXPECT_EQ((*stills)[4]->Event->EventId, 6);
}

TEST_F(CollectionQueriesTest, ConfigurationIsReadAfreshOnEveryLookup) {
    const auto db = Open(R"sql(INSERT INTO m_config ("key", value) VALUES ('FIGHTER_RANK_LIMIT', '50');)sql");
    EXPECT_EQ(ConfigEx::GetConfig(db, ConfigKeys::FIGHTER_RANK_LIMIT).Value, "50");
    // The table has a single row, so the update needs no WHERE. The lookup after it must return 60
    // without a Clear, where a cached row would still say 50.
    Write("UPDATE m_config SET value = '60';");
    EXPECT_EQ(ConfigEx::GetConfig(db, ConfigKeys::FIGHTER_RANK_LIMIT).Value, "60");
    // No write happens between these two calls, so their equality does not tell whether the list
    // would follow a later change.
    EXPECT_EQ(ConfigEx::FetchConfigs(db), ConfigEx::FetchConfigs(db));
    // The stored key is in capitals and the lookup is case-sensitive, so the lower-case spelling
    // finds nothing. A key without a row throws and does not yield an empty value or a default.
    EXPECT_THROW(ConfigEx::GetConfig(db, "fighter_rank_limit"), Platform::InvalidOperationException);
    // Having a constant in ConfigKeys does not guarantee a row: this key was not seeded, so the
    // lookup throws as well.
    EXPECT_THROW(ConfigEx::GetConfig(db, ConfigKeys::AP_RECOVERY_SEC), Platform::InvalidOperationException);
}

TEST_F(CollectionQueriesTest, ItemsGetTheirGroupsAndUseEffectOrNothing) {
    const auto db = Open(R"sql(
INSERT INTO m_item (item_id, start_at, end_at) VALUES (1, '2019-01-01', '9999-12-31'), (2, '2019-01-01', '9999-12-31'), (3, '2019-01-01', '9999-12-31');
INSERT INTO m_item_disp_group (item_disp_group_id, item_id, sort_num) VALUES (1, 1, 5), (2, 1, 6), (3, 2, 1);
INSERT INTO m_item_use_effect (item_id, effect_process_pattern, effect_value) VALUES (1, 1, 10);
)sql");
    const auto items = ItemEx::FetchItems(db);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(items, ItemEx::FetchItems(db));
    // The two relations differ in shape. Groups are a list, two rows for item 1 and one for item
    // 2, and become empty when nothing matches; the use effect is a single pointer and becomes
    // null. Item 3 has neither and is still listed.
    EXPECT_EQ((*items)[0]->ItemDispGroups.size(), 2u);
    EXPECT_EQ((*items)[0]->ItemUseEffect->EffectValue, 10);
    EXPECT_EQ((*items)[1]->ItemDispGroups.size(), 1u);
    EXPECT_EQ((*items)[1]->ItemUseEffect, nullptr);
    EXPECT_TRUE((*items)[2]->ItemDispGroups.empty());
    EXPECT_EQ((*items)[2]->ItemUseEffect, nullptr);
}

TEST_F(CollectionQueriesTest, GachaTreeOfCategoriesGroupsAndGachas) {
    const auto db = Open(R"sql(
INSERT INTO m_gacha_category (gacha_category_id, start_at, end_at) VALUES (1, '2019-01-01', '2019-01-02'), (2, '2024-01-01', '2034-01-01');
INSERT INTO m_gacha_group (gacha_group_id, gacha_category_id) VALUES (10, 1), (11, 1), (12, 9);
INSERT INTO m_gacha (gacha_id, gacha_group_id) VALUES (100, 10), (101, 10), (102, 12);
)sql");
    const auto categories = GachaCategoryEx::FetchGachaCategories(db);
    // Category 1 ended on 2019-01-02 and is listed next to one that runs until 2034, so the query
    // leaves judging dates to its caller.
    ASSERT_EQ(categories->size(), 2u);
    const auto& groups = (*categories)[0]->GachaGroups;
    // Group 12 names category 9, which has no row, so it appears nowhere in the tree. Gacha 102
    // belongs to that group and disappears with it.
    ASSERT_EQ(IdsOf(groups, [](const GachaGroup& g) { return g.GachaGroupId; }), (std::vector<int>{10, 11}));
    EXPECT_EQ(IdsOf(groups[0]->Gachas, [](const Gacha& g) { return g.GachaId; }),
              (std::vector<int>{100, 101}));
    // Group 11 has no gachas and category 2 has no groups. Each stays in the tree with an empty
    // list, so children are optional at both levels while a parent is required.
    EXPECT_TRUE(groups[1]->Gachas.empty());
    EXPECT_TRUE((*categories)[1]->GachaGroups.empty());
}

TEST_F(CollectionQueriesTest, ShopProductsCarryTheFirstAskedPlatformsItemsUntilClear) {
    const auto db = Open(R"sql(
INSERT INTO m_shop_product (shop_product_id, start_at, end_at) VALUES (1, '2019-01-01', '9999-12-31'), (2, '2019-01-01', '9999-12-31');
INSERT INTO m_shop_product_item (shop_product_id, platform, item_id, quantity) VALUES (1, 1, 5, 10), (1, 2, 5, 11), (2, 2, 5, 12);
)sql");
    using Platform = ShopProductItem::PlatformType;
    // Within this test Platform is the alias declared just above and hides the namespace of that
    // name. Android selects the item rows stored with platform 1, which gives product 1 the
    // quantity 10 and not the 11 of platform 2.
    const auto android = ShopProductEx::FetchShopProducts(db, Platform::Android);
    EXPECT_EQ(IdsOf((*android)[0]->ShopProductItems, [](const auto& i) { return i.Quantity; }),
              (std::vector<int>{10}));
    // Product 2 is sold only on platform 2. It is still listed for Android, with no items.
    EXPECT_TRUE((*android)[1]->ShopProductItems.empty());
    // The cache does not take the platform into account: asking for IOS returns the list built for
    // Android. A caller that changes platform has to call Clear first.
    EXPECT_EQ(ShopProductEx::FetchShopProducts(db, Platform::IOS), android);
    ShopProductEx::Clear();
    // After Clear the list is rebuilt for IOS, and product 2 now has its one item, the row with
    // quantity 12.
    EXPECT_EQ((*ShopProductEx::FetchShopProducts(db, Platform::IOS))[1]->ShopProductItems.size(), 1u);
}

TEST_F(CollectionQueriesTest, SpecialLoginBonusesShareTheRowsOfTheQueriesTheyJoin) {
    const auto db = Open(R"sql(
INSERT INTO m_fighter (fighter_id) VALUES (1);
INSERT INTO m_fighter_profile (fighter_id) VALUES (1);
INSERT INTO m_voice (voice_id, voice_category, fighter_id, fighter_voice_id, start_at, end_at) VALUES
  (1201, 5, 1, 20, '2019-01-01', '9999-12-31'), (1100, 2, 1, 21, '2019-01-01', '9999-12-31'),
  (1301, 5, 7, 30, '2019-01-01', '9999-12-31');
INSERT INTO m_item (item_id, start_at, end_at) VALUES (101, '2019-01-01', '9999-12-31');
INSERT INTO m_card (card_id) VALUES (101);
INSERT INTO m_card_skill (card_id, num) VALUES (101, 1), (101, 2);
INSERT INTO m_card_special_skill (card_id) VALUES (101);
INSERT INTO m_special_login_reward (login_bonus_id, reward_type, reward_id, fighter_id, fighter_voice_id, start_at, end_at, expire_at) VALUES
  (1, 1, 101, 1, 20, '2019-01-01', '9999-12-31', '9999-12-31'),
  (2, 2, 101, 1, 21, '2019-01-01', '9999-12-31', '9999-12-31'),
  (3, 3, 101, 7, 30, '2019-01-01', '9999-12-31', '9999-12-31');
)sql");
    // All three bonuses give reward id 101, which is both an item and a card, so only the reward
    // type can decide which of the two pointers is set. Card 101 needs its two skill rows and its
    // special skill in the seed, or the card query would not list it.
    const auto rewards = SpecialLoginRewardEx::FetchSpecialLoginBonuses(db);
    ASSERT_EQ(rewards->size(), 3u);
    const auto& item = *(*rewards)[0];
    EXPECT_EQ(item.Fighter, (*FighterExt::FetchFighters(db))[0]);
    EXPECT_EQ(item.Voice, (*VoiceeEx::FetchVoices(db))[0]);
    EXPECT_EQ(item.Item, (*ItemEx::FetchItems(db))[0]);
    EXPECT_EQ(item.Card, nullptr);

    // A card reward whose id is also an item's; the fighter's line 21 is of another category.
    const auto& card = *(*rewards)[1];
    EXPECT_EQ(card.Item, nullptr);
    EXPECT_EQ(card.Card, (*CardExt::FetchCards(db))[0]);
    EXPECT_EQ(card.Voice, nullptr);

    // No fighter row, yet the voice is found by fighter, line and category alone.
    const auto& other = *(*rewards)[2];
    EXPECT_EQ(other.Fighter, nullptr);
    ASSERT_NE(other.Voice, nullptr);
    EXPECT_EQ(other.Voice->VoiceId, 1301);
    // Reward type 3 gets neither an item nor a card although id 101 exists as both. Such a bonus
    // is still listed, so callers must allow for both pointers being null.
    EXPECT_EQ(other.Item, nullptr);
    EXPECT_EQ(other.Card, nullptr);
}

}  // namespace
}  // namespace VRDA::Tests::Db
