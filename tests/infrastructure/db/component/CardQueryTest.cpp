/*
 * Seeds a small card catalogue and checks which cards the query lists and which related rows each
 * one carries. The tests open the SQL below, fetch through CardExt and compare ids in list order,
 * or pointers where one row object must be shared. The catalogue is cached behind static
 * functions, so a write to the database shows up only after Clear. Cards also carry event rows,
 * and the tests that rebuild the catalogue clear EventEx along with CardExt. The last test checks
 * that gacha draw entries point at the very same card objects.
 */
#include "infrastructure/db/component/CardExt.h"

#include <gtest/gtest.h>

#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/GachaCardLotEx.h"
#include "infrastructure/db/master/CardAwakening.h"
#include "infrastructure/db/master/CardLimitBreak.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/GachaCardLot.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "tests/infrastructure/db/component/QueryTest.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB::Component;
using namespace Infrastructure::DB::Master;

// Cards 1 and 2 are complete (rarity 2); 3 lacks its second slot, 4 its special skill; 5 is of a
// rarity without caps.
constexpr const char* CARDS = R"sql(
INSERT INTO m_card (card_id, fighter_id, rarity, attribute, card_name) VALUES
  (1, 10, 2, 1, 'one'), (2, 10, 2, 3, 'two'), (3, 10, 2, 1, 'three'), (4, 10, 2, 1, 'four'), (5, 10, 4, 1, 'five');
INSERT INTO m_card_rank_limit (rarity, limit_break, max_rank) VALUES (2, 0, 40), (2, 2, 60);
INSERT INTO m_card_rank (rarity, rank) VALUES (2, 1), (2, 60), (3, 1);
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value) VALUES
  (1, 1, 155), (2, 1, 70), (1, 60, 300), (5, 1, 10);
INSERT INTO m_card_skill (card_id, num, passive_skill_id, resource_code) VALUES
  (1, 1, 7, 'slot1'), (1, 2, 8, 'slot2'), (2, 1, 7, 'slot1'), (2, 2, 8, 'slot2'), (3, 1, 7, 'slot1'),
  (4, 1, 7, 'slot1'), (4, 2, 8, 'slot2'), (5, 1, 7, 'slot1'), (5, 2, 8, 'slot2');
INSERT INTO m_passive_skill (passive_skill_id, num, awakening) VALUES (7, 1, 0), (7, 1, 3), (7, 2, 0), (8, 2, 0);
INSERT INTO m_card_special_skill (card_id, special_skill_id) VALUES (1, 1), (2, 1), (3, 1), (5, 1);
INSERT INTO m_event (event_id, start_at, end_at) VALUES
  (20, '2024-01-01 00:00:00', '2024-01-31 23:59:59'), (21, '2019-01-01 00:00:00', '2019-01-31 23:59:59');
INSERT INTO m_event_special_effect (event_special_effect_id, event_id, card_id, awakening) VALUES
  (1, 21, 1, 0), (2, 20, 1, 1), (3, 20, 2, 0), (4, 21, 1, 2);
INSERT INTO m_card_limit_break (rarity, attribute, limit_break, item_id, quantity) VALUES (2, 1, 0, 3001, 4), (2, 1, 1, 3001, 7);
INSERT INTO m_card_awakening (rarity, awakening, item_id) VALUES (2, 0, 2001), (2, 1, 2001);
INSERT INTO m_card_sale (rarity, awakening, item_id) VALUES (2, 0, 4001);
)sql";

class CardQueryTest : public QueryTest {};

