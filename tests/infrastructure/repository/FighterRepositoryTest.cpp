/*
 * Runs the fighter repository against a scripted server, a master data fixture and a game clock
 * set by the tests. Fighters are joined from two requests, the list and the partner, with the
 * master rows. A tap first consults the history in FighterCache, which decides whether a request
 * goes out at all, and a successful reply then rewrites that history. Voice lines are master rows
 * chosen by activation, category and time of day. Tests open the master data, set clock and
 * replies, then call; some reach into the cache directly to seed or count the tap history.
 */
#include "infrastructure/repository/FighterRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domain/system/NonLimit.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/FighterCache.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/PlayerSets.h"
#include "tests/support/repository/sets/VoiceSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Fighter::FighterId;
using Domain::System::Handling::ErrorCode;
using Platform::DateTime;
using Ids = std::vector<std::int32_t>;
using Codes = std::vector<std::string>;

// The voice paths are fixed texts, and the tests that script them ask for fighter 1 throughout.
constexpr const char* LIST = "/fighter/list";
constexpr const char* FAVORITE = "/fighter/favorite";
constexpr const char* TAP = "/fighter/interaction/tap";
constexpr const char* AC_VOICES = "/fighter/voice/2/1";
constexpr const char* MYPAGE_VOICES = "/fighter/voice/1/1";

// Fighter 3 at rank 2, fighter 9 unknown to the master data, fighter 1 at rank 1.
constexpr const char* THREE_FIGHTERS =
    R"({"fighters":[{"fighter_id":3,"total_exp":150,"total_favorite_point":20},)"
    R"({"fighter_id":9,"total_exp":0,"total_favorite_point":0},)"
    R"({"fighter_id":1,"total_exp":0,"total_favorite_point":5}]})";

// Keeps order and duplicates, so comparing the result checks both along with the ids.
Ids IdsOf(const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& fighters) {
    Ids ids;
    for (const auto& fighter : fighters) {
        ids.push_back(fighter->Id().Value());
    }
    return ids;
}

// Reduces voices to their resource ids in the order given; a line offered twice appears twice.
Codes CodesOf(const std::vector<Domain::PlayableFighter::VoiceData>& voices) {
    Codes codes;
    for (const auto& voice : voices) {
        codes.push_back(voice.VoiceResourceID().Value());
    }
    return codes;
}

// Builds the reply to a tap. The times become the server's list of recent taps, which the
// repository takes over as its history, and change is the number the tap answers. The fighter id
// and the total of 99 are fixed whichever fighter was tapped. A comma goes in front of each entry
// but the first, so no times give an empty list.
std::string TapReply(const std::vector<std::string>& times, std::int32_t change) {
    std::string list;
    for (const auto& time : times) {
        list += (list.empty() ? "" : ",") + std::string(R"({"tap_at":")") + time + "\"}";
    }
    return R"({"interaction_tap_time":[)" + list +
           R"(],"fighter":{"fighter_id":1,"favorite_point_total":99,)" + R"("favorite_point_change":)" +
           std::to_string(change) + "}}";
}

class FighterRepositoryTest : public RepositoryTest {
protected:
    // The SQL runs on top of the fixture rows and is empty by default. A test may call this again
    // half way to go on with changed rows.
    void Open(std::string sql = {}) {
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Config())
                       .With(Sets::Voices())
                       .Sql(std::move(sql)));
    }

    // The repository is held through its domain interface, as its callers see it. The cache is
    // held as its implementation, because the tests also seed, count and dispose the tap history.
    Domain::PlayableFighter::IRepository& repository = FighterRepository::Instance();
    Cache::FighterCache::FighterCacheImpl& cache = Cache::FighterCache::Instance();
};

