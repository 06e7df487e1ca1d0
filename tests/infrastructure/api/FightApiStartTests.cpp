/*
 * Starts a fight from a server reply and follows each fighter's values and assets to its position,
 * then covers fallbacks, knocked-out enemies, absent rows, attack placement and the speed flag.
 * Unlike a fixture that prepares its data in the constructor, this one leaves it to the test: Open
 * must run first, with any SQL changes, and Start after it. Positions 0 to 2 are the player's side
 * and 3 to 5 the enemy's. Asset names carry the character number and, where a table has both
 * sides, t1 for the player or t2 for the enemy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/api/FightApi.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/api/FightResourceRows.h"

// The fight start, the attack results and the speed flag over the real fight repository, the fake
// game server and resource rows named after their column and character.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Rows = Tests::Support::Api::FightResourceRows;
using Domain::Fight::Position;
using Domain::Fight::SkillNumber;
using Repository::Testing::AllyReply;
using Repository::Testing::EnemyReply;
using Repository::Testing::StartReply;
using Tests::Support::Repository::MasterFixture;
namespace Sets = Tests::Support::Repository::Sets;

class FightApiStartTest : public Tests::Support::Api::FacadeTest {
protected:
    // The changes are appended after the standard rows, so a DELETE in them finds the rows it is
    // meant to remove.
    void Open(const std::string& resourceChanges = {}) {
        MasterFixture master;
        master.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Battles());
        master.With(Sets::Stories()).With(Sets::SupportSkills());
        OpenData(master, Rows::FightStart() + resourceChanges);
        SetGameTime(Repository::Testing::Monday());
    }

    // ASSERT macros return without a value and cannot be used in a function that returns one, so a
    // failed start is only recorded here. Callers therefore check the pointer with ASSERT_NE
    // before they read from it.
    std::shared_ptr<const Data::Fight::FightData> Start(const std::string& reply = StartReply()) {
        server.Reply("/battle/start", reply);
        const auto response = Await(api.Start(1001, 1));
        EXPECT_TRUE(response.IsSuccess()) << response.ErrorCode();
        return response.Data();
    }

    // Turns the position keys of either fighter map or the resource map into plain numbers,
    // keeping the order of Keys(), so whole key lists can be compared in one line.
    template <class Map>
    static std::vector<std::int32_t> Keys(const Map& map) {
        std::vector<std::int32_t> keys;
        for (const auto& key : map.Keys()) {
            keys.push_back(Position::Value(key));
        }
        return keys;
    }

    FightApi api;
};

TEST_F(FightApiStartTest, EveryLivingFighterHasItsValuesAndAssetsUnderItsOwnPosition) {
    Open();
    const auto data = Start();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Keys(data->PlayerFighters()), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Keys(data->EnemyFighters()), (std::vector<std::int32_t>{3, 4, 5}));
    const auto& resources = *data->FightResources();
    // The resource map covers both sides, so its keys are the two lists above joined.
    EXPECT_EQ(Keys(resources.m_fighterResourceData()), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));

    const auto& leader = data->PlayerFighters().At(Position::PlayerLeader);
    EXPECT_EQ(leader.Attribute(), Data::Card::CardData::Attribute::Strike);
    EXPECT_EQ(leader.Rairty(), Data::Card::CardData::Rarity::SSR);
    EXPECT_GT(leader.Hp(), 0);
    for (const auto& icon : leader.Buff()->IconResourceIdList()) {
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // that the name begins with "small_". Buff icons use the small pictures, the cut-in's
        // skill icons below the large ones.
        EXPECT_EQ(icon.rfind("small_", 0), 0u) << icon;
    }

    const auto& player = *resources.m_fighterResourceData().At(Position::PlayerLeader);
    EXPECT_EQ(player.CharacterPrefabResourceID(), "spine1_1");
    EXPECT_EQ(player.PerformResourceID(), "vs_1_t1");
    // The number after f is the face_id of the row: 1 is the normal face, 2 the full yell, 3 low
    // hit points and 4 the skill.
    EXPECT_EQ(player.Face()->FaceNormalResourceID(), "header_1_t1_f1");
    EXPECT_EQ(player.Face()->FaceYellMaxResourceID(), "header_1_t1_f2");
    EXPECT_EQ(player.Face()->FaceHpRowResourceID(), "header_1_t1_f3");
    EXPECT_EQ(player.Face()->FaceSkillResourceID(), "header_1_t1_f4");
    EXPECT_EQ(player.DamageVoice()->DamageResourceId(), "damage_1");
    ASSERT_NE(player.SkillCutIn(), nullptr);
    // The reply shows the card awakened ("card_graphic": 1).
    EXPECT_EQ(player.SkillCutIn()->CharacterResourceID(), "cut_card_0101_a");
    for (const auto& skill : player.SkillCutIn()->SkillList()) {
        EXPECT_EQ(skill->SkillIconResourceID().rfind("large_", 0), 0u);
    }
    ASSERT_EQ(player.AttackList().size(), 2u);
    EXPECT_EQ(player.AttackList()[0]->EffectPrefabResourceID(), "battle_effect_00000_common");
    EXPECT_EQ(player.AttackList()[1]->AnimationName(), "anim2_1");
    EXPECT_EQ(player.AttackList()[1]->AttackVoiceResourceID(), "atk2_1");
    // The list runs in skill order, so index 1 is the second skill and its names carry a 2, as in
    // "effsp2_1".
    ASSERT_EQ(player.SpAttackList().size(), 2u);
    EXPECT_EQ(player.SpAttackList()[1]->EffectPrefabResourceID(), "effsp2_1");
    EXPECT_EQ(player.SpAttackList()[1]->NameResourceID(), "skill2_1_t1");
    EXPECT_EQ(player.SpAttackList()[1]->VoiceResourceID(), "sp2_1");
    EXPECT_EQ(player.SpAttackList()[1]->CharacterResourceID(), "sp_1_t1");
    ASSERT_NE(player.SspAttack(), nullptr);
    EXPECT_EQ(player.SspAttack()->EffectPrefabResourceID(), "effssp1_1");
    // The background effect goes with the attribute: the leader is Strike, as checked above, and
    // gets the strike effect, while the enemy main further down gets the technical one.
    EXPECT_EQ(player.SspAttack()->BgEffectPrefabResourceID(), "battle_effect_ssp_strike");
    EXPECT_EQ(player.SspAttack()->BgEffectAnimationName(), "ssp1");
    EXPECT_EQ(player.SspAttack()->SkillNumber(), SkillNumber::SpecialSkill1);
    ASSERT_TRUE(player.YellList().has_value());
    ASSERT_EQ(player.YellList()->size(), 3u);
    EXPECT_EQ((*player.YellList())[0]->Serif(), "line one\nof 1");
    EXPECT_EQ((*player.YellList())[2]->VoiceResourceID(), "yell3_1");

    // The enemy leader is the mob 3, the second the sub 2, the third the main 1.
    const auto& mob = *resources.m_fighterResourceData().At(Position::EnemyLeader);
    // The enemy side reads other columns and rows than the player's: "spine2" instead of "spine1",
    // and t2 instead of t1.
    EXPECT_EQ(mob.CharacterPrefabResourceID(), "spine2_3");
    EXPECT_EQ(mob.PerformResourceID(), "vs_3_t2");
    EXPECT_EQ(mob.SkillCutIn(), nullptr);
    // A mob has no yells at all, which is an optional without a value and not an empty list. Its
    // special attacks, in contrast, are an empty list.
    EXPECT_FALSE(mob.YellList().has_value());
    EXPECT_TRUE(mob.SpAttackList().empty());
    const auto& sub = *resources.m_fighterResourceData().At(Position::EnemySecond);
    ASSERT_EQ(sub.SpAttackList().size(), 2u);
    // A sub has assets for one skill only, so both of its special attacks share those of skill 1
    // while each keeps its own skill number, checked after the loop. The main below has "effsp2_1"
    // for its second.
    for (const auto& attack : sub.SpAttackList()) {
        EXPECT_EQ(attack->EffectPrefabResourceID(), "effsp1_2");
        EXPECT_EQ(attack->NameResourceID(), "skill1_2_t2");
    }
    EXPECT_EQ(sub.SpAttackList()[0]->SkillNumber(), SkillNumber::Skill1);
    EXPECT_EQ(sub.SpAttackList()[1]->SkillNumber(), SkillNumber::Skill2);
    const auto& main = *resources.m_fighterResourceData().At(Position::EnemyThird);
    ASSERT_EQ(main.SpAttackList().size(), 2u);
    EXPECT_EQ(main.SpAttackList()[1]->EffectPrefabResourceID(), "effsp2_1");
    // An enemy's special skill takes its name from the skeleton row.
    ASSERT_NE(main.SspAttack(), nullptr);
    EXPECT_EQ(main.SspAttack()->Name(), "sspname2_1");
    EXPECT_EQ(main.SspAttack()->BgEffectPrefabResourceID(), "battle_effect_ssp_technical");

    // The card's own music goes before the fight's. The next test deletes the card rows and gets
    // "bgm_fight" instead.
    EXPECT_EQ(resources.Bgm(), "bgm_card");
    EXPECT_EQ(resources.Background(), "bg_1001");
    EXPECT_EQ(resources.StageAttribute(), Data::Card::CardData::Attribute::Strike);
    const auto serif = resources.PerformSerif();
    // The talk rows are keyed by speaker and opponent: the player's leader is character 1 and the
    // enemy's is 3, so the player speaks row 1_3 and the enemy row 3_1.
    EXPECT_EQ(serif.PlayerSerif(), "says\n1_3");
    EXPECT_EQ(serif.PlayerVoice(), "talk_1_3");
    EXPECT_EQ(serif.EnemyVoice(), "talk_3_1");
    EXPECT_EQ(serif.BgEffectPrefabResourceID(), "battle_effect_perform");
}

// Each DELETE takes away rows that the start can do without: the music of the cards, the enemy
// mob's faces other than the normal one, and the sub's skill name pictures. The start must still
// succeed.
TEST_F(FightApiStartTest, MissingOptionalEnemyRowsFallBackAndTheFightsMusicPlaysWithoutTheCardsOwn) {
    Open(
        "DELETE FROM m_battle_card_bgm;"
        "DELETE FROM m_fight_fighter_image WHERE target = 2 AND character_id = 3 AND face_id > 1;"
        "DELETE FROM m_character_skill_text_image WHERE target = 2 AND character_id = 2;");
    const auto data = Start();
    ASSERT_NE(data, nullptr);
    const auto& resources = *data->FightResources();
    EXPECT_EQ(resources.Bgm(), "bgm_fight");
    const auto& mob = *resources.m_fighterResourceData().At(Position::EnemyLeader);
    EXPECT_EQ(mob.Face()->FaceYellMaxResourceID(), "chara_bat_header_01002_2_1");
    EXPECT_EQ(mob.Face()->FaceSkillResourceID(), "chara_bat_header_01002_2_1");
    EXPECT_EQ(mob.Face()->FaceHpRowResourceID(), "");
    const auto& sub = *resources.m_fighterResourceData().At(Position::EnemySecond);
    // Without the name pictures the sub still has both special attacks; the attacks themselves do
    // not hang on those rows.
    ASSERT_EQ(sub.SpAttackList().size(), 2u);
    EXPECT_EQ(sub.SpAttackList()[0]->NameResourceID(), "");
}

TEST_F(FightApiStartTest, AKnockedOutEnemyHasNeitherValuesNorAssets) {
    Open();
    EnemyReply down{2};
    // The enemy is still part of the reply, in second place, but has no hit points left.
    down.hp = 0;
    const auto data = Start(StartReply(30, Repository::Testing::DefaultAllies(), {{3}, down, {1}}));
    ASSERT_NE(data, nullptr);
    // Position 4 stays vacant. The third enemy keeps 5 and does not move up, so a position always
    // matches the place in the reply.
    EXPECT_EQ(Keys(data->EnemyFighters()), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(Keys(data->FightResources()->m_fighterResourceData()),
              (std::vector<std::int32_t>{0, 1, 2, 3, 5}));
}

TEST_F(FightApiStartTest, ARequiredRowThatIsMissingFaultsTheStartNamingIt) {
    // Pairs one deletion with the table name expected in the error, written without the m_ prefix
    // and in camel case: m_battle_image is named BattleImage.
    struct Case {
        const char* change;
        const char* table;
    };
    for (const Case& c : {Case{"DELETE FROM m_fight_talk_voice WHERE character_id = 3;", "FightTalkVoice"},
                          Case{"DELETE FROM m_fight_voice WHERE character_id = 2;", "FightVoice"},
                          Case{"DELETE FROM m_battle_image;", "BattleImage"},
                          Case{"DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0201';",
                               "CardThumbnailImage"}}) {
        SCOPED_TRACE(c.table);
        // Four cases run inside one test, so the repositories are reset before each Open;
        // otherwise a case could meet what the one before it had loaded.
        Tests::Support::Repository::RepositoryResetGuard::Reset();
        Open(c.change);
        // The fixture's Start helper expects success, so the reply is registered and the call made
        // directly.
        server.Reply("/battle/start", StartReply());
        const auto fault = AwaitFault(api.Start(1001, 1));
        try {
            // An exception pointer can be examined only by throwing it again. The typed handler
            // then looks for the table in the message, and the catch-all turns any other type into
            // a test failure.
            std::rethrow_exception(fault);
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos) << e.what();
        } catch (...) {
            ADD_FAILURE() << "another error";
        }
    }
}

// Single attacks have one placement row, attacks on all two; character 3 has none.
TEST_F(FightApiStartTest, AttackResultsArePlacedByTheirEffectRows) {
    // Characters 1 and 2 get three rows for each of the skills 1 to 7. Scope 1 is a single attack
    // with one row; scope 2 is an attack on all with two rows, one for each positioning. The scale
    // is stored in thousandths: 1500 is read as 1.5, 500 as 0.5 and 2000 as 2.0.
    std::string rows;
    for (int id : {1, 2}) {
        for (int skill = 1; skill <= 7; ++skill) {
            const std::string key = std::to_string(id) + ", " + std::to_string(skill);
            rows +=
                "INSERT INTO m_character_attack_effect (character_id, skill_number, attack_scope, "
                "positioning, "
                "scale) VALUES (" +
                key + ", 1, 2, 1500), (" + key + ", 2, 2, 500), (" + key + ", 2, 1, 2000);\n";
        }
    }
    Open(rows);
    // The attack results are made for the fight that was started, so the start has to come first,
    // on the same facade.
    ASSERT_NE(Start(), nullptr);
    const auto response = Await(api.CreateAllAttackResults());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& results = response.Data();
    ASSERT_FALSE(results.empty());
    // An index is used instead of a range loop because an attack on all takes up two neighbouring
    // entries.
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto& result = results[i];
        SCOPED_TRACE(i);
        if (result.Attacker().FighterId().Value() == 3) {
            // With no placement row the attack still appears once, placed at the character with a
            // scale of 1.
            EXPECT_EQ(result.Positioning(), Domain::Fight::Positioning::Character);
            EXPECT_EQ(result.Scale(), 1.0F);
        } else if (result.IsSingle()) {
            EXPECT_EQ(result.Positioning(), Domain::Fight::Positioning::Screen);
            EXPECT_EQ(result.EffectAnimationName(), "effect");
            // Exact comparison is fine here: 1.5, like 0.5 and 2.0 below, has an exact binary
            // value.
            EXPECT_EQ(result.Scale(), 1.5F);
        } else {
            // Two rows: the attack twice in a row, in row order.
            ASSERT_LT(i + 1, results.size());
            EXPECT_EQ(result.EffectAnimationName(), "effect_all");
            EXPECT_EQ(result.Scale(), 0.5F);
            EXPECT_EQ(results[i + 1].Scale(), 2.0F);
            EXPECT_EQ(results[i + 1].Positioning(), Domain::Fight::Positioning::Character);
            // The second entry repeats the same attack for display, so its damages equal those of
            // the first.
            EXPECT_EQ(results[i + 1].Damages(), result.Damages());
            // Skips the second half of the pair. Without this it would be taken for a new attack
            // on all and fail, its scale being 2.0 and not 0.5.
            ++i;
        }
    }
}

TEST_F(FightApiStartTest, TheSpeedFlagIsSavedAndLoaded) {
    Open();
    // Data() is the flag that was saved, not a sign of success: saving false answers false, as the
    // third line shows.
    EXPECT_TRUE(Await(api.Save(true)).Data());
    EXPECT_TRUE(Await(api.Load()).Data());
    EXPECT_FALSE(Await(api.Save(false)).Data());
    EXPECT_FALSE(Await(api.Load()).Data());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
