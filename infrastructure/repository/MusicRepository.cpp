/*
 * Builds the album's tracks from the master music table, the server's activations and the story
 * sets, each with a lock state and an unlock text. FetchMusicData answers from the cache once it
 * is filled; otherwise, or on demand, it goes through Refresh, which fetches, builds and stores
 * the whole list. ListenedNotification looks the track up in that same cache, filling it first if
 * needed, and reports the finish to the server only for a newly unlocked track. The cached track
 * turns Unlocked only after the server has accepted that report.
 */
#include "infrastructure/repository/MusicRepository.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/music/MusicFactory.h"
#include "domain/story/State.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/Music.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Album.h"
#include "infrastructure/protocol/Album/AlbumFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/PlayLog.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/MusicCache.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace MusicDomain = Domain::Music;
namespace Messages = Networking::API::Protocol::Album;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = MusicRepository::MusicRepositoryImpl;
using Activation = Messages::AlbumMusicListGetResponse::ActivateGetResponse;
using StorySet = DB::Component::StoryPartExt::StorySet;

// Locked unless the id is in released. A released track is Unlocked only when its activation has a
// finish date; an activation without one, or no activation at all, gives NewUnlocked. A track that
// needs no activation therefore starts as NewUnlocked.
MusicDomain::LockState StateOf(const DB::Master::Music& track,
                               const std::unordered_set<std::int32_t>& released,
                               const std::vector<Activation>& activations) {
    if (!released.contains(track.MusicId)) {
        return MusicDomain::LockState::Locked;
    }
    const auto activation = std::find_if(activations.begin(), activations.end(),
                                         [&](const Activation& a) { return a.MusicId == track.MusicId; });
    if (activation == activations.end()) {
        return MusicDomain::LockState::NewUnlocked;
    }
    return activation->FinishAt ? MusicDomain::LockState::Unlocked : MusicDomain::LockState::NewUnlocked;
}

// A null set means that no story set belongs to the track, and the condition text is left empty.
// Otherwise the text is made from the set's episode taken as Unopened, whatever the lock state of
// the track.
Impl::Music Build(const DB::Master::Music& track, MusicDomain::LockState state, const StorySet* set) {
    const std::string condition = set != nullptr ? DB::ResourceConstants::Album::MusicUnlockText(
                                                       *set->ConvertEpisode(Domain::Story::State::Unopened))
                                                 : std::string();
    return MusicDomain::MusicFactory::Create(
        MusicDomain::MusicId(track.MusicId), MusicDomain::Name(track.MusicName),
        MusicDomain::PlayTime(track.PlayTime), MusicDomain::Info(track.DisplayMusicInfo()), state,
        Domain::Story::EpisodeId(track.RequireStoryId), MusicDomain::ConditionMessage(condition),
        MusicDomain::Seq(track.SortNum), Domain::ResourceCode(track.ResourceCode));
}

// Every master track in sort order (ties in table order), once for each story set of its required
// story or once without one.
std::vector<Impl::Music> Tracks(const std::vector<Activation>& activations,
                                const DB::DatabaseHandle& connection) {
    std::vector<DB::Master::Music> tracks =
        DB::Master::Music::Map().ReadAll(DB::Component::RequireDatabase(connection));
    std::stable_sort(tracks.begin(), tracks.end(),
                     [](const auto& left, const auto& right) { return left.SortNum < right.SortNum; });
    const auto storySets = DB::Component::StoryPartExt::FetchStorySets(connection);

    // Collects the ids from two sources: tracks the server has activated and tracks whose
    // RequiredActivate is 0. With activations for 3 and 5 and a free track 8, the set is 3, 5, 8
    // and every other track is Locked.
    std::unordered_set<std::int32_t> released;
    for (const auto& activation : activations) {
        released.insert(activation.MusicId);
    }
    for (const auto& track : tracks) {
        if (track.RequiredActivate == 0) {
            released.insert(track.MusicId);
        }
    }

    std::vector<Impl::Music> musics;
    for (const auto& track : tracks) {
        const MusicDomain::LockState state = StateOf(track, released, activations);
        // Remembers whether any set matched. If two sets carry story 12, a track requiring 12 is
        // added twice under the same music id; a track requiring a story that no set carries is
        // added once, below, so it does not vanish from the album.
        bool matched = false;
        for (const auto& set : *storySets) {
            if (set.Story() && set.Story()->StoryId == track.RequireStoryId) {
                matched = true;
                musics.push_back(Build(track, state, &set));
            }
        }
        if (!matched) {
            musics.push_back(Build(track, state, nullptr));
        }
    }
    return musics;
}

}  // namespace

