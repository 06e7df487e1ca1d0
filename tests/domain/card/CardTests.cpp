/*
 * Covers the card domain from its small values up to a whole card. Attributes and rarities are
 * looked up by number, passive skills turn an effect value into a buff, and special skill power
 * and card names derive a value from their raw input. The last test assembles these pieces through
 * the factory and checks that the card holds them and is identified by its id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/card/Attribute.h"
#include "domain/card/CardFactory.h"
#include "domain/card/Name.h"
#include "domain/card/Rarity.h"
#include "domain/card/SpSkillPower.h"
#include "domain/card/passiveskill/PassiveSkill.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Card {
namespace {

using Fight::Position;

// The pattern comes in as a plain number and is cast, so tests can also pass numbers that name no
// pattern. The "icon" code set here reappears in the resulting buff.
std::shared_ptr<const IPassiveSkill> MakePassiveSkill(std::int32_t processPattern, std::int32_t effectValue) {
    return PassiveSkill::Create(
        PassiveSkill::Level(1), PassiveSkill::Body("body"), PassiveSkill::EffectValue(effectValue),
        PassiveSkill::Target::Allies, PassiveSkill::Scope::Entire,
        static_cast<PassiveSkill::ProcessPattern>(processPattern), true, ResourceCode("icon"));
}

TEST(AttributeTest, MembersAndTheirDescriptions) {
    // One row ties a raw number to its member and to the three texts kept for it.
    struct Row {
        std::int32_t value;
        Attribute::IType member;
        const char* name;
        const char* color;
        const char* abbreviation;
    };
    for (const Row& row :
         {Row{0, Attribute::None, "無", "無", "N"}, Row{1, Attribute::Strike, "ストライク", "赤", "S"},
          Row{2, Attribute::Technical, "テクニカル", "青", "T"},
          Row{3, Attribute::Vital, "バイタル", "緑", "V"}, Row{4, Attribute::Brave, "ブレイブ", "紫", "B"}}) {
        EXPECT_EQ(Attribute::CreateBy(row.value), row.member);
        EXPECT_EQ(Attribute::NameOf(row.member).Value(), row.name);
        EXPECT_EQ(Attribute::ColorOf(row.member).Value(), row.color);
        EXPECT_EQ(Attribute::AbbreviationOf(row.member).Value(), row.abbreviation);
    }
    // The same address is expected, as NameOf returns a reference to a shared name and does not
    // build one per call.
    EXPECT_EQ(&Attribute::NameOf(Attribute::Brave), &Attribute::NameOf(Attribute::CreateBy(4)));
    EXPECT_THROW(Attribute::CreateBy(5), Platform::Exception);
    // A cast can produce a value outside the members, and the lookup must throw for it.
    EXPECT_THROW(Attribute::NameOf(static_cast<Attribute::IType>(9)), Platform::Exception);
}

TEST(RarityTest, MembersAndTheirNames) {
    EXPECT_EQ(Rarity::NameOf(Rarity::CreateBy(1)).Value(), "N");
    EXPECT_EQ(Rarity::NameOf(Rarity::CreateBy(2)).Value(), "R");
    EXPECT_EQ(Rarity::NameOf(Rarity::CreateBy(3)).Value(), "SR");
    EXPECT_EQ(Rarity::NameOf(Rarity::CreateBy(4)).Value(), "SSR");
    // Rarity numbers start at 1, unlike attributes, where 0 is a valid member.
    EXPECT_THROW(Rarity::CreateBy(0), Platform::Exception);
    EXPECT_THROW(Rarity::CreateBy(5), Platform::Exception);
}

TEST(PassiveSkillTest, CalculateBuffsPutsTheEffectInTheRateOfItsPattern) {
    struct Case {
        std::int32_t pattern;
        std::int32_t effect;
        std::int32_t attack, defense, agility, hp;
    };
    // Patterns 1 to 4 fill hp, attack, agility and defense, and the other rates stay 0. Patterns 1
    // to 3 keep the sign of the effect, while pattern 4 turns it round: an effect of 15 gives a
    // defense rate of -15.
    for (const Case& c : {Case{1, -10, 0, 0, 0, -10}, Case{2, 25, 25, 0, 0, 0}, Case{3, 7, 0, 0, 7, 0},
                          Case{4, 15, 0, -15, 0, 0}}) {
        const BuffEffectInfo info = MakePassiveSkill(c.pattern, c.effect)
                                        ->CalculateBuffs({Position::PlayerLeader, Position::PlayerThird});
        EXPECT_EQ(info.Buff(),
                  Fight::StatusEffect::Buff(c.attack, c.defense, c.agility, c.hp, ResourceCode("icon")))
            << "pattern " << c.pattern;
        // The targets come back unchanged and in the order given.
        EXPECT_EQ(info.Targets(),
                  (std::vector<Position::IType>{Position::PlayerLeader, Position::PlayerThird}));
    }
}

TEST(PassiveSkillTest, CalculateBuffsWithNoTargetsStillGivesTheWholeBuff) {
    // The rate is not shared out among the targets, so an empty list still yields the full 30.
    const BuffEffectInfo info = MakePassiveSkill(2, 30)->CalculateBuffs({});
    EXPECT_TRUE(info.Targets().empty());
    EXPECT_EQ(info.Buff().AttackRate().Value(), 30);
}

TEST(PassiveSkillTest, UnknownPatternIsAnInvalidOperation) {
    // 0 and 5 are the numbers on either side of the four known patterns.
    EXPECT_THROW(MakePassiveSkill(0, 10)->CalculateBuffs({}), Platform::InvalidOperationException);
    EXPECT_THROW(MakePassiveSkill(5, 10)->CalculateBuffs({}), Platform::InvalidOperationException);
}

TEST(PassiveSkillTest, EffectValueIsUpFromZero) {
    // Zero counts as up; only negative values are down.
    EXPECT_TRUE(PassiveSkill::EffectValue(0).IsUp());
    EXPECT_FALSE(PassiveSkill::EffectValue(-1).IsUp());
}

TEST(SpecialSkillPowerTest, KeepsATenthInSinglePrecisionTruncated) {
    struct Case {
        std::int32_t effectValue;
        std::int32_t power;
    };
    // The last two differ from integer division: the effect value is first rounded to a float.
    for (const Case& c : {Case{1500, 150}, Case{1509, 150}, Case{9, 0}, Case{5, 0}, Case{-15, -1}, Case{0, 0},
                          Case{99999999, 10000000}, Case{16777219, 1677722}}) {
        EXPECT_EQ(SpecialSkillPower(c.effectValue).Value(), c.power) << c.effectValue;
    }
}

TEST(CardNameTest, CrowNameIsTheFirstBracketedPart) {
    struct Case {
        const char* name;
        const char* crowName;
    };
    for (const Case& c :
         {Case{"[Summer Night]Ai", "[Summer Night]"}, Case{"Ai[first]x[second]", "[first]"},
          Case{"no title", ""}, Case{"[unclosed", ""}, Case{"closed]before[", ""}, Case{"", ""}}) {
        EXPECT_EQ(Name(c.name).CrowName(), c.crowName) << c.name;
    }
}

TEST(CardFactoryTest, HoldsItsArgumentsAndEqualsById) {
    auto first = MakePassiveSkill(1, 10);
    auto special = std::make_shared<const SpecialSkill>(SpecialSkillId(2), SpecialSkillName("burst"),
                                                        SpecialSkillBody("hits hard"),
                                                        SpecialSkillScope::Entire, SpecialSkillPower(1500));
    // Each call shares the same skill objects, so cards from this helper differ only in id and
    // name, and the skill can be compared by pointer below.
    auto make = [&](std::int32_t id, const char* name) {
        // Designated initializers must follow the order in which the fields are declared, so a new
        // field has to be inserted at its matching place.
        return CardFactory::Create({
            .id = CardId(id),
            .fighterId = Fighter::FighterId(101),
            .attribute = Attribute::Vital,
            .rarity = Rarity::SSR,
            .name = Name(name),
            .maxLevel = Level(60),
            .passiveSkill1 = first,
            .passiveSkill2 = nullptr,
            .specialSkill = special,
            .eventSpecialEffects = {EventSpecialEffect(EffectName("e"), EffectDescript("d"),
                                                       EventEndAt(Platform::DateTime()))},
            .category = Category::Memorial,
            .gachaSerif = GachaSerif("hello"),
            .resourceCode = ResourceCode("card_7"),
        });
    };
    const auto card = make(7, "[t]one");
    EXPECT_EQ(card->Id(), CardId(7));
    EXPECT_EQ(card->FighterId(), Fighter::FighterId(101));
    EXPECT_EQ(card->Attribute(), Attribute::Vital);
    EXPECT_EQ(card->Rarity(), Rarity::SSR);
    EXPECT_EQ(card->MaxLevel(), Level(60));
    EXPECT_EQ(card->FirstPassiveSkill(), first);
    // A card may lack a second passive skill, which callers see as a null pointer and must test
    // for.
    EXPECT_EQ(card->SecondPassiveSkill(), nullptr);
    // The raw effect value 1500 is stored as a tenth of itself.
    EXPECT_EQ(card->SpecialSkill()->Power().Value(), 150);
    EXPECT_EQ(card->EventSpecialEffects().size(), 1U);
    EXPECT_EQ(card->Category(), Category::Memorial);
    EXPECT_EQ(card->GachaSerif().Value(), "hello");

    // The names differ but the id is the same, so the cards are equal; the next line keeps the
    // name and changes the id.
    EXPECT_TRUE(*card == *make(7, "[t]two"));
    EXPECT_FALSE(*card == *make(8, "[t]one"));
    // The hash ignores the name as well, in step with equality.
    EXPECT_EQ(card->GetHashCode(), make(7, "x")->GetHashCode());
}

}  // namespace
}  // namespace VRDA::Domain::Card
