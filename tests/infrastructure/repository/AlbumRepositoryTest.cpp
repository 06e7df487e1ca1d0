/*
 * Runs the album repository against a scripted game server and a master database built from
 * fixture sets, and checks which cards and voices it lists and how they are marked. A fetch joins
 * the master rows with the server's list and fills the album cache; finishing a card or voice then
 * works on that cache, so it fails until the matching album has been fetched. Some tests also
 * reach into the cache directly, to see what was stored or to drop it. Playing a voice posts a log
 * entry as well, which runs apart from the play's own answer.
 */
#include "infrastructure/repository/AlbumRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/AlbumCache.h"
#include "platform/core/Log.h"
#include "tests/infrastructure/repository/PlayLogTest.h"
#include "tests/support/repository/sets/AlbumSets.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/VoiceSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::Card::CardId;
using Domain::System::Handling::ErrorCode;
using Domain::Voice::VoiceId;
// id, possession, new (and awakened for cards)
using CardMarks = std::vector<std::tuple<std::int32_t, bool, bool, bool>>;
using VoiceMarks = std::vector<std::tuple<std::int32_t, bool, bool>>;

constexpr const char* CARD_LIST = "/album/card/list";
constexpr const char* CARD_FINISH = "/album/card/finish";
constexpr const char* VOICE_LIST = "/album/voice/list";
constexpr const char* VOICE_FINISH = "/album/voice/finish";
constexpr const char* LOG = "/log/output";

// Flattens the cards into tuples in album order, so one comparison checks the ids, the marks and
// the order together.
CardMarks Marks(const std::vector<std::shared_ptr<const Domain::Album::IAlbumCard>>& cards) {
    CardMarks marks;
    for (const auto& card : cards) {
        marks.emplace_back(card->Id().Value(), card->IsPossession(), card->IsNew(), card->IsAwakening());
    }
    return marks;
}

// The overload for voices, picked by the element type; voices have no awakened mark.
VoiceMarks Marks(const std::vector<std::shared_ptr<const Domain::Album::IAlbumVoice>>& voices) {
    VoiceMarks marks;
    for (const auto& voice : voices) {
        marks.emplace_back(voice->Id().Value(), voice->IsPossession(), voice->IsNew());
    }
    return marks;
}

// The master is opened in the constructor, before each test body runs, so a test only has to
// script the server.
class AlbumRepositoryTest : public Testing::PlayLogTest {
protected:
    AlbumRepositoryTest() {
        // Without fighter 2, card 201 has no place in the card album.
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::Cards())
                       .With(Sets::TopCardRanks())
                       .With(Sets::Voices())
                       .Sql("DELETE FROM m_fighter WHERE fighter_id = 2;"));
    }

    // The repository is used through its domain interface, the cache through its concrete class,
    // because the tests call the cache's stored flags, Dispose and finders directly.
    Domain::Album::IRepository& repository = AlbumRepository::Instance();
    Cache::AlbumCache::AlbumCacheImpl& cache = Cache::AlbumCache::Instance();
};

// The server lists 301, 101 and 201, but the album comes out as 101, 301, 302: its rows come from
// the master, and the reply only adds marks. Card 201 is dropped without failing the fetch,
// although the server says it is owned.
TEST_F(AlbumRepositoryTest, TheCardAlbumShowsEveryMasterCardWithItsOwnedNewAndAwakenedMarks) {
    server.Reply(
        CARD_LIST,
        R"({"album_cards":[{"card_id":301,"is_awaked":1,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"},)"
        R"({"card_id":101,"is_awaked":0,"create_at":"2019-10-01 00:00:00","finish_at":null},)"
        R"({"card_id":201,"is_awaked":0,"create_at":"2019-10-01 00:00:00"}]})");
    const auto fetched = Await(repository.FetchAllAlbumCards(false));
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& cards = fetched.AsSuccess()->Result().AlbumCards();
    // Card 101 has a null finish_at, so it is new; 301 has a finish time and is_awaked 1, so it is
    // awakened and not new; 302 is not in the reply, so it is neither owned nor new.
    EXPECT_EQ(Marks(cards),
              (CardMarks{{101, true, true, false}, {301, true, false, true}, {302, false, false, false}}));
    EXPECT_EQ(cards[0]->FighterName().Value(), "天城 ハヤト");
    EXPECT_EQ(cards[0]->MaxLevel().Value(), 80) << "every card is shown at its last limit break";
    // Cards and voices are stored separately: fetching one album leaves the other marked as not
    // stored.
    EXPECT_TRUE(cache.IsStoredAlbumCard());
    EXPECT_FALSE(cache.IsStoredAlbumVoice());
}

