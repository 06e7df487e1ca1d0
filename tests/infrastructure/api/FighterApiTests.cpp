/*
 * Drives the fighter facade through whole calls and checks the answers: the list, the detail, the
 * profiles, the partner change, the interaction screen and the tap. The tests script server
 * replies, set the game time or edit resource rows, then await a call and compare what it returns.
 * The fixture's constructor supplies the master data, the clock and default replies, which a test
 * may replace before its call. Failures come out in two ways that the tests keep apart: a response
 * that is not a success and carries an error code, or a faulted task caught with AwaitFault.
 */
#include "infrastructure/api/FighterApi.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "platform/sqlite/Database.h"
#include "tests/support/api/FacadeTest.h"

// The fighter facade over the real fighter and item repositories, the fake game server and the
// sample world: fighters 1 to 4, each with pictures, standing pictures (battle costume faces 1 to 5)
// and voices; fighter 1's first voice is also its first album voice.
namespace VRDA::Infrastructure::Api {
namespace {

// Shared by the fixture's default replies and the tests that replace them or look up the request,
// so both sides always mean the same path.
constexpr const char* LIST = "/fighter/list";
constexpr const char* FAVORITE = "/fighter/favorite";

class FighterApiTest : public Tests::Support::Api::FacadeTest {
protected:
    FighterApiTest() {
        OpenSampleMaster();
        SetGameTime(Platform::DateTime(2024, 6, 1, 12, 0, 0));
        // The ids come as 103, 101, 102, neither ascending nor descending, so a sort anywhere on
        // the way would show in the list test. The 150 experience and 20 favorite points of 103
        // are the figures the detail test works from.
        server.Reply(LIST, R"({"fighters":[{"fighter_id":103,"total_exp":150,"total_favorite_point":20},)"
                           R"({"fighter_id":101,"total_exp":0,"total_favorite_point":5},)"
                           R"({"fighter_id":102,"total_exp":0,"total_favorite_point":0}]})");
        // Makes 101 the partner, which is why the list test expects the flag on its second row and
        // not on its first.
        server.Reply(FAVORITE, R"({"fighter_id":101})");
    }

