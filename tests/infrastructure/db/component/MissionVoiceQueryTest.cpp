/*
 * Checks the mission and voice queries, which depend on each other's tables: a mission reward can
 * name a voice, and a voice takes its required points from a mission that rewards it. One fixture
 * serves both directions and is full of ids that collide or lead nowhere. The remaining tests
 * cover time, first the daily windows of CheckTimePeriod alone, then the choice of a fighter's
 * home and relationship lines at a given moment.
 */
#include <gtest/gtest.h>

#include "infrastructure/db/component/MissionExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/db/master/MissionCategory.h"
#include "infrastructure/db/master/MissionReward.h"
#include "infrastructure/db/master/Voice.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "tests/infrastructure/db/component/QueryTest.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB::Component;
using namespace Infrastructure::DB::Master;
using Platform::DateTime;
using Platform::TimeSpan;

// Reward type 1 leads to an item, 2 to a card and 7 to a voice. Id 500 is both an item and a
// voice, and voice 700 exists in two categories, so joins on the id alone would give wrong rows.
// Mission 4 has no reward, mission 7 has two, and missions 3 and 9 both reward voice 700.
constexpr const char* MISSIONS = R"sql(
INSERT INTO m_fighter (fighter_id, full_name) VALUES (1, '天城 ハヤト');
INSERT INTO m_mission_category (mission_category_id, start_at, end_at) VALUES (1, '2019-01-01', '9999-12-31');
INSERT INTO m_item (item_id, item_name, start_at, end_at) VALUES (500, 'crystal', '2019-01-01', '9999-12-31');
INSERT INTO m_card (card_id, card_name) VALUES (600, 'card');
INSERT INTO m_voice (voice_id, voice_category, fighter_id, album_text, is_album_display, required_activate, start_at, end_at) VALUES
  (500, 2, 1, 'shares the item id', 1, 0, '2019-01-01', '9999-12-31'),
  (700, 2, 1, 'rewarded', 1, 1, '2019-01-01', '9999-12-31'),
  (700, 1, 1, 'same id, home screen', 0, 0, '2019-01-01', '9999-12-31'),
  (701, 2, 9, 'fighter missing', 1, 1, '2019-01-01', '9999-12-31'),
  (702, 2, 1, 'no mission', 1, 1, '2019-01-01', '9999-12-31'),
  (703, 2, 1, 'no mission, shown from the start', 1, 0, '2019-01-01', '9999-12-31');
INSERT INTO m_mission (mission_id, mission_category_id, target_value, start_at, end_at) VALUES
  (1, 1, 0, '2019-01-01', '9999-12-31'),
  (2, 9, 0, '2019-01-01', '9999-12-31'),
  (3, 1, 300, '2019-01-01', '9999-12-31'),
  (4, 1, 0, '2019-01-01', '9999-12-31'),
  (5, 1, 0, '2019-01-01', '9999-12-31'),
  (6, 1, 0, '2019-01-01', '9999-12-31'),
  (7, 1, 0, '2019-01-01', '9999-12-31'),
  (8, 1, 0, '2019-01-01', '9999-12-31'),
  (9, 1, 500, '2019-01-01', '9999-12-31');
INSERT INTO m_mission_reward (mission_reward_id, mission_id, reward_type, reward_id) VALUES
  (1, 1, 1, 500),
  (2, 2, 1, 500),
  (3, 3, 7, 700),
  (5, 5, 7, 701),
  (6, 6, 7, 799),
  (7, 7, 2, 600),
  (8, 7, 1, 500),
  (9, 8, 2, 600),
  (10, 9, 7, 700);
)sql";

class MissionVoiceQueryTest : public QueryTest {};