TEST_F(CardQueryTest, CardsWithBothSlotsAndASpecialSkillCarryEveryRelation) {
    const auto db = Open(CARDS);
    const auto cards = CardExt::FetchCards(db);
    // This asserts rather than expects because the next lines index positions 0 to 2, which a
    // shorter list would not have. Card 3 has only a num 1 row in m_card_skill and card 4 has no
    // m_card_special_skill row, so ids 1, 2 and 5 remain.
    ASSERT_EQ(IdsOf(*cards, [](const Card& c) { return c.CardId; }), (std::vector<int>{1, 2, 5}));
    const Card& one = *(*cards)[0];
    const Card& two = *(*cards)[1];
    const Card& five = *(*cards)[2];

    // Caps are matched by rarity: card 1 has rarity 2, which picks both m_card_rank_limit rows, 40
    // at limit break 0 and 60 at limit break 2.
    EXPECT_EQ(IdsOf(one.CardRankLimits, [](const CardRankLimit& l) { return l.MaxRank; }),
              (std::vector<int>{40, 60}));
    EXPECT_EQ(one.CardRankLimits[0], two.CardRankLimits[0]);  // shared between cards of a rarity

    // Each card's rank entries show its own effects only.
    ASSERT_EQ(IdsOf(one.CardRanks, [](const CardRank& r) { return r.Rank; }), (std::vector<int>{1, 60}));
    // Cards 1 and 2 both have rarity 2 and so match the same two m_card_rank rows, but effects
    // must also match the card. At rank 1 the table holds 155 for card 1 and 70 for card 2; a join
    // on rank alone would put both values in both lists.
    EXPECT_EQ(IdsOf(one.CardRanks[0]->CardSpecialSkillEffects, [](const auto& e) { return e.EffectValue; }),
              (std::vector<int>{155}));
    EXPECT_EQ(IdsOf(one.CardRanks[1]->CardSpecialSkillEffects, [](const auto& e) { return e.EffectValue; }),
              (std::vector<int>{300}));
    EXPECT_EQ(IdsOf(two.CardRanks[0]->CardSpecialSkillEffects, [](const auto& e) { return e.EffectValue; }),
              (std::vector<int>{70}));
    // Card 2 has no effect at rank 60. The entry stays with an empty list and does not pick up the
    // 300 that card 1 has at that rank.
    EXPECT_TRUE(two.CardRanks[1]->CardSpecialSkillEffects.empty());

    // A slot's passive rows are those of its skill and its slot number.
    EXPECT_EQ(IdsOf(one.CardSkill1->PassiveSkills, [](const PassiveSkill& p) { return p.Awakening; }),
              (std::vector<int>{0, 3}));
    // Skill 7 has three passive rows: two with num 1, awakening 0 and 3, and one with num 2. Slot
    // 1 takes the first two. The third goes nowhere, since slot 2 of this card names skill 8 and
    // takes the row (8, 2, 0).
    EXPECT_EQ(IdsOf(one.CardSkill2->PassiveSkills, [](const PassiveSkill& p) { return p.PassiveSkillId; }),
              (std::vector<int>{8}));
    EXPECT_EQ(one.CardSkill2->ResourceCode, "slot2");
    EXPECT_EQ(one.CardSpecialSkill->CardId, 1);

    // Event pairs in event order, then effect order; every awakening stage.
    ASSERT_EQ(one.EventAndEventSpecialEffects.size(), 3u);
    // Card 1 has effects 1 and 4 in event 21 and effect 2 in event 20, so the event order puts
    // effect 2 first and the other two follow as 1, 4. Event 21 ended in January 2019 and still
    // counts: the join does not look at dates.
    EXPECT_EQ(one.EventAndEventSpecialEffects[0].first->EventId, 20);
    EXPECT_EQ(one.EventAndEventSpecialEffects[0].second->EventSpecialEffectId, 2);
    EXPECT_EQ(one.EventAndEventSpecialEffects[1].second->EventSpecialEffectId, 1);
    EXPECT_EQ(one.EventAndEventSpecialEffects[2].second->EventSpecialEffectId, 4);

    EXPECT_EQ(IdsOf(one.CardLimitBreak, [](const auto& l) { return l.Quantity; }), (std::vector<int>{4, 7}));
    EXPECT_TRUE(two.CardLimitBreak.empty());  // another attribute
    // The awakening and sale rows seeded here name a rarity but no attribute, unlike the limit
    // break rows above. Rarity 2 has two of the former and one of the latter.
    EXPECT_EQ(one.CardAwakening.size(), 2u);
    EXPECT_EQ(one.CardSalePrices.size(), 1u);

    // Listed all the same, though it has nothing to convert from.
    EXPECT_TRUE(five.CardRankLimits.empty());
    // The effect row (5, 1, 10) does exist, but an effect alone does not make a rank entry. With
    // no m_card_rank row of rarity 4 the list stays empty.
    EXPECT_TRUE(five.CardRanks.empty());
}

