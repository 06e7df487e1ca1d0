#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Assets {

enum class AudioDataLoadState { Unloaded, Loaded, Failed };

// A sound as a package holds it: the encoded bytes (WAV, Ogg, MP3) and the length the pack tool
// measured. The audio data is decoded on demand (the first play loads it), can be released and
// loaded again; while the audio device is closed only the length is read (from WAV data).
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> encoded, double lengthSeconds)
        : m_name(std::move(name)), m_encoded(std::move(encoded)), m_lengthSeconds(lengthSeconds) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const noexcept { return m_name; }
    const std::vector<std::uint8_t>& EncodedBytes() const noexcept { return m_encoded; }
    // Seconds: the decoded data's once loaded, else the packed length (0 when not known).
    double Length() const noexcept { return m_decodedLength > 0 ? m_decodedLength : m_lengthSeconds; }

    // Decodes the data for the open audio device; answers whether it is loaded. A failure is
    // logged and leaves the clip silent.
    bool LoadAudioData();
    void UnloadAudioData();
    AudioDataLoadState LoadState() const noexcept { return m_state; }
    // The decoded sound for the mixer (an SDL_mixer chunk), or null.
    void* NativeChunk() const noexcept { return m_chunk; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_encoded;
    double m_lengthSeconds = 0;
    double m_decodedLength = 0;
    AudioDataLoadState m_state = AudioDataLoadState::Unloaded;
    void* m_chunk = nullptr;
};

}  // namespace Platform::Assets
