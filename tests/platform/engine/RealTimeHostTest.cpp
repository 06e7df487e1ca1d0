/*
 * Runs the real-time host against the steady clock and checks its pacing, the time each frame
 * reports, and when posted work is run. Each test boots an empty scene, adds a component that
 * records what it sees, and lets Run go on until its callback answers false.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/RealTimeHost.h"

namespace Platform::Engine {
namespace {

class Counter : public Component {
public:
    std::vector<float> deltas;
    bool quit = false;

protected:
    void Update() override { deltas.push_back(Time::UnscaledDeltaTime()); }
    void OnApplicationQuit() override { quit = true; }
};

TEST(RealTimeHostTest, PacesFramesToTheTargetRateAndQuitsWhenAsked) {
    RealTimeHost host;
    SceneManager::RegisterScene("Main", [] {});
    host.Loop().Boot("Main");
    auto& counter = GameObject::Create("Counter")->AddComponent<Counter>();
    host.Loop().SetTargetFrameRate(50);

    int frames = 0;
    const auto started = std::chrono::steady_clock::now();
    // Run asks before each frame: the count reaches 6 on the sixth call and 7 on the seventh,
    // which ends the loop after six frames.
    host.Run([&] { return ++frames <= 6; });
    const auto elapsed = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(host.Loop().FrameCount(), 6);
    // 100 ms is the five gaps of 20 ms between six frames.
    EXPECT_GE(elapsed, std::chrono::milliseconds(100)) << "six frames at 50 per second take 120 ms";
    ASSERT_EQ(counter.deltas.size(), 6u);
    EXPECT_FLOAT_EQ(counter.deltas.front(), 1.0f / 50.0f) << "the first frame counts one frame step";
    for (float delta : counter.deltas) {
        EXPECT_GT(delta, 0.0f);
        EXPECT_LE(delta, static_cast<float>(RealTimeHost::MAX_FRAME_SECONDS));
    }
    EXPECT_TRUE(counter.quit);
    EXPECT_EQ(SynchronizationContext::Current(), MainThreadSynchronizationContext::Instance());
    // The host leaves its context current on this thread, as the line above shows; clearing it
    // keeps it from reaching the next test.
    SynchronizationContext::SetCurrent(nullptr);
}

TEST(RealTimeHostTest, BackToBackFramesEachAdvanceTheClocksByOneFrameWithoutWaitingOutItsTime) {
    RealTimeHost host(RealTimeHost::Pacing::BackToBack);
    SceneManager::RegisterScene("Main", [] {});
    host.Loop().Boot("Main");
    auto& counter = GameObject::Create("Counter")->AddComponent<Counter>();
    host.Loop().SetTargetFrameRate(1);

    int frames = 0;
    const auto started = std::chrono::steady_clock::now();
    host.Run([&] { return ++frames <= 5; });

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "five frames of a second each, paced, would take five seconds";
    // At a target of 1 per second each frame counts exactly 1.0, however little real time it took.
    EXPECT_EQ(counter.deltas, std::vector<float>(5, 1.0f));
    EXPECT_TRUE(counter.quit);
    SynchronizationContext::SetCurrent(nullptr);
}

// Where a post to the main thread ran.
struct PostSeen {
    // Both fields start at values the test rejects, so a post that never ran fails it.
    std::int64_t frame = -1;
    bool insideAFrame = true;
};

// Destroys itself in its first Update; its OnDestroy, the last thing of that frame, posts to the
// main thread.
class PostsAtTheEndOfItsFrame : public Component {
public:
    PostSeen* seen = nullptr;

protected:
    void Update() override { Destroy(&GetGameObject()); }
    void OnDestroy() override {
        // Copies the pointer into the lambda, because the component is gone by the time the post
        // runs.
        MainThreadSynchronizationContext::Instance()->Post([seen = seen] {
            seen->frame = FrameLoop::Require().FrameCount();
            seen->insideAFrame = FrameLoop::Require().IsInFrame();
        });
    }
};

TEST(RealTimeHostTest, RunsWhatIsPostedWhileItWaitsForTheNextFrame) {
    RealTimeHost host;
    SceneManager::RegisterScene("Main", [] {});
    host.Loop().Boot("Main");
    // A frame lasts 50 ms, which leaves a wait after the first one for the post to run in.
    host.Loop().SetTargetFrameRate(20);
    PostSeen seen;
    GameObject::Create("Poster")->AddComponent<PostsAtTheEndOfItsFrame>().seen = &seen;

    int frames = 0;
    host.Run([&] { return ++frames <= 2; });

    EXPECT_EQ(seen.frame, 1) << "the post made at the end of the first frame ran before the second";
    EXPECT_FALSE(seen.insideAFrame);
    SynchronizationContext::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Platform::Engine
