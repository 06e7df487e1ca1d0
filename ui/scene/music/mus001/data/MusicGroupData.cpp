/*
 * Keeps one track's play state and passes each change on to the shared music channel, setting the
 * state first and calling the sound manager straight after.
 */
#include "ui/scene/music/mus001/data/MusicGroupData.h"

#include <utility>

#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Music::MUS001::Data {

MusicGroupData::MusicGroupData(const Infrastructure::Data::Music::MusicData& music,
                               Project::SoundManager& sound)
    : m_musicId(music.ID()), m_playTime(music.PlayTime().TotalSeconds()), m_sound(&sound) {}

void MusicGroupData::Play(std::shared_ptr<Platform::Assets::AudioClip> clip) {
    m_playState = PlayStateType::Play;
    // The length is read before the clip is moved into PlayBgm, which leaves the local pointer
    // empty.
    m_playTime = clip->Length();
    m_sound->PlayBgm(std::move(clip), false);
}

void MusicGroupData::Resume() {
    m_playState = PlayStateType::Play;
    m_sound->ResumeBgm();
}

void MusicGroupData::Pause() {
    m_playState = PlayStateType::Pause;
    m_sound->PauseBgm();
}

void MusicGroupData::Stop() {
    m_playState = PlayStateType::Stop;
    m_sound->StopBgm();
}

}  // namespace VRDA::UI::Scene::Music::MUS001::Data