TEST_F(FighterRepositoryTest, TheListKeepsReplyOrderDropsFightersWithoutMasterRowAndMarksThePartner) {
    Open();
    server.Reply(LIST, THREE_FIGHTERS);
    server.Reply(FAVORITE, R"({"fighter_id":1})");

    const auto fetched = Await(repository.FetchFighters());
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& fighters = fetched.AsSuccess()->Result().Fighters();
    // The reply lists 3, 9, 1. Fighter 9 has no master row and falls out without failing the list,
    // and the other two keep their places. ASSERT guards the indexing that follows.
    ASSERT_EQ(IdsOf(fighters), (Ids{3, 1}));
    EXPECT_EQ(fighters[0]->Rank().Value(), 2);
    EXPECT_EQ(fighters[0]->MaxRank().Value(), 20);
    EXPECT_EQ(fighters[0]->Exp().Value(), 150);
    EXPECT_EQ(fighters[0]->Friendship().Value(), 20);
    EXPECT_FALSE(fighters[0]->IsPartner());
    EXPECT_EQ(fighters[1]->Rank().Value(), 1);
    EXPECT_TRUE(fighters[1]->IsPartner());
    EXPECT_EQ(server.Last(LIST).method, Platform::Net::HttpMethod::Get);
    EXPECT_EQ(server.Last(FAVORITE).method, Platform::Net::HttpMethod::Get);

    // The answer follows the ids asked for, not the list: 3, 1, 9, 3 gives 3, 1, 3, with the
    // unknown one left out and the repeated one repeated.
    const auto byIds = Await(repository.FindByIds({FighterId(3), FighterId(1), FighterId(9), FighterId(3)}));
    EXPECT_EQ(IdsOf(byIds.AsSuccess()->Result().Fighters()), (Ids{3, 1, 3}));
    EXPECT_EQ(Await(repository.FindById(FighterId(1))).AsSuccess()->Result()->Id().Value(), 1);
    // A single lookup has no list to leave the fighter out of, so an unknown id faults the task.
    EXPECT_NE(AwaitFault(repository.FindById(FighterId(9))), nullptr);
}