// The client and the cache are held by reference and must live at least as long as the repository.
Domain::Music::IRepository& MusicRepository::Instance() {
    static LazyInstance<MusicDomain::IRepository> instance("MusicRepository", [] {
        return std::make_shared<MusicRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                     Cache::MusicCache::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<MusicDomain::FetchMusicDataResult>> Impl::FetchMusicData(bool isClearCache) {
    MusicDomain::FetchMusicDataResult result;
    // The flag does not empty the cache; it only forces a refresh. If that refresh fails, the
    // failure is returned, even when the cache still holds an older list.
    if (isClearCache || !m_cache.IsStored()) {
        auto refreshed = Refresh();
        const auto musics = co_await refreshed;
        if (const auto* failure = musics.AsFailure()) {
            co_return Result::Failure<MusicDomain::FetchMusicDataResult>(*failure);
        }
        result.SetMusics(musics.AsSuccess()->Result().Musics());
        co_return Result::Success(std::move(result));
    }
    auto fetched = m_cache.FetchAll();
    const auto stored = co_await fetched;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<MusicDomain::FetchMusicDataResult>(*failure);
    }
    result.SetMusics(stored.AsSuccess()->Result().Musics());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<MusicDomain::RefreshResult>> Impl::Refresh() {
    auto sent = ServerCall::GetWithMaster<Messages::AlbumMusicListGetResponse>(
        m_httpClient, EndPoint::Album::MusicList,
        [](const Messages::AlbumMusicListGetResponse& reply, const DB::DatabaseHandle& connection) {
            // A reply without activations is treated as an empty list: tracks that need no
            // activation become NewUnlocked and the rest Locked.
            return Tracks(reply.Activates.value_or(std::vector<Activation>{}), connection);
        });
    const auto built = co_await sent;
    if (const auto* failure = built.AsFailure()) {
        co_return Result::Failure<MusicDomain::RefreshResult>(*failure);
    }
    // Runs only after the reply was read and the tracks were built, so a failure up to here leaves
    // the cached list unchanged.
    auto stored = m_cache.Store(built.AsSuccess()->Result());
    const auto store = co_await stored;
    if (const auto* failure = store.AsFailure()) {
        co_return Result::Failure<MusicDomain::RefreshResult>(*failure);
    }
    MusicDomain::RefreshResult result;
    result.SetMusics(store.AsSuccess()->Result().Musics());
    co_return Result::Success(std::move(result));
}

// Answers the track as it stands afterwards: the cached one if there was nothing to report, or the
// saved one with its new state.
Platform::Task<IResult<Impl::Music>> Impl::ListenedNotification(MusicDomain::MusicId musicId) {
    if (!m_cache.IsStored()) {
        // Only its effect on the cache matters: a failed refresh leaves nothing to find below.
        auto refreshed = Refresh();
        const auto ignored = co_await refreshed;
        (void)ignored;
    }
    // A track that is not found ends the call here, before the play log and the finish are sent.
    auto found = m_cache.FindById(musicId);
    const auto track = co_await found;
    if (track.IsFailure()) {
        co_return track;
    }
    // Sent ahead of the state check, so repeated plays of an already Unlocked track are logged as
    // well.
    PlayLog::Send(m_httpClient, Networking::API::Protocol::Log::LogCategory::AlbumMusicPlay, musicId.Value());
    const Music& music = track.AsSuccess()->Result();
    if (music->State() != MusicDomain::LockState::NewUnlocked) {
        co_return track;
    }
    // If this post fails, the cached track stays NewUnlocked, so the next time it is listened to
    // the finish is posted again.
    auto sent = ServerCall::Post<Messages::AlbumMusicFinishPostResponse>(
        m_httpClient, EndPoint::Album::MusicFinish, Messages::AlbumMusicFinishPostRequest{musicId.Value()},
        [](const Messages::AlbumMusicFinishPostResponse& reply) { return reply.MusicId; });
    const auto reply = co_await sent;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<Music>(*failure);
    }
    // Makes a new track with every value taken over except the state, which becomes Unlocked. A
    // value added to the factory must be passed on here too. By now the server has accepted the
    // finish, yet a failed save is still answered as a failure.
    auto saved = m_cache.Save(MusicDomain::MusicFactory::Create(
        music->Id(), music->Name(), music->PlayTime(), music->Info(), MusicDomain::LockState::Unlocked,
        music->RequiredEpisodeId(), music->ConditionMessage(), music->Seq(), music->ResourceCode()));
    const auto save = co_await saved;
    co_return save;
}

}  // namespace VRDA::Infrastructure::Repository
