/*
 * Checks how MissionRepository joins the server's mission progress with master data, keeps the
 * joined list in MissionCache, and receives rewards. Progress, List and Receipt build the JSON
 * replies that a test queues on the scripted server; one-off replies are used in the order queued,
 * ahead of a standing one. A fetch fills the cache, and a receive posts ids and then reads the
 * list again. If that second read goes wrong, the missions known before the receive are the
 * answer. Both singletons are shared by the tests, which assume that the cache starts out empty.
 */
#include "infrastructure/repository/MissionRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/mission/IMission.h"
#include "domain/mission/Reward.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/MissionCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/MissionSets.h"
#include "tests/support/repository/sets/VoiceSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
namespace Mission = Domain::Mission;
using Impl = MissionRepository::MissionRepositoryImpl;
using Missions = std::vector<std::shared_ptr<const Mission::IMission>>;

constexpr const char* LIST = "/mission/list";
constexpr const char* RECEIVE = "/mission/receive";

// One progress row as the server sends it. It holds no state; that is derived from progress,
// target and receive_at. The fixed reset_at is the limit later expected for the daily mission.
std::string Progress(int id, int progress, int target, bool received = false) {
    return R"({"mission_id":)" + std::to_string(id) + R"(,"progress":)" + std::to_string(progress) +
           R"(,"target_value":)" + std::to_string(target) +
           R"(,"reset_at":"2019-11-01 04:00:00","create_at":"2019-10-01 00:00:00","receive_at":)" +
           (received ? R"("2019-10-30 10:00:00")" : "null") + "}";
}

// Joins the rows with commas, so no rows give an empty array and still valid JSON.
std::string List(const std::vector<std::string>& rows) {
    std::string joined;
    for (const auto& row : rows) {
        joined += (joined.empty() ? "" : ",") + row;
    }
    return R"({"mission_progresses":[)" + joined + "]}";
}

// Both arguments are raw JSON arrays, which lets a test answer with ids that were not asked for.
std::string Receipt(const std::string& ids, const std::string& badges = "[]") {
    return R"({"received_mission_ids":)" + ids + R"(,"badges":)" + badges + "}";
}

// Keeps the order, because list order is part of what the repository promises.
std::vector<int> Ids(const Missions& missions) {
    std::vector<int> ids;
    for (const auto& mission : missions) {
        ids.push_back(mission->Id().Value());
    }
    return ids;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<const Mission::Reward::IType>>& rewards) {
    std::vector<std::string> names;
    for (const auto& reward : rewards) {
        // A missing reward becomes a readable entry, so a comparison fails with a clear difference
        // instead of dereferencing null.
        names.push_back(reward ? reward->Name().Value() : "<none>");
    }
    return names;
}

class MissionRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override {
        // Mission rewards can be voices, cards or items, and some reward names contain a fighter's
        // name, so those sets are opened along with the missions.
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::Cards())
                       .With(Sets::Voices())
                       .With(Sets::Missions()));
    }

    Mission::IRepository& repository = MissionRepository::Instance();
    // The same cache that the repository writes to, reached directly to see what a call left
    // behind.
    Cache::MissionCache::MissionCacheImpl& cache = Cache::MissionCache::Instance();
};

TEST(MissionStateTest, OnlyAProgressEqualToItsTargetCompletes) {
    const Platform::DateTime at(2019, 10, 30, 10, 0, 0);
    // Equality is the rule, not reaching the target: 4 of 3 is Incomplete, even with a receive
    // time, and 0 of 0 is Completed. A receive time turns a completed mission into a received one
    // and has no effect on the others.
    const struct {
        int progress;
        int target;
        std::optional<Platform::DateTime> receiveAt;
        Mission::State state;
    } cases[] = {
        {3, 3, std::nullopt, Mission::State::Completed},  {3, 3, at, Mission::State::Received},
        {4, 3, std::nullopt, Mission::State::Incomplete}, {4, 3, at, Mission::State::Incomplete},
        {2, 3, at, Mission::State::Incomplete},           {0, 0, std::nullopt, Mission::State::Completed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Impl::ConvertToState(c.progress, c.target, c.receiveAt), c.state)
            << c.progress << "/" << c.target << (c.receiveAt ? " received" : "");
    }
}