TEST_F(AlbumRepositoryTest, AFinishedCardIsNoLongerNewInTheCacheAndIsSentOnlyOnce) {
    // Nothing has been fetched yet, so the card is not in the cache and the finish fails before
    // any request is sent.
    EXPECT_EQ(Await(repository.FinishAlbumCard(CardId(101))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);

    server.Reply(
        CARD_LIST,
        R"({"album_cards":[{"card_id":101,"is_awaked":0,"create_at":"2019-10-01 00:00:00","finish_at":null}]})");
    server.Reply(CARD_FINISH, R"({"card_id":101})");
    // Passing true asks the server even if the album is cached. This call fills the cache that the
    // finishes below look in.
    Await(repository.FetchAllAlbumCards(true));
    const auto finished = Await(repository.FinishAlbumCard(CardId(101)));
    EXPECT_FALSE(finished.AsSuccess()->Result()->IsNew());
    EXPECT_EQ(server.Last(CARD_FINISH).body, R"({"card_id":101})");
    // Card 101 has just been finished and 302 is not owned. Neither is new, so both are answered
    // without a request and the finish count stays at 1.
    for (const std::int32_t seen : {101, 302}) {
        EXPECT_FALSE(Await(repository.FinishAlbumCard(CardId(seen))).AsSuccess()->Result()->IsNew());
    }
    EXPECT_EQ(server.Count(CARD_FINISH), 1u);
    // Card 201 never entered the album, as its fighter is missing, so it fails like an unknown id.
    EXPECT_EQ(Await(repository.FinishAlbumCard(CardId(201))).AsFailure()->ErrorCode(), ErrorCode::E99999999);

    // Passing false reads the cache: 101 has lost its new mark there, and the list has still been
    // requested only once.
    const auto cached = Await(repository.FetchAllAlbumCards(false));
    EXPECT_EQ(Marks(cached.AsSuccess()->Result().AlbumCards()),
              (CardMarks{{101, true, false, false}, {301, false, false, false}, {302, false, false, false}}));
    EXPECT_EQ(server.Count(CARD_LIST), 1u);
}

TEST_F(AlbumRepositoryTest, AFailedRefreshKeepsTheCacheAndDisposeMakesTheNextReadAskAgain) {
    // An empty owned list is a valid reply. The album then holds the three master cards 101, 301
    // and 302, all unowned.
    server.ReplyOnce(CARD_LIST, R"({"album_cards":[]})");
    Await(repository.FetchAllAlbumCards(false));
    server.ReplyNetworkError(CARD_LIST);
    // The forced refresh sends the second request, which fails, but the album stored by the first
    // fetch must survive it.
    EXPECT_EQ(Await(repository.FetchAllAlbumCards(true)).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(Await(repository.FetchAllAlbumCards(false)).AsSuccess()->Result().AlbumCards().size(), 3u);
    EXPECT_EQ(server.Count(CARD_LIST), 2u);

    // With the cache dropped, even a fetch without refresh has to go to the server, where it meets
    // the network error: request number three.
    cache.Dispose();
    EXPECT_EQ(Await(repository.FetchAllAlbumCards(false)).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(server.Count(CARD_LIST), 3u);
}

// A duplicate card id is not turned into a failure result: the task itself faults, hence
// AwaitFault instead of Await.
TEST_F(AlbumRepositoryTest, ACardListedTwiceFaultsTheRefreshAndLeavesTheAlbumNotStored) {
    server.Reply(CARD_LIST,
                 R"({"album_cards":[{"card_id":101,"is_awaked":0,"create_at":"2019-10-01 00:00:00"},)"
                 R"({"card_id":101,"is_awaked":1,"create_at":"2019-10-01 00:00:00"}]})");
    EXPECT_NE(AwaitFault(repository.FetchAllAlbumCards(false)), nullptr);
    EXPECT_FALSE(cache.IsStoredAlbumCard());
    // The cache's own fetch never asks the server; with no stored album it answers with a failure.
    EXPECT_EQ(Await(cache.FetchAllAlbumCards()).AsFailure()->ErrorCode(), ErrorCode::E99999999);
}

// Voice 516 needs the birthday activation, 515 and 801 an activation; 518 is not an album voice, and
// 700 is a home and a relationship line: the album shows its first row only.
TEST_F(AlbumRepositoryTest, TheVoiceAlbumOwnsLinesWithoutActivationAsNewAndTakesEachVoiceIdOnce) {
    // Voice 515 is activated and not yet finished, so it is new; 602 is finished, so it is owned
    // but not new; 518 is activated but must not appear.
    server.Reply(VOICE_LIST,
                 R"({"activates":[{"voice_id":515,"create_at":"2019-10-01 00:00:00","finish_at":null},)"
                 R"({"voice_id":518,"create_at":"2019-10-01 00:00:00"},)"
                 R"({"voice_id":602,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"}]})");
    const auto fetched = Await(repository.FetchAllAlbumVoices(false));
    ASSERT_TRUE(fetched.IsSuccess());
    const auto& voices = fetched.AsSuccess()->Result().AlbumVoices();
    // The order is part of the check and is not by id: 700 stands between 517 and 601.
    EXPECT_EQ(Marks(voices), (VoiceMarks{{511, true, true},
                                         {512, true, true},
                                         {513, true, true},
                                         {514, true, true},
                                         {515, true, true},
                                         {516, false, false},
                                         {517, true, true},
                                         {700, true, true},
                                         {601, true, true},
                                         {602, true, false},
                                         {801, false, false}}));
    // Index 7 is voice 700, the eighth entry above; its caption shows which of its two rows was
    // kept.
    EXPECT_EQ(voices[7]->AlbumCaption().Value(), "album 700");
    EXPECT_EQ(voices[7]->ResourceCode().Value(), "v_700");
}