TEST_F(CardQueryTest, SameRowsUntilClearAndThenTheCurrentFile) {
    const auto db = Open(CARDS);
    const auto first = CardExt::FetchCards(db);
    EXPECT_EQ(CardExt::FetchCards(db), first);

    Write("UPDATE m_card SET card_name = 'renamed' WHERE card_id = 1;");
    // The update has reached the database, yet the cached row still answers with the old name.
    // Code that changes card data has to clear the cache before it can see the change.
    EXPECT_EQ((*CardExt::FetchCards(db))[0]->CardName, "one");

    CardExt::Clear();
    EventEx::Clear();
    const auto second = CardExt::FetchCards(db);
    // The old list is still read after Clear, so first has to keep it alive by itself. While it
    // does, the new rows cannot land at the old addresses and make these inequalities fail by
    // chance.
    EXPECT_NE(second, first);
    EXPECT_NE((*second)[0], (*first)[0]);
    EXPECT_EQ((*second)[0]->CardName, "renamed");
}

// A rank entry's effects live in the catalogue's block of entries: an entry kept after the catalogue
// is dropped and rebuilt still lists its own.
TEST_F(CardQueryTest, ARankEntryKeptAloneKeepsItsEffects) {
    const auto db = Open(CARDS);
    // Index 1 is the entry for rank 60, whose single effect for card 1 is 300 at this moment.
    std::shared_ptr<const CardRank> kept = (*CardExt::FetchCards(db))[0]->CardRanks[1];
    CardExt::Clear();
    EventEx::Clear();
    Write("UPDATE m_card_special_skill_effect SET effect_value = 1 WHERE card_id = 1;");
    EXPECT_EQ((*CardExt::FetchCards(db))[0]->CardRanks[1]->CardSpecialSkillEffects[0]->EffectValue, 1);
    // Dropping the rebuilt catalogue as well leaves kept as the test's only handle on a rank
    // entry. It must still answer 300, the value read before the update, and not the 1 that the
    // rebuilt entry showed.
    CardExt::Clear();
    ASSERT_EQ(kept->CardSpecialSkillEffects.size(), 1u);
    EXPECT_EQ(kept->CardSpecialSkillEffects[0]->EffectValue, 300);
}

TEST_F(CardQueryTest, DrawListRowsOfMissingCardsAreDroppedAndTheRestShareTheCatalogueRows) {
    // Appended, not added: g++ 12 at -O2 misreports the sum of a temporary string as an out-of-bounds copy.
    std::string sql = CARDS;
    sql +=
        "INSERT INTO m_gacha_card_lot (gacha_card_lot_id, card_id, ratio) VALUES"
        " (1, 2, 10), (1, 3, 10), (1, 99, 10), (2, 1, 5);";
    const auto db = Open(sql);
    const auto lots = GachaCardLotEx::FetchGachaCardLots(db);
    // Four rows go in and two come out. Card 99 has no m_card row at all; card 3 has one, but the
    // catalogue leaves it out for its empty second slot, and that counts as missing here too. The
    // rest keep their table order, card 2 before card 1.
    EXPECT_EQ(IdsOf(*lots, [](const GachaCardLot& l) { return l.CardId; }), (std::vector<int>{2, 1}));
    // Position 1 of the catalogue is card 2. Comparing pointers shows that the draw entry refers
    // to the cached card and not to an equal copy.
    EXPECT_EQ((*lots)[0]->Card, (*CardExt::FetchCards(db))[1]);
}

}  // namespace
}  // namespace VRDA::Tests::Db
