/*
 * Checks the fight records and the converters for the fight list. The resource records replace
 * some empty identifiers with defaults when they are built, and tell an absent cut-in or yell list
 * from an empty one. The fight data test then assembles a whole fight from nested shared records
 * and reads the same pointers back through it. The converters at the end map weekday, difficulty
 * and state numbers, and answer a neutral value for numbers they do not know.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/fight/DayOfTheWeekExt.h"
#include "infrastructure/data/fight/DifficultyExt.h"
#include "infrastructure/data/fight/DomainStateExt.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/data/fight/FightReward.h"
#include "infrastructure/data/fight/SupportInfoData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Fight;
using Position = VRDA::Domain::Fight::Position;
using SkillNumber = VRDA::Domain::Fight::SkillNumber;
using VRDA::Infrastructure::DB::ResourceConstants;
using Resource = FighterResourceData;

TEST(FighterResourceDataTest, MissingFacesAndVoicesTakeTheirDefaults) {
    // The arguments are normal, yell, low health and skill. Only the yell and skill faces get the
    // default header when empty; the low health face stays empty, so a reader of it must cope with
    // an empty identifier.
    const Resource::FaceData face("normal", "", "", "");
    EXPECT_EQ(face.FaceNormalResourceID(), "normal");
    EXPECT_EQ(face.FaceYellMaxResourceID(), "chara_bat_header_01002_2_1");
    EXPECT_EQ(face.FaceHpRowResourceID(), "");
    EXPECT_EQ(face.FaceSkillResourceID(), "chara_bat_header_01002_2_1");

    const Resource::FaceData given("n", "yell", "low", "skill");
    EXPECT_EQ(given.FaceYellMaxResourceID(), "yell");
    EXPECT_EQ(given.FaceHpRowResourceID(), "low");
    EXPECT_EQ(given.FaceSkillResourceID(), "skill");

    // Being hit and being knocked down share one default voice.
    const Resource::DamageVoiceData silent("", "");
    EXPECT_EQ(silent.DamageResourceId(), Resource::DEFAULT_DAMAGED_VOICE);
    EXPECT_EQ(silent.DownResourceId(), Resource::DEFAULT_DAMAGED_VOICE);
    // The third argument is the voice; left empty, it becomes the default attack voice.
    const Resource::NormalAttackData attack(ResourceConstants::Fight::FIGHT_COMMON_EFFECT_SPINE, "attack_1",
                                            "", SkillNumber::Normal1);
    EXPECT_EQ(attack.AttackVoiceResourceID(), Resource::DEFAULT_ATTACK_VOICE);
    EXPECT_EQ(attack.SkillNumber(), SkillNumber::Normal1);
}

TEST(FighterResourceDataTest, EnemiesHaveNoCutInAndNoYells) {
    auto face = std::make_shared<const Resource::FaceData>("n", "", "", "");
    auto voice = std::make_shared<const Resource::DamageVoiceData>("", "");

    // This form takes no cut-in and no yells. The yell list is then absent altogether, which is
    // different from a list without entries.
    const Resource enemy("chara_spine_0003_2", "chara_bat_vs_0003_2", face, voice,
                         List<Resource::NormalAttackData>{}, List<Resource::SpAttackData>{}, nullptr);
    EXPECT_EQ(enemy.SkillCutIn(), nullptr);
    EXPECT_FALSE(enemy.YellList().has_value());
    EXPECT_EQ(enemy.SspAttack(), nullptr);

    auto cutIn = std::make_shared<const Resource::SkillCutInData>("t", "疾風の構え", "天城 ハヤト",
                                                                  List<Resource::SkillData>{});
    // The longer form takes the cut-in after the voices and the yells last. An empty yell list
    // passed here stays present, so has_value is true while the list itself is empty.
    const Resource player("chara_spine_0001_1", "chara_bat_vs_0001_1", face, voice, cutIn,
                          List<Resource::NormalAttackData>{}, List<Resource::SpAttackData>{}, nullptr,
                          List<Resource::YellData>{});
    EXPECT_EQ(player.SkillCutIn(), cutIn);
    ASSERT_TRUE(player.YellList().has_value());
    EXPECT_TRUE(player.YellList()->empty());
}

TEST(FightDataTest, HoldsTheRecordsAndTheSharedSoundMapItWasGiven) {
    auto buff = std::make_shared<const BuffData>(BuffData::BuffStatus::Up,
                                                 std::vector<std::string>{"skill_icon_atk_s"});
    // Uses the short form without cut-in and yells, since the test only follows this pointer
    // through the map.
    auto fighter = std::make_shared<const Resource>(
        "chara_spine_0001_1", "chara_bat_vs_0001_1",
        std::make_shared<const Resource::FaceData>("n", "y", "l", "s"),
        std::make_shared<const Resource::DamageVoiceData>("d", "k"), List<Resource::NormalAttackData>{},
        List<Resource::SpAttackData>{}, nullptr);
    FightResources::FighterResourceMap resources;
    resources.Add(Position::PlayerLeader, fighter);
    // The map is moved into the record, so from here on the fighter is looked up through
    // fightResources and no longer through the local variable.
    auto fightResources = std::make_shared<const FightResources>(
        std::move(resources), ResourceConstants::Fight::EffectSeMap(), Card::CardData::Attribute::Vital,
        "battle_bg_harbor", "bgm_battle_01",
        PerformSerif("天城 ハヤト", "いくぞ", "v1", "港の用心棒", "来い", "v2",
                     ResourceConstants::Fight::FIGHT_PERFORM_BG));
    FightData::PlayerFighterMap players;
    players.Add(Position::PlayerLeader, PlayerFighter(Card::CardData::Attribute::Strike,
                                                      Card::CardData::Rarity::SSR, 1200, buff, 30));

    // The enemy map is left empty; the player side alone is enough to follow the records through.
    const EventFightData fight(std::move(players), FightData::EnemyFighterMap{}, fightResources, false);

    const PlayerFighter& leader = fight.PlayerFighters().At(Position::PlayerLeader);
    EXPECT_EQ(leader.Buff(), buff);
    // 30 is the last constructor argument of the fighter; the 1200 before the buff is a separate
    // value.
    EXPECT_EQ(leader.Power(), 30);
    EXPECT_EQ(leader.Rairty(), Card::CardData::Rarity::SSR);
    // Pointer comparison: the fight shares the resource record it was given.
    EXPECT_EQ(fight.FightResources(), fightResources);
    EXPECT_EQ(fight.FightResources()->m_fighterResourceData().At(Position::PlayerLeader), fighter);
    EXPECT_EQ(fight.FightResources()->EffectSeMap(), ResourceConstants::Fight::EffectSeMap());
    // Written as a literal although the constant was passed in, so changing the text of the
    // constant fails here.
    EXPECT_EQ(fight.FightResources()->PerformSerif().BgEffectPrefabResourceID(), "battle_effect_perform");
    EXPECT_FALSE(fight.IsContinue());
}

TEST(FightListConvertersTest, WeekdayDifficultyAndState) {
    using Day = VRDA::Domain::Fight::DayOfTheWeek;
    using ViewDay = VRDA::Infrastructure::Data::Fight::ListInfoData::DayOfTheWeek;
    // Days count from 1 for Monday to 7 for Sunday. Zero, 8 and -1 fall outside and give Non.
    const std::pair<std::int32_t, ViewDay> days[] = {
        {0, ViewDay::Non}, {1, ViewDay::Monday}, {7, ViewDay::Sunday}, {8, ViewDay::Non}, {-1, ViewDay::Non},
    };
    for (const auto& [number, view] : days) {
        EXPECT_EQ(DayOfTheWeekExt::Convert(static_cast<Day>(number)), view) << number;
    }

    using Difficulty = VRDA::Domain::Fight::Difficulty;
    // The last row casts 4, which is past the handled difficulties, and expects None.
    const std::pair<Difficulty::IType, FightInfoData::Difficulty> difficulties[] = {
        {Difficulty::Easy, FightInfoData::Difficulty::Easy},
        {Difficulty::Normal, FightInfoData::Difficulty::Normal},
        {Difficulty::Hard, FightInfoData::Difficulty::Hard},
        {Difficulty::Expart, FightInfoData::Difficulty::Expart},
        {static_cast<Difficulty::IType>(4), FightInfoData::Difficulty::None},
    };
    for (const auto& [domain, view] : difficulties) {
        EXPECT_EQ(DifficultyExt::Convert(domain), view) << Difficulty::Value(domain);
    }

    using State = VRDA::Domain::Fight::State;
    // Here zero is a real state, New, unlike the weekdays where it means none. Only numbers
    // outside 0 to 3 give None.
    const std::pair<std::int32_t, FightInfoData::State> states[] = {
        {0, FightInfoData::State::New},     {1, FightInfoData::State::NotClear},
        {2, FightInfoData::State::Cleared}, {3, FightInfoData::State::Locked},
        {4, FightInfoData::State::None},    {-1, FightInfoData::State::None},
    };
    for (const auto& [number, view] : states) {
        EXPECT_EQ(DomainStateExt::Convert(static_cast<State>(number)), view) << number;
    }
}

}  // namespace
