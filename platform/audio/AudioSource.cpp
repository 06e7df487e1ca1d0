/*
 * Plays a main clip on a channel the source owns, and one-shots on shared channels that another
 * shot may take over. The monotonic clock alone decides position and end; the device only makes
 * the sound, so every path also works without a channel. Play starts the clock, Pause and UnPause
 * shift it, and Update ends a finished clip and refreshes volumes. One-shots are recognised by
 * channel and generation together.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Clock.h"

namespace Platform::Audio {

namespace {
// One tick is 100 ns, so 0.25 s is 2,500,000 ticks.
constexpr double TICKS_PER_SECOND = 10'000'000.0;
std::int64_t Now() {
    return Clock::Instance().MonotonicTicks();
}
std::int64_t Ticks(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND));
}
int MixerVolume(float volume) {
    // Clamped because a group above 0 dB can push the product past 1. With MIX_MAX_VOLUME at 128,
    // 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void AudioSource::Awake() {
    if (m_playOnAwake)
        Play();
}

void AudioSource::SetClip(std::shared_ptr<Assets::AudioClip> clip) {
    if (clip == m_clip)
        return;
    // Comes before the pointer changes: the channel still plays the old clip's data, which this
    // may be the last owner of. It ends the one-shots too.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

float AudioSource::EffectiveVolume() const {
    return m_volume * (m_group ? m_group->Gain() : 1.0f);
}

void AudioSource::ApplyVolume() {
    if (!AudioDevice::IsOpen())
        return;
    if (m_channel >= 0)
        Mix_Volume(m_channel, MixerVolume(EffectiveVolume()));
    const std::int64_t now = Now();
    for (const Shot& shot : m_shots) {
        // A shot that gave way is skipped, since its channel now carries somebody else's sound.
        if (ShotSounding(shot, now))
            Mix_Volume(shot.channel, MixerVolume(EffectiveVolume() * shot.volumeScale));
    }
}

void AudioSource::Play() {
    if (!m_clip)
        return;
    if (m_channel >= 0) {
        AudioDevice::ReleaseChannel(m_channel);
        m_channel = -1;
    }
    // Set before the data is loaded and a channel is sought, so a failure of either leaves the
    // source playing in silence with its timing.
    m_playing = true;
    m_paused = false;
    m_startTicks = Now();
    if (!m_clip->LoadAudioData())
        return;  // logged by the clip; it plays in silence
    if (AudioDevice::EnsureOpen() && m_clip->NativeChunk()) {
        m_channel = AudioDevice::AcquireChannel();
        if (m_channel >= 0) {
            // A mixer channel keeps the volume of its last user, so it is set before the sound
            // starts.
            Mix_Volume(m_channel, MixerVolume(EffectiveVolume()));
            // -1 repeats without end, 0 plays once.
            Mix_PlayChannel(m_channel, static_cast<Mix_Chunk*>(m_clip->NativeChunk()), m_loop ? -1 : 0);
        }
    }
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    if (m_channel >= 0) {
        AudioDevice::ReleaseChannel(m_channel);
        m_channel = -1;
    }
    const std::int64_t now = Now();
    for (const Shot& shot : m_shots) {
        if (ShotSounding(shot, now) && AudioDevice::IsOpen())
            Mix_HaltChannel(shot.channel);
    }
    // Dropped only after the halts above, as each shot keeps its clip's data alive while it
    // sounds.
    m_shots.clear();
}

// Freezes the main clip only; one-shots go on sounding.
void AudioSource::Pause() {
    if (!m_playing || m_paused)
        return;
    m_paused = true;
    m_pausedTicks = Now();
    if (m_channel >= 0)
        Mix_Pause(m_channel);
}

void AudioSource::UnPause() {
    if (!m_playing || !m_paused)
        return;
    m_paused = false;
    // Moves the start by the length of the pause. Started at 0, paused at 30 and resumed at 50,
    // the start becomes 20, so at 60 the elapsed time is 40.
    m_startTicks += Now() - m_pausedTicks;
    if (m_channel >= 0)
        Mix_Resume(m_channel);
}

double AudioSource::Elapsed() const {
    if (!m_playing)
        return 0;
    return static_cast<double>((m_paused ? m_pausedTicks : Now()) - m_startTicks) / TICKS_PER_SECOND;
}

float AudioSource::Time() const {
    if (!m_playing || !m_clip)
        return 0;
    const double length = m_clip->Length();
    const double elapsed = Elapsed();
    // Keeps fmod from dividing by zero for an empty clip.
    if (length <= 0)
        return 0;
    // For a 2 s clip after 5 s, a looping source answers 1 and any other answers 2.
    return static_cast<float>(m_loop ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

// At its end tick a shot is already over, matching AcquireOneShotChannel, which counts the channel
// free from that same tick.
bool AudioSource::ShotSounding(const Shot& shot, std::int64_t now) const {
    return now < shot.end && AudioDevice::OneShotGeneration(shot.channel) == shot.generation;
}

bool AudioSource::IsPlaying() const {
    const std::int64_t now = Now();
    if (std::any_of(m_shots.begin(), m_shots.end(),
                    [&](const Shot& shot) { return ShotSounding(shot, now); })) {
        return true;
    }
    if (!m_playing || m_paused || !m_clip)
        return false;
    return m_loop || Elapsed() < m_clip->Length();
}

void AudioSource::PlayOneShot(std::shared_ptr<Assets::AudioClip> clip, float volumeScale) {
    if (!clip || !clip->LoadAudioData())
        return;
    const std::int64_t now = Now();
    // Forgets finished and replaced shots here, so the list does not grow with every shot played.
    std::erase_if(m_shots, [&](const Shot& shot) { return !ShotSounding(shot, now); });
    Shot shot{clip, -1, 0, now + Ticks(clip->Length()), volumeScale};
    // Taken even without a device, so shots give way to each other in the same manner in silence.
    shot.channel = AudioDevice::AcquireOneShotChannel(now, shot.end);
    // Read after acquiring, which raises the count; an earlier value would make the new shot look
    // replaced.
    shot.generation = AudioDevice::OneShotGeneration(shot.channel);
    if (AudioDevice::EnsureOpen() && clip->NativeChunk()) {
        Mix_Volume(shot.channel, MixerVolume(EffectiveVolume() * volumeScale));
        Mix_PlayChannel(shot.channel, static_cast<Mix_Chunk*>(clip->NativeChunk()), 0);
    }
    m_shots.push_back(std::move(shot));
    ++m_shotsStarted;
}

std::size_t AudioSource::ActiveOneShotCount() const {
    const std::int64_t now = Now();
    return static_cast<std::size_t>(std::count_if(m_shots.begin(), m_shots.end(),
                                                  [&](const Shot& shot) { return ShotSounding(shot, now); }));
}

void AudioSource::Update() {
    // Repeated on each update because a group's volume can change without the source being told.
    ApplyVolume();
    if (m_playing && !m_paused && !m_loop && m_clip && Elapsed() >= m_clip->Length()) {
        m_playing = false;
        // Gives the channel back as soon as the clip has ended, so that other sources can have it.
        if (m_channel >= 0) {
            AudioDevice::ReleaseChannel(m_channel);
            m_channel = -1;
        }
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Platform::Audio
