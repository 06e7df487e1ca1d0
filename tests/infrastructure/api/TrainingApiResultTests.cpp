/*
 * Checks how the reply to a finished training becomes the result screen. Both tests reach a
 * running training through Start(), script the finish reply and compare the view data with it and
 * with the picture and voice rows of the fixture. One reply is rich, the other leaves out its
 * optional parts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/TrainingApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace TrainingApiFixture;

// The user's total is the start plus gain plus bonus: 100 + 50 + 10 = 160. Fighter 2 comes first,
// though the run was started with fighter 1 in front, and the card reward precedes the items, so
// the test can see whose order counts.
constexpr const char* FINISH_BODY =
    R"({"training_id":504,"hash_key":"h1","user":{"exp_before":100,"exp_total":160,"exp_change":50,"exp_bonus":10},)"
    R"("ap":{},"bp":{},)"
    R"("fighters":[{"fighter_id":2,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":7,"favorite_total":30,"favorite_change":12,"favorite_bonus":3},)"
    R"({"fighter_id":1,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0,"favorite_total":30,"favorite_change":1,"favorite_bonus":0}],)"
    R"("stories":[{"story_id":10102}],)"
    R"("rewards":[{"reward_type":2,"reward_id":302,"reward_quantity":1,"reward_bonus":0},)"
    R"({"reward_type":1,"reward_id":2001,"reward_quantity":3,"reward_bonus":1},)"
    R"({"reward_type":1,"reward_id":1001,"reward_quantity":4,"reward_bonus":0}],)"
    R"("is_item_overflow":0,"is_card_overflow":1})";

TEST_F(TrainingApiTest, TheResultShowsGainsRewardsStoriesAndTheLeadersLine) {
    Start(504);
    server.Reply("/training/finish", FINISH_BODY);
    const auto response = Await(api.FinishTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& result = *response.Data();

    // Items first, then cards; an item without a picture row keeps its place with no icon.
    std::vector<std::tuple<Training::ResultRewardData::Category, std::int32_t, std::int32_t, std::string>>
        rewards;
    for (const auto& reward : result.RewardList()) {
        rewards.emplace_back(reward->RewardCategory(), reward->Quantity(), reward->Bonus(),
                             reward->IconResourceID());
    }
    using Category = Training::ResultRewardData::Category;
    // The reply lists card 302, item 2001, item 1001. The result turns this into item 1001, item
    // 2001, card 302.
    EXPECT_EQ(rewards, (decltype(rewards){{Category::Item, 4, 0, "img_1001"},
                                          {Category::Item, 3, 1, ""},
                                          {Category::Card, 1, 0, "icon_0302"}}));
    // The card overflow flag is enough by itself; the item flag is 0 in this reply.
    EXPECT_TRUE(result.IsSendPresentBox());
    ASSERT_EQ(result.StoryList().size(), 1u);
    // Equal first and last positions mean there is at most one wide space. They would also be
    // equal if none were found, so the next check rules that out.
    EXPECT_EQ(result.StoryList()[0].find("\u3000"), result.StoryList()[0].rfind("\u3000"));
    EXPECT_NE(result.StoryList()[0].find("\u3000"), std::string::npos);
    // Message and voice belong to fighter 2, the first fighter of the reply.
    EXPECT_EQ(result.FinishMessage(), "well\ndone");
    EXPECT_EQ(result.VoiceResourceID(), "tvoice_2");

    ASSERT_EQ(result.FighterList().size(), 2u);
    const auto& first = *result.FighterList()[0];
    EXPECT_EQ(first.ID(), 2);
    // Fighters on the result screen are numbered from 0, while those of a started run are numbered
    // from 1.
    EXPECT_EQ(first.Order(), 0);
    EXPECT_EQ(result.FighterList()[1]->Order(), 1);
    EXPECT_EQ(first.Exp(), 30);
    EXPECT_EQ(first.BonusExp(), 7);
    EXPECT_EQ(first.Intimacy(), 12);
    EXPECT_EQ(first.BonusIntimacy(), 3);
    EXPECT_EQ(first.ImageResourceID(), "training_2");
    EXPECT_EQ(first.RankUpImageResourceID(), "win_2");
    EXPECT_EQ(first.VoiceResourceID(), "rankup_2");
    ASSERT_NE(result.PlayerData(), nullptr);
    // The gain is shown without the bonus of 10.
    EXPECT_EQ(result.PlayerData()->Exp(), 50);
    // The limit is not in the reply; it comes from the mocked player header.
    EXPECT_EQ(result.PlayerData()->BeforeStatus()->TpMax(), 50);
}

TEST_F(TrainingApiTest, AResultWhoseLeaderHasNoTrainingVoiceStillSucceeds) {
    Start(504);
    // Fighter 3 has no row in m_training_voice, and the reply carries neither stories nor rewards.
    // The missing row must give empty texts and the missing rewards an empty list, with the call
    // still a success.
    server.Reply(
        "/training/finish",
        R"({"training_id":504,"hash_key":"h1","user":{"exp_before":100,"exp_total":100,"exp_change":0,"exp_bonus":0},)"
        R"("ap":{},"bp":{},"fighters":[{"fighter_id":3,"exp_before":0,"exp_total":0,"exp_change":0,"exp_bonus":0,)"
        R"("favorite_total":0,"favorite_change":0,"favorite_bonus":0}],"is_item_overflow":0,"is_card_overflow":0})");
    const auto response = Await(api.FinishTraining(504));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    EXPECT_EQ(response.Data()->FinishMessage(), "");
    EXPECT_EQ(response.Data()->VoiceResourceID(), "");
    EXPECT_FALSE(response.Data()->IsSendPresentBox());
    EXPECT_TRUE(response.Data()->RewardList().empty());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
