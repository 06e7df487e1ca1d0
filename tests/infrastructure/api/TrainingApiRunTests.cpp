/*
 * Follows a training run through its life: start, turns, end of turn, suspension, resumption and
 * retirement, plus the stored speed flag. The API keeps the current run between calls, so the
 * order of calls matters: a turn needs a started run that is neither finished nor suspended.
 * Replies are scripted by path on the fake server, and some tests also look at the request it
 * received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/TrainingApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace TrainingApiFixture;

TEST_F(TrainingApiTest, AStartedRunShowsItsFightersInEntryOrderWithTheirAssets) {
    server.ReplyOnce("/training/list", ListBody({Listed(504, 1, 0)}));
    server.ReplyOnce("/training/start", RunBody(504));
    ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
    const auto response = Await(api.StartTraining(504, 2));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& data = *response.Data();
    EXPECT_EQ(data.RemainEnemyNum(), 10);
    // The first target holds two items and a card, yet the totals start at 0 because drops count
    // once their target is broken.
    EXPECT_EQ(data.DropItemTotal(), 0);
    EXPECT_EQ(data.DropCardTotal(), 0);
    EXPECT_EQ(data.BgImageResourceID(), "bg_0504");
    EXPECT_EQ(data.EffectSeMap(), DB::ResourceConstants::Fight::EffectSeMap());
    ASSERT_EQ(data.FighterList().size(), 3u);
    // Ids and order numbers agree because the team was entered as 1, 2, 3; order starts at 1 here.
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data.FighterList()[i]->ID(), i + 1);
        EXPECT_EQ(data.FighterList()[i]->Order(), i + 1);
    }
    const auto& second = *data.FighterList()[1]->ResourceData();
    EXPECT_EQ(second.CharacterPrefabResourceID(), "spine1_2");
    EXPECT_EQ(second.IconResourceID(), "face_2");
    EXPECT_EQ(second.Attack1()->EffectPrefabResourceID(), "battle_effect_00000_common");
    EXPECT_EQ(second.Attack1()->AnimationName(), "anim1_2");
    EXPECT_EQ(second.Attack1()->AttackVoiceResourceID(), "atk1_2");
    EXPECT_EQ(second.Attack2()->AnimationName(), "anim2_2");
    EXPECT_EQ(second.Attack2()->AttackVoiceResourceID(), "atk2_2");
    // The second attack and the strong attack share the animation anim2_2. The effect scale, 1
    // against 2, is what tells them apart.
    EXPECT_FLOAT_EQ(second.Attack2()->EffectScale(), 1.0F);
    EXPECT_EQ(second.StrongAttack()->AnimationName(), "anim2_2");
    EXPECT_FLOAT_EQ(second.StrongAttack()->EffectScale(), 2.0F);
    EXPECT_EQ(second.StrongAttack()->ActVoiceResourceID(), "spstart_2");
    EXPECT_EQ(second.StrongAttack()->Serif(), "sp\nline 2");
    EXPECT_EQ(server.Last("/training/start").body, R"({"training_id":504,"team_num":2})");
}

TEST_F(TrainingApiTest, ATeamNumberOutsideOneToFourIsTheUnexpectedFailure) {
    // 0 and 5 are the nearest values outside the allowed range of 1 to 4.
    for (int team : {0, 5}) {
        const auto response = Await(api.StartTraining(504, team));
        EXPECT_FALSE(response.IsSuccess()) << team;
        EXPECT_EQ(response.ErrorCode(), 99999999) << team;
    }
    // The refusal happens before a request is made, so the server sees nothing.
    EXPECT_EQ(server.Count("/training/start"), 0u);
}

TEST_F(TrainingApiTest, TurnsCountDownTheTargetsAndCarryTheAttackersLine) {
    Start(504);
    // Ten turns match the ten targets of RunBody. No EndTurn is called in between, so StartTurn
    // alone moves the run on to the next target.
    for (int turn = 1; turn <= 10; ++turn) {
        const auto response = Await(api.StartTurn(504));
        ASSERT_TRUE(response.IsSuccess()) << turn << " " << response.ErrorCode();
        const auto& progress = *response.Data();
        EXPECT_EQ(progress.RemainingEnemyNum(), 10 - turn);
        EXPECT_EQ(progress.EnemyHpMax(), 6);
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(progress.AttackDataList().empty());
        // A turn lasts until its target is broken, so the last attack leaves 0 HP.
        EXPECT_EQ(progress.AttackDataList().back()->EnemyHp(), 0);
        for (const auto& attack : progress.AttackDataList()) {
            const std::string k = std::to_string(attack->AttackerFighterID());
            // Every attack, normal or strong, carries the special-start line.
            EXPECT_EQ(attack->SkillMessage(), "sp\nline " + k);
            // The checks accept any of the three fighters as attacker, so they do not depend on
            // who strikes when.
            EXPECT_GE(attack->AttackerFighterID(), 1);
            EXPECT_LE(attack->AttackerFighterID(), 3);
        }
        if (turn == 1) {
            // The drops of target 1 are reported in the turn that breaks it: lots 22 and 23 as
            // items, lot 21 as a card.
            EXPECT_EQ(progress.DropItemNum(), 2);
            EXPECT_EQ(progress.DropCardNum(), 1);
        }
    }
    // A run with every target broken takes no further turn.
    EXPECT_EQ(Await(api.StartTurn(504)).ErrorCode(), 99999999);
}

TEST_F(TrainingApiTest, ATurnOfAnotherTrainingOrASuspendedRunFails) {
    Start(504);
    EXPECT_EQ(Await(api.StartTurn(505)).ErrorCode(), 99999999);
    // The suspension still succeeds after the refused turn for 505, so asking for a wrong id does
    // not lose the held run.
    ASSERT_TRUE(Await(api.SuspendTraining(504)).IsSuccess());
    EXPECT_EQ(Await(api.StartTurn(504)).ErrorCode(), 99999999);
}

TEST_F(TrainingApiTest, EndTurnAnswersWhetherTheServerNamedAnEvent) {
    Start(504);
    // The two one-time replies are used in the order given: event 5 for the first call, event 0
    // for the second.
    server.ReplyOnce("/training/progress",
                     R"({"hash_key":"h1","training_id":504,"training_number":1,"event_id":5})");
    server.ReplyOnce("/training/progress",
                     R"({"hash_key":"h1","training_id":504,"training_number":2,"event_id":0})");
    const auto named = Await(api.EndTurn(504));
    ASSERT_TRUE(named.IsSuccess()) << named.ErrorCode();
    EXPECT_TRUE(named.Data());
    const auto none = Await(api.EndTurn(504));
    ASSERT_TRUE(none.IsSuccess()) << none.ErrorCode();
    EXPECT_FALSE(none.Data());
    // A refusal with status 400 reaches the caller as a failed response with the retry code and
    // message, not as a fault.
    server.ReplyStatus("/training/progress", 400, R"({"error_code":11000000})");
    const auto refused = Await(api.EndTurn(504));
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.ErrorCode(), RetryCode);
    EXPECT_EQ(refused.ErrorMessage(), RetryMessage);
}

TEST_F(TrainingApiTest, AResumedRunCountsItsBrokenTargetsAndDrops) {
    // The list names 504 as suspended before the run is resumed.
    server.Reply("/training/list", ListBody({Listed(504, 1, 0)}, 504));
    ASSERT_TRUE(Await(api.GetTrainingListInfoData()).IsSuccess());
    // Training number 1 means one target is already broken: 10 - 1 = 9 remain, and the drops of
    // target 1 are counted at once.
    server.Reply("/training/resume/504", RunBody(504, R"(,"training_number":1)"));
    const auto response = Await(api.ResumeTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->RemainEnemyNum(), 9);
    EXPECT_EQ(response.Data()->DropItemTotal(), 2);
    EXPECT_EQ(response.Data()->DropCardTotal(), 1);
    ASSERT_EQ(response.Data()->FighterList().size(), 3u);
    EXPECT_EQ(response.Data()->FighterList()[2]->ID(), 3);
    EXPECT_EQ(response.Data()->FighterList()[2]->Order(), 3);

    // The new reply takes the place of the earlier one for this path. With number 10 no targets
    // remain, and resuming still gives data.
    server.Reply("/training/resume/504", RunBody(504, R"(,"training_number":10)"));
    EXPECT_EQ(Await(api.ResumeTraining(504)).Data()->RemainEnemyNum(), 0);
}

TEST_F(TrainingApiTest, RetireGivesUpTheHeldRunWhateverIdIsGiven) {
    // With no run held there is nothing to give up, so the call fails.
    EXPECT_EQ(Await(api.RetireTraining(7)).ErrorCode(), 99999999);
    Start(504);
    server.Reply("/training/retire", R"({"hash_key":"h1","training_id":504})");
    ASSERT_TRUE(Await(api.RetireTraining(7)).IsSuccess());
    // The request carries the hash key and id of the held run, 504, and not the 7 that was passed
    // in.
    EXPECT_EQ(server.Last("/training/retire").body, R"({"hash_key":"h1","training_id":504})");
}

TEST_F(TrainingApiTest, TheSpeedFlagIsStoredAndReadBack) {
    const auto saved = Await(api.Save(true));
    ASSERT_TRUE(saved.IsSuccess());
    EXPECT_TRUE(saved.Data());
    EXPECT_TRUE(Await(api.Load()).Data());
    // Saving false after true shows that the stored value is replaced. The last Load cannot pass
    // on a leftover true.
    EXPECT_FALSE(Await(api.Save(false)).Data());
    const auto loaded = Await(api.Load());
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_FALSE(loaded.Data());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
