/*
 * Compares the online and offline messenger facades on fighters, stamps and conversations. Both
 * read the same messenger set and picture rows, so for one stamp they should describe the same
 * exchange, although the online one takes it from a prepared server reply. Time comes from the
 * game clock and chance from a scripted random source, which keeps the outcomes fixed. Order
 * counts within a test: a server reply must be set before the call that uses it, and the offline
 * history is read after an offline exchange.
 */
#include "infrastructure/api/SnsApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "infrastructure/api/LoadingSnsApi.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/repository/sets/SnsSets.h"

// Both messenger facades over their real repositories: the online one over the fake game server,
// the offline one over the master data and its memory cache.
namespace VRDA::Infrastructure::Api {
namespace {

namespace Sets = Tests::Support::Repository::Sets;

// Pictures for the two fighters and three stamps used below. Stamp code "stamp_1" leads to
// "stamp_image_1", so a result that still shows the bare code has skipped the lookup.
constexpr const char* RESOURCES =
    "INSERT INTO m_character_image (character_id, chara_sns_icon) VALUES (101, 'sns_icon_0101'), "
    "(103, 'sns_icon_0103');"
    "INSERT INTO m_sns_stamp_image (resource_code, image) VALUES ('stamp_1', 'stamp_image_1'), "
    "('stamp_2', 'stamp_image_2'), ('stamp_3', 'stamp_image_3');";

// "P stamp_image_1" for the player's stamp, "F m:<text>" for a fighter's message.
std::vector<std::string> Describe(const Data::List<Data::Sns::SnsHistoryData>& histories) {
    // A history entry counts as a stamp when its stamp picture is set, and only otherwise as a
    // message. The "m:" keeps an entry with an empty message visible as "F m:".
    std::vector<std::string> lines;
    for (const auto& history : histories) {
        lines.push_back(std::string(history->IsPlayer() ? "P " : "F ") + (history->StampResourceID().empty()
                                                                              ? "m:" + history->Message()
                                                                              : history->StampResourceID()));
    }
    return lines;
}

class SnsApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // The extra SQL is added to the messenger set, so a test can bring its own stamps without
    // losing the common ones. The picture rows are the same for each caller.
    void Open(const std::string& masterSql = {}) {
        OpenData(Tests::Support::Repository::MasterFixture().With(Sets::Messenger()).Sql(masterSql),
                 RESOURCES);
    }
};

TEST_F(SnsApiTest, TheFightersComeInTheServersOrderWithTheirIconsAndThePartnerFlagged) {
    Open();
    // The ids are sent in descending order, so 103 in first place shows that the facade does not
    // sort them. The favourite 101 is the one expected to be flagged as partner.
    server.Reply("/sns", R"({"favorite_fighter_id":101,"fighter_ids":[103,101],"sns_histories":[]})");
    const auto response = Await(SnsApi().GetSnsCharacterDataList());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    ASSERT_EQ(response.Data().size(), 2u);
    EXPECT_EQ(response.Data()[0]->ID(), 103);
    EXPECT_EQ(response.Data()[0]->Name(), "ソラ");
    EXPECT_FALSE(response.Data()[0]->IsPartner());
    EXPECT_TRUE(response.Data()[1]->IsPartner());
    EXPECT_EQ(response.Data()[1]->FaceIconResourceID(), "sns_icon_0101");

    const auto offline = Await(LoadingSnsApi().GetSnsCharacterDataList());
    ASSERT_TRUE(offline.IsSuccess()) << offline.ErrorCode();
    EXPECT_EQ(offline.Data().size(), 2u);

    // Replaces the reply set for this path above. A network error is expected as an error code in
    // the response, not as a fault.
    server.ReplyNetworkError("/sns");
    EXPECT_EQ(Await(SnsApi().GetSnsCharacterDataList()).ErrorCode(), RetryCode);
}

// At the game clock's 2020-01-01 00:00: stamp 1 is open, 2 has ended, 3 has not begun, and 4 and 5
// start or end at that very instant.
TEST_F(SnsApiTest, AStampIsOfferedOnlyStrictlyInsideItsWindowOnTheGameClock) {
    // Stamps 4 and 5 test the two edges: with "start <= now" stamp 4 would also be offered, and
    // with "now <= end" stamp 5 would be. Only start < now < end leaves the single stamp expected.
    Open(
        "INSERT INTO m_sns_stamp (sns_stamp_id, start_at, end_at, sort_num, resource_code) VALUES "
        "(4, '2020-01-01 00:00:00', '9999-12-31 23:59:59', 3, 'stamp_2'),"
        "(5, '2019-01-01 00:00:00', '2020-01-01 00:00:00', 3, 'stamp_2')");
    SetGameTime(Platform::DateTime(2020, 1, 1, 0, 0, 0));
    SnsApi online;
    LoadingSnsApi offline;
    // The casts give both pointers the same type; without them the braced list would mix two
    // pointer types and the loop would not compile.
    for (ISnsApi* api : {static_cast<ISnsApi*>(&online), static_cast<ISnsApi*>(&offline)}) {
        const auto response = Await(api->GetSnsStampDataList());
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
        ASSERT_EQ(response.Data().size(), 1u);
        EXPECT_EQ(response.Data()[0]->ID(), 1);
        EXPECT_EQ(response.Data()[0]->StampResourceID(), "stamp_image_1");
    }
    // Moving the clock back changes the offer: stamps 4 and 5 start later than June 2018, and
    // stamp 2 is now the one open.
    SetGameTime(Platform::DateTime(2018, 6, 1, 0, 0, 0));
    const auto earlier = Await(SnsApi().GetSnsStampDataList());
    ASSERT_TRUE(earlier.IsSuccess());
    ASSERT_EQ(earlier.Data().size(), 1u);
    EXPECT_EQ(earlier.Data()[0]->ID(), 2);
}

TEST_F(SnsApiTest, BothFacadesAnswerTheSameConversationForTheSameStamp) {
    Open();
    // Speaker type 1 becomes "P" and type 2 becomes "F" in the description. Response 1001 resolves
    // to the picture of stamp 2 and response 1003 to the text "see\nyou"; the server sends ids
    // only, and the facade looks up the rest.
    server.Reply(
        "/sns/speak",
        R"({"fighter_id":101,"sns_histories":[)"
        R"({"sns_speaker_type":1,"sns_stamp_id":1,"sns_fighter_response_id":0,"create_at":"2019-10-31 10:00:00"},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1001,"create_at":"2019-10-31 10:00:01"},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1003,"create_at":"2019-10-31 10:00:03"}]})");
    Domain::Algorithm::Ramdom::ScriptedRandom random({1, 1});  // lot 10 for both
    // Declared after the source it refers to, so the override ends before the source is destroyed.
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);

