/*
 * Builds the rows and play states of the track list and runs playback over them. A tap reaches
 * Play with the row and its index; Play resumes a paused track, or confirms a download, stops the
 * other music, reports the listen, gets the clip and starts PlayMusic to count the time down. Rows
 * are recycled while states stay with their track, so the two are matched by track id whenever one
 * is needed from the other. The busy flag and the touch lock keep a second play from starting
 * halfway through a fresh one.
 */
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "infrastructure/api/IMusicApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {
namespace {

using Infrastructure::Data::Music::MusicData;
using PlayState = Defines::MusicConstant::PlayState;
using Platform::TimeSpan;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

void MusicUIPanel::Init(std::shared_ptr<MusicDataList> musicDataList) {
    // A null list is replaced by an empty one, so later size checks can read through the pointer.
    m_musicDataList = musicDataList ? std::move(musicDataList) : std::make_shared<MusicDataList>();
    Project::SoundManager& sound = *Root().Sound();
    // Clearing ends the life of the old entries, so Init must not run while a PlayMusic routine
    // still refers to one of them.
    m_musicGroupDataList.clear();
    m_musicGroupDataList.reserve(m_musicDataList->size());
    for (const MusicDataPtr& music : *m_musicDataList)
        m_musicGroupDataList.emplace_back(*music, sound);

    std::vector<Platform::Engine::RectTransform*> objects;
    m_musicGroupList.clear();
    Platform::Engine::GameObject* parent =
        m_parts.contentTransform ? &m_parts.contentTransform->GetGameObject() : &GetGameObject();
    for (std::int32_t i = 0; i < MIN_ITEM_COUNT; ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.musicGroupTemplate, parent);
        MusicGroup* row = object->GetComponent<MusicGroup>();
        // An object without the row component gets no handlers and is not handed to the scroll, so
        // the pool can hold fewer rows than were instantiated.
        if (row == nullptr)
            continue;
        // The handlers capture the row but take the index as an argument, because the row is fixed
        // while the track it shows is not.
        row->RegisterClickPlayButtonCallback([this, row](std::int32_t index) { return Play(row, index); });
        row->RegisterClickPauseButtonCallback([this, row](std::int32_t index) -> Platform::Task<void> {
            PausePlay(row, index);
            co_return;
        });
        row->RegisterUpDataCallBack([this, row](std::int32_t index) -> Platform::Task<void> {
            MusicDisplayUpdate(row, index);
            co_return;
        });
        row->RegisterClickMusicInfoButtonCallback(
            [this](std::int32_t index) { return ForwardRecord(m_onMusicInfoButtonCallback, index); });
        row->RegisterClickUnavailableButtonCallback(
            [this](std::int32_t index) { return ForwardRecord(m_onUnavailableButtonCallback, index); });
        m_musicGroupList.push_back(row);
        objects.push_back(object->GetRectTransform());
    }
    if (m_parts.scroll)
        m_parts.scroll->Initialize(VRDA::UI::Component::Scroll::MakeRecyclableDataList(*m_musicDataList),
                                   objects);
}

// An index outside the list is ignored. The callback is copied before the await, so that
// registering another one meanwhile does not destroy the closure being run.
Platform::Engine::OwnedTask<void> MusicUIPanel::ForwardRecord(const MusicCallback& callback,
                                                              std::int32_t index) {
    if (!callback || index < 0 || static_cast<std::size_t>(index) >= m_musicDataList->size())
        co_return;
    const MusicCallback keep = callback;
    Platform::Task<void> running = keep((*m_musicDataList)[static_cast<std::size_t>(index)]);
    co_await running;
}

void MusicUIPanel::PausePlay(MusicGroup* musicGroup, std::int32_t index) {
    if (!m_musicDataList || index < 0 || static_cast<std::size_t>(index) >= m_musicDataList->size())
        return;
    Data::MusicGroupData* state = FindState((*m_musicDataList)[static_cast<std::size_t>(index)]->ID());
    if (state == nullptr)
        return;
    musicGroup->Pause();
    state->Pause();
}

