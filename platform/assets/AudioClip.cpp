/*
 * Decodes a sound for the mixer on demand and frees it again, keeping the encoded bytes so that
 * loading can be repeated. With an open device a load yields a chunk and its length; without one
 * it yields at most a length, yet still counts as loaded, so NativeChunk can be null on a loaded
 * clip.
 */
#include "platform/assets/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace Platform::Assets {

namespace {

int BytesPerSample(Uint16 format) {
    return SDL_AUDIO_BITSIZE(format) / 8;
}

// The length of WAV data without a device: SDL decodes it to its own format.
double WavLength(const std::vector<std::uint8_t>& bytes) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(stream, 1, &wav, &buffer, &length)) {
        return 0;
    }
    SDL_FreeWAV(buffer);
    const double frameBytes = static_cast<double>(wav.channels) * BytesPerSample(wav.format);
    // For 176400 bytes of 16-bit stereo at 44100 Hz, a frame is 4 bytes, giving 44100 frames or 1
    // second.
    return wav.freq > 0 && frameBytes > 0 ? static_cast<double>(length) / frameBytes / wav.freq : 0;
}

}  // namespace

AudioClip::~AudioClip() {
    UnloadAudioData();
}

// Only Loaded returns early, so a failed clip is tried again on the next call.
bool AudioClip::LoadAudioData() {
    if (m_state == AudioDataLoadState::Loaded) {
        return true;
    }
    if (m_encoded.empty()) {
        Log::Warning("The sound " + m_name + " has no data.");
        m_state = AudioDataLoadState::Failed;
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        // No device: nothing to decode for, but the length is still worth knowing.
        m_decodedLength = WavLength(m_encoded);
        m_state = AudioDataLoadState::Loaded;
        return true;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(m_encoded.data(), static_cast<int>(m_encoded.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        Log::Warning("Cannot decode the sound " + m_name + ": " + Mix_GetError());
        m_state = AudioDataLoadState::Failed;
        return false;
    }
    m_chunk = chunk;
    // The mixer converts the chunk to the device's format, so the device's values, not the file's,
    // give the length.
    m_decodedLength = static_cast<double>(chunk->alen) / (channels * BytesPerSample(format)) / frequency;
    m_state = AudioDataLoadState::Loaded;
    return true;
}

void AudioClip::UnloadAudioData() {
    if (m_chunk) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(m_chunk));
        m_chunk = nullptr;
    }
    // m_decodedLength is kept, so Length still answers the measured value after unloading.
    m_state = AudioDataLoadState::Unloaded;
}

}  // namespace Platform::Assets
