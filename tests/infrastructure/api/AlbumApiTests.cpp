/*
 * Drives the album facade with canned list replies and master data, and compares the view data it
 * returns with what those two imply. The fixture's constructor registers a reply for each list
 * before a test asks for it. The still and card tests then await a getter, send a confirmation and
 * await the getter again to see the new mark gone. Steps that spoil the setup, a network error or
 * a deleted master row, come last in their test, since nothing there undoes them.
 */
#include "infrastructure/api/AlbumApi.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "platform/sqlite/Database.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "tests/support/api/FacadeTest.h"

// The album facade over the real album and still repositories, the fake game server and the sample
// world: stills 1 to 5, the eight sample cards and the fighters' voices.
namespace VRDA::Infrastructure::Api {
namespace {

constexpr const char* STILLS = "/album/still/list";
constexpr const char* CARDS = "/album/card/list";
constexpr const char* VOICES = "/album/voice/list";
constexpr const char* LOG = "/log/output";

class AlbumApiTest : public Tests::Support::Api::FacadeTest {
protected:
    AlbumApiTest() {
        OpenSampleMaster();
        // Still 1 has no finish_at, so it counts as new; still 3 has one, so it counts as seen.
        // The stills left out are not open.
        server.Reply(
            STILLS,
            R"({"activates":[{"still_id":1,"create_at":"2019-10-01 00:00:00","finish_at":null},)"
            R"({"still_id":3,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"}]})");
        // Card 101 is awakened and already seen, card 102 is neither. The other six sample cards
        // are not owned.
        server.Reply(CARDS,
                     R"({"album_cards":[{"card_id":101,"is_awaked":1,"create_at":"2019-10-01 00:00:00",)"
                     R"("finish_at":"2019-10-02 00:00:00"},)"
                     R"({"card_id":102,"is_awaked":0,"create_at":"2019-10-01 00:00:00","finish_at":null}]})");
        server.Reply(VOICES, R"({"activates":[]})");
        server.Reply(LOG, "{}");
    }

    // The play log is posted without waiting: the test waits for it before its context goes.
    void Settle() {
        // Requests must end first, as their completion may still queue work on the context; the
        // second wait drains that.
        EXPECT_TRUE(PumpUntil([&] { return tracked->AllEnded(); })) << "a request never ended";
        PumpUntil([&] { return context->PendingCount() == 0; });
    }

    // Declaration order matters: the wrapper is built around the base's client, the scope installs
    // it, and the facade comes last, so it is built after the scope and destroyed before it.
    std::shared_ptr<Repository::Testing::TrackedWebClient> tracked =
        std::make_shared<Repository::Testing::TrackedWebClient>(web);
    Platform::Net::ScopedWebClientForTesting trackedScope{tracked};
    AlbumApi api;
};

TEST_F(AlbumApiTest, TheMenuHasThreeAlbumsInOrderAndStopsAtAFailedStillsLoad) {
    const auto menu = Await(api.GetAlbumListData());
    ASSERT_TRUE(menu.IsSuccess()) << menu.ErrorCode();
    using Type = Data::Album::AlbumListData::AlbumType;
    std::vector<std::pair<Type, bool>> entries;
    for (const auto& entry : menu.Data()) {
        entries.emplace_back(entry->Type(), entry->IsUnread());
    }
    ASSERT_EQ(entries.size(), 3u);
    // Still 1 and card 102, both with a null finish_at, make these two albums unread. The voice
    // entry is checked for its type alone.
    EXPECT_EQ(entries[0], std::make_pair(Type::Still, true));
    EXPECT_EQ(entries[1], std::make_pair(Type::Card, true));
    EXPECT_EQ(entries[2].first, Type::Voice);

    server.ReplyNetworkError(STILLS);
    // Counted before the failing call, because the successful menu load above has already read the
    // cards.
    const std::size_t cardReads = server.Count(CARDS);
    const auto failed = Await(api.GetAlbumListData());
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.ErrorCode(), RetryCode);
    EXPECT_EQ(server.Count(CARDS), cardReads) << "the cards are not loaded";
}

