// The intruder fight and the novel use cases over the real event and story repositories, the signed
// client over the fake game server, and the sample master data; only the player header is a fake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/StoryRepository.h"
#include "tests/infrastructure/repository/StoryRepositoryTest.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "usecase/event/FinishOutbreakFightUseCase.h"
#include "usecase/event/StartOutbreakFightUseCase.h"
#include "usecase/story/FinishNovelUseCase.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::System::Result;
using Position = Domain::Fight::Position::IType;

// Sample intruder fight 9001 of event 1 at rank 1: its slots hold enemies 2, 4 and 5.
std::string SampleStartReply() {
    // Builds a start reply whose ids exist in the sample master data. The ally tuples are fighter,
    // card and attribute; the enemy pairs are enemy id and slot number.
    std::string allies;
    for (const auto& [fighter, card, attribute] :
         std::vector<std::tuple<int, int, int>>{{101, 101, 1}, {102, 201, 2}, {103, 301, 3}}) {
        // The std::string around the first literal is required: the conditional yields a plain
        // character pointer, and two of those cannot be added.
        allies +=
            (allies.empty() ? "" : ",") + std::string(R"({"fighter_id":)") + std::to_string(fighter) +
            R"(,"rank":5,"attribute":)" + std::to_string(attribute) + R"(,"card_id":)" +
            std::to_string(card) +
            R"(,"card_graphic":0,"awakening":0,"hp":1500,"atk":120,"agi":110,)"
            R"("attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":100,"supply_sp":20}],)"
            R"("passive_skill":[],"special_skill":{"special_skill_id":1,"effect_area":1,"effect_value":1400}})";
    }
    std::string enemies;
    // These enemies have attacks but no "special_skill" key, and the start has to accept that.
    for (const auto& [enemy, num] : std::vector<std::pair<int, int>>{{2, 1}, {4, 2}, {5, 3}}) {
        enemies +=
            (enemies.empty() ? "" : ",") + std::string(R"({"enemy_id":)") + std::to_string(enemy) +
            R"(,"num":)" + std::to_string(num) +
            R"(,"rank":1,"attribute":1,"current_hp":2000,"max_hp":2000,"atk":180,"agi":130,)"
            R"("attack":[{"attack_id":1,"effect_area":1,"effect_value":100,"ratio":100,"supply_sp":10}]})";
    }
    return R"({"outbreakBattle":{"event_id":1,"hash_key":"sample-ob","battle_id":9001,"attribute":1,)"
           R"("expire_at":"2030-01-01 00:00:00","rank":1,"is_rejected":0,"is_cleared":0},"allies":[)" +
           allies + R"(],"support_skill_effect_value":0,"enemies":[)" + enemies + "]}";
}

// A choice record of the novel player; the reading here makes none.
struct NoChoice {
    // The novel test passes an empty list of choices, so these zeros are not read. The two
    // accessors only give the type the shape of a choice.
    int GroupIndex() const { return 0; }
    int ChoiceIndex() const { return 0; }
};

// Opens the sample master data and not the small sets of the other event tests, so ids such as
// fight 9001 and fighter 101 are valid here and the ids of those tests need not be.
class EventStoryEndToEndTest : public RepositoryTest {
protected:
    EventStoryEndToEndTest() {
        OpenSampleMaster();
        // The player header fails by default, so the finish below has to succeed without a
        // refreshed header. ON_CALL sets an answer but does not demand a call, and NiceMock keeps
        // calls without an expectation from printing warnings. The lambda makes a new completed
        // task for each call.
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([] {
            return Platform::Tasks::FromResult(
                Result::Failure<std::shared_ptr<const Domain::Player::IPlayer>>(
                    Domain::System::Handling::ErrorCode::E99999999));
        });
    }

    ::testing::NiceMock<Tests::Support::MockPlayerRepository> players;
};