TEST_F(MissionVoiceQueryTest, MissionsNeedACategoryAndARewardAndRewardsJoinTheTableTheirTypeNames) {
    const auto missions = MissionExt::FetchMissions(Open(MISSIONS));
    // Mission 2 drops out because category 9 has no row, and mission 4 because it has no reward.
    // Mission 5 is dropped too: its voice 701 exists, but fighter 9 of that voice does not.
    // Mission 7 appears once for each of its two rewards.
    ASSERT_EQ(IdsOf(*missions, [](const Mission& m) { return m.MissionId; }),
              (std::vector<int>{1, 3, 6, 7, 7, 8, 9}));
    const auto& items = *(*missions)[0]->MissionReward;
    EXPECT_EQ(items.RewardItem->ItemName, "crystal");
    EXPECT_EQ(items.RewardVoice, nullptr);  // voice 500 exists, but this reward is an item
    EXPECT_EQ((*missions)[0]->MissionCategory->MissionCategoryId, 1);

    // A voice id in two categories: the first line of that id, with its fighter's name.
    const auto& voice = *(*missions)[1]->MissionReward;
    ASSERT_NE(voice.RewardVoice, nullptr);
    EXPECT_EQ(voice.RewardVoice->AlbumText, "rewarded");
    EXPECT_EQ(voice.RewardVoice->FighterFullName, "天城 ハヤト");
    EXPECT_EQ(voice.RewardItem, nullptr);

    // This is mission 6, whose voice 799 has no row. It is kept with a null voice, while mission
    // 5, whose voice exists without a fighter, is left out altogether.
    EXPECT_EQ((*missions)[2]->MissionReward->RewardVoice, nullptr);  // names no voice line

    // Two rewards: the same mission twice, holding the later reward.
    EXPECT_EQ((*missions)[3], (*missions)[4]);
    // Mission 7 has reward 7, a card, and then reward 8, an item. The later one replaces the
    // earlier on the shared object, so both positions show 8.
    EXPECT_EQ((*missions)[3]->MissionReward->MissonRewardId, 8);
    // Position 5 is mission 8, because mission 7 takes up two places. Card 600 has no skill rows,
    // so the card query would not list it; the reward is joined to the card table itself.
    EXPECT_EQ((*missions)[5]->MissionReward->RewardCard->CardName, "card");
}

TEST_F(MissionVoiceQueryTest, AnEmptyMissionTableIsCachedLikeAnyOther) {
    const auto db = Open("");
    const auto missions = MissionExt::FetchMissions(db);
    EXPECT_TRUE(missions->empty());
    // With the table gone, a second read would fail. Getting the same list back shows that an
    // empty result counts as already fetched and is not taken for an unfilled cache.
    Write("DROP TABLE m_mission;");
    EXPECT_EQ(MissionExt::FetchMissions(db), missions);
}

TEST_F(MissionVoiceQueryTest, VoicesCarryTheTargetOfTheLastMissionThatRewardsThem) {
    // The capture must exist before the fetch, because the messages checked below are written
    // while the voices are being built.
    const Platform::Log::ScopedCapture log;
    const auto voices = VoiceeEx::FetchVoices(Open(MISSIONS));
    // One row per (id, category): lines of different categories that share an id are both kept.
    ASSERT_EQ(IdsOf(*voices, [](const Voice& v) { return v.VoiceId * 10 + v.VoiceCategory; }),
              (std::vector<int>{5002, 7002, 7001, 7012, 7022, 7032}));
    // Missions 3 and 9 both reward voice 700, with targets 300 and 500, and the later one wins. A
    // reward names a voice by id only, so both categories of 700 receive 500.
    EXPECT_EQ(IdsOf(*voices, [](const Voice& v) { return v.RequireFavoritePoints; }),
              (std::vector<int>{0, 500, 500, 0, 0, 0}));
    // Mission 5 does reward voice 701, but it is one of the missions the mission query leaves out,
    // and here it counts as not found as well.
    EXPECT_TRUE(log.Contains("Target mission not found: VoiceId = 701"));
    EXPECT_TRUE(log.Contains("Target mission not found: VoiceId = 702"));
    // Only voices with required_activate set are reported. Voice 703 has no mission either, but
    // its flag is 0, so nothing is logged; the same goes for voice 500.
    EXPECT_FALSE(log.Contains("VoiceId = 703"));
    EXPECT_FALSE(log.Contains("VoiceId = 500"));
}

