/*
 * Runs the splash with real video players and checks the order of its stages: dependency check,
 * first logo, second logo, caution, title. Boot creates the world, whose SPL001 builder calls
 * BuildSplash, and that gives the scene manager the two players the tests then watch. StepUntil
 * mixes frames with real time because decoding happens on other threads. A test that wants its own
 * push service has to install it before Boot.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/repository/device/IPushService.h"
#include "platform/assets/Resources.h"
#include "platform/assets/VideoClip.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/HangGuard.h"
#include "tests/support/device/RecordingPushService.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/scene/splash/spl001/SceneManager.h"

namespace VRDA::UI::Scene::Splash {
namespace {

using Infrastructure::Repository::Device::PushService;
using Platform::Engine::GameObject;
using Platform::Video::VideoPlayer;
using VRDA::Testing::Shell::ShellWorld;
using VRDA::Tests::Support::HANG_GUARD;

std::shared_ptr<Platform::Assets::VideoClip> BuiltInClip(const char* path) {
    return Platform::Assets::Resources::Load<Platform::Assets::VideoClip>(path);
}

// The splash over two players of the test's own clips (none: a player that never gets ready).
struct Logos {
    std::shared_ptr<Platform::Assets::VideoClip> first;
    std::shared_ptr<Platform::Assets::VideoClip> second;
};

class SplashScenesTest : public ::testing::Test {
protected:
    // The clips are settled at construction because BuildSplash reads them later, when the scene
    // is built. A derived fixture swaps them by passing its own Logos.
    explicit SplashScenesTest(Logos clips = {BuiltInClip("Movies/logo_studio"),
                                             BuiltInClip("Movies/logo_licensor")})
        : logos(std::move(clips)) {}
    // Tests install the address of a push service local to their body. That object is gone by now,
    // so the override is cleared before another test can reach it.
    ~SplashScenesTest() override { PushService::SetForTesting(nullptr); }

    // Boots into the splash; the caution is the real one, the title a blank scene that counts.
    void Boot() {
        // The builder captures this fixture and fills studio and licensor, so both pointers stay
        // null until SPL001 is built.
        world = std::make_unique<ShellWorld>("SPL001", [this](ShellWorld& w) {
            w.AddScene("SPL001", [this] { BuildSplash(); });
            w.AddScene("TIT001");
        });
    }

    void BuildSplash() {
        studio = &GameObject::Create("DorvaskLogo")->AddComponent<VideoPlayer>();
        licensor = &GameObject::Create("QelLogo")->AddComponent<VideoPlayer>();
        if (logos.first) {
            studio->SetClip(logos.first);
        }
        if (logos.second) {
            licensor->SetClip(logos.second);
        }
        // The manager is created last because its Parts take both players, which must exist by
        // then.
        GameObject::Create("SceneManager")
            ->AddComponent<SPL001::SceneManager>(
                SPL001::SceneManager::Parts{.dorvaskLogo = studio, .qelLogo = licensor});
    }

    std::string Scene() const { return world->Root().CurrentSceneName(); }

    // Frames until predicate holds, letting the decoders' threads run between them.
    bool StepUntil(const std::function<bool()>& predicate) {
        // The deadline is wall-clock time, so a condition that never holds ends in false instead
        // of a hang. The predicate is asked once more on return and so must bear another call
        // after it has held.
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!predicate() && std::chrono::steady_clock::now() < deadline) {
            world->Host().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return predicate();
    }

    // Declared first, so the capture starts before the world is built and ends after the world is
    // destroyed.
    Platform::Log::ScopedCapture log;
    Logos logos;
    std::unique_ptr<ShellWorld> world;
    VideoPlayer* studio = nullptr;
    VideoPlayer* licensor = nullptr;
};

TEST_F(SplashScenesTest, TheLogosPlayOneAfterTheOtherThenTheCautionStaysThreeSecondsThenTheTitle) {
    // A null clip would leave its player without one, and the run would then exercise the skipping
    // of a logo instead of its playing.
    ASSERT_NE(logos.first, nullptr);
    ASSERT_NE(logos.second, nullptr);
    Tests::Support::RecordingPushService push;
    PushService::SetForTesting(&push);
    Boot();

    bool studioPlayed = false;
    bool overlap = false;
    bool licensorEarly = false;
    ASSERT_TRUE(StepUntil([&] {
        // The scene is checked before the players are touched: they belong to the splash, and the
        // pointers are not read once it has been left.
        if (Scene() != "SPL001") {
            return true;
        }
        // The flags are sticky, so an observation from a single frame survives to the checks after
        // the loop. The first one also demands a shown frame, not just the playing state. It is
        // updated before licensorEarly reads it, so a second logo that plays before the first has
        // shown a picture sets licensorEarly for good.
        studioPlayed |= studio->IsPlaying() && studio->FramesShown() > 0;
        overlap |= studio->IsPlaying() && licensor->IsPlaying();
        licensorEarly |= licensor->IsPlaying() && !studioPlayed;
        return false;
    }));
    EXPECT_TRUE(studioPlayed);
    EXPECT_FALSE(overlap);
    EXPECT_FALSE(licensorEarly);
    EXPECT_EQ(push.checks, 1);
    EXPECT_EQ(push.tokenHandlers.size(), 1u);
    EXPECT_EQ(push.messageHandlers.size(), 1u);
    // The handlers only log, and never the token.
    push.RaiseToken("secret-token");
    push.RaiseMessage("sender-1");
    EXPECT_FALSE(log.Contains("secret-token"));
    EXPECT_TRUE(log.Contains("Received a new message from: sender-1"));

    // The loop above ends on whatever scene follows SPL001. If that is the caution, this holds at
    // once and the clock below starts close to its first frame.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "SPL002"; }));
    const double cautionAt = Platform::Engine::Time::UnscaledTime();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "TIT001"; }));
    // The opening transition, the notice's three seconds and the closing transition.
    const double shown = Platform::Engine::Time::UnscaledTime() - cautionAt;
    // Measured in the engine's unscaled time, the stay has to fall from 3.15 up to, but not
    // including, 3.5 seconds.
    EXPECT_GE(shown, 3.0 + 0.15);
    EXPECT_LT(shown, 3.0 + 0.5);
    EXPECT_EQ(world->LoadCount("TIT001"), 1);
}

TEST_F(SplashScenesTest, TheLogosWaitForTheDependencyCheck) {
    Tests::Support::RecordingPushService push;
    push.hold = true;
    PushService::SetForTesting(&push);
    Boot();
    // With the answer held back, sixty steps must start neither the logo nor the registration of
    // handlers.
    world->Host().Step(60);
    EXPECT_FALSE(studio->IsPlaying());
    EXPECT_TRUE(push.tokenHandlers.empty());
    push.Answer(0);
    ASSERT_TRUE(StepUntil([&] { return studio->IsPlaying(); }));
    EXPECT_EQ(push.tokenHandlers.size(), 1u);
    EXPECT_FALSE(log.Contains("push-messaging"));
}

TEST_F(SplashScenesTest, TheDesktopsNonZeroPushStatusIsLoggedAndTheSplashGoesOn) {
    // No push service is installed here, so the one in place by default answers, with a status
    // other than zero.
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "SPL002"; }));
    EXPECT_TRUE(log.Contains("status " + std::to_string(PushService::STATUS_NOT_ON_DESKTOP)));
}

// The base constructor takes the clips, so Boot and BuildSplash run unchanged. The second player
// does receive a clip object; its failure comes from the contents, not from a missing clip.
class BrokenLogosTest : public SplashScenesTest {
protected:
    // The first player has no clip and never gets ready; the second one's clip cannot be decoded.
    BrokenLogosTest()
        : SplashScenesTest(Logos{nullptr, std::make_shared<Platform::Assets::VideoClip>(
                                              "junk", std::vector<std::uint8_t>(100, 7), 2.0)}) {}
};

TEST_F(BrokenLogosTest, AClipNeverReadyIsSkippedAfterFiveSecondsAndABrokenOneAtOnce) {
    // Taken before Boot, so the span checked against five seconds also includes the boot itself.
    const std::int64_t bootedAt = Platform::Clock::Instance().MonotonicTicks();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("was not ready within 5 s"); }));
    EXPECT_GE(Platform::Clock::Instance().MonotonicTicks() - bootedAt,
              5 * Platform::TimeSpan::TicksPerSecond);
    const double skippedAt = Platform::Engine::Time::UnscaledTime();
    EXPECT_EQ(Scene(), "SPL001");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "SPL002"; }));
    EXPECT_TRUE(log.Contains("junk cannot be played"));
    // Less than a second from the first skip to the caution shows that the broken clip is not
    // given the five-second wait as well.
    EXPECT_LT(Platform::Engine::Time::UnscaledTime() - skippedAt, 1.0);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Splash