TEST_F(AlbumApiTest, EachStillAlbumHoldsItsCategoriesAndAConfirmationClearsTheNewMark) {
    const auto main = Await(api.GetMainStillAlbumListData());
    const auto fighter = Await(api.GetFighterStillAlbumListData());
    const auto event = Await(api.GetEventStillAlbumListData());
    ASSERT_TRUE(main.IsSuccess() && fighter.IsSuccess() && event.IsSuccess());
    std::vector<std::int32_t> ids;
    for (const auto& still : main.Data()) {
        ids.push_back(still->ID());
    }
    // A zero, which is no still's id, marks the border between albums, so a still that lands in
    // the wrong album changes the list even if the overall order stays the same.
    ids.push_back(0);
    for (const auto& still : fighter.Data()) {
        ids.push_back(still->ID());
    }
    ids.push_back(0);
    for (const auto& still : event.Data()) {
        ids.push_back(still->ID());
        EXPECT_FALSE(still->EventName().empty());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 0, 3, 4, 0, 5}));
    const auto& first = *main.Data()[0];
    EXPECT_TRUE(first.IsNew());
    EXPECT_TRUE(first.IsOpen());
    EXPECT_EQ(first.StillResourcesID(), "still_thumbnail_0001");
    EXPECT_EQ(first.StillFullScreenResourcesID(), "still_image_0001");
    // Still 2 is in the master but not in the server's reply: it is listed, yet closed.
    EXPECT_FALSE(main.Data()[1]->IsOpen());

    server.Reply("/album/still/finish", R"({"still_id":1})");
    // Still 1 belongs to the main album but is confirmed through the event album's method.
    EXPECT_TRUE(Await(api.SetEventStillAlbumConfirmation(1)).IsSuccess()) << "any still, by any album's name";
    EXPECT_EQ(server.Last("/album/still/finish").body, R"({"still_id":1})");
    // The canned list still gives still 1 a null finish_at, so the mark can go only through the
    // confirmation, not through a changed list.
    EXPECT_FALSE(Await(api.GetMainStillAlbumListData()).Data()[0]->IsNew());
    EXPECT_TRUE(Await(api.SetMainStillAlbumConfirmation(3)).IsSuccess());
    EXPECT_EQ(server.Count("/album/still/finish"), 1u) << "a still already seen is not sent";
    // The sample stills end at 5, so 99 is unknown and comes back as an error code, not as a
    // fault.
    EXPECT_EQ(Await(api.SetFighterStillAlbumConfirmation(99)).ErrorCode(), 99999999);

    // Still 5 is the one event still. Without its image row the getter faults, where a network
    // error would give a failed response.
    ChangeResources("DELETE FROM m_still_image WHERE resource_code = 'still_0005'");
    EXPECT_NE(AwaitFault(api.GetEventStillAlbumListData()), nullptr);
}

TEST_F(AlbumApiTest, TheCardAlbumShowsEveryCardFullyAwakenedWithItsUnawakenedIcon) {
    const auto response = Await(api.GetCardAlbumListData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // The server names two cards, yet all eight come back: the list follows the master, and the
    // reply only adds ownership and state.
    ASSERT_EQ(response.Data().size(), 8u);
    const auto& awakened = *response.Data()[0];
    EXPECT_EQ(awakened.ID(), 101);
    EXPECT_TRUE(awakened.IsPossession());
    EXPECT_TRUE(awakened.IsAwakening());
    EXPECT_FALSE(awakened.IsNew());
    EXPECT_FALSE(awakened.IsAwakeningDisplay());
    // The icon ends in 0, the unawakened form, while the thumbnail checked below ends in 1, the
    // awakened one.
    EXPECT_EQ(awakened.CardIconResourceId(), "card_0101_icon_0");
    EXPECT_EQ(awakened.Rarity(), Data::Card::CardData::Rarity::SSR);
    EXPECT_EQ(awakened.Attribute(), Data::Card::CardData::Attribute::Strike);
    EXPECT_EQ(awakened.DetailData()->CrownName(), "［疾風の構え］天城 ハヤト");
    EXPECT_EQ(awakened.DetailData()->MaxLevel(), 80);
    EXPECT_EQ(awakened.DetailData()->AwakeningAfterCardImageResourceID(), "card_0101_thumbnail_1");
    EXPECT_FALSE(awakened.DetailData()->SkillData1()->IconResourceID().empty());
    // Positions follow the card ids here: index 1 is card 102, owned and unconfirmed, and index 2
    // is the first card that is not owned.
    EXPECT_TRUE(response.Data()[1]->IsNew());
    EXPECT_FALSE(response.Data()[2]->IsPossession());

    server.Reply("/album/card/finish", R"({"card_id":102})");
    EXPECT_TRUE(Await(api.SetCardAlbumConfirmation(102)).IsSuccess());
    EXPECT_FALSE(Await(api.GetCardAlbumListData()).Data()[1]->IsNew());

    // One missing awakened thumbnail faults the whole list; the card is not quietly dropped.
    ChangeResources("DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0402' AND awakening = 1");
    EXPECT_NE(AwaitFault(api.GetCardAlbumListData()), nullptr);
}

TEST_F(AlbumApiTest, TheVoiceAlbumTellsTheFriendshipToUnlockAndAConfirmationLogsThePlay) {
    const auto response = Await(api.GetVoiceAlbumListData());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    ASSERT_FALSE(response.Data().empty());
    const auto& first = *response.Data()[0];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.VoiceResourcesID().rfind("vo_voice_", 0), 0u) << first.VoiceResourcesID();
    EXPECT_NE(first.VoiceUnlockMessage().find("で解放"), std::string::npos) << first.VoiceUnlockMessage();

    server.Reply("/album/voice/finish", R"({"voice_id":)" + std::to_string(first.ID()) + "}");
    EXPECT_TRUE(Await(api.SetVoiceAlbumConfirmation(first.ID())).IsSuccess());
    // The confirmation can finish before its log request is sent, so the test pumps until the log
    // arrives.
    EXPECT_TRUE(PumpUntil([&] { return server.Count(LOG) == 1; }));
    // The log carries the id as a JSON string, unlike the number in the finish reply: voice 7
    // would give "id":"7".
    EXPECT_EQ(server.Last(LOG).body,
              R"({"log_category":1,"id":")" + std::to_string(first.ID()) + R"(","option":""})");
    EXPECT_EQ(Await(api.SetVoiceAlbumConfirmation(1)).ErrorCode(), 99999999);
    Settle();
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