TEST(VoiceTimePeriodTest, TheFourWindowsMeetWithoutAGapAndAllPlaysAlways) {
    struct Case {
        int timing;
        TimeSpan time;
        bool plays;
    };
    const auto at = [](int h, int m, int s, int ms = 0) { return TimeSpan(0, h, m, s, ms); };
    // The cases sit on both sides of the boundaries. Window 1 runs from 4:00 up to but not
    // including 12:00, 2 to 17:00, 3 to midnight and 4 from midnight to 4:00. The times with
    // milliseconds matter: 11:59:59.500 must still be in window 1, which an inclusive end of
    // 11:59:59 would miss.
    const Case cases[] = {
        {1, at(3, 59, 59), false},      {1, at(4, 0, 0), true},         {1, at(11, 59, 59), true},
        {1, at(11, 59, 59, 500), true}, {1, at(12, 0, 0), false},       {2, at(11, 59, 59, 500), false},
        {2, at(12, 0, 0), true},        {2, at(16, 59, 59, 999), true}, {3, at(17, 0, 0), true},
        {3, at(23, 59, 59, 999), true}, {4, at(0, 0, 0), true},         {4, at(3, 59, 59, 500), true},
        {4, at(4, 0, 0), false},        {5, at(11, 59, 59, 500), true},
    };
    for (const auto& testCase : cases) {
        // Both traces are printed with a failure, so the case can be found by its timing and tick
        // count although every case runs through the same line.
        SCOPED_TRACE(testCase.timing);
        SCOPED_TRACE(testCase.time.Ticks());
        Voice voice;
        voice.MypagePlayTiming = testCase.timing;
        EXPECT_EQ(VoiceeEx::CheckTimePeriod(voice, testCase.time), testCase.plays);
    }
    Voice unknown;
    // Timing 6 is not known to the check, which throws and does not simply answer false.
    unknown.MypagePlayTiming = 6;
    EXPECT_THROW(VoiceeEx::CheckTimePeriod(unknown, at(12, 0, 0)), Platform::InvalidOperationException);
}

constexpr const char* HOME_VOICES = R"sql(
INSERT INTO m_voice (voice_id, voice_category, fighter_id, mypage_play_timing, start_at, end_at) VALUES
  (1, 1, 1, 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (2, 1, 1, 2, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (3, 1, 1, 5, '2024-07-15 05:00:00', '9999-12-31 23:59:59'),
  (4, 1, 1, 5, '2019-01-01 00:00:00', '2024-07-15 04:59:59'),
  (5, 1, 2, 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (6, 2, 1, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (7, 2, 1, 0, '2024-08-01 00:00:00', '9999-12-31 23:59:59'),
  (8, 1, 1, 9, '2019-01-01 00:00:00', '2019-12-31 23:59:59');
)sql";

TEST_F(MissionVoiceQueryTest, HomeAndRelationshipLinesOfAFighterAtATime) {
    const auto db = Open(HOME_VOICES);
    // At 05:00 window 1 is open, so voice 1 fits and voice 2 with timing 2 does not. Voice 3
    // starts at this very second, voice 4 ended one second earlier, and voice 5 belongs to fighter
    // 2.
    const DateTime now(2024, 7, 15, 5, 0, 0);
    const auto voiceId = [](const Voice& v) { return v.VoiceId; };
    // Starting exactly now counts; ending a second before does not; the unknown timing is out of
    // its period, so it is never asked about.
    EXPECT_EQ(IdsOf(VoiceeEx::FetchMyPageVoice(db, now, Domain::Fighter::FighterId(1)), voiceId),
              (std::vector<int>{1, 3}));
    // Relationship lines are those of category 2. Voice 7 starts in August and is left out. Voice
    // 6 is returned with timing 0, so the daily window plays no part here.
    EXPECT_EQ(IdsOf(VoiceeEx::FetchAcVoice(db, now, Domain::Fighter::FighterId(1)), voiceId),
              (std::vector<int>{6}));
    // On this date voice 8 is within its period, so its timing 9 does reach the window check. One
    // such row makes the whole fetch throw; it is not skipped.
    EXPECT_THROW(VoiceeEx::FetchMyPageVoice(db, DateTime(2019, 6, 1), Domain::Fighter::FighterId(1)),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Tests::Db