// A paused track simply resumes, with no download question and no listen report. Any other tap is
// a fresh play from the start of the clip.
Platform::Engine::OwnedTask<void> MusicUIPanel::Play(MusicGroup* musicGroup, std::int32_t index) {
    // One play at a time: the listen report gives touch back before a packaged clip has loaded.
    if (m_isPlayBusy || !m_musicDataList || index < 0 ||
        static_cast<std::size_t>(index) >= m_musicDataList->size())
        co_return;
    // This copy of the pointer keeps the record alive while its list entry is replaced further
    // down.
    const MusicDataPtr music = (*m_musicDataList)[static_cast<std::size_t>(index)];
    Data::MusicGroupData* state = FindState(music->ID());
    if (state == nullptr)
        co_return;
    Project::SceneRoot& root = Root();
    // The PlayMusic routine of a paused track is still looping, so resuming starts no second one.
    if (state->PlayState() == PlayState::Pause) {
        state->Resume();
        musicGroup->Resume();
        co_return;
    }
    const std::string soundId = music->SoundResourseID();
    const bool builtIn = root.Sound()->IsLoadableBgm(soundId);
    if (!builtIn) {
        Platform::Task<std::optional<Project::DownloadInfo>> confirming =
            root.Download()->ConfirmDownloadMusic(music->ID());
        const std::optional<Project::DownloadInfo> info = co_await confirming;
        if (!info)
            co_return;
        // With 3 files to fetch and no consent the play ends here. With 0 files there is nothing
        // to ask for, so both checks pass and the play goes on to the clip.
        if (!info->IsDownload() && info->FileCount() > 0)
            co_return;  // declined: the running music goes on
        if (info->IsDownload()) {
            root.SetEnableTouch(false);
            AllStopMusic();
            Platform::Task<bool> downloading = root.Download()->DownloadMusic(music->ID(), *info);
            // The music was stopped before the download began, so after a failure nothing plays;
            // only touch is given back.
            if (!co_await downloading) {
                root.SetEnableTouch(true);
                co_return;
            }
        }
    }

    m_isPlayBusy = true;
    root.SetEnableTouch(false);
    // After a download this finds nothing left to stop. Otherwise it stops the running track,
    // whose routine sees the Stop state and ends.
    AllStopMusic();
    Platform::Engine::OwnedTask<MusicDataPtr> reporting = ListenedMusic(music, musicGroup);
    (*m_musicDataList)[static_cast<std::size_t>(index)] = co_await reporting;

    std::shared_ptr<Platform::Assets::AudioClip> clip;
    if (builtIn) {
        // A built-in clip comes straight from the sound manager, while a packaged one has to be
        // awaited.
        clip = root.Sound()->GetBgmAudioClip(soundId);
    } else {
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading = root.Asset()->LoadBgm(soundId);
        clip = co_await loading;
    }
    // With no clip the track stays stopped, but touch and the busy flag below are still released.
    if (clip) {
        // The state takes over the clip's length first, since the routine computes the time left
        // from it.
        state->Play(std::move(clip));
        musicGroup->Play();
        StartCoroutine(PlayMusic(*state));
    }
    root.SetEnableTouch(true);
    m_isPlayBusy = false;
}

// Returns the record to keep in the list: the answer's on success, otherwise the one passed in, so
// a failed report leaves the entry as it was.
Platform::Engine::OwnedTask<MusicUIPanel::MusicDataPtr> MusicUIPanel::ListenedMusic(MusicDataPtr music,
                                                                                    MusicGroup* musicGroup) {
    Project::SceneRoot& root = Root();
    if (music->State() == MusicData::LockState::NewUnlocked && musicGroup->IsActiveNewBadge())
        root.SetActiveLoadingAnime(true);
    else
        root.SetEnableTouch(false);
    auto reporting = root.Api()->MusicApi().ListenedMusic(music->ID());
    const auto response = co_await reporting;
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    if (!response.IsSuccess() || !response.Data())
        co_return music;
    // The badge goes only when the answer says the track is now plainly unlocked.
    if (response.Data()->State() == MusicData::LockState::Unlocked)
        musicGroup->HideNewBadge();
    co_return response.Data();
}