// Joins two use cases that share nothing but the repository instance. The start leaves the fight
// held behind it, and the finish must pick it up there.
TEST_F(EventStoryEndToEndTest, AnIntruderFightStartsAndFinishesWithTheStartsKey) {
    server.Reply("/outbreakBattle/start", SampleStartReply());
    UseCase::Event::StartOutbreakFightUseCase start(EventRepository::Instance());
    // The use case takes plain numbers and turns them into the ids that the repository works with.
    const auto started = Await(start.Execute(UseCase::Event::StartOutbreakFightProtocol::Create(1, 1)));
    ASSERT_TRUE(started.IsSuccess()) << started.AsFailure()->ErrorCode().Value();
    const auto& fight = *started.AsSuccess()->Result().OutbreakFight();
    EXPECT_EQ(fight.EnemyTeam()->Leader()->Name().Value(), "赤城 リュウ");
    EXPECT_EQ(started.AsSuccess()->Result().FighterCards().Count(), 3u);

    // Grants point rewards 1 and 5 and names one fighter and one item that the sample data knows,
    // so the result can be joined with real rows.
    server.Reply(
        "/outbreakBattle/finish",
        R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},)"
        R"("bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
        R"("user":{"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0},)"
        R"("fighters":[{"fighter_id":101,"exp_before":0,"exp_total":80,"exp_change":80,"exp_bonus":0,)"
        R"("favorite_total":10,"favorite_change":10,"favorite_bonus":0}],)"
        R"("stories":[],"rewards":[{"reward_type":1,"reward_id":5001,"reward_quantity":2,"reward_bonus":0}],)"
        R"("is_item_overflow":0,"is_card_overflow":0,)"
        R"("event_point":{"point_change":150,"point_bonus":0,"total_point":150,"event_point_reward_ids":[1,5]}})");
    // A new object that is told nothing about the start. The key "sample-ob" in the body below can
    // therefore only come from the held fight.
    UseCase::Event::FinishOutbreakFightUseCase finish(EventRepository::Instance(), players);
    const auto finished = Await(finish.Execute(UseCase::Event::FinishOutbreakFightProtocol::Create(
        true, {{Position::EnemyLeader, 0}, {Position::EnemySecond, 0}, {Position::EnemyThird, 0}}, {101})));
    ASSERT_TRUE(finished.IsSuccess()) << finished.AsFailure()->ErrorCode().Value();
    // The positions go out as 3, 4 and 5, although the start's reply numbered the slots 1, 2 and
    // 3.
    EXPECT_EQ(server.Last("/outbreakBattle/finish").body,
              R"({"hash_key":"sample-ob","is_clear":1,"enemy_status":[{"num":3,"hp":0},{"num":4,"hp":0},)"
              R"({"num":5,"hp":0}],"yell_full_fighter_ids":[101]})");
    const auto& result = finished.AsSuccess()->Result();
    ASSERT_EQ(result.PointRewards().size(), 1u);  // reward 5 is of event 2
    // Reward 1 needs 100 points, which the total of 150 has passed.
    EXPECT_EQ(result.PointRewards()[0].Require().Value(), 100);
    ASSERT_EQ(result.ResultFighters().size(), 1u);
    EXPECT_EQ(result.OutbreakRewards()[0].ResourceCode().Value(), "item_5001");
}

TEST_F(EventStoryEndToEndTest, FinishingANovelReportsTheReadingAndRefreshesTheKindsItOpened) {
    // Episode 10101, the one read below, is the single unlocked entry of the first list; the
    // second list starts empty.
    server.Reply("/story/list/1", ListReply({Unlocked(10101)}));
    server.Reply("/story/list/2", ListReply({}));
    // The reading opens 10102 and 20101. Of the three rewards two are null, which must count as no
    // reward, so a single one is expected below.
    server.Reply(
        "/story/finish",
        R"({"is_first_time":1,"story_chapter_reward":null,"story_reward":)"
        R"({"reward_type":1,"reward_id":1001,"reward_quantity":1},"ending_reward":null,)"
        R"("stories":[{"story_id":10102},{"story_id":20101}],"activates":{"musics":[],"stills":[]}})");
    UseCase::Story::FinishNovelUseCase useCase(StoryRepository::Instance());
    // The protocol is created from the episode and a list of choices. The empty list still needs
    // an element type, which NoChoice supplies.
    const auto result = Await(useCase.Execute(
        UseCase::Story::FinishNovelUseCase::FinishNovelProtocol::Create(10101, std::vector<NoChoice>{})));
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    const auto& output = result.AsSuccess()->Result();
    // The episode comes back already marked as read, although the scripted list has it as merely
    // unlocked.
    EXPECT_EQ(output.ReadEpisode()->State(), Domain::Story::State::Read);
    // The opened episodes keep the order in which the finish reply names them.
    EXPECT_EQ(IdsOf(output.UnlockedEpisodes()), (std::vector<int>{10102, 20101}));
    EXPECT_EQ(output.Rewards().Count(), 1u);
    std::vector<std::string> paths;
    // Gathers the requests in the order they were sent, because here the sequence matters and not
    // just the set of paths.
    for (const auto& sent : server.Sent()) {
        paths.push_back(sent.path);
    }
    // The first list is asked before the finish. Afterwards both lists are asked again, since the
    // two opened episodes belong to different kinds; "/story/list/1" therefore appears twice. A
    // missing repeat would leave the episodes of that kind as they were before the reading.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/story/list/1", "/story/finish", "/story/list/1", "/story/list/2"}));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
