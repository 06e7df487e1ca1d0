/*
 * Runs one logo clip through two waits, first for it to be prepared and then for it to end, and
 * stops the player on each way out. A shared flag carries a decoding error from the player's
 * handler to the first wait. The two limits use different clocks: monotonic ticks while preparing,
 * the engine's unscaled time while playing.
 */
#include "ui/scene/splash/LogoPlayback.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/VideoClip.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoPlayer.h"

namespace VRDA::UI::Scene::Splash {

using Platform::Engine::Time;
using Platform::Video::VideoPlayer;

namespace {

double Seconds(std::chrono::milliseconds duration) {
    // The floating-point duration keeps fractions: 5000 ms gives 5.0, and 1500 ms would give 1.5.
    return std::chrono::duration<double>(duration).count();
}

double RealSecondsSince(std::int64_t ticks) {
    // The ticks are subtracted as integers and then divided as doubles, so parts of a second
    // survive.
    return static_cast<double>(Platform::Clock::Instance().MonotonicTicks() - ticks) /
           static_cast<double>(Platform::TimeSpan::TicksPerSecond);
}

std::string ClipName(const VideoPlayer& player) {
    return player.Clip() ? player.Clip()->Name() : std::string("(no clip)");
}

}  // namespace

Platform::Engine::OwnedTask<void> PlayLogo(VideoPlayer& player) {
    // Set before Play: a clip that cannot be opened reports it from there.
    auto failed = std::make_shared<bool>(false);
    // The handler stays on the player after this coroutine ends, so it shares ownership of the
    // flag and does not point into the coroutine.
    player.errorReceived = [failed](VideoPlayer&, const std::string&) { *failed = true; };
    player.Play();

    // Preparing is the decoder's work on its own thread, so its limit counts real time.
    const std::int64_t playedAt = Platform::Clock::Instance().MonotonicTicks();
    Platform::Engine::FrameWait prepared = Platform::Engine::WaitUntil([clip = &player, failed, playedAt] {
        return clip->IsPrepared() || *failed || RealSecondsSince(playedAt) >= Seconds(LOGO_PREPARE_LIMIT);
    });
    co_await prepared;
    if (!player.IsPrepared()) {
        // The 5 s here and in the later warning are plain text, so they have to be changed
        // together with the limits.
        Platform::Log::Warning("logo clip " + ClipName(player) +
                               (*failed ? " cannot be played" : " was not ready within 5 s") + ": skipped");
        player.Stop();
        co_return;
    }

    const double preparedAt = Time::UnscaledTime();
    const double length = player.Clip() ? player.Clip()->Length() : 0;
    // A clip of 8 s may play until 13 s after it was prepared; with no clip the length counts as 0
    // and the limit is 5 s.
    const double limit = length + Seconds(LOGO_OVERRUN_LIMIT);
    Platform::Engine::FrameWait ended = Platform::Engine::WaitUntil([clip = &player, preparedAt, limit] {
        return !clip->IsPlaying() || Time::UnscaledTime() - preparedAt >= limit;
    });
    co_await ended;
    // Still playing here means the limit ended the wait, not the clip itself.
    if (player.IsPlaying()) {
        Platform::Log::Warning("logo clip " + ClipName(player) +
                               " still played 5 s past its length: stopped");
    }
    player.Stop();
}

}  // namespace VRDA::UI::Scene::Splash
