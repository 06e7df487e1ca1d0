/*
 * Pins the fixed names and the display texts that ResourceConstants supplies. Lookups by number or
 * enum are tried with known values and with values outside the known set, because some of them
 * throw and others fall back to a default. Texts built from numbers and names are compared whole,
 * so a changed space, line break or punctuation mark fails the test.
 */
#include "infrastructure/db/resource/ResourceConstants.h"

#include <gtest/gtest.h>

#include "domain/story/EpisodeFactory.h"
#include "platform/core/Exceptions.h"

namespace {

using VRDA::Infrastructure::DB::ResourceConstants;
using Attribute = VRDA::Domain::Card::Attribute;
using Scope = VRDA::Domain::Card::SpecialSkillScope;

TEST(ResourceConstantsTest, EffectSoundsAreOneSharedMapOfTheFifteenNumbers) {
    const auto& map = ResourceConstants::Fight::EffectSeMap();
    // Stops the test here if there is no map, since the lines below dereference it.
    ASSERT_TRUE(map);
    EXPECT_EQ(map, ResourceConstants::Fight::EffectSeMap());
    ASSERT_EQ(map->Count(), 15u);
    // Together with the count of 15, the running number proves that the keys are 1 to 15 without
    // gaps and that iteration visits them in ascending order.
    std::int32_t expected = 1;
    for (const auto& [number, sound] : *map) {
        EXPECT_EQ(number, expected++);
    }
    EXPECT_EQ(map->At(1), "se_11_punch");
    EXPECT_EQ(map->At(12), "se_11_slash");
    EXPECT_EQ(map->At(15), "se_11_special_varnel");
    EXPECT_EQ(map->Find(0), nullptr);
    EXPECT_EQ(map->Find(16), nullptr);
}

TEST(ResourceConstantsTest, FightLabelsAndEffects) {
    EXPECT_EQ(ResourceConstants::Fight::FightEffectAnimationName(true), "effect");
    EXPECT_EQ(ResourceConstants::Fight::FightEffectAnimationName(false), "effect_all");

    EXPECT_EQ(ResourceConstants::Fight::SpecialSkillScopeName(Scope::None), "----");
    EXPECT_EQ(ResourceConstants::Fight::SpecialSkillScopeName(Scope::Single), "単体");
    EXPECT_EQ(ResourceConstants::Fight::SpecialSkillScopeName(Scope::Entire), "全体");
    // A scope outside the enum throws, on either side of the known values.
    EXPECT_THROW(ResourceConstants::Fight::SpecialSkillScopeName(static_cast<Scope>(3)),
                 Platform::InvalidOperationException);
    EXPECT_THROW(ResourceConstants::Fight::SpecialSkillScopeName(static_cast<Scope>(-1)),
                 Platform::InvalidOperationException);

    // Attributes behave differently from scopes: None and the unknown value 9 both get the "sub"
    // effect, and nothing throws.
    const std::pair<Attribute::IType, const char*> effects[] = {
        {Attribute::Strike, "battle_effect_ssp_strike"},
        {Attribute::Technical, "battle_effect_ssp_technical"},
        {Attribute::Vital, "battle_effect_ssp_vital"},
        {Attribute::Brave, "battle_effect_ssp_brave"},
        {Attribute::None, "battle_effect_ssp_sub"},
        {static_cast<Attribute::IType>(9), "battle_effect_ssp_sub"},
    };
    for (const auto& [attribute, effect] : effects) {
        EXPECT_EQ(ResourceConstants::Fight::SpecialSkillBattleEffect(attribute), effect)
            << Attribute::Value(attribute);
    }
}

TEST(ResourceConstantsTest, TextsBuiltFromNumbers) {
    // The main story text has a space before the number and the side story text has none; both are
    // intended output here.
    EXPECT_EQ(ResourceConstants::Story::UnlockTextMain(10), "プレイヤーランク 10以上で解放されます。");
    EXPECT_EQ(ResourceConstants::Story::UnlockTextSide(5, "天城 ハヤト", 12),
              "プレイヤーランク5以上、\n天城 ハヤトのランク12以上で\n解放されます。");
    EXPECT_EQ(ResourceConstants::Story::UnlockTextSideEpilogue(2, 3, "霧島 レイ", 10),
              "メインストーリー2章3話を読了、\n霧島 レイのランク10以上で\n解放されます。");
    EXPECT_EQ(ResourceConstants::Story::UnlockTextCard(1), "1度目の上限突破で解放されます。");
    EXPECT_EQ(ResourceConstants::Story::MainStoryFullVoiceAllByName(), "voice_sto_main");
    EXPECT_EQ(ResourceConstants::Item::CrystalDescriptTpRecovery(50),
              "クリスタルを50個消費してTPを全回復します\n（あふれた分は保持されます）");
    // The amount is printed as given, sign included; no range check applies.
    EXPECT_EQ(ResourceConstants::Item::CrystalDescriptFpRecovery(-3),
              "クリスタルを-3個消費してFPを1回復します");
    // The number is beyond 32 bits, whose signed maximum is 2147483647, and must appear with all
    // its digits and no separators.
    EXPECT_EQ(ResourceConstants::Album::VoiceUnlockText(12'345'678'901LL), "親密度12345678901で解放");
}

TEST(ResourceConstantsTest, MusicUnlockTextNamesThePartTheRewardAndTheEpisode) {
    namespace Story = VRDA::Domain::Story;
    // Designated initializers must follow the order in which the fields are declared.
    auto episode = Story::EpisodeFactory::Create({
        .id = Story::EpisodeId(20103),
        .chapterId = Story::ChapterId(201),
        .seq = Story::Seq(3),
        .unlockedInfo = Story::UnlockedInfo(""),
        .voiceType = Story::VoiceType::Part,
        .hasCharacterSong = true,
        .state = Story::State::Read,
        .partType = Story::PartType::SideStory,
        .chapterName = Story::ChapterName("ハヤトの素顔"),
        .episodeName = Story::EpisodeName("エピローグ"),
        .rewardTitle = Story::RewardTitle("ハヤトの素顔"),
        .chapterResourceCode = VRDA::Domain::ResourceCode("chapter_0201"),
        .resourceCode = VRDA::Domain::ResourceCode("story_020103"),
    });

    // This text breaks its lines with \r\n, unlike the story texts above, which use \n alone.
    EXPECT_EQ(ResourceConstants::Album::MusicUnlockText(*episode),
              "サイドストーリーの\r\nハヤトの素顔エピローグをクリアすると\r\n楽曲が解放されます。");
}

}  // namespace
