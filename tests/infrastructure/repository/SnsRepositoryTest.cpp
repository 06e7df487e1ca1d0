/*
 * Checks how the SNS repository turns server replies and messenger master rows into partners,
 * stamps and histories, and what it sends when the player speaks. The fixture opens the master
 * before each test; a test then scripts the server, awaits a repository call and compares the
 * answer or the request body. Speaking also draws a pattern at random, so those tests install a
 * scripted source first. Errors are expected in two forms: an exception caught by AwaitFault, or a
 * failure result read through AsFailure.
 */
#include "infrastructure/repository/SnsRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/infrastructure/repository/SnsRepositoryTest.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/SnsSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using namespace SnsTest;
using Domain::Sns::FighterId;
using Domain::Sns::StampId;
using Domain::System::Handling::ErrorCode;
using Platform::DateTime;

constexpr const char* SPEAK = "/sns/speak";

// In the rows built here speaker 1 is the player, with a stamp id and response 0, and speaker 2
// the fighter, with stamp 0 and a response id. The time is put between quotes without escaping.
std::string Entry(int speaker, int stamp, int response, const char* at) {
    return R"({"sns_speaker_type":)" + std::to_string(speaker) + R"(,"sns_stamp_id":)" +
           std::to_string(stamp) + R"(,"sns_fighter_response_id":)" + std::to_string(response) +
           R"(,"create_at":")" + at + "\"}";
}

class SnsRepositoryTest : public RepositoryTest {
protected:
    void SetUp() override { OpenMaster({Sets::Messenger()}); }

    // A failed send is recorded and then thrown, because ASSERT macros need a function returning
    // void and going on would read a success that is absent.
    Domain::Sns::GetFighterMessagePatternResult Speak(int fighter, int stamp) {
        const auto result =
            Await(SnsRepository::Instance().GetFighterMessagePattern(FighterId(fighter), StampId(stamp)));
        if (!result.AsSuccess()) {
            ADD_FAILURE() << "the send failed";
            throw std::runtime_error("no answer");
        }
        return result.AsSuccess()->Result();
    }
};

TEST_F(SnsRepositoryTest, PartnersInServerOrderWithoutUnknownIdsAndTheFavouriteFlagged) {
    // The master has no fighter 112, so three ids give two fighters, and 103 stays ahead of the
    // favourite 101 because the reply's order is kept.
    server.Reply("/sns", R"({"favorite_fighter_id":101,"fighter_ids":[103,101,112],"sns_histories":[]})");
    const auto result = Await(SnsRepository::Instance().FetchSnsCharacterData());
    ASSERT_TRUE(result.AsSuccess());
    const auto& fighters = result.AsSuccess()->Result().Fighters();
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[0]->Id().Value(), 103);
    EXPECT_EQ(fighters[0]->FighterName().Value(), "ソラ");
    EXPECT_FALSE(fighters[0]->IsPartner());
    EXPECT_EQ(fighters[1]->Id().Value(), 101);
    EXPECT_TRUE(fighters[1]->IsPartner());
    EXPECT_EQ(fighters[1]->ResourceCode().Value(), "fighter_0101");
}

