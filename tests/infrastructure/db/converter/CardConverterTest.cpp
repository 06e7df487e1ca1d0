/*
 * Tests the conversion of joined master rows into domain cards, both as catalogue cards and as
 * cards owned by a player. MakeCard assembles one complete card by hand from small row builders,
 * and each test converts it as it is or after altering a single part. Catalogue conversion depends
 * on the awakening stage and a fully-grown flag, while owned conversion takes level, awakening and
 * limit break from a server row and filters event effects by the game clock. Absent rows must make
 * a conversion throw. The final test covers the cost step of limit breaks.
 */
#include "infrastructure/db/master/CardExt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/system/Datetime.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/db/master/CardRankLimit.h"
#include "infrastructure/db/master/CardSkill.h"
#include "infrastructure/db/master/CardSpSkill.h"
#include "infrastructure/db/master/CardSpSkillEffect.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/LimitBreakExt.h"
#include "infrastructure/db/master/PassiveSkill.h"
#include "platform/core/DateTime.h"
#include "tests/support/fakes/FakeClock.h"

namespace {

using namespace VRDA::Infrastructure::DB::Master;
using Platform::DateTime;
using VRDA::Domain::MyCard::Awakening;
using VRDA::Domain::MyCard::ImageDisplayState;
using VRDA::Domain::MyCard::LimitBreakState;

// Shared by the card and its effect and skill rows; the strength lookup depends on the match, as
// the case with card 999 shows.
constexpr int CARD_ID = 101;

// The value is in tenths of a percent: 155 is shown as 15.5%.
std::shared_ptr<const CardSpecialSkillEffect> Effect(int rank, int value) {
    return std::make_shared<const CardSpecialSkillEffect>(CardSpecialSkillEffect{CARD_ID, rank, value});
}

// A rank entry kept together with the effect rows it lists, as the catalogue keeps them.
std::shared_ptr<const CardRank> Rank(int rank,
                                     std::vector<std::shared_ptr<const CardSpecialSkillEffect>> effects) {
    // CardRank lists its effects as raw pointers and does not own them, so the rows have to live
    // exactly as long as the rank entry.
    struct Entry {
        std::vector<std::shared_ptr<const CardSpecialSkillEffect>> rows;
        std::vector<const CardSpecialSkillEffect*> listed;
        CardRank rank;
    };
    auto entry = std::make_shared<Entry>();
    entry->rows = std::move(effects);
    // Filled only after rows has its final content; the pointers lead to the heap objects the
    // shared pointers own.
    for (const auto& row : entry->rows) {
        entry->listed.push_back(row.get());
    }
    entry->rank = CardRank{2, rank, 0, {}};
    entry->rank.CardSpecialSkillEffects = entry->listed;
    // The aliasing constructor: the result points at the rank inside the entry but shares
    // ownership of the whole entry, so the effect rows stay alive as long as the caller holds the
    // rank.
    return std::shared_ptr<const CardRank>(entry, &entry->rank);
}

// Builds a skill slot with passives for awakening 0 and 3 only, which leaves stages 1 and 2 free
// for the tests that expect a throw. The effect value is 50 at stage 0 and 200 at stage 3, and
// only slot 1 is active. The text holds a backslash and an n, which the conversion has to turn
// into a line break.
std::shared_ptr<const CardSkill> Slot(int num, const std::string& resource) {
    auto slot = std::make_shared<CardSkill>(CardSkill{CARD_ID, num, num, resource, {}});
    for (int awakening : {0, 3}) {
        PassiveSkill passive;
        passive.PassiveSkillId = num;
        passive.Num = num;
        passive.Awakening = awakening;
        passive.EffectProcessPattern = 2;
        passive.EffectArea = 1;
        passive.Target = 1;
        passive.EffectValue = 50 * (awakening + 1);
        passive.SkillLevel = awakening;
        passive.SkillText = "slot " + std::to_string(num) + "\\nstage " + std::to_string(awakening);
        passive.IsActive = num == 1 ? 1 : 0;
        slot->PassiveSkills.push_back(std::make_shared<const PassiveSkill>(passive));
    }
    return slot;
}

struct EventRows {
    std::shared_ptr<const Event> event;
    std::shared_ptr<const EventSpecialEffect> effect;
};

// Makes an event and its effect row with the same id, so that the name, such as effect 2, tells in
// a result which event it came from.
EventRows EventOf(int id, DateTime start, DateTime end, int awakening) {
    Event event;
    event.EventId = id;
    event.StartAt = start;
    event.EndAt = end;
    EventSpecialEffect effect;
    effect.EventId = id;
    effect.CardId = CARD_ID;
    effect.Awakening = awakening;
    effect.SpecialEffectCaption = "effect " + std::to_string(id);
    effect.SpecialEffectDescription = "line\\nbreak";
    return {std::make_shared<const Event>(event), std::make_shared<const EventSpecialEffect>(effect)};
}

// A card as the catalogue query joins it: rarity 2, caps 40 and 60, level 1 worth 155 tenths.
Card MakeCard() {
    Card card;
    card.CardId = CARD_ID;
    card.FighterId = 1;
    card.Rarity = 2;
    card.Attribute = 3;
    card.CardName = "［疾風］ハヤト";
    card.DrawCardMessage = "よろしく\\nな";
    card.ResourceCode = "card_0101";
    // The middle number is the limit-break state and the last the level cap: 0 gives 40, 1 gives
    // 50 and 2 gives 60. The converter takes the first cap for a card as drawn and the last for a
    // fully grown one.
    card.CardRankLimits = {std::make_shared<const CardRankLimit>(CardRankLimit{2, 0, 40}),
                           std::make_shared<const CardRankLimit>(CardRankLimit{2, 1, 50}),
                           std::make_shared<const CardRankLimit>(CardRankLimit{2, 2, 60})};
    // Only levels 1, 30 and 60 have entries. Level 60 has to be there because a fully grown card
    // takes its strength at the last cap, and level 2 is used later as one that is absent.
    card.CardRanks = {Rank(1, {Effect(1, 155)}), Rank(30, {Effect(30, 7)}), Rank(60, {Effect(60, 300)})};
    card.CardSkill1 = Slot(1, "passive_atk");
    card.CardSkill2 = Slot(2, "passive_agi");
    card.CardSpecialSkill = std::make_shared<const CardSpecialSkill>(
        CardSpecialSkill{CARD_ID, 2, 1, "疾風\\n連撃", "攻撃力の___effectValue___%\\n(___effectValue___%)"});
    // Three events tell the filters apart: one long over, one in July 2024 for stage 0, and one in
    // the same month for stage 3.
    const auto past = EventOf(1, DateTime(2019, 1, 1), DateTime(2019, 1, 31, 23, 59, 59), 0);
    const auto running = EventOf(2, DateTime(2024, 7, 1), DateTime(2024, 7, 31, 23, 59, 59), 0);
    const auto awakened = EventOf(3, DateTime(2024, 7, 1), DateTime(2024, 7, 31, 23, 59, 59), 3);
    card.EventAndEventSpecialEffects = {
        {past.event, past.effect}, {running.event, running.effect}, {awakened.event, awakened.effect}};
    return card;
}

// The game clock standing still at a given time while it lives.
class GameClockAt {
public:
    // The members are built before this body runs, so the clock override is in place when the game
    // time is set. In the same way the destructor resets the game time before the override is
    // lifted.
    explicit GameClockAt(DateTime now) { VRDA::Domain::System::Datetime::Init(now); }
    ~GameClockAt() { VRDA::Domain::System::Datetime::ResetForTesting(); }
    void Advance(Platform::TimeSpan by) { m_clock.AdvanceMonotonic(by); }

private:
    // Must be declared before m_scope, which refers to it and therefore has to be destroyed first.
    Platform::FakeClock m_clock;
    Platform::ScopedClockOverride m_scope{m_clock};
};

// The id 9000000001 does not fit in 32 bits, so the tests also notice if an owned card's id gets
// narrowed on the way.
OwnedCardRow Owned(int rank, int awakening, int limitBreak) {
    return OwnedCardRow{9000000001, rank, awakening, limitBreak, 1, 0, DateTime(2024, 7, 10, 12, 0, 0)};
}

// Keeps the order of the effects, so the comparisons check the sequence as well as the content.
std::vector<std::string> Names(const std::vector<VRDA::Domain::Card::EventSpecialEffect>& effects) {
    std::vector<std::string> names;
    for (const auto& effect : effects) {
        names.push_back(effect.EffectName().Value());
    }
    return names;
}

TEST(CardConverterTest, CatalogueCardAsDrawn) {
    const Card card = MakeCard();
    const auto converted = CardExt::Convert(card, 0, false);

    EXPECT_EQ(converted->Id().Value(), CARD_ID);
    EXPECT_EQ(converted->MaxLevel().Value(), 40);
    EXPECT_EQ(converted->Rarity(), VRDA::Domain::Card::Rarity::R);
    EXPECT_EQ(converted->Attribute(), VRDA::Domain::Card::Attribute::Vital);
    EXPECT_EQ(converted->GachaSerif().Value(), "よろしく\nな");

    const auto& special = *converted->SpecialSkill();
    // Strength at level 1 is 155 tenths, so each of the two placeholders in the text becomes 15.5.
    EXPECT_EQ(special.Body().Value(), "攻撃力の15.5%\n(15.5%)");
    // Power is a whole number and drops the fraction: 155 tenths gives 15, not 16.
    EXPECT_EQ(special.Power().Value(), 15);
    EXPECT_EQ(special.Name().Value(), "疾風\n連撃");
    EXPECT_EQ(special.Id().Value(), 2);

    const auto& passive2 = *converted->SecondPassiveSkill();
    EXPECT_EQ(passive2.Body().Value(), "slot 2\nstage 0");
    EXPECT_EQ(passive2.ResourceCode().Value(), "passive_agi");  // the slot's, not the passive row's
    EXPECT_FALSE(passive2.IsActive());
    EXPECT_TRUE(converted->FirstPassiveSkill()->IsActive());

    // Awakening 0 effects of past and future events alike.
    EXPECT_EQ(Names(converted->EventSpecialEffects()), (std::vector<std::string>{"effect 1", "effect 2"}));
    EXPECT_EQ(converted->EventSpecialEffects()[0].EffectDescript().Value(), "line\nbreak");
    EXPECT_EQ(converted->EventSpecialEffects()[1].EventEndAt().Value(), DateTime(2024, 7, 31, 23, 59, 59));
}

TEST(CardConverterTest, CatalogueCardFullyGrownTakesTheLastCapAsLevelAndStrength) {
    Card card = MakeCard();
    // With the flag set, the level is the last cap, 60, whose effect row holds 300 tenths, written
    // as 30 without a decimal. Awakening 3 selects the passives of that stage.
    const auto converted = CardExt::Convert(card, 3, true);
    EXPECT_EQ(converted->MaxLevel().Value(), 60);
    EXPECT_EQ(converted->SpecialSkill()->Body().Value(), "攻撃力の30%\n(30%)");
    EXPECT_EQ(converted->SpecialSkill()->Power().Value(), 30);
    EXPECT_EQ(converted->FirstPassiveSkill()->Level().Value(), 3);
}

TEST(CardConverterTest, StrengthIsWrittenInGeneralFormatAndTextWithoutPlaceholderPassesThrough) {
    Card card = MakeCard();
    // Replacing the list with level 1 alone is enough, since a card as drawn looks up no other
    // level.
    card.CardRanks = {Rank(1, {Effect(1, 7)})};
    EXPECT_EQ(CardExt::Convert(card, 0, false)->SpecialSkill()->Body().Value(), "攻撃力の0.7%\n(0.7%)");

    // The card holds its special skill as a pointer to const, so the text is changed on a copy
    // that then takes its place.
    auto skill = std::make_shared<CardSpecialSkill>(*card.CardSpecialSkill);
    skill->SpecialSkillText = "全体に\\nダメージ";
    card.CardSpecialSkill = skill;
    EXPECT_EQ(CardExt::Convert(card, 0, false)->SpecialSkill()->Body().Value(), "全体に\nダメージ");
}

TEST(CardConverterTest, CatalogueCardWithoutTheRowsItNeedsThrows) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and work only on
        // the card passed in.
        void (*breakCard)(Card&);
        int awakening;
    };
    // Each case spoils one thing and leaves the rest usable. The passive case does not touch the
    // card but asks for stage 2, which Slot does not build. In the event case, emplace_back
    // appends a pair of null pointers.
    const Case cases[] = {
        {"no rank limits", [](Card& c) { c.CardRankLimits.clear(); }, 0},
        {"no rank 1", [](Card& c) { c.CardRanks.erase(c.CardRanks.begin()); }, 0},
        {"another card's effect only",
         [](Card& c) {
             // Level 1 still has an entry and an effect row, but the row is for card 999, so an
             // effect must match the card and not just the level.
             c.CardRanks[0] = Rank(
                 1, {std::make_shared<const CardSpecialSkillEffect>(CardSpecialSkillEffect{999, 1, 10})});
         },
         0},
        {"no passive of the stage", [](Card&) {}, 2},
        {"no special skill", [](Card& c) { c.CardSpecialSkill = nullptr; }, 0},
        {"event effect without its event", [](Card& c) { c.EventAndEventSpecialEffects.emplace_back(); }, 0},
        {"unknown rarity", [](Card& c) { c.Rarity = 9; }, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Built anew for each case, as breakCard changes the card in place.
        Card card = MakeCard();
        testCase.breakCard(card);
        EXPECT_ANY_THROW(CardExt::Convert(card, testCase.awakening, false));
    }
}

