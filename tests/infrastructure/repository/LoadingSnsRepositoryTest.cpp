/*
 * Runs the singleton LoadingSnsRepository on the messenger master data and checks both what it
 * answers and what it leaves in LoadingSnsCache. A test sends through Speak, which goes through
 * the repository, and reads the entries back through Stored, which goes to the cache. Replies are
 * picked by random draws, so a test that sends through Speak installs a ScriptedRandom first and
 * keeps its override alive until the sends are done. The entry counts assume that a test begins
 * with empty histories.
 */
#include "infrastructure/repository/LoadingSnsRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "infrastructure/repository/cache/LoadingSnsCache.h"
#include "tests/infrastructure/repository/SnsRepositoryTest.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/SnsSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using namespace SnsTest;
using Domain::Sns::FighterId;
using Domain::Sns::StampId;
using Platform::DateTime;
using Entries = std::vector<Networking::API::Protocol::Sns::SnsListGetResponse::SnsHistoriesGetRequest>;

class LoadingSnsRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override { OpenMaster({Sets::Messenger()}); }

    Entries Stored(int fighter) {
        // Asks the cache and not the repository, because the repository's view leaves read marks
        // out and would hide part of what was stored.
        const auto listed = Await(Cache::LoadingSnsCache::Instance().List(FighterId(fighter)));
        EXPECT_EQ(listed.AsSuccess()->Result().FighterId, fighter);
        // A response without a history list counts as an empty history, so callers can check size
        // and content without testing for presence.
        return listed.AsSuccess()->Result().SnsHistories.value_or(Entries{});
    }

    Domain::Sns::GetFighterMessagePatternResult Speak(int fighter, int stamp) {
        const auto result = Await(
            LoadingSnsRepository::Instance().GetFighterMessagePattern(FighterId(fighter), StampId(stamp)));
        // ASSERT macros need a function returning void, so the failure is recorded by hand and the
        // throw ends the test before a missing answer is used.
        if (!result.AsSuccess()) {
            ADD_FAILURE() << "the send failed";
            throw std::runtime_error("no answer");
        }
        return result.AsSuccess()->Result();
    }
};

TEST_F(LoadingSnsRepositoryTest, EveryMasterFighterWithoutAPartnerAndNoServer) {
    const auto result = Await(LoadingSnsRepository::Instance().FetchSnsCharacterData());
    ASSERT_TRUE(result.AsSuccess());
    const auto& fighters = result.AsSuccess()->Result().Fighters();
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[0]->Id().Value(), 101);
    EXPECT_EQ(fighters[1]->Id().Value(), 103);
    EXPECT_FALSE(fighters[0]->IsPartner());
    EXPECT_FALSE(fighters[1]->IsPartner());
    // The character list is built from master data alone, so no request may reach the server.
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(LoadingSnsRepositoryTest, AFighterNeverWrittenToHasAnEmptyHistory) {
    EXPECT_TRUE(Stored(103).empty());
    const auto history = Await(LoadingSnsRepository::Instance().FindSnsHistoryByFighterId(FighterId(103)));
    ASSERT_TRUE(history.AsSuccess());
    EXPECT_TRUE(history.AsSuccess()->Result().Histories().empty());
}

TEST_F(LoadingSnsRepositoryTest, ASendIsStoredWithItsDelaysOnTheDeviceClockAndShownWithoutReadMarks) {
    // One scripted draw for each of the two sends below.
    Domain::Algorithm::Ramdom::ScriptedRandom random({1, 1});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    SetGameTime(DateTime(2030, 5, 5, 12, 0, 0));  // not the clock the history reads
    // Taken before the send, because the stored times are compared with exact offsets from it.
    const DateTime now = DateTime::Now();

    const auto answer = Speak(103, 1);
    EXPECT_EQ(Describe(answer.Histories()), (Lines{"P1 s1", "F2 s3", "F3 myo"}));
    EXPECT_EQ(answer.Histories()[1]->SendDateTime(), now.AddSeconds(1));

    const auto stored = Stored(103);
    // One send gives three entries: the player's stamp at now, then two fighter replies one and
    // two seconds later.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].CreateAt, now);
    EXPECT_EQ(stored[1].SnsFighterResponseId, 1301);
    EXPECT_EQ(stored[1].CreateAt, now.AddSeconds(1));
    EXPECT_EQ(stored[2].CreateAt, now.AddSeconds(2));

    Speak(101, 1);  // lot 10: stamp, read mark, message
    // The player's stamp plus the three replies of the lot make four stored entries; the history
    // below shows three, as the read mark is left out.
    EXPECT_EQ(Stored(101).size(), 4u);
    const auto history = Await(LoadingSnsRepository::Instance().FindSnsHistoryByFighterId(FighterId(101)));
    ASSERT_TRUE(history.AsSuccess());
    EXPECT_EQ(Describe(history.AsSuccess()->Result().Histories()), (Lines{"P0 s1", "F1 s2", "F2 msee\nyou"}));
}

TEST_F(LoadingSnsRepositoryTest, HistoriesKeepTheirLastFiftyEntriesEachFighterApart) {
    std::vector<std::int32_t> draws(18, 1);
    Domain::Algorithm::Ramdom::ScriptedRandom random(draws);
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    // A send to fighter 103 stores three entries, so 17 sends make 51, one more than the 50 that
    // are kept.
    for (int i = 0; i < 17; ++i) {
        Speak(103, 1);
    }
    Speak(101, 3);

    const auto stored = Stored(103);
    ASSERT_EQ(stored.size(), 50u);
    EXPECT_EQ(stored.front().SnsFighterResponseId, 1301);  // only the first player entry is gone
    EXPECT_EQ(stored.back().SnsFighterResponseId, 1302);
    // The limit is counted per fighter: the entry of fighter 101 neither takes a place in the full
    // history of 103 nor is pushed out by it.
    EXPECT_EQ(Stored(101).size(), 1u);
}

TEST_F(LoadingSnsRepositoryTest, AListedHistoryIsACopyAndAnIdOutsideTheMessengerThrows) {
    Domain::Algorithm::Ramdom::ScriptedRandom random({1});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    auto& cache = Cache::LoadingSnsCache::Instance();
    // Listed before the send on purpose: a result sharing the cache's own list would show the new
    // entries afterwards.
    const auto before = Await(cache.List(FighterId(103)));
    Speak(103, 1);
    EXPECT_TRUE(before.AsSuccess()->Result().SnsHistories->empty());

    Networking::API::Protocol::Sns::SnsSpeakPostRequest outside;
    outside.FighterId = 99;
    // The exception leaves the call itself, so there is no task to await here.
    EXPECT_ANY_THROW(cache.Speak(outside));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
