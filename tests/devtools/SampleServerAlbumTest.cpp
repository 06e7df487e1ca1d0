// The album through the client's repositories: an opened entry is new until it is looked at, and
// an entry the player has not opened is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/repository/AlbumRepository.h"
#include "infrastructure/repository/MusicRepository.h"
#include "tests/devtools/SampleServerTest.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

using Infrastructure::Repository::AlbumRepository;
using Infrastructure::Repository::MusicRepository;

class SampleServerAlbumTest : public SampleServerTest {};

TEST_F(SampleServerAlbumTest, AnOwnedCardIsNewInTheAlbumUntilItIsLookedAt) {
    CreateAndLogIn();
    auto& album = AlbumRepository::Instance();
    const auto cards = Ok(Await(album.FetchAllAlbumCards(true))).AlbumCards();
    const auto owned =
        std::find_if(cards.begin(), cards.end(), [](const auto& card) { return card->IsPossession(); });
    ASSERT_NE(owned, cards.end());
    EXPECT_TRUE((*owned)->IsNew());
    const auto id = (*owned)->Id();

    ASSERT_TRUE(Await(album.FinishAlbumCard(id)).IsSuccess());
    const auto after = Ok(Await(album.FetchAllAlbumCards(true))).AlbumCards();
    const auto seen =
        std::find_if(after.begin(), after.end(), [&](const auto& card) { return card->Id() == id; });
    ASSERT_NE(seen, after.end());
    EXPECT_TRUE((*seen)->IsPossession());
    EXPECT_FALSE((*seen)->IsNew());

    // A card the player never had cannot be looked at (the client sends only new ones, so the
    // request goes out by hand).
    const auto never =
        std::find_if(after.begin(), after.end(), [](const auto& card) { return !card->IsPossession(); });
    ASSERT_NE(never, after.end());
    const auto refused = Await(Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().Post(
        "/album/card/finish", R"({"card_id":)" + std::to_string((*never)->Id().Value()) + "}"));
    EXPECT_EQ(refused.statusCode, 400);
}

TEST_F(SampleServerAlbumTest, AMusicOpenFromTheStartIsNewUntilItIsListenedTo) {
    CreateAndLogIn();
    auto& music = MusicRepository::Instance();
    const auto state = [&](std::int32_t id) {
        const auto tracks = Ok(Await(music.FetchMusicData(true)));
        for (const auto& track : tracks.Musics()) {
            if (track->Id().Value() == id) {
                return track->State();
            }
        }
        ADD_FAILURE() << "no music " << id;
        return Domain::Music::LockState::Locked;
    };
    // Music 1 is open from the start; music 3 waits for an episode the player has not read.
    EXPECT_EQ(state(1), Domain::Music::LockState::NewUnlocked);
    EXPECT_EQ(state(3), Domain::Music::LockState::Locked);
    ASSERT_TRUE(Await(music.ListenedNotification(Domain::Music::MusicId(1))).IsSuccess());
    EXPECT_EQ(state(1), Domain::Music::LockState::Unlocked);
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