TEST(CardConverterTest, OwnedCardTakesItsStateFromTheServerRow) {
    // Converting an owned card reads the game clock, so it is set to the middle of the two July
    // 2024 events.
    const GameClockAt clock(DateTime(2024, 7, 15, 12, 0, 0));

    const Card card = MakeCard();
    // Level 30 leads to the effect of 7 tenths, shown as 0.7%. Limit break 1 leads to the cap of
    // 50, and awakening 3 to the passives and the event effect of that stage.
    const auto owned = CardExt::Convert(card, Owned(30, 3, 1), true, false, false);
    EXPECT_EQ(owned->Id().Value(), 9000000001);
    EXPECT_EQ(owned->CardId().Value(), CARD_ID);
    EXPECT_EQ(owned->Level().Value(), 30);
    EXPECT_EQ(owned->MaxLevel().Value(), 50);
    EXPECT_EQ(owned->LimitBreakStatus(), LimitBreakState::First);
    EXPECT_EQ(owned->AwakeningStatus(), Awakening::Third);
    EXPECT_EQ(owned->ImageDisplayStatus(), ImageDisplayState::After);
    EXPECT_FALSE(owned->IsLocked());
    EXPECT_TRUE(owned->IsEntry());
    EXPECT_EQ(owned->AcquisitionAt().Value(), DateTime(2024, 7, 10, 12, 0, 0));
    EXPECT_EQ(owned->SpecialSkill()->Body().Value(), "攻撃力の0.7%\n(0.7%)");
    EXPECT_EQ(owned->SecondPassiveSkill()->Level().Value(), 3);
    // Only the running event's effect for its own awakening stage.
    EXPECT_EQ(Names(owned->EventSpecialEffects()), (std::vector<std::string>{"effect 3"}));
}

