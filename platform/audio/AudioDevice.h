#pragma once

#include <cstdint>

namespace Platform::Audio {

// The sound output: SDL_mixer on the platform's audio device with a fixed set of channels.
// Without a device (a server, a test run without a driver) it stays closed, says so in one line
// on stderr, and everything plays in silence with its timing intact; the sound library's own
// complaints about the missing device stay out of the output.
class AudioDevice {
public:
    static constexpr int CHANNEL_COUNT = 48;
    // Channels kept for one-shots; the rest go to sources one each while they play.
    static constexpr int ONE_SHOT_CHANNELS = 16;

    // Opens the device on first use; answers whether it is open.
    static bool EnsureOpen();
    static bool IsOpen();
    static void Close();

    // A free source channel, or -1 when none is left or the device is closed.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
    // A one-shot channel for a shot from now until end (monotonic ticks, end ignored for the
    // device's own view): a free one, or the oldest shot's, which gives way (it is cut).
    static int AcquireOneShotChannel(std::int64_t now, std::int64_t end);
    // Counts the shots a channel has taken, so a source can tell that its shot gave way.
    static std::uint64_t OneShotGeneration(int channel);
};

}  // namespace Platform::Audio