    FighterApi api;
};

TEST_F(FighterApiTest, TheListKeepsTheServersOrderAndJoinsEachPictureRow) {
    const auto response = Await(api.GetFighterList());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    using Row = std::tuple<std::int32_t, std::string, bool, std::string, std::string>;
    std::vector<Row> rows;
    for (const auto& fighter : response.Data()) {
        rows.emplace_back(fighter->ID(), fighter->FirstName(), fighter->IsPartner(),
                          fighter->ImageResourseID(), fighter->ButtonImageResourseID());
    }
    // Asserted before the rows are indexed: with a shorter list the lookups below would read out
    // of bounds.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::get<0>(rows[0]), 103);
    EXPECT_EQ(rows[1], (Row{101, "ハヤト", true, "chara_up_body_0101_01_shadow", "chara_up_face_0101"}));
    EXPECT_EQ(response.Data()[1]->FullName(), "天城 ハヤト");
    EXPECT_FALSE(std::get<2>(rows[0]));

    // No picture row leaves fighter 102 out; a second row for fighter 103 lists it twice.
    ChangeResources(
        "DELETE FROM m_character_image WHERE character_id = 102;"
        "INSERT INTO m_character_image (character_id, chara_up_body_01_shadow, chara_up_face) "
        "VALUES (103, 'second_body', 'second_face');");
    const auto changed = Await(api.GetFighterList());
    ASSERT_TRUE(changed.IsSuccess());
    std::vector<std::string> bodies;
    for (const auto& fighter : changed.Data()) {
        bodies.push_back(std::to_string(fighter->ID()) + ":" + fighter->ImageResourseID());
    }
    // Three server entries, less 102 and plus one for 103, give three rows again. Both rows of 103
    // stand together at its place in the server's order, and the first still has the picture read
    // before the change.
    EXPECT_EQ(bodies, (std::vector<std::string>{"103:" + std::get<3>(rows[0]), "103:second_body",
                                                "101:chara_up_body_0101_01_shadow"}));
    EXPECT_TRUE(Await(api.GetFighterDetailData(102)).IsSuccess()) << "the detail reads no picture";
}

TEST_F(FighterApiTest, TheDetailShowsTheStatusAndSkillsAndFailsForAFighterNotOwned) {
    const auto response = Await(api.GetFighterDetailData(103));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& status = *response.Data()->Status();
    EXPECT_EQ(status.RankMax(), 20);
    // Checked by relation, not by literal bounds: NextExp is MaxExp less the 150 held, and MinExp
    // may not lie above that total.
    EXPECT_EQ(status.NextExp(), status.MaxExp() - 150);
    EXPECT_GE(150, status.MinExp());
    EXPECT_EQ(status.Intimacy(), 20);
    EXPECT_GT(status.HP(), 0);
    EXPECT_EQ(response.Data()->Skill1()->Name(), "蒼天落とし");
    EXPECT_EQ(response.Data()->Skill1()->Descript(), "高く跳んで真上から叩きつける。");

    // 104 is in the master data but not in the list reply. The call still completes, with an error
    // response and not a fault, so Await can be used.
    const auto missing = Await(api.GetFighterDetailData(104));
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.ErrorCode(), 99999999);
}

TEST_F(FighterApiTest, BothProfileReadsAgreeOnTheTextsAndTheAllReadNeedsNoServer) {
    const auto one = Await(api.GetFighterProfileData(101));
    ASSERT_TRUE(one.IsSuccess()) << one.ErrorCode();
    const auto& profile = *one.Data();
    EXPECT_EQ(profile.FullName(), "天城 ハヤト");
    EXPECT_EQ(profile.VoiceActor(), "新田 湊");
    EXPECT_EQ(profile.ImageResourseID(), "chara_photo_0101");
    EXPECT_EQ(profile.VoiceResourceId(), "vo_voice_0001_001");

    // From here the list of owned fighters cannot be read, so a success below shows that the read
    // of all profiles does not depend on it.
    server.ReplyNetworkError(LIST);
    const auto all = Await(api.GetAllFighterProfileData());
    ASSERT_TRUE(all.IsSuccess()) << all.ErrorCode();
    ASSERT_EQ(all.Data().size(), 4u) << "every fighter of the master data";
    const auto& same = *all.Data()[0];
    // Puts the compared texts into one vector, so a mismatch prints both sides. A text added to
    // the profile has to be added here too, or a difference in it goes unnoticed.
    const auto texts = [](const Data::Fighter::ProfileData& p) {
        return std::vector<std::string>{
            p.FullName(),       p.VoiceActor(),      p.FightingStyle(),   p.Birthday(),
            p.Height(),         p.Weight(),          p.BloodType(),       p.Birthplace(),
            p.Hobby(),          p.ImportantThings(), p.FavoriteFood(),    p.Dislikes(),
            p.GoodSports(),     p.Career(),          p.ImageResourseID(), p.MiniCharacterResourseID(),
            p.VoiceResourceId()};
    };
    EXPECT_EQ(texts(same), texts(profile));

    ChangeResources("DELETE FROM m_character_image WHERE character_id = 101");
    // The list answers again with 101 owned, so the fault below comes from the deleted picture row
    // and not from the earlier network error. The read of all profiles treats the same gap
    // differently: it drops the fighter, and 4 - 1 leaves 3.
    server.Reply(LIST, R"({"fighters":[{"fighter_id":101,"total_exp":0,"total_favorite_point":5}]})");
    EXPECT_NE(AwaitFault(api.GetFighterProfileData(101)), nullptr);
    const auto without = Await(api.GetAllFighterProfileData());
    ASSERT_TRUE(without.IsSuccess());
    EXPECT_EQ(without.Data().size(), 3u);
}

TEST_F(FighterApiTest, ThePartnerChangeIsSentAndShowsInTheNextList) {
    // Replaces the fixture's reply, which names 101; with 103 the flag moves from the second row
    // of the list to the first.
    server.Reply(FAVORITE, R"({"fighter_id":103})");
    EXPECT_TRUE(Await(api.RegisterPartner(103)).IsSuccess());
    // Checked before the list is fetched, so that Last can only mean the partner change itself.
    EXPECT_EQ(server.Last(FAVORITE).method, Platform::Net::HttpMethod::Post);
    EXPECT_EQ(server.Last(FAVORITE).body, R"({"fighter_id":103})");
    const auto list = Await(api.GetFighterList());
    ASSERT_TRUE(list.IsSuccess());
    EXPECT_TRUE(list.Data()[0]->IsPartner());
    EXPECT_FALSE(list.Data()[1]->IsPartner());

    server.Reply("/fighter/favorite/remove", R"({"fighter_id":0})");
    EXPECT_TRUE(Await(api.UnregisterPartner(103)).IsSuccess());
    EXPECT_EQ(server.Count("/fighter/favorite/remove"), 1u);

    const auto unknown = Await(api.RegisterPartner(104));
    EXPECT_FALSE(unknown.IsSuccess());
    EXPECT_EQ(unknown.ErrorCode(), 99999999);
}

TEST_F(FighterApiTest, TheInteractionShowsTheTapVoicesWithTheirFacesAndTheStandingPicture) {
    SetGameTime(Platform::DateTime(2024, 7, 15, 12, 0, 0));
    server.Reply("/fighter/voice/2/101",
                 R"({"activates":[{"voice_id":1102,"create_at":"2019-10-01 00:00:00"}]})");
    server.Reply("/fighter/voice/1/101", R"({"activates":[]})");
    server.Reply("/item/list/1", R"({"items":[{"item_id":7001,"quantity":2}]})");
    const auto response = Await(api.GetFighterRelationshipInfoData(101));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& info = *response.Data();
    // The item reply holds two of 7001, yet the list is absent, not merely empty, and both present
    // voices are null.
    EXPECT_FALSE(info.ItemList().has_value());
    EXPECT_EQ(info.PresentSuccessVoice(), nullptr);
    EXPECT_EQ(info.PresentNormalVoice(), nullptr);
    EXPECT_EQ(info.FighterResourceID(), "standing_body_0101_1_02");
    EXPECT_EQ(info.DefaultFaceResourceID(), "standing_face_0101_1_01_02");
    EXPECT_EQ(info.FighterPortraitResourceID(), "standing_body_0101_1_01");
    EXPECT_EQ(info.DefaultFacePortraitResourceID(), "standing_face_0101_1_01_01");
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(info.CommonVoiceList().empty());
    for (const auto& voice : info.CommonVoiceList()) {
        EXPECT_FALSE(voice->VoiceText().empty());
        // A search with rfind from position 0 can only match at the start, so a result of 0 means
        // the id begins with the prefix.
        EXPECT_EQ(voice->VoiceResourceID().rfind("vo_voice_0001_", 0), 0u) << voice->VoiceResourceID();
        EXPECT_EQ(voice->ImageResourceID().rfind("standing_face_0101_1_", 0), 0u);
    }
    ASSERT_EQ(info.LimitVoiceList().size(), 1u) << "the one voice with an end date";
    EXPECT_EQ(info.LimitVoiceList()[0]->VoiceResourceID(), "vo_voice_0001_006");

    // A face that only the plain costume has cannot be shown.
    ChangeResources(
        "DELETE FROM m_character_standing_image WHERE character_id = 101 AND costume_id = 1 AND face_id = 2");
    // One voice that needs the missing face makes the whole call fault; it is not left out the way
    // the list leaves out a fighter without a picture.
    EXPECT_NE(AwaitFault(api.GetFighterRelationshipInfoData(101)), nullptr);
}

TEST_F(FighterApiTest, ATapAnswersTheIntimacyItEarnedAndNothingOnceTheHourIsSpent) {
    // Builds a tap reply; times is pasted in as raw JSON, so it must be whole objects joined by
    // commas.
    const auto reply = [](const std::string& times, int change) {
        return R"({"interaction_tap_time":[)" + times +
               R"(],"fighter":{"fighter_id":101,"favorite_point_total":99,"favorite_point_change":)" +
               std::to_string(change) + "}}";
    };
    server.ReplyOnce("/fighter/interaction/tap", reply(R"({"tap_at":"2024-06-01 11:10:00"})", 3));
    server.ReplyOnce("/fighter/interaction/tap",
                     reply(R"({"tap_at":"2024-06-01 11:10:00"},{"tap_at":"2024-06-01 11:20:00"},)"
                           R"({"tap_at":"2024-06-01 11:30:00"})",
                           4));
    const auto first = Await(api.TapFighter(101));
    ASSERT_TRUE(first.IsSuccess()) << first.ErrorCode();
    EXPECT_EQ(first.Data(), 3);
    EXPECT_EQ(Await(api.TapFighter(101)).Data(), 4);
    // The second reply recorded taps at 11:10, 11:20 and 11:30, all within the hour before 12:00.
    // This call therefore succeeds with 0 and sends nothing, which the request count of 2
    // confirms.
    const auto spent = Await(api.TapFighter(101));
    ASSERT_TRUE(spent.IsSuccess());
    EXPECT_EQ(spent.Data(), 0);
    EXPECT_EQ(server.Count("/fighter/interaction/tap"), 2u);

    server.ReplyNetworkError("/fighter/interaction/tap");
    // At 14:00 the latest recorded tap is two and a half hours old, so the tap is sent again and
    // meets the network error. At 12:00 it would have been answered with 0 without asking the
    // server.
    SetGameTime(Platform::DateTime(2024, 6, 1, 14, 0, 0));
    EXPECT_EQ(Await(api.TapFighter(101)).ErrorCode(), RetryCode);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
