#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/engine/Component.h"

namespace Platform::Audio {

class AudioMixerGroup;

// Plays a clip, once or looping, at its volume times its mixer group's gain; one-shots play
// beside it on the shared one-shot channels. Timing follows the monotonic clock, so a source
// knows its time and whether it still plays with or without an audio device.
class AudioSource : public Engine::Component {
public:
    const std::shared_ptr<Assets::AudioClip>& Clip() const noexcept { return m_clip; }
    // Stops what the old clip played.
    void SetClip(std::shared_ptr<Assets::AudioClip> clip);
    bool Loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    float Volume() const noexcept { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    AudioMixerGroup* OutputGroup() const noexcept { return m_group; }
    void SetOutputGroup(AudioMixerGroup* group) noexcept { m_group = group; }
    bool PlayOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) noexcept { m_playOnAwake = value; }

    // From the start (loading the clip's data when needed); nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The clip, or a one-shot, is sounding (a paused source is not playing).
    bool IsPlaying() const;
    // Seconds into the clip (within the loop).
    float Time() const;
    // Plays clip once at volume times volumeScale on a one-shot channel.
    void PlayOneShot(std::shared_ptr<Assets::AudioClip> clip, float volumeScale = 1);
    // The one-shots still sounding by the monotonic clock, so by the real time since they started.
    std::size_t ActiveOneShotCount() const;
    // The one-shots this source has started in its life: unlike the sounding ones, a count that the
    // real clock cannot change between a play and a look at it.
    std::uint64_t OneShotsStarted() const noexcept { return m_shotsStarted; }

    // The volume handed to the device: volume times the group's gain.
    float EffectiveVolume() const;

protected:
    void Awake() override;
    // Keeps the device's volume in step with the mixer and frees finished channels.
    void Update() override;
    void OnDestroy() override;

private:
    struct Shot {
        std::shared_ptr<Assets::AudioClip> clip;
        int channel = -1;
        std::uint64_t generation = 0;
        std::int64_t end = 0;
        float volumeScale = 1;
    };
    double Elapsed() const;
    void ApplyVolume();
    bool ShotSounding(const Shot& shot, std::int64_t now) const;

    std::shared_ptr<Assets::AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    AudioMixerGroup* m_group = nullptr;
    bool m_playOnAwake = false;

    bool m_playing = false;
    bool m_paused = false;
    std::int64_t m_startTicks = 0;
    std::int64_t m_pausedTicks = 0;
    int m_channel = -1;
    std::vector<Shot> m_shots;
    std::uint64_t m_shotsStarted = 0;
};

}  // namespace Platform::Audio