TEST_F(MissionRepositoryTest, TheListJoinsTheMasterMissionsInReplyOrderAndStoresThem) {
    // The rows are out of id order, so a list sorted by id would not pass as reply order.
    server.Reply(LIST,
                 List({Progress(3, 1, 1, true), Progress(2, 1, 3), Progress(1, 5, 5), Progress(4, 2, 10)}));
    const auto fetched = Await(repository.FetchMissionData());
    ASSERT_TRUE(fetched.IsSuccess());
    const Missions& missions = fetched.AsSuccess()->Result().Missions();
    ASSERT_EQ(Ids(missions), (std::vector<int>{3, 2, 1, 4}));

    EXPECT_EQ(missions[0]->Attribute(), Mission::Attribute::Begginer);
    EXPECT_EQ(missions[1]->Attribute(), Mission::Attribute::Daily);
    EXPECT_EQ(missions[2]->Attribute(), Mission::Attribute::Main);
    EXPECT_EQ(missions[3]->Attribute(), Mission::Attribute::Event);
    EXPECT_EQ(missions[0]->MissionTitle().Value(), "mission 3");
    // Mission 3 is at 1 of 1 with a receive time, while mission 1 is at 5 of 5 without one.
    EXPECT_EQ(missions[0]->Status(), Mission::State::Received);
    EXPECT_EQ(missions[2]->Status(), Mission::State::Completed);
    EXPECT_EQ(missions[3]->Achieved().Value(), 2);
    EXPECT_EQ(missions[3]->Desired().Value(), 10);

    // Only the daily mission ends when the server resets it.
    EXPECT_EQ(missions[1]->LimitDateTime().Value(), Platform::DateTime(2019, 11, 1, 4, 0, 0));
    // These rows carry the same reset_at as the daily one, yet their limits differ from it and
    // from each other, as they come from the missions' own master data.
    EXPECT_EQ(missions[0]->LimitDateTime().Value(), Platform::DateTime(2019, 12, 31, 23, 59, 59));
    EXPECT_EQ(missions[3]->LimitDateTime().Value(), Platform::DateTime(2019, 11, 30, 23, 59, 59));

    // A cast to a reference throws if the reward is of another kind, so the three casts check the
    // kinds as well.
    const auto& voice = dynamic_cast<const Mission::Reward::IVoice&>(*missions[0]->Reward());
    // The name of a voice reward is put together from the fighter's name in brackets and the title
    // of the voice.
    EXPECT_EQ(voice.Name().Value(), "[天城 ハヤト] album 511");
    EXPECT_EQ(voice.VoiceId().Value(), 511);
    EXPECT_EQ(voice.FighterId().Value(), 1);
    EXPECT_EQ(voice.ResourceCode().Value(), "v_511");
    const auto& card = dynamic_cast<const Mission::Reward::ICard&>(*missions[1]->Reward());
    EXPECT_EQ(card.Name().Value(), "［疾風の構え］天城 ハヤト");
    EXPECT_EQ(card.Quantity().Value(), 1);
    // A single card hides its quantity, while the item below, five of a kind, shows it.
    EXPECT_FALSE(card.IsDisplayQuantity());
    const auto& item = dynamic_cast<const Mission::Reward::IItem&>(*missions[2]->Reward());
    EXPECT_EQ(item.Name().Value(), "TP回復ドリンク");
    EXPECT_EQ(item.ItemId().Value(), 1001);
    EXPECT_EQ(item.Quantity().Value(), 5);
    EXPECT_TRUE(item.IsDisplayQuantity());

    // The fetch stores the joined list as a side effect, in the same order as it was answered.
    EXPECT_TRUE(cache.IsStore());
    EXPECT_EQ(Ids(Await(cache.FetchAll()).AsSuccess()->Result().Missions()), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(server.Last(LIST).method, Platform::Net::HttpMethod::Get);
}

TEST_F(MissionRepositoryTest, ABadListFaultsAndAFailedOneLeavesTheCacheAsItWas) {
    // Each case breaks one thing, in the list or in the master data. The category case also
    // inserts a row for category 5, so the category itself can be found and the fault lies in
    // having no attribute for it.
    const struct {
        const char* name;
        std::string sql;
        std::string list;
    } faults[] = {
        {"no master mission", "", List({Progress(99, 0, 1)})},
        {"a duplicate mission", "", List({Progress(1, 0, 5), Progress(1, 1, 5)})},
        {"a category out of range",
         "UPDATE m_mission SET mission_category_id = 5 WHERE mission_id = 1;"
         "INSERT INTO m_mission_category VALUES (5, 'x', '2019-01-01 00:00:00', '9999-12-31 23:59:59');",
         List({Progress(1, 0, 5)})},
        {"a reward type without a reward",
         "UPDATE m_mission_reward SET reward_type = 3 WHERE mission_id = 1;", List({Progress(1, 0, 5)})},
        {"a negative item quantity", "UPDATE m_mission_reward SET reward_quantity = -1 WHERE mission_id = 1;",
         List({Progress(1, 0, 5)})},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.name);
        // Cases with SQL open a fresh fixture, so the change of one case does not carry over into
        // the next; the first two use the data from SetUp.
        if (!c.sql.empty()) {
            OpenMaster(MasterFixture()
                           .With(Sets::Fighters())
                           .With(Sets::Items())
                           .With(Sets::Cards())
                           .With(Sets::Voices())
                           .With(Sets::Missions())
                           .Sql(c.sql));
        }
        server.ReplyOnce(LIST, c.list);
        EXPECT_NE(AwaitFault(repository.FetchMissionData()), nullptr);
        // Nothing had been stored before, and a list that faults must not leave a part of itself
        // behind.
        EXPECT_FALSE(cache.IsStore());
    }
    // The master data is still that of the last case, where mission 1 has a negative quantity, so
    // the valid lists from here on use mission 2.
    server.ReplyOnce(LIST, List({Progress(2, 0, 3)}));
    Await(repository.FetchMissionData());

    // Two replies for two fetches: the first has no mission_progresses field, the second is a
    // network error that stays in place for later requests.
    server.ReplyOnce(LIST, "{}");
    server.ReplyNetworkError(LIST);
    EXPECT_TRUE(Await(repository.FetchMissionData()).AsSuccess()->Result().Missions().empty())
        << "a list without rows is an empty list";
    EXPECT_EQ(Await(repository.FetchMissionData()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_TRUE(cache.IsStore()) << "a failed reply touches nothing";

    // A list that faults after a stored one leaves that one in place, as a failed reply does; only
    // a duplicate, met while storing, empties it.
    server.ReplyOnce(LIST, List({Progress(99, 0, 1)}));
    // The one-off reply goes ahead of the standing network error. Mission 99 has no master row, so
    // the fetch faults before the stored list is touched.
    EXPECT_NE(AwaitFault(repository.FetchMissionData()), nullptr);
    EXPECT_TRUE(cache.IsStore());
    server.ReplyOnce(LIST, List({Progress(2, 0, 3), Progress(2, 1, 3)}));
    EXPECT_NE(AwaitFault(repository.FetchMissionData()), nullptr);
    EXPECT_FALSE(cache.IsStore());
}

TEST_F(MissionRepositoryTest, OneReceivePostsTheIdThenAnswersTheRefreshedMissionAndThePresentBoxBadge) {
    // The flag needs a badge of menu 5 with a count above zero. Menu 6 does not count, nor does
    // menu 5 with count 0, and the last case shows that the search goes on past the first badge.
    const struct {
        const char* badges;
        bool isPresentBox;
    } cases[] = {
        {"[]", false},
        {R"([{"menu":6,"count":2}])", false},
        {R"([{"menu":5,"count":0},{"menu":1,"count":3}])", false},
        {R"([{"menu":6,"count":0},{"menu":5,"count":1}])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badges);
        // No list is fetched before the first receive, so receiving works with an empty cache as
        // well.
        server.ReplyOnce(RECEIVE, Receipt("[1]", c.badges));
        server.ReplyOnce(LIST, List({Progress(2, 0, 3), Progress(1, 5, 5, true)}));
        const auto received = Await(repository.ReceiveMissionReward(Mission::MissionId(1)));
        ASSERT_TRUE(received.IsSuccess());
        const auto& result = received.AsSuccess()->Result();
        EXPECT_EQ(result.IsPresentBox(), c.isPresentBox);
        // Mission 1 stands second in the refreshed list, so the reward is found by id and not by
        // position.
        EXPECT_EQ(result.Reward()->Name().Value(), "TP回復ドリンク");
        EXPECT_EQ(Ids(result.Missions()), (std::vector<int>{2, 1}));
        EXPECT_EQ(result.Missions()[1]->Status(), Mission::State::Received);
    }
    EXPECT_EQ(server.Last(RECEIVE).body, R"({"mission_ids":[1]})");
    EXPECT_EQ(server.Last(RECEIVE).method, Platform::Net::HttpMethod::Post);

    server.ReplyNetworkError(RECEIVE);
    // Counted beforehand, because the loop above has already read the list several times.
    const auto listsBefore = server.Count(LIST);
    EXPECT_EQ(Await(repository.ReceiveMissionReward(Mission::MissionId(1))).AsFailure()->ErrorCode(),
              ErrorCode::E11000000);
    EXPECT_EQ(server.Count(LIST), listsBefore) << "a failed receive reads no list";
}

TEST_F(MissionRepositoryTest, ReceiveAllPostsTheCompletedInListOrderAndAnswersTheirRewardsInListOrder) {
    // Missions 4 and 1 are complete and not yet received. Mission 2 is at 1 of 3 and mission 3
    // already has a receive time, so neither may be posted.
    server.ReplyOnce(
        LIST, List({Progress(4, 10, 10), Progress(2, 1, 3), Progress(1, 5, 5), Progress(3, 1, 1, true)}));
    // The reply names the ids in another order and adds 77, which is not in the list.
    server.ReplyOnce(RECEIVE, Receipt("[1,4,77]", R"([{"menu":5,"count":2}])"));
    server.ReplyOnce(LIST, List({Progress(4, 10, 10, true), Progress(2, 1, 3), Progress(1, 5, 5, true),
                                 Progress(3, 1, 1, true)}));
    const auto received = Await(repository.ReceiveMissionRewardAll());
    ASSERT_TRUE(received.IsSuccess());
    const auto& result = received.AsSuccess()->Result();
    EXPECT_EQ(server.Last(RECEIVE).body, R"({"mission_ids":[4,1]})");
    // The rewards follow the list, mission 4 and then mission 1, whatever the order of the
    // received ids; 77 adds nothing.
    EXPECT_EQ(Names(result.Rewards()), (std::vector<std::string>{"ファイトコイン", "TP回復ドリンク"}));
    EXPECT_EQ(Ids(result.Missions()), (std::vector<int>{4, 2, 1, 3}));
    // The status comes from the second list, as mission 4 was still Completed in the first.
    EXPECT_EQ(result.Missions()[0]->Status(), Mission::State::Received);
    EXPECT_TRUE(result.IsPresentBox());

    // With nothing complete the post still goes out, with an empty id array, and the list is still
    // read twice. The answer is a success without rewards.
    server.ReplyOnce(LIST, List({Progress(2, 1, 3)}));
    server.ReplyOnce(RECEIVE, Receipt("[]"));
    server.ReplyOnce(LIST, List({Progress(2, 1, 3)}));
    const auto none = Await(repository.ReceiveMissionRewardAll());
    EXPECT_EQ(server.Last(RECEIVE).body, R"({"mission_ids":[]})");
    EXPECT_TRUE(none.AsSuccess()->Result().Rewards().empty());
    EXPECT_FALSE(none.AsSuccess()->Result().IsPresentBox());

    server.ReplyNetworkError(LIST);
    // The list is read before anything is posted, so if it fails the number of receives must stay
    // as it is.
    const auto receives = server.Count(RECEIVE);
    EXPECT_EQ(Await(repository.ReceiveMissionRewardAll()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(server.Count(RECEIVE), receives) << "nothing is received without a list";
}

// The receive already happened at the server: a list read after it that fails, faults or lacks
// the mission must not answer a failure the player would retry.
TEST_F(MissionRepositoryTest, AFailedListAfterAReceiveAnswersTheMissionsKnownBeforeIt) {
    const struct {
        const char* name;
        bool networkError;
        std::string after;
    } cases[] = {
        {"network error", true, ""},
        {"unknown mission in the list", false, List({Progress(99, 0, 1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the standing answer for the list. It takes effect once the one-off lists are used
        // up, so a read before the receive succeeds and the one after it goes wrong.
        const auto afterwards = [&] {
            if (c.networkError) {
                server.ReplyNetworkError(LIST);
            } else {
                server.Reply(LIST, c.after);
            }
        };

        server.ReplyOnce(LIST, List({Progress(1, 5, 5), Progress(2, 0, 3)}));
        // Fills the cache, which is where a single receive finds the missions known before it.
        Await(repository.FetchMissionData());
        server.ReplyOnce(RECEIVE, Receipt("[1]", R"([{"menu":5,"count":1}])"));
        afterwards();
        const auto one = Await(repository.ReceiveMissionReward(Mission::MissionId(1)));
        ASSERT_TRUE(one.IsSuccess());
        EXPECT_EQ(one.AsSuccess()->Result().Reward()->Name().Value(), "TP回復ドリンク");
        // The missions are those of the fetch above, in its order, not an empty list.
        EXPECT_EQ(Ids(one.AsSuccess()->Result().Missions()), (std::vector<int>{1, 2}));
        // The badge comes with the receive reply, so it survives the loss of the list.
        EXPECT_TRUE(one.AsSuccess()->Result().IsPresentBox());

        // The order is turned round from the list fetched earlier in this round. The answer 2, 1
        // below therefore comes from the list that receiving all reads for itself, not from the
        // older one.
        server.ReplyOnce(LIST, List({Progress(2, 3, 3), Progress(1, 5, 5)}));
        server.ReplyOnce(RECEIVE, Receipt("[2,1]"));
        afterwards();
        const auto all = Await(repository.ReceiveMissionRewardAll());
        ASSERT_TRUE(all.IsSuccess());
        EXPECT_EQ(Names(all.AsSuccess()->Result().Rewards()),
                  (std::vector<std::string>{"［疾風の構え］天城 ハヤト", "TP回復ドリンク"}));
        EXPECT_EQ(Ids(all.AsSuccess()->Result().Missions()), (std::vector<int>{2, 1}));
    }

    // The refreshed list no longer holds the mission: its reward as known before the receive.
    server.ReplyOnce(LIST, List({Progress(2, 3, 3), Progress(1, 5, 5)}));
    // Stores mission 2 together with its reward, which the list after the receive can no longer
    // supply.
    Await(repository.FetchMissionData());
    server.ReplyOnce(RECEIVE, Receipt("[2]"));
    server.ReplyOnce(LIST, List({Progress(1, 5, 5)}));
    const auto gone = Await(repository.ReceiveMissionReward(Mission::MissionId(2)));
    ASSERT_TRUE(gone.IsSuccess());
    EXPECT_EQ(gone.AsSuccess()->Result().Reward()->Name().Value(), "［疾風の構え］天城 ハヤト");
    // The two parts have different sources here: the missions are from the refreshed list, the
    // reward from the one before the receive.
    EXPECT_EQ(Ids(gone.AsSuccess()->Result().Missions()), (std::vector<int>{1}));
}

TEST_F(MissionRepositoryTest, TheCacheAnswersOnlyWhileStored) {
    // The state without a stored list, checked before the first fetch and again after Dispose.
    // Even a lookup of no ids fails, so an empty answer cannot be mistaken for an empty stored
    // list.
    const auto missing = [&] {
        EXPECT_FALSE(cache.IsStore());
        EXPECT_EQ(Await(cache.FetchAll()).AsFailure()->ErrorCode(), ErrorCode::E99999999);
        EXPECT_TRUE(Await(cache.FindById(Mission::MissionId(1))).IsFailure());
        EXPECT_TRUE(Await(cache.FindByIds({})).IsFailure());
    };
    missing();
    server.Reply(LIST, List({Progress(4, 0, 10), Progress(1, 0, 5), Progress(2, 0, 3)}));
    Await(repository.FetchMissionData());
    // The order of the request decides: the list is stored as 4, 1, 2, and asking for 2, 4 gives
    // 2, 4.
    EXPECT_EQ(Ids(Await(cache.FindByIds({Mission::MissionId(2), Mission::MissionId(4)}))
                      .AsSuccess()
                      ->Result()
                      .Missions()),
              (std::vector<int>{2, 4}));
    // One id that is not stored fails the whole lookup instead of giving a partial answer. Mission
    // 3 was not in the reply, and the cache does not look it up in the master data.
    EXPECT_TRUE(Await(cache.FindByIds({Mission::MissionId(2), Mission::MissionId(3)})).IsFailure());
    EXPECT_EQ(Await(cache.FindById(Mission::MissionId(1))).AsSuccess()->Result()->Id().Value(), 1);
    EXPECT_TRUE(Await(cache.FindById(Mission::MissionId(3))).IsFailure());
    // Dropping the list brings back the same failures as before the first fetch.
    cache.Dispose();
    missing();
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