    const auto online = Await(SnsApi().GetSnsResponseCharacterDataList(101, 1));
    ASSERT_TRUE(online.IsSuccess()) << online.ErrorCode();
    const auto offline = Await(LoadingSnsApi().GetSnsResponseCharacterDataList(101, 1));
    ASSERT_TRUE(offline.IsSuccess()) << offline.ErrorCode();
    const std::vector<std::string> expected{"P stamp_image_1", "F stamp_image_2", "F m:see\nyou"};
    EXPECT_EQ(Describe(online.Data()), expected);
    EXPECT_EQ(Describe(offline.Data()), expected);
    EXPECT_EQ(online.Data()[0]->Message(), "") << "a stamp entry has an empty message";
    // The time comes from the row's create_at.
    EXPECT_EQ(online.Data()[0]->SendDateTime(), Platform::DateTime(2019, 10, 31, 10, 0, 0));

    server.Reply(
        "/sns/list/101",
        R"({"fighter_id":101,"sns_histories":[)"
        R"({"sns_speaker_type":1,"sns_stamp_id":1,"sns_fighter_response_id":0,"create_at":"2019-10-31 10:00:00"},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1001,"create_at":"2019-10-31 10:00:01"},)"
        R"({"sns_speaker_type":2,"sns_stamp_id":0,"sns_fighter_response_id":1003,"create_at":"2019-10-31 10:00:03"}]})");
    const auto history = Await(SnsApi().GetSnsHistoryDataList(101));
    ASSERT_TRUE(history.IsSuccess()) << history.ErrorCode();
    // Has to follow the offline exchange above, since that is the conversation expected back here.
    const auto kept = Await(LoadingSnsApi().GetSnsHistoryDataList(101));
    ASSERT_TRUE(kept.IsSuccess()) << kept.ErrorCode();
    EXPECT_EQ(Describe(history.Data()), expected);
    EXPECT_EQ(Describe(kept.Data()), expected);

    // No reply is prepared for fighter 99, and the code expected differs from the RetryCode that a
    // network error gives.
    EXPECT_EQ(Await(SnsApi().GetSnsHistoryDataList(99)).ErrorCode(), 99999999);
}

TEST_F(SnsApiTest, AStampWithoutItsPictureFaultsTheConversation) {
    // Opens the data directly because Open() would add the full picture rows. With the same random
    // script as above the fighter answers with stamp 2, whose picture is missing here, so the
    // conversation faults although the player's own stamp 1 can be shown.
    OpenData(Tests::Support::Repository::MasterFixture().With(Sets::Messenger()),
             "INSERT INTO m_sns_stamp_image (resource_code, image) VALUES ('stamp_1', 'stamp_image_1');");
    Domain::Algorithm::Ramdom::ScriptedRandom random({1, 1});
    Domain::Algorithm::Ramdom::ScopedRandomSourceOverride scope(random);
    EXPECT_NE(AwaitFault(LoadingSnsApi().GetSnsResponseCharacterDataList(101, 1)), nullptr);
    EXPECT_NE(AwaitFault(LoadingSnsApi().GetSnsCharacterDataList()), nullptr) << "no icon rows";
}

// The sample world's stamps on offer in summer 2024 (its fighters are no messenger correspondents).
TEST_F(SnsApiTest, TheSampleWorldsStampsAreOfferedInTheirWindows) {
    OpenSampleMaster();
    // The offer follows the game clock, so the time has to be set before the stamps are requested.
    SetGameTime(Platform::DateTime(2024, 7, 15, 12, 0, 0));
    const auto stamps = Await(SnsApi().GetSnsStampDataList());
    ASSERT_TRUE(stamps.IsSuccess()) << stamps.ErrorCode();
    EXPECT_EQ(stamps.Data().size(), 4u);
    EXPECT_EQ(stamps.Data()[0]->StampResourceID(), "sns_stamp_image_0001");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
