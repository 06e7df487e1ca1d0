#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/music/MusicData.h"
#include "platform/assets/AudioClip.h"
#include "ui/shell/defines/MusicConstant.h"

namespace VRDA::UI::Project {
class SoundManager;
}

namespace VRDA::UI::Scene::Music::MUS001::Data {

// The play state of one track of the list. Each change drives the music channel, so the channel
// and the state cannot drift apart.
class MusicGroupData final {
public:
    using PlayStateType = Defines::MusicConstant::PlayState;

    MusicGroupData(const Infrastructure::Data::Music::MusicData& music, Project::SoundManager& sound);

    std::int32_t MusicID() const noexcept { return m_musicId; }
    // Seconds: the record's length until the track has played, then the loaded clip's.
    double PlayTime() const noexcept { return m_playTime; }
    PlayStateType PlayState() const noexcept { return m_playState; }

    // The clip replaces whatever music was running and plays once.
    void Play(std::shared_ptr<Platform::Assets::AudioClip> clip);
    void Resume();
    void Pause();
    void Stop();

private:
    std::int32_t m_musicId;
    double m_playTime;
    PlayStateType m_playState = PlayStateType::Stop;
    Project::SoundManager* m_sound;
};

}  // namespace VRDA::UI::Scene::Music::MUS001::Data