TEST_F(FighterRepositoryTest, TheListAnswersTheFirstFailureAndAnUnreadableRankLimitAsUnexpected) {
    Open();
    // Both requests fail here, and the list's error is the one answered, although the partner's
    // request was sent as well.
    server.ReplyNetworkError(LIST);
    server.ReplyStatus(FAVORITE, 400, R"({"error_code":21000001})");
    EXPECT_EQ(Await(repository.FetchFighters()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(server.Count(FAVORITE), 1u) << "both go out together";

    // With the list readable again the partner's error comes through, its server code unchanged.
    // FindByIds therefore depends on both requests too.
    server.Reply(LIST, THREE_FIGHTERS);
    EXPECT_EQ(Await(repository.FindByIds({FighterId(1)})).AsFailure()->ErrorCode().Value(), 21000001);

    // A lenient parser would read 20 and ignore the x. The whole text has to be a number, and
    // otherwise the answer is a failure result, not a fault.
    Open("UPDATE m_config SET value = '20x' WHERE key = 'FIGHTER_RANK_LIMIT';");
    server.Reply(FAVORITE, R"({"fighter_id":1})");
    const auto unreadable = Await(repository.FetchFighters());
    EXPECT_EQ(unreadable.AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

TEST_F(FighterRepositoryTest, ThePartnerIsReadSetAndRemovedWithoutNamingTheFighter) {
    Open();
    server.Reply(LIST, THREE_FIGHTERS);
    server.Reply(FAVORITE, R"({"fighter_id":0})");
    // Id 0 means that no partner is set; it is a success, not a failure.
    EXPECT_EQ(Await(repository.GetPartnerFighterId()).AsSuccess()->Result().Value(), 0);

    // Finding the fighter needs both the list and the partner reply, so it comes before the
    // partner reply is changed. From then on the same path also answers the POST.
    const auto fighter = Await(repository.FindById(FighterId(3))).AsSuccess()->Result();
    server.Reply(FAVORITE, R"({"fighter_id":3})");
    EXPECT_EQ(Await(repository.RegisterPartnerFighter(fighter)).AsSuccess()->Result().Value(), 3);
    EXPECT_EQ(server.Last(FAVORITE).method, Platform::Net::HttpMethod::Post);
    EXPECT_EQ(server.Last(FAVORITE).body, R"({"fighter_id":3})");

    server.Reply("/fighter/favorite/remove", R"({"fighter_id":0})");
    // The fighter passed in does not reach the request; the answer is the id from the reply, 0
    // once the partner is gone.
    EXPECT_EQ(Await(repository.UnRegisterPartnerFighter(fighter)).AsSuccess()->Result().Value(), 0);
    // The repository sends nothing; "{}" is how the signed client posts an empty body.
    EXPECT_EQ(server.Last("/fighter/favorite/remove").body, "{}");
}

TEST_F(FighterRepositoryTest, ThreeTapsWithinTheHourAcrossAllFightersAnswerZeroWithoutARequest) {
    Open();
    // With noon as the present the hour reaches back to 11:00:00, the time of the oldest tap in
    // the replies.
    SetGameTime(DateTime(2019, 11, 1, 12, 0, 0));
    server.ReplyOnce(TAP, TapReply({"2019-11-01 11:00:00"}, 10));
    server.ReplyOnce(TAP, TapReply({"2019-11-01 11:00:00", "2019-11-01 11:30:00"}, 11));
    server.ReplyOnce(TAP,
                     TapReply({"2019-11-01 11:00:00", "2019-11-01 11:30:00", "2019-11-01 11:59:00"}, 12));
    // The scripted changes are 10, 11 and 12, hence 9 + fighter. Tapping three different fighters
    // shows that they share one history: by the third reply it holds 11:00, 11:30 and 11:59.
    for (const std::int32_t fighter : {1, 2, 3}) {
        const auto tapped = Await(repository.TapFighter(FighterId(fighter)));
        EXPECT_EQ(tapped.AsSuccess()->Result().Value(), 9 + fighter);
        EXPECT_EQ(server.Last(TAP).body, R"({"fighter_id":)" + std::to_string(fighter) + "}");
    }

    // The oldest tap is exactly one hour old: it still counts.
    const auto spent = Await(repository.TapFighter(FighterId(2)));
    EXPECT_EQ(spent.AsSuccess()->Result().Value(), 0);
    EXPECT_EQ(server.Count(TAP), 3u);

    // One second later the 11:00:00 tap is older than an hour and drops out. Two remain, which is
    // below three, so the request is sent again.
    SetGameTime(DateTime(2019, 11, 1, 12, 0, 1));
    server.ReplyOnce(TAP, TapReply({"2019-11-01 12:00:01"}, 7));
    EXPECT_EQ(Await(repository.TapFighter(FighterId(2))).AsSuccess()->Result().Value(), 7);
    EXPECT_EQ(server.Count(TAP), 4u);
    // 11:30 and 11:59 are still inside the hour, so adding to the history would have counted 3.
    // The count is 1 because the last reply listed one tap.
    EXPECT_EQ(Await(cache.RefreshTapHistory()).AsSuccess()->Result(), 1)
        << "the reply's list replaces the history";
}

TEST_F(FighterRepositoryTest, AFailedTapKeepsTheHistory) {
    Open();
    SetGameTime(DateTime(2019, 11, 1, 12, 0, 0));
    // Two taps leave room for one more, so the request really goes out and meets the network
    // error. With three the answer would be 0 and no failure.
    Await(cache.RegistTapHistory({DateTime(2019, 11, 1, 11, 50, 0), DateTime(2019, 11, 1, 11, 55, 0)}));
    server.ReplyNetworkError(TAP);
    EXPECT_EQ(Await(repository.TapFighter(FighterId(1))).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(Await(cache.RefreshTapHistory()).AsSuccess()->Result(), 2);

    // Disposing clears the history and leaves the cache usable, so the same reference now counts
    // 0.
    cache.Dispose();
    EXPECT_EQ(Await(cache.RefreshTapHistory()).AsSuccess()->Result(), 0);
}

TEST_F(FighterRepositoryTest, TapVoicesOfferLinesWithoutActivationAndTheActivatedOnesInTheirCategory) {
    Open();
    // At 10:00 the morning line v_511 is the home line that plays, which is why it stands in both
    // expected lists.
    SetGameTime(DateTime(2019, 11, 1, 10, 0, 0));
    // The plain lines come in two groups, first those of AC_VOICES, then those of MYPAGE_VOICES.
    // Within a group the lines that need no activation come first and the activated ones follow:
    // 602 closes the first group and 515 the second. The v_700 pair belongs to both groups and is
    // not merged. 516 goes to the special lines, after 517.
    const struct {
        const char* name;
        const char* acReply;
        const char* mypageReply;
        Codes serif;
        Codes specialSerif;
    } cases[] = {
        {"no activations",
         R"({"activates":[]})",
         R"({"activates":[]})",
         {"v_601", "v_700", "v_700_ac", "v_511", "v_700", "v_700_ac"},
         {"v_517"}},
        // 801 is another fighter's line and 999 no line at all: both are dropped.
        {"activations",
         R"({"activates":[{"voice_id":602,"create_at":"2019-10-01 00:00:00"},{"voice_id":801,"create_at":"2019-10-01 00:00:00"},)"
         R"({"voice_id":999,"create_at":"2019-10-01 00:00:00"}]})",
         R"({"activates":[{"voice_id":515,"create_at":"2019-10-01 00:00:00"},{"voice_id":516,"create_at":"2019-10-01 00:00:00"}]})",
         {"v_601", "v_700", "v_700_ac", "v_602", "v_511", "v_700", "v_700_ac", "v_515"},
         {"v_517", "v_516"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One reply per case and path, so a case cannot be answered with the activations of the
        // one before.
        server.ReplyOnce(AC_VOICES, c.acReply);
        server.ReplyOnce(MYPAGE_VOICES, c.mypageReply);
        const auto answer = Await(repository.GetFighterRelationshipInfoData(FighterId(1)));
        ASSERT_TRUE(answer.IsSuccess());
        const auto& result = answer.AsSuccess()->Result();
        EXPECT_EQ(CodesOf(result.TapVoice()->Serif()), c.serif);
        EXPECT_EQ(CodesOf(result.TapVoice()->SpecialSerif()), c.specialSerif);
        EXPECT_FALSE(result.VoiceWhenFavorite().has_value());
        EXPECT_FALSE(result.Voice().has_value());
    }
}

TEST_F(FighterRepositoryTest, AVoiceLineCarriesItsRowAndOnlyTheExactOpenEndMakesItPermanent) {
    Open();
    SetGameTime(DateTime(2019, 11, 1, 10, 0, 0));
    server.Reply(AC_VOICES, R"({"activates":[]})");
    server.Reply(MYPAGE_VOICES, R"({"activates":[{"voice_id":516,"create_at":"2019-10-01 00:00:00"}]})");
    const auto answer = Await(repository.GetFighterRelationshipInfoData(FighterId(1)));
    const auto& voice = answer.AsSuccess()->Result().TapVoice();
    const auto& line = voice->Serif().front();
    EXPECT_EQ(line.VoiceText().Value(), "line\n601");
    EXPECT_EQ(line.FaceId().Value(), 1);
    EXPECT_EQ(line.StartTime(), DateTime(2019, 1, 1, 0, 0, 0));
    // The open end is represented by the NonLimit value, so a permanent line can be told by
    // comparing with it.
    EXPECT_EQ(line.EndTime(), Domain::System::NonLimit::Value());
    // 516 ends one second before the open end.
    EXPECT_EQ(voice->SpecialSerif().back().VoiceResourceID().Value(), "v_516");
    EXPECT_EQ(voice->SpecialSerif().back().EndTime(), DateTime(9999, 12, 31, 23, 59, 58));
}

// The home lines' windows run from their first second up to the next window's: at 11:59:59.5 the
// morning line still plays.
TEST_F(FighterRepositoryTest, HomeLinesFollowTheirTimeWindowAtItsEdges) {
    Open();
    server.Reply(AC_VOICES, R"({"activates":[]})");
    server.Reply(MYPAGE_VOICES, R"({"activates":[]})");
    // The windows start at 0:00 for v_514, 4:00 for v_511, 12:00 for v_512 and 17:00 for v_513.
    // The cases take the first moment of each and the last second, or a fraction past it, so a
    // window compared by whole seconds with an inclusive end would leave a gap.
    const struct {
        DateTime now;
        const char* line;
    } cases[] = {
        {DateTime(2019, 11, 1, 0, 0, 0), "v_514"},
        {DateTime(2019, 11, 1, 3, 59, 59), "v_514"},
        {DateTime(2019, 11, 1, 4, 0, 0), "v_511"},
        {DateTime(2019, 11, 1, 11, 59, 59).AddMilliseconds(500), "v_511"},
        {DateTime(2019, 11, 1, 12, 0, 0), "v_512"},
        {DateTime(2019, 11, 1, 16, 59, 59), "v_512"},
        {DateTime(2019, 11, 1, 17, 0, 0), "v_513"},
        {DateTime(2019, 11, 1, 23, 59, 59).AddMilliseconds(999), "v_513"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        SetGameTime(c.now);
        const auto answer = Await(repository.GetFighterRelationshipInfoData(FighterId(1)));
        Codes windowed;
        for (const auto& code : CodesOf(answer.AsSuccess()->Result().TapVoice()->Serif())) {
            // The text comparison works as a number range because the codes share their prefix and
            // digit count. It lets v_511 to v_514 through and keeps out v_515, v_601 and v_700.
            if (code >= "v_511" && code <= "v_514") {
                windowed.push_back(code);
            }
        }
        // Exactly one home line may play: two overlapping windows or a gap between them would both
        // fail here.
        EXPECT_EQ(windowed, Codes{c.line});
    }
}

TEST_F(FighterRepositoryTest, TapVoicesAnswerTheFailureOfTheRelationshipListFirst) {
    Open();
    // Both requests fail with different errors, so the code shows which one takes precedence.
    server.ReplyStatus(AC_VOICES, 400, R"({"error_code":21000001})");
    server.ReplyNetworkError(MYPAGE_VOICES);
    EXPECT_EQ(Await(repository.GetFighterRelationshipInfoData(FighterId(1))).AsFailure()->ErrorCode().Value(),
              21000001);
    // Once the first list can be read, the network error of the second is the answer.
    server.Reply(AC_VOICES, R"({"activates":[]})");
    EXPECT_EQ(Await(repository.GetFighterRelationshipInfoData(FighterId(1))).AsFailure()->ErrorCode(),
              ErrorCode::E11000000);
    // The request succeeds but activates is a text where a list is needed. That faults the task
    // and gives no failure result.
    server.Reply(MYPAGE_VOICES, R"({"activates":"none"})");
    EXPECT_NE(AwaitFault(repository.GetFighterRelationshipInfoData(FighterId(1))), nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