TEST(CardConverterTest, OwnedCardEffectsFollowTheClockBothEndsIncluded) {
    const Card card = MakeCard();
    struct Case {
        DateTime now;
        std::vector<std::string> effects;
    };
    // The instants lie one second before the start, on the start, on the end and one second after
    // it. Effect 3 covers the same month but never shows up, because the calls ask for stage 0.
    const Case cases[] = {
        {DateTime(2024, 6, 30, 23, 59, 59), {}},
        {DateTime(2024, 7, 1, 0, 0, 0), {"effect 2"}},
        {DateTime(2024, 7, 31, 23, 59, 59), {"effect 2"}},
        {DateTime(2024, 8, 1, 0, 0, 0), {}},
        {DateTime(2019, 1, 15), {"effect 1"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.now.Ticks());
        EXPECT_EQ(Names(CardExt::OwnedEventSpecialEffects(card, 0, testCase.now)), testCase.effects);
    }

    // Converting takes the game clock of the moment.
    GameClockAt clock(DateTime(2024, 7, 31, 23, 59, 59));
    EXPECT_TRUE(CardExt::Convert(card, Owned(1, 0, 0), false, false, false)->HasSpecialEffect());
    // One second takes the game time from the last included instant, 23:59:59 on 31 July, to
    // midnight, when effect 2 no longer applies.
    clock.Advance(Platform::TimeSpan(0, 0, 1));
    EXPECT_FALSE(CardExt::Convert(card, Owned(1, 0, 0), false, false, false)->HasSpecialEffect());
}

TEST(CardConverterTest, OwnedCardWithoutTheRowsOfItsStateThrows) {
    const Card card = MakeCard();
    struct Case {
        const char* name;
        OwnedCardRow row;
    };
    // The card stays whole and the server row asks for something it lacks: a passive for stage 1,
    // an effect at level 2, or a cap for limit break 3. The last two rows carry values outside the
    // accepted range, awakening 4 and level 101.
    const Case cases[] = {
        {"no passive of the stage", Owned(1, 1, 0)},
        {"no effect at the level", Owned(2, 0, 0)},
        {"no cap of the limit-break state", Owned(1, 0, 3)},
        {"unknown awakening", Owned(1, 4, 0)},
        {"level above 100", Owned(101, 0, 0)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_ANY_THROW(CardExt::Convert(card, testCase.row, false, false, false));
    }
}

TEST(CardConverterTest, LimitBreakCostStep) {
    // The step for First is 0 and for Second 1, and None shares the 1. The cast to 3 makes a state
    // outside the enum's named values, which must throw and not fall back to a step.
    EXPECT_EQ(LimitBreakExt::ConvertToInt(LimitBreakState::First), 0);
    EXPECT_EQ(LimitBreakExt::ConvertToInt(LimitBreakState::Second), 1);
    EXPECT_EQ(LimitBreakExt::ConvertToInt(LimitBreakState::None), 1);
    EXPECT_THROW(LimitBreakExt::ConvertToInt(static_cast<LimitBreakState>(3)),
                 Platform::InvalidOperationException);
}

}  // namespace