// Init first writes the record's length; the state then corrects picture and time, so a track
// scrolled back into view shows its true progress.
void MusicUIPanel::MusicDisplayUpdate(MusicGroup* musicGroup, std::int32_t index) {
    if (!m_musicDataList || index < 0 || static_cast<std::size_t>(index) >= m_musicDataList->size())
        return;
    const MusicData& music = *(*m_musicDataList)[static_cast<std::size_t>(index)];
    musicGroup->Init(music);
    const Data::MusicGroupData* state = FindState(music.ID());
    if (state == nullptr)
        return;
    // With a 200-second clip played for 65 seconds, 135 are left and the row reads "2:15". The
    // channel's position belongs to the current track, so the Stop case does not use this value.
    const double left = state->PlayTime() - Root().Sound()->GetPlayingTime();
    switch (state->PlayState()) {
        case PlayState::Play:
            musicGroup->Play();
            musicGroup->SetPlayTime(TimeSpan::FromSeconds(left));
            break;
        case PlayState::Pause:
            musicGroup->Pause();
            musicGroup->SetPlayTime(TimeSpan::FromSeconds(left));
            break;
        case PlayState::Stop:
            musicGroup->Stop();
            musicGroup->SetPlayTime(TimeSpan::FromSeconds(state->PlayTime()));
            break;
    }
}

void MusicUIPanel::AllStopMusic() {
    for (Data::MusicGroupData& state : m_musicGroupDataList) {
        // Stopped entries are skipped, so StopBgm is called only for a track that was playing or
        // paused.
        if (state.PlayState() != PlayState::Play && state.PlayState() != PlayState::Pause)
            continue;
        state.Stop();
        // A track scrolled out of the pool has no row; its state alone is changed then.
        if (MusicGroup* row = FindRow(state.MusicID()))
            row->Stop();
    }
}

Platform::Engine::Routine MusicUIPanel::PlayMusic(Data::MusicGroupData& musicGroupData) {
    Project::SoundManager& sound = *Root().Sound();
    // The Pause state keeps the loop alive whatever the channel reports, so the countdown can
    // continue after a resume.
    while (sound.IsPlayingBgm() || sound.GetPlayingTime() != 0 ||
           musicGroupData.PlayState() == PlayState::Pause) {
        // The row is looked up again each frame, because scrolling may have given the track
        // another row or none.
        MusicGroup* row = FindRow(musicGroupData.MusicID());
        if (musicGroupData.PlayState() == PlayState::Stop) {
            // Another track started, or everything was stopped.
            if (row)
                row->SetPlayTime(TimeSpan::FromSeconds(musicGroupData.PlayTime()));
            co_return;
        }
        if (musicGroupData.PlayState() == PlayState::Play && row)
            row->SetPlayTime(TimeSpan::FromSeconds(musicGroupData.PlayTime() - sound.GetPlayingTime()));
        co_yield Platform::Engine::Wait::NextFrame();
    }
    // The clip has run out.
    musicGroupData.Stop();
    if (MusicGroup* row = FindRow(musicGroupData.MusicID())) {
        row->Stop();
        row->SetPlayTime(TimeSpan::FromSeconds(musicGroupData.PlayTime()));
    }
}

// Returns a pointer into the state vector, or null for an unknown id.
Data::MusicGroupData* MusicUIPanel::FindState(std::int32_t musicId) {
    const auto found =
        std::find_if(m_musicGroupDataList.begin(), m_musicGroupDataList.end(),
                     [musicId](const Data::MusicGroupData& state) { return state.MusicID() == musicId; });
    return found == m_musicGroupDataList.end() ? nullptr : &*found;
}

MusicGroup* MusicUIPanel::FindRow(std::int32_t musicId) const {
    const auto found = std::find_if(m_musicGroupList.begin(), m_musicGroupList.end(),
                                    [musicId](const MusicGroup* row) { return row->MusicID() == musicId; });
    return found == m_musicGroupList.end() ? nullptr : *found;
}

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
