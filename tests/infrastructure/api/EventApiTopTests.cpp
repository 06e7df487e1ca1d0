/*
 * Tests what the event top screen reads through EventApi: its information, ranking and rewards.
 * Mock repositories supply the domain objects and a small set of resource rows supplies the
 * pictures and help pages, so the tests show how the facade joins the two. Small builder functions
 * make the domain objects and fix the values that the tests do not vary. The game time is fixed as
 * well, because whether a trespassing fight is on depends on it. Each test sets what the event
 * repository answers before it calls the facade.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/IRanking.h"
#include "domain/event/Results.h"
#include "domain/story/Results.h"
#include "infrastructure/api/EventApi.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/story/MockStoryRepository.h"

// The event top screen's reads over stand-ins for the event and story repositories.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
using namespace Domain::Event;
using ::testing::_;
using ::testing::NiceMock;

// Two help pages have type 17, with sort numbers against the order of insertion, and a type 3 page
// must not appear. The doubled backslash puts a backslash and an n into the caption as two
// characters, not a line break.
constexpr const char* RESOURCES =
    "INSERT INTO m_event_image (resource_code, event_banner_min, event_top, event_top_back_ground, "
    "event_logo) "
    "VALUES ('event_0001', 'banner', 'top', 'top_bg', 'logo');"
    "INSERT INTO m_item_image (resource_code, image) VALUES ('item_a', 'image_a');"
    "INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon) VALUES "
    "('card_x', 0, 't0', 'icon_x0'), ('card_x', 1, 't1', 'icon_x1');"
    "INSERT INTO m_tutorial_image (tutorial_type, sort_num, tutorial_title, image, caption) VALUES "
    "(17, 2, 'How', 'help_1', 'one\\ntwo'), (3, 1, 'Other', 'other', ''), (17, 1, 'How', 'help_2', 'three');";

// Name and quantity are fixed, as no test checks them; type, code, required points and the
// acquired flag vary.
PointReward PointRewardOf(Domain::Reward::Type type, const char* code, std::int32_t require, bool acquired) {
    return PointReward(type, RewardName("reward"), Quantity(2), Domain::ResourceCode(code),
                       Domain::Event::Point(require), acquired);
}

// Builds an event in which the player stands at rank 7 with 150 points. The next argument is the
// point figure of the next reward, 0 in the tests without one, and leaving out the outbreak end
// means no trespassing fight.
std::shared_ptr<const IActiveEvent> ActiveEvent(std::vector<PointReward> rewards, std::int32_t next,
                                                std::optional<OutbreakEndAt> outbreakEnd = std::nullopt) {
    return ActiveEventFactory::Create(EventId(1), StartAt(Platform::DateTime(2019, 10, 1, 0, 0, 0)),
                                      EndAt(Platform::DateTime(2019, 11, 30, 0, 0, 0)),
                                      EventType::ChallengerEvent, Rank(7), Domain::Event::Point(150),
                                      Domain::Event::Point(next), outbreakEnd, std::move(rewards),
                                      Domain::ResourceCode("event_0001"));
}

// The rank also goes into the name, so rank 7 gives "p7". The code is that of the leader card,
// whose icon the ranking test looks for.
RankingUser User(std::int32_t rank, const char* code) {
    return RankingUser(Domain::Event::Point(100), Rank(rank),
                       Domain::Player::Name("p" + std::to_string(rank)), Domain::Player::Rank(3),
                       Domain::ResourceCode(code));
}

class EventApiTopTest : public Tests::Support::Api::FacadeTest {
protected:
    EventApiTopTest() {
        OpenData({}, RESOURCES);
        SetGameTime(Platform::DateTime(2019, 10, 31, 12, 0, 0, Platform::DateTimeKind::Local));
        // Gives the story repository an empty default answer, so a test has to set up only the
        // event repository.
        ON_CALL(stories, FindEpisodesByEventId(_)).WillByDefault([](auto) {
            return Answers::Ok(Domain::Story::FindEpisodesByEventIdResult());
        });
    }

    // NiceMock keeps calls without an expectation from printing warnings.
    NiceMock<Tests::Support::MockEventRepository> events;
    NiceMock<Tests::Support::MockStoryRepository> stories;
    Tests::Support::Api::StandIn<Domain::Event::IRepository> eventStandIn{"EventRepository", events};
    Tests::Support::Api::StandIn<Domain::Story::IRepository> storyStandIn{"StoryRepository", stories};
    EventApi api;
};

TEST_F(EventApiTopTest, TheInformationHasTheHelpPagesTheNextRewardsIconAndTheTrespassingFightsEnd) {
    // Ends at 10:00, two hours before the fixture's game time of 12:00 on the same day.
    const auto end = OutbreakEndAt(Platform::DateTime(2019, 10, 31, 10, 0, 0, Platform::DateTimeKind::Local));
    // With 150 points the reward at 100 is acquired and the one at 200 is next, so the icon must
    // be that of the card and not of the item.
    const auto event = ActiveEvent({PointRewardOf(Domain::Reward::Type::Item, "item_a", 100, true),
                                    PointRewardOf(Domain::Reward::Type::Card, "card_x", 200, false)},
                                   200, end);
    // The lambda holds its own shared pointer to the event and can answer more than one call.
    ON_CALL(events, FindActiveEventById(_)).WillByDefault([event](auto) { return Answers::Ok(event); });
    const auto response = Await(api.GetEventInfoData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& info = *response.Data();
    EXPECT_EQ(info.EventImageResourceID(), "top_bg");
    // Has one title for each page, so two pages with the same title give it twice.
    EXPECT_EQ(info.HelpTitleList(), (std::vector<std::string>{"How", "How"}));
    // The pages do not follow their sort numbers: help_1 has number 2 and still comes before
    // help_2, which has number 1.
    EXPECT_EQ(info.HelpDictionary().Keys(), (std::vector<std::string>{"help_1", "help_2"}));
    // The two characters stored in the caption have become a real line break.
    EXPECT_EQ(info.HelpDictionary().At("help_1"), "one\ntwo");
    // A card reward shows the icon for awakening 0, not the awakened one.
    EXPECT_EQ(info.NextRewardIconResourceId(), "icon_x0");
    // An ended trespassing fight: not on, but its end is still shown.
    EXPECT_FALSE(info.IsTrespassingFight());
    EXPECT_EQ(info.TrespassingFightEndDate(), end.Value());
}

TEST_F(EventApiTopTest, AnEventWithoutPointRewardsHasNoNextRewardAndNoTrespassingFight) {
    // No rewards, a next figure of 0 and no outbreak end.
    const auto event = ActiveEvent({}, 0);
    ON_CALL(events, FindActiveEventById(_)).WillByDefault([event](auto) { return Answers::Ok(event); });
    const auto response = Await(api.GetEventInfoData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // What is absent comes back as an empty id and a default date, not as an error.
    EXPECT_EQ(response.Data()->NextRewardIconResourceId(), "");
    EXPECT_FALSE(response.Data()->IsTrespassingFight());
    EXPECT_EQ(response.Data()->TrespassingFightEndDate(), Platform::DateTime());
}

TEST_F(EventApiTopTest, RankingUsersShowTheirLeaderCardOnceAndEveryoneAtThePlayersRankIsOwn) {
    FindActiveEventAndRankingByIdResult found;
    // The event gives the player's rank, 7, against which the users in both lists are compared.
    found.SetActiveEvent(ActiveEvent({}, 0));
    // The first list is the top of the ranking and the second the part around the player. The code
    // "none" has no picture row.
    found.SetRanking(
        RankingFactory::Create({User(1, "card_x"), User(7, "none")}, {User(7, "card_x"), User(7, "card_x")}));
    // Captures the result by value, so the answer does not depend on the local object.
    ON_CALL(events, FindActiveEventAndRankingById(_)).WillByDefault([found](auto) {
        return Answers::Ok(found);
    });
    const auto response = Await(api.GetRankingData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& ranking = *response.Data();
    ASSERT_EQ(ranking.TopRankingUserList().size(), 2u);
    EXPECT_EQ(ranking.TopRankingUserList()[0]->LeaderCardIconResourceID(), "icon_x0");
    EXPECT_FALSE(ranking.TopRankingUserList()[0]->IsOwn());
    // A leader card without a picture row gives an empty icon instead of faulting the ranking.
    EXPECT_EQ(ranking.TopRankingUserList()[1]->LeaderCardIconResourceID(), "");
    // Rank alone decides: this user is in the top list, but shares rank 7 with the player and
    // counts as own.
    EXPECT_TRUE(ranking.TopRankingUserList()[1]->IsOwn());
    ASSERT_EQ(ranking.OwnRankingUserList().size(), 2u);
    // The second user at rank 7 is marked as own too, so several users can carry the flag at once.
    EXPECT_TRUE(ranking.OwnRankingUserList()[1]->IsOwn());
}

TEST_F(EventApiTopTest, RewardsListTheBordersAndPointRewardsWithTheirIcons) {
    FindActiveEventAndRankingRewardsByIdResult found;
    // The story reward's code has no picture row in the resource data above.
    found.SetActiveEvent(ActiveEvent({PointRewardOf(Domain::Reward::Type::Story, "any", 100, true)}, 0));
    // The border takes its lower end first: Rank(10) is the bottom and Rank(1) the top, as the
    // expectations below confirm.
    found.SetRankingRewards(
        {RankingReward(Domain::Event::Point(500), Rank(10), Rank(1), TopPercent(0.5F), Grade::Silver,
                       {Reward(Domain::Reward::Type::Item, RewardName("item"), Quantity(3),
                               Domain::ResourceCode("item_a"))})});
    ON_CALL(events, FindActiveEventAndRankingRewardsById(_)).WillByDefault([found](auto) {
        return Answers::Ok(found);
    });
    const auto response = Await(api.GetRewardData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& rewards = *response.Data();
    ASSERT_EQ(rewards.RankingRewardList().size(), 1u);
    const auto& border = *rewards.RankingRewardList()[0];
    EXPECT_EQ(border.GradeType(), Data::Event::EventRewardData::RankingRewardData::Grade::Silver);
    EXPECT_EQ(border.RankTop(), 1);
    EXPECT_EQ(border.RankBottom(), 10);
    ASSERT_EQ(border.RewardList().size(), 1u);
    // An item reward finds its icon through the item image row for its code.
    EXPECT_EQ(border.RewardList()[0]->IconResourceID(), "image_a");
    ASSERT_EQ(rewards.PointRewardList().size(), 1u);
    // A story reward gets this icon although its code matches no row, so the code does not decide
    // the picture.
    EXPECT_EQ(rewards.PointRewardList()[0]->Reward()->IconResourceID(), "item_icon_000036");
    // Carries over the acquired flag given to the point reward.
    EXPECT_TRUE(rewards.PointRewardList()[0]->IsObtained());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