TEST_F(AlbumRepositoryTest, EveryPlayPostsTheLogAndOnlyANewVoiceIsFinished) {
    // A voice can only be played once the voice album is cached. Neither this call nor the one for
    // the unknown id 999 may post a log entry.
    EXPECT_EQ(Await(repository.FinishVoice(VoiceId(511))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    server.Reply(VOICE_LIST, R"({"activates":[]})");
    server.Reply(VOICE_FINISH, R"({"voice_id":511})");
    server.Reply(LOG, "{}");
    Await(repository.FetchAllAlbumVoices(false));
    EXPECT_EQ(Await(repository.FinishVoice(VoiceId(999))).AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(LOG), 0u);

    // The first play finds 511 new and sends the finish request; the second finds it already
    // finished and only posts the log. Both answer with a voice that is no longer new.
    for (int play = 0; play < 2; ++play) {
        const auto heard = Await(repository.FinishVoice(VoiceId(511)));
        EXPECT_FALSE(heard.AsSuccess()->Result()->IsNew());
    }
    // The play does not wait for its log post, so the test pumps until both posts have arrived
    // before it reads them.
    ASSERT_TRUE(PumpUntil([&] { return server.Count(LOG) == 2; }));
    EXPECT_EQ(server.Last(LOG).body, R"({"log_category":1,"id":"511","option":""})");
    EXPECT_EQ(server.Count(VOICE_FINISH), 1u);
    EXPECT_EQ(server.Last(VOICE_FINISH).body, R"({"voice_id":511})");
    const auto cached = Await(cache.FindAlbumVoiceById(VoiceId(511)));
    EXPECT_FALSE(cached.AsSuccess()->Result()->IsNew());
    Settle();
}

TEST_F(AlbumRepositoryTest, ALogPostThatFaultsNeverReachesThePlayAndIsLoggedAsUnobserved) {
    // The capture has to exist before the play, because the fault is reported some time after the
    // play has answered.
    Platform::Log::ScopedCapture log;
    // The voice already has a finish time, so the play sends no finish request and the log post is
    // the only request that can go wrong.
    server.Reply(
        VOICE_LIST,
        R"({"activates":[{"voice_id":511,"create_at":"2019-10-01 00:00:00","finish_at":"2019-10-02 00:00:00"}]})");
    Await(repository.FetchAllAlbumVoices(false));
    // No script for the log: its request faults.
    const auto heard = Await(repository.FinishVoice(VoiceId(511)));
    EXPECT_TRUE(heard.IsSuccess());
    EXPECT_TRUE(PumpUntil([&] { return log.Contains("unobserved task exception"); }));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
