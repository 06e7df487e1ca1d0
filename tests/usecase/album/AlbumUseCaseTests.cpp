/*
 * Drives the album, still and music use cases against strict repository mocks, so a repository
 * call that no test announced fails that test. A test states the expected calls first, then builds
 * a use case on the fixture's mocks, awaits its task through the fixture's main object and
 * compares the answer. The boolean given to the fetch calls is the point of two tests: true stands
 * for a read from the server, false for one the cache may serve. Failures are compared by error
 * code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/album/AlbumCardFactory.h"
#include "domain/album/IAlbumVoice.h"
#include "domain/still/StillFactory.h"
#include "domain/system/Protocol.h"
#include "tests/support/fakes/album/MockAlbumRepository.h"
#include "tests/support/fakes/music/MockMusicRepository.h"
#include "tests/support/fakes/still/MockStillRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"
#include "usecase/album/AlbumUseCases.h"
#include "usecase/music/MusicUseCases.h"

namespace VRDA::Tests::UseCase::Collection {
namespace {

using Domain::System::Protocol;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;
namespace A = VRDA::UseCase::Album;
using AlbumCardPtr = std::shared_ptr<const Domain::Album::IAlbumCard>;
using StillPtr = std::shared_ptr<const Domain::Still::IStill>;

// isNew is the one input the card badge depends on, so the other arguments stay fixed.
AlbumCardPtr AlbumCard(bool isNew) {
    return Domain::Album::AlbumCardFactory::Create(*MakeMaster(100), Domain::Fighter::Name("f"), isNew, true,
                                                   false);
}

std::shared_ptr<const Domain::Album::IAlbumVoice> AlbumVoice(bool isNew) {
    return Domain::Album::AlbumVoiceFactory::Create(
        Domain::Voice::VoiceId(1), Domain::Voice::VoiceCategory::Album, Domain::Album::AlbumCaption("c"),
        Domain::Fighter::FighterId(1), Domain::PlayableFighter::Friendship(0), isNew, true,
        Domain::ResourceCode("v"));
}

// Stills built here share id 1 and differ just in isNew, also when one list holds two of them.
StillPtr Still(bool isNew) {
    return Domain::Still::StillFactory::CreateFighterStill(
        Domain::Still::StillId(1), Domain::Still::Caption("s"), Domain::Fighter::FighterId(1), isNew, true,
        Domain::ResourceCode("s"));
}

struct AlbumUseCaseTest : CollectionTest {
    StrictMock<Support::MockAlbumRepository> albums;
    StrictMock<Support::MockStillRepository> stills;
    StrictMock<Support::MockMusicRepository> music;

    // Queues one full round of server reads: stills, then cards, then voices. The sequence object
    // links the expectations made while it is in scope, and their order stays enforced after this
    // method returns. A test may call it again: the mock tries the newest expectation first, so a
    // further round gets its own lists and not the used ones.
    void ExpectLists(bool newStill, bool newCard, bool newVoice) {
        InSequence order;
        Domain::Still::FetchAllResult stillList;
        // The still under test stands behind one that is not new. With newStill true the list
        // reads {false, true}, so a badge taken from the first entry alone would come out false.
        stillList.SetStills({Still(false), Still(newStill)});
        EXPECT_CALL(stills, FetchAll(true)).WillOnce(Return(Answers::Ok(stillList)));
        Domain::Album::FetchAllAlbumCardsResult cardList;
        cardList.SetAlbumCards({AlbumCard(newCard)});
        EXPECT_CALL(albums, FetchAllAlbumCards(true)).WillOnce(Return(Answers::Ok(cardList)));
        Domain::Album::FetchAllAlbumVoicesResult voiceList;
        voiceList.SetAlbumVoices({AlbumVoice(newVoice)});
        EXPECT_CALL(albums, FetchAllAlbumVoices(true)).WillOnce(Return(Answers::Ok(voiceList)));
    }
};

TEST_F(AlbumUseCaseTest, TheBadgesReadEveryListFromTheServerInTurnAndFlagWhatIsNew) {
    struct Case {
        bool still, card, voice;
    };
    // Row two has a new still and a new voice but no new card, row three the reverse, so a card
    // flag mixed up with one of the others shows. Row one has nothing new and expects three false
    // badges.
    for (const auto& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, false}}) {
        ExpectLists(c.still, c.card, c.voice);
        A::GetAlbumInfoUseCase useCase(albums, stills);
        const auto badges = ValueOf(main.Await(useCase.Execute(Protocol::Void())));
        EXPECT_EQ(badges.IsNewStill(), c.still);
        EXPECT_EQ(badges.IsNewCard(), c.card);
        EXPECT_EQ(badges.IsNewVoice(), c.voice);
    }
    // A still list that fails is the answer, and the album lists are not read.
    EXPECT_CALL(stills, FetchAll(true))
        .WillOnce(Return(Answers::Fail<Domain::Still::FetchAllResult>(Code(10000500))));
    // The expectations of the three rounds are used up, so a card or voice read after the failed
    // still read would fail the test.
    A::GetAlbumInfoUseCase useCase(albums, stills);
    ExpectFailure(main.Await(useCase.Execute(Protocol::Void())), Code(10000500));
}

TEST_F(AlbumUseCaseTest, TheListsAreServedFromTheCachesAndTheMusicListFromTheServer) {
    // The boolean argument is what counts here, so empty results are enough. Without a sequence
    // the calls could come in another order.
    EXPECT_CALL(albums, FetchAllAlbumCards(false))
        .WillOnce(Return(Answers::Ok(Domain::Album::FetchAllAlbumCardsResult())));
    EXPECT_CALL(albums, FetchAllAlbumVoices(false))
        .WillOnce(Return(Answers::Ok(Domain::Album::FetchAllAlbumVoicesResult())));
    EXPECT_CALL(stills, FetchAll(false)).WillOnce(Return(Answers::Ok(Domain::Still::FetchAllResult())));
    EXPECT_CALL(music, FetchMusicData(true))
        .WillOnce(Return(Answers::Ok(Domain::Music::FetchMusicDataResult())));
    A::FetchAlbumCardUseCase cards(albums);
    A::FetchAlbumVoiceUseCase voices(albums);
    A::FetchStillUseCase stillList(stills);
    VRDA::UseCase::Music::GetMusicListUseCase tracks(music);
    EXPECT_TRUE(ValueOf(main.Await(cards.Execute(Protocol::Void()))).AlbumCards().empty());
    EXPECT_TRUE(ValueOf(main.Await(voices.Execute(Protocol::Void()))).AlbumVoices().empty());
    EXPECT_TRUE(ValueOf(main.Await(stillList.Execute(Protocol::Void()))).Stills().empty());
    EXPECT_TRUE(ValueOf(main.Await(tracks.Execute(Protocol::Void()))).Musics().empty());
}

TEST_F(AlbumUseCaseTest, MarkingSeenAnswersTheRepositorysEntryOrItsFailure) {
    // Shared pointers compare by address, so the equality below holds just when the use case hands
    // on the very object the repository answered, not an equal copy.
    const auto seen = AlbumCard(false);
    EXPECT_CALL(albums, FinishAlbumCard(Domain::Card::CardId(100))).WillOnce(Return(Answers::Ok(seen)));
    A::FinishAlbumCardUseCase card(albums);
    EXPECT_EQ(
        ValueOf(main.Await(card.Execute(*A::FinishAlbumCardUseCase::FinishAlbumCardProtocol::Create(100)))),
        seen);

    // An entry the cache does not hold.
    EXPECT_CALL(stills, FinishStill(Domain::Still::StillId(3)))
        .WillOnce(Return(Answers::Unexpected<StillPtr>()));
    // This kind of failure reaches the caller as E99999999, while the failure at the end of the
    // test keeps its own code.
    A::FinishStillUseCase still(stills);
    ExpectFailure(main.Await(still.Execute(*A::FinishStillUseCase::FinishStillProtocol::Create(3))),
                  ErrorCode::E99999999);

    const auto voice = AlbumVoice(false);
    EXPECT_CALL(albums, FinishVoice(Domain::Voice::VoiceId(1))).WillOnce(Return(Answers::Ok(voice)));
    A::FinishAlbumVoiceUseCase heard(albums);
    EXPECT_EQ(
        ValueOf(main.Await(heard.Execute(*A::FinishAlbumVoiceUseCase::FinishAlbumVoiceProtocol::Create(1)))),
        voice);

    // The plain 4 in the protocol must arrive as MusicId(4); the strict mock rejects another id.
    EXPECT_CALL(music, ListenedNotification(Domain::Music::MusicId(4)))
        .WillOnce(Return(Answers::Fail<std::shared_ptr<const Domain::Music::IMusic>>(Code(10000500))));
    VRDA::UseCase::Music::ListenedMusicUseCase listened(music);
    ExpectFailure(main.Await(listened.Execute(
                      *VRDA::UseCase::Music::ListenedMusicUseCase::ListenedMusicProtocol::Create(4))),
                  Code(10000500));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase::Collection