TEST_F(SnsRepositoryTest, StampsBySortNumberStableAndUnfiltered) {
    const auto result = Await(SnsRepository::Instance().FetchSnsStampData());
    ASSERT_TRUE(result.AsSuccess());
    std::vector<int> ids;
    for (const auto& stamp : result.AsSuccess()->Result().Stamps()) {
        ids.push_back(stamp->Id().Value());
    }
    // Sorting by id would give 1, 2, 3, so this order can only come from another key.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(result.AsSuccess()->Result().Stamps()[0]->ResourceCode().Value(), "stamp_2");
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(SnsRepositoryTest, HistoryDropsReadMarksNumbersWithoutGapsAndSortsStablyByTime) {
    // Response 1002 is a read mark and is dropped before numbering, so the player's row gets 0,
    // 1001 gets 1 and 1003 gets 2. Sorting by time then moves 1001, an hour earlier, to the front,
    // while the two rows of 10:00 keep their reply order: F1, P0, F2.
    server.Reply("/sns/list/101", R"({"fighter_id":101,"sns_histories":[)" +
                                      Entry(1, 1, 0, "2019-10-31 10:00:00") + "," +
                                      Entry(2, 0, 1002, "2019-10-31 10:00:00") + "," +
                                      Entry(2, 0, 1001, "2019-10-31 09:00:00") + "," +
                                      Entry(2, 0, 1003, "2019-10-31 10:00:00") + "]}");
    const auto result = Await(SnsRepository::Instance().FindSnsHistoryByFighterId(FighterId(101)));
    ASSERT_TRUE(result.AsSuccess());
    const auto& histories = result.AsSuccess()->Result().Histories();
    EXPECT_EQ(Describe(histories), (Lines{"F1 s2", "P0 s1", "F2 msee\nyou"}));
    EXPECT_EQ(histories[1]->SendDateTime(), DateTime(2019, 10, 31, 10, 0, 0));
}

TEST_F(SnsRepositoryTest, HistoryEntryWithoutItsMasterRowFaults) {
    // No master row exists for response 9999, and the whole lookup throws instead of skipping the
    // entry.
    server.Reply("/sns/list/101",
                 R"({"fighter_id":101,"sns_histories":[)" + Entry(2, 0, 9999, "2019-10-31 10:00:00") + "]}");
    EXPECT_TRUE(AwaitFault(SnsRepository::Instance().FindSnsHistoryByFighterId(FighterId(101))));
}

TEST_F(SnsRepositoryTest, SpeakSendsTheDrawnPatternWithDelaysAndAnswersAtTheFirstFighterTime) {
    Domain::Algorithm::Ramdom::ScriptedRandom random({3});  // 1 to 3 of 4: lot 10
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    // The fighter's row stands first, so the player's time has to be found by speaker and not by
    // position. Row 1003 is dated 10:00:03, yet the answer's last entry is expected at 10:00:01,
    // the time of the first fighter row.
    server.Reply(SPEAK, R"({"fighter_id":101,"sns_histories":[)" + Entry(2, 0, 1001, "2019-10-31 10:00:01") +
                            "," + Entry(1, 1, 0, "2019-10-31 10:00:00") + "," +
                            Entry(2, 0, 1003, "2019-10-31 10:00:03") + "]}");

    const auto answer = Speak(101, 1);

    // The whole drawn pattern goes out, read mark 1002 included, with the delay rising by one
    // second per entry.
    EXPECT_EQ(
        server.Last(SPEAK).body,
        R"({"fighter_id":101,"sns_histories":[)"
        R"({"sns_speaker_type":1,"sns_stamp_id":1,"sns_fighter_response_id":0,"response_seconds":0},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1001,"response_seconds":1},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1002,"response_seconds":2},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1003,"response_seconds":3}]})");
    EXPECT_EQ(random.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}}));
    // The read mark held order 3. It is left out of the answer but its number is not given away,
    // so F4 follows F2, unlike the fetched history, which closes such gaps.
    EXPECT_EQ(Describe(answer.Histories()), (Lines{"P1 s1", "F2 s2", "F4 msee\nyou"}));
    EXPECT_EQ(answer.Histories()[0]->SendDateTime(), DateTime(2019, 10, 31, 10, 0, 0));
    EXPECT_EQ(answer.Histories()[2]->SendDateTime(), DateTime(2019, 10, 31, 10, 0, 1));
}

TEST_F(SnsRepositoryTest, SpeakEdgesOfPatternAndReply) {
    // The first Speak takes the draw 4, just past the range of lot 10, and the second takes the 1.
    Domain::Algorithm::Ramdom::ScriptedRandom random({4, 1});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    // Lot 11; a reply without a fighter entry dates the fighter's entries at the minimum.
    server.ReplyOnce(SPEAK,
                     R"({"fighter_id":101,"sns_histories":[)" + Entry(1, 1, 0, "2019-10-31 10:00:00") + "]}");
    auto answer = Speak(101, 1);
    EXPECT_EQ(Describe(answer.Histories()), (Lines{"P1 s1", "F2 mhi"}));
    EXPECT_EQ(answer.Histories()[1]->SendDateTime(), DateTime::MinValue());

    // Lot 14 has no reply rows: only the player's entry goes out and comes back.
    server.ReplyOnce(SPEAK, R"({"fighter_id":101,"sns_histories":[]})");
    answer = Speak(101, 3);
    EXPECT_EQ(
        server.Last(SPEAK).body,
        R"({"fighter_id":101,"sns_histories":[)"
        R"({"sns_speaker_type":1,"sns_stamp_id":3,"sns_fighter_response_id":0,"response_seconds":0}]})");
    EXPECT_EQ(Describe(answer.Histories()), (Lines{"P1 s3"}));
}

TEST_F(SnsRepositoryTest, SpeakWithoutAWeightedPatternFaultsAndAFailedSendPassesOn) {
    Domain::Algorithm::Ramdom::ScriptedRandom random({1, 1, 1});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    // Neither pair has a pattern that can be drawn, so both calls throw before any request is
    // made, as the count of 0 confirms.
    EXPECT_TRUE(AwaitFault(SnsRepository::Instance().GetFighterMessagePattern(FighterId(101), StampId(2))));
    EXPECT_TRUE(AwaitFault(SnsRepository::Instance().GetFighterMessagePattern(FighterId(103), StampId(3))));
    EXPECT_EQ(server.Count(), 0u);

    // A network error is an ordinary failure result here, not an exception, and its code reaches
    // the caller.
    server.ReplyNetworkError(SPEAK);
    const auto result = Await(SnsRepository::Instance().GetFighterMessagePattern(FighterId(103), StampId(1)));
    ASSERT_TRUE(result.AsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
