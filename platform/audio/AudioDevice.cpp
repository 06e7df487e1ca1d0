/*
 * Opens SDL_mixer on demand and shares out its channels, with all bookkeeping in one mutex-guarded
 * State. Channels 0 to 15 carry one-shots and are reused by time; 16 to 47 are held by one owner
 * from AcquireChannel to ReleaseChannel. AcquireChannel needs an earlier successful EnsureOpen,
 * while the one-shot bookkeeping works with the device closed too.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace Platform::Audio {

namespace {
// tried remembers a failed attempt as well as a good one. taken matters only for source channels,
// shotStart and shotEnd only for one-shots. generation is not reset by Close, so an old shot
// cannot match a channel reused after reopening.
struct State {
    std::mutex mutex;
    bool tried = false;
    bool open = false;
    std::array<bool, AudioDevice::CHANNEL_COUNT> taken{};
    std::array<std::int64_t, AudioDevice::ONE_SHOT_CHANNELS> shotStart{};
    std::array<std::int64_t, AudioDevice::ONE_SHOT_CHANNELS> shotEnd{};
    std::array<std::uint64_t, AudioDevice::CHANNEL_COUNT> generation{};
};
State& Device() {
    static State state;
    return state;
}

// ALSA prints its own lines to stderr when no card answers (a server, a container), before
// anything of ours. Its error handler is a process-wide setting of the library SDL loads, so it is
// reached through the same library, loaded here only when it is installed.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Looks the function up once and keeps the answer. Null, when the library or the symbol is absent,
// turns QuietAlsa into a no-op.
SetAlsaErrorHandler AlsaHandlerSetter() {
    // Kept loaded for the process: SDL unloads its own reference when the audio closes, and the
    // handler must outlive any later load.
    static const SetAlsaErrorHandler setter = []() -> SetAlsaErrorHandler {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        return reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    }();
    return setter;
}

// Silences ALSA while the device is tried; once a device is open, its messages are shown again.
class QuietAlsa {
public:
    QuietAlsa() : m_setter(AlsaHandlerSetter()) {
        if (m_setter)
            m_setter(&IgnoreAlsaError);
    }
    // A null handler puts ALSA's default one back. There is no destructor doing this, so after a
    // failed open the quiet handler stays.
    void Restore() {
        if (m_setter)
            m_setter(nullptr);
    }

private:
    SetAlsaErrorHandler m_setter;
};

// Always answers false, so that EnsureOpen can return it directly. The reason goes to the log, the
// fixed line to stderr.
bool NoDevice(const std::string& reason) {
    Log::Info("The audio device did not open: " + reason);
    std::fputs("no sound device: playing without sound\n", stderr);
    return false;
}
}  // namespace

bool AudioDevice::EnsureOpen() {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    // After a failure, later calls answer false without trying the hardware again, until Close
    // clears tried.
    if (state.tried)
        return state.open;
    state.tried = true;
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return NoDevice(SDL_GetError());
    }
    // 44.1 kHz, signed 16-bit, stereo, 1024 sample frames a buffer: 1024 / 44100 is about 23 ms of
    // sound.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied first, because shutting the subsystem down may overwrite SDL's error text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NoDevice(reason);
    }
    quiet.Restore();
    // SDL_mixer starts with fewer channels than this; the indices handed out below must exist in
    // it.
    Mix_AllocateChannels(CHANNEL_COUNT);
    state.open = true;
    state.taken.fill(false);
    return true;
}

bool AudioDevice::IsOpen() {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    return state.open;
}

// Undoes the opening in reverse order. Clearing tried lets the next EnsureOpen make a new attempt,
// also after a failed one.
void AudioDevice::Close() {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    if (state.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.open = false;
    state.tried = false;
}

int AudioDevice::AcquireChannel() {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    if (!state.open)
        return -1;
    for (int channel = ONE_SHOT_CHANNELS; channel < CHANNEL_COUNT; ++channel) {
        if (!state.taken[static_cast<std::size_t>(channel)]) {
            state.taken[static_cast<std::size_t>(channel)] = true;
            return channel;
        }
    }
    return -1;
}

void AudioDevice::ReleaseChannel(int channel) {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    // Ignores -1 and the one-shot channels, which are not owned this way.
    if (channel < ONE_SHOT_CHANNELS || channel >= CHANNEL_COUNT)
        return;
    // Halted before it is marked free and under the same lock, so the next owner's sound cannot be
    // the one cut.
    if (state.open)
        Mix_HaltChannel(channel);
    state.taken[static_cast<std::size_t>(channel)] = false;
}

// Never answers -1. With every channel busy, the smallest start wins: starts of 50, 20 and 70 on
// the first three, and later ones on the rest, give channel 1. Equal starts give the lowest index.
int AudioDevice::AcquireOneShotChannel(std::int64_t now, std::int64_t end) {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    int channel = -1;
    int oldest = 0;
    for (int each = 0; each < ONE_SHOT_CHANNELS; ++each) {
        const auto index = static_cast<std::size_t>(each);
        if (state.shotEnd[index] <= now) {
            channel = each;
            break;
        }
        if (state.shotStart[index] < state.shotStart[static_cast<std::size_t>(oldest)])
            oldest = each;
    }
    if (channel < 0)
        channel = oldest;
    if (state.open)
        Mix_HaltChannel(channel);
    state.shotStart[static_cast<std::size_t>(channel)] = now;
    state.shotEnd[static_cast<std::size_t>(channel)] = end;
    // The shot that held the channel remembers the old count and so learns that it was replaced.
    ++state.generation[static_cast<std::size_t>(channel)];
    return channel;
}

std::uint64_t AudioDevice::OneShotGeneration(int channel) {
    State& state = Device();
    std::lock_guard lock(state.mutex);
    // at() throws std::out_of_range for a channel outside the array, -1 included.
    return state.generation.at(static_cast<std::size_t>(channel));
}

}  // namespace Platform::Audio
