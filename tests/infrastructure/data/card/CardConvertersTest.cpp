/*
 * Checks the converters that turn domain card values into the records used for display. Small
 * enumerations, limit break and awakening counts, passive skills, special skills and event effects
 * are each converted and compared with literal expectations. Two policies for unexpected input sit
 * side by side: the category, rarity, attribute and skill type conversions answer None, while the
 * count conversions and the icon search throw. The two helpers at the top build the passive skills
 * and image rows that the skill tests feed in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/card/passiveskill/PassiveSkill.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/card/EventSpEffectExt.h"
#include "infrastructure/data/card/IPassiveSkillExt.h"
#include "infrastructure/data/card/LimitBreakExt.h"
#include "infrastructure/data/card/SpSkillExt.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace VRDA::Infrastructure::Data::Card;
namespace DomainCard = VRDA::Domain::Card;
namespace Passive = VRDA::Domain::Card::PassiveSkill;
using VRDA::Domain::MyCard::Awakening;
using VRDA::Domain::MyCard::LimitBreakState;
using VRDA::Infrastructure::DB::Resource::CardSkillImage;

// Only the inputs that influence the conversion vary; level 2, the body text, the scope and the
// active flag are fixed, and the conversion test below expects the level, text and flag back.
std::shared_ptr<const DomainCard::IPassiveSkill> Skill(Passive::ProcessPattern pattern,
                                                       Passive::Target target, std::int32_t effectValue,
                                                       std::string code = "passive_atk") {
    return Passive::Create(Passive::Level(2), Passive::Body("味方1体の攻撃力を5.0%上昇させる"),
                           Passive::EffectValue(effectValue), target, Passive::Scope::Entire, pattern, true,
                           VRDA::Domain::ResourceCode(std::move(code)));
}

// The small icon has a fixed text that no test expects, so a converter picking it instead of the
// large one would fail.
CardSkillImage Image(std::string code, std::string large) {
    CardSkillImage image;
    image.ResourceCode = std::move(code);
    image.IconLarge = std::move(large);
    image.IconSmall = "small";
    return image;
}

TEST(CardExtTest, EnumerationsMapUnknownValuesToNone) {
    EXPECT_EQ(CardExt::Convert(DomainCard::Category::Normal), CardData::Category::Normal);
    EXPECT_EQ(CardExt::Convert(DomainCard::Category::Memorial), CardData::Category::Memorial);
    // A number outside the handled categories must not throw; it falls to None.
    EXPECT_EQ(CardExt::Convert(static_cast<DomainCard::Category>(5)), CardData::Category::None);

    // The last row casts zero, which is no handled rarity, and expects None.
    const std::pair<DomainCard::Rarity::IType, CardData::Rarity> rarities[] = {
        {DomainCard::Rarity::N, CardData::Rarity::N},
        {DomainCard::Rarity::R, CardData::Rarity::R},
        {DomainCard::Rarity::SR, CardData::Rarity::SR},
        {DomainCard::Rarity::SSR, CardData::Rarity::SSR},
        {static_cast<DomainCard::Rarity::IType>(0), CardData::Rarity::None},
    };
    for (const auto& [domain, view] : rarities) {
        EXPECT_EQ(CardExt::Convert(domain), view) << DomainCard::Rarity::Value(domain);
    }

    // None is reached in two ways: from the domain's own None and from a number the conversion
    // does not handle.
    const std::pair<DomainCard::Attribute::IType, CardData::Attribute> attributes[] = {
        {DomainCard::Attribute::None, CardData::Attribute::None},
        {DomainCard::Attribute::Strike, CardData::Attribute::Strike},
        {DomainCard::Attribute::Technical, CardData::Attribute::Technical},
        {DomainCard::Attribute::Vital, CardData::Attribute::Vital},
        {DomainCard::Attribute::Brave, CardData::Attribute::Brave},
        {static_cast<DomainCard::Attribute::IType>(7), CardData::Attribute::None},
    };
    for (const auto& [domain, view] : attributes) {
        EXPECT_EQ(CardExt::Convert(domain), view) << DomainCard::Attribute::Value(domain);
    }
}

TEST(CardExtTest, LimitBreakAndAwakeningCountsRefuseStatesOutsideTheirTables) {
    // The count is the numeric value of the state itself, so state 2 gives 2.
    for (std::int32_t state : {0, 1, 2}) {
        EXPECT_EQ(CardExt::Convert(static_cast<LimitBreakState>(state)), state);
    }
    // Both sides of the range are refused with an exception, unlike the enumerations above,
    // because there is no None to fall back to in a plain count.
    for (std::int32_t state : {3, -1}) {
        EXPECT_THROW(CardExt::Convert(static_cast<LimitBreakState>(state)),
                     Platform::InvalidOperationException)
            << state;
    }
    // Awakening reaches one step further than limit break: stage 3 is accepted here, while limit
    // break state 3 throws.
    for (std::int32_t stage : {0, 1, 2, 3}) {
        EXPECT_EQ(CardExt::Convert(Awakening::CreateBy(stage)), stage);
    }
    // The cast goes around CreateBy, so the exception has to come from Convert itself.
    EXPECT_THROW(CardExt::Convert(static_cast<Awakening::IType>(4)), Platform::InvalidOperationException);

    // The remaining count is two minus the breaks already made: None leaves 2, First leaves 1 and
    // Second leaves 0.
    EXPECT_EQ(LimitBreakExt::GetRemainCount(LimitBreakState::None), 2);
    EXPECT_EQ(LimitBreakExt::GetRemainCount(LimitBreakState::First), 1);
    EXPECT_EQ(LimitBreakExt::GetRemainCount(LimitBreakState::Second), 0);
    EXPECT_THROW(LimitBreakExt::GetRemainCount(static_cast<LimitBreakState>(3)),
                 Platform::InvalidOperationException);
}

TEST(IPassiveSkillExtTest, SkillTypeByPatternTargetAndDirection) {
    using Pattern = Passive::ProcessPattern;
    using Target = Passive::Target;
    using Type = SkillData::Type;
    // The type depends on the pattern, the target and the sign of the value together. Allies need
    // zero or more to count as up, and opponents need less than zero to count as down, so a value
    // of 0 gives AtkUp for allies but None for opponents. The DEF pattern has no type in either
    // direction.
    struct Case {
        Pattern pattern;
        Target target;
        std::int32_t value;
        Type type;
    } cases[] = {
        {Pattern::MultiplicationATK, Target::Allies, 0, Type::AtkUp},
        {Pattern::MultiplicationATK, Target::Allies, -5, Type::None},
        {Pattern::MultiplicationATK, Target::Opponents, -5, Type::AtkDown},
        {Pattern::MultiplicationATK, Target::Opponents, 0, Type::None},
        {Pattern::MultiplicationAGI, Target::Allies, 40, Type::AgiUp},
        {Pattern::MultiplicationAGI, Target::Opponents, -1, Type::AgiDown},
        {Pattern::MultiplicationHP, Target::Allies, 30, Type::MaxHpUp},
        {Pattern::MultiplicationHP, Target::Opponents, -30, Type::MaxHpDown},
        {Pattern::MultiplicationDEF, Target::Allies, 30, Type::None},
        {Pattern::MultiplicationDEF, Target::Opponents, -30, Type::None},
        {static_cast<Pattern>(9), Target::Allies, 30, Type::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IPassiveSkillExt::GetSkillType(*Skill(c.pattern, c.target, c.value)), c.type)
            << static_cast<int>(c.pattern) << " " << static_cast<int>(c.target) << " " << c.value;
    }
}

TEST(IPassiveSkillExtTest, ConvertTakesTheIconOfTheFirstRowWithTheExactCode) {
    auto skill =
        Skill(Passive::ProcessPattern::MultiplicationATK, Passive::Target::Allies, 50, "passive_atk");
    // The order of the rows matters. The first differs only in letter case and must be skipped,
    // and two rows match exactly, so the expected icon "first" proves both the case-sensitive
    // comparison and that the earlier match wins.
    const std::vector<CardSkillImage> images = {Image("PASSIVE_ATK", "upper"), Image("passive_hp", "hp"),
                                                Image("passive_atk", "first"),
                                                Image("passive_atk", "second")};

    auto data = IPassiveSkillExt::Convert(*skill, images);

    ASSERT_TRUE(data);
    EXPECT_EQ(data->Level(), 2);
    EXPECT_EQ(data->Descript(), "味方1体の攻撃力を5.0%上昇させる");
    EXPECT_EQ(data->SkillType(), SkillData::Type::AtkUp);
    EXPECT_TRUE(data->IsActive());
    EXPECT_EQ(data->IconResourceID(), "first");

    // With a list to search, a code that has no row is an error and not an empty icon.
    EXPECT_THROW(IPassiveSkillExt::Convert(*skill, std::vector<CardSkillImage>{Image("passive_hp", "hp")}),
                 Platform::InvalidOperationException);
}

TEST(IPassiveSkillExtTest, ConvertWithTheJoinedRowOrNone) {
    auto skill = Skill(Passive::ProcessPattern::MultiplicationHP, Passive::Target::Allies, 30, "passive_hp");
    // The row's code differs from the skill's on purpose: when a single row is passed in, it is
    // taken as already matched and its code is not compared.
    const CardSkillImage row = Image("another_code", "joined");

    EXPECT_EQ(IPassiveSkillExt::Convert(*skill, &row)->IconResourceID(), "joined");
    // A null row is allowed in this form and leaves the icon empty; the skill type is still worked
    // out, here MaxHpUp from the value 30 on allies.
    auto without = IPassiveSkillExt::Convert(*skill, nullptr);
    EXPECT_EQ(without->IconResourceID(), "");
    EXPECT_EQ(without->SkillType(), SkillData::Type::MaxHpUp);
}

TEST(CardValueConvertersTest, SpecialSkillAndEventSpecialEffect) {
    // Scope and power are needed to build the domain object, but only the name and the body are
    // checked on the converted record.
    const DomainCard::SpecialSkill special(
        DomainCard::SpecialSkillId(2), DomainCard::SpecialSkillName("無音斬り"),
        DomainCard::SpecialSkillBody("敵1体にダメージを与える。"), DomainCard::SpecialSkillScope::Single,
        DomainCard::SpecialSkillPower(150));
    auto skill = SpecialSkillExt::Convert(special);
    EXPECT_EQ(skill->Name(), "無音斬り");
    EXPECT_EQ(skill->Descript(), "敵1体にダメージを与える。");

    // The end time has a non-zero part down to the second, so a conversion that cut it to a date
    // would be noticed.
    const Platform::DateTime end(2034, 12, 31, 23, 59, 59);
    const DomainCard::EventSpecialEffect effect(DomainCard::EffectName("記念の一枚"),
                                                DomainCard::EffectDescript("10%アップ"),
                                                DomainCard::EventEndAt(end));
    auto data = EventSpecialEffectExt::Convert(effect);
    EXPECT_EQ(data->Name(), "記念の一枚");
    EXPECT_EQ(data->Descript(), "10%アップ");
    EXPECT_EQ(data->EndDate(), end);
}

}  // namespace
