#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/EditorUpdator.h"
#include "framework/Kestro.h"
#include "framework/KestroMainthreadDispatcher.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

using KestroFramework::EditorUpdator;
using KestroFramework::Kestro;
using KestroFramework::KestroMainthreadDispatcher;
using Platform::Engine::FrameLoop;
using Platform::Engine::GameObject;
using Platform::Engine::HeadlessHost;
using Platform::Engine::Routine;
namespace Wait = Platform::Engine::Wait;
using VRDA::Tests::Support::KestroTestGuard;

// Records "name@frame" for each step a routine takes.
struct Journal {
    std::vector<std::string> entries;
    void Note(const std::string& what) {
        entries.push_back(what + "@" +
                          std::to_string(FrameLoop::Current() ? FrameLoop::Current()->FrameCount() : -1));
    }
};

Routine Steps(Journal* journal, std::string name, int frames) {
    journal->Note(name + ".start");
    for (int i = 0; i < frames; ++i) {
        co_yield Wait::NextFrame();
    }
    journal->Note(name + ".end");
}

Routine Raises(Journal* journal, std::string name) {
    journal->Note(name + ".start");
    co_yield Wait::NextFrame();
    throw Platform::InvalidOperationException("broken " + name);
}

Routine CommitsInFirstStep(Journal* journal) {
    journal->Note("outer.start");
    Kestro::Mainthread_Commit(Steps(journal, "inner", 0));
    co_yield Wait::NextFrame();
    journal->Note("outer.end");
}

class DispatcherTest : public ::testing::Test {
protected:
    DispatcherTest() { host.BootEmptyScene(); }

    // Lets the boot the framework committed at construction run, so frames in the tests start clean.
    void SettleBoot() { host.Step(1); }

    HeadlessHost host;
    KestroTestGuard guard;
    Journal journal;
};

TEST_F(DispatcherTest, FrameworkRunsOnOneKeptDispatcherObjectFoundByName) {
    SettleBoot();
    GameObject* object = GameObject::FindByName(KestroMainthreadDispatcher::OBJECT_NAME);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetScene().Handle(), Platform::Engine::Scene::KEPT_HANDLE);
    EXPECT_EQ(guard.Framework().MainthreadDispatcher(), object->GetComponent<KestroMainthreadDispatcher>());

    // A second framework object in the same process shares it.
    Kestro::TestEntryPoint(guard.BasePath().string());
    EXPECT_EQ(Kestro::kestro->MainthreadDispatcher(), object->GetComponent<KestroMainthreadDispatcher>());
    EXPECT_EQ(GameObject::FindObjectsOfType<KestroMainthreadDispatcher>().size(), 1u);
}

TEST_F(DispatcherTest, CommittedRoutineStartsAtTheNextUpdateAndOneCommittedInsideStartsAFrameLater) {
    SettleBoot();
    const auto frame = host.Loop().FrameCount();
    Kestro::Mainthread_Commit(CommitsInFirstStep(&journal));
    EXPECT_TRUE(journal.entries.empty()) << "nothing runs inside Commit";
    host.Step(3);
    const auto at = [&](int offset) { return "@" + std::to_string(frame + offset); };
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"outer.start" + at(1), "inner.start" + at(2),
                                                         "inner.end" + at(2), "outer.end" + at(2)}));
}

TEST_F(DispatcherTest, ArrayRunsEachRoutineToItsEndBeforeTheNextStarts) {
    SettleBoot();
    std::vector<Routine> routines;
    routines.push_back(Steps(&journal, "A", 2));
    routines.push_back(Steps(&journal, "B", 1));
    guard.Framework().MainthreadDispatcher()->Commit(std::move(routines));
    host.Step(5);
    const auto frame = host.Loop().FrameCount() - 5;
    const auto at = [&](int offset) { return "@" + std::to_string(frame + offset); };
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A.start" + at(1), "A.end" + at(3),
                                                         "B.start" + at(3), "B.end" + at(4)}));
}

TEST_F(DispatcherTest, EmptyArrayEndsInItsFirstStep) {
    SettleBoot();
    guard.Framework().MainthreadDispatcher()->Commit(std::vector<Routine>{});
    const auto running = host.Loop().RunningRoutineCount();
    host.Step(1);
    EXPECT_EQ(host.Loop().RunningRoutineCount(), running);
}

TEST_F(DispatcherTest, RaisingRoutineIsLoggedAndEndsAloneWhileTheRestGoOn) {
    SettleBoot();
    Platform::Log::ScopedCapture log;
    std::vector<Routine> routines;
    routines.push_back(Raises(&journal, "A"));
    routines.push_back(Steps(&journal, "B", 0));
    guard.Framework().MainthreadDispatcher()->Commit(std::move(routines));
    Kestro::Mainthread_Commit(Raises(&journal, "C"));
    Kestro::Mainthread_Commit(Steps(&journal, "D", 1));
    host.Step(3);
    std::vector<std::string> names;
    for (const auto& entry : journal.entries) {
        names.push_back(entry.substr(0, entry.find('@')));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"A.start", "C.start", "D.start", "B.start", "B.end", "D.end"}));
    EXPECT_TRUE(log.Contains("broken A"));
    EXPECT_TRUE(log.Contains("broken C"));
}

TEST_F(DispatcherTest, CommitsFromOtherThreadsLandByTheNextFrame) {
    SettleBoot();
    std::atomic<int> ran{0};
    auto count = [](std::atomic<int>* ran) -> Routine {
        ++*ran;
        co_return;
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                Kestro::Mainthread_Commit(count(&ran));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(ran.load(), 0);
    host.Step(1);
    EXPECT_EQ(ran.load(), 200);
}

TEST_F(DispatcherTest, ShutdownStopsRunningRoutinesAndNeverStartsWaitingOnes) {
    SettleBoot();
    Kestro::Mainthread_Commit(Steps(&journal, "running", 5));
    host.Step(1);
    Kestro::Mainthread_Commit(Steps(&journal, "waiting", 0));
    Kestro::Shutdown();
    host.Step(6);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_TRUE(journal.entries[0].starts_with("running.start"));
    EXPECT_EQ(GameObject::FindByName(KestroMainthreadDispatcher::OBJECT_NAME), nullptr);
    EXPECT_EQ(guard.Framework().MainthreadDispatcher(), nullptr);
    EXPECT_NO_THROW(Kestro::Mainthread_Commit(Steps(&journal, "late", 0)));
}

TEST_F(DispatcherTest, ApplicationQuitDestroysTheDispatcher) {
    SettleBoot();
    Kestro::Mainthread_Commit(Steps(&journal, "waiting", 0));
    host.Loop().Quit();
    host.Step(1);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(GameObject::FindByName(KestroMainthreadDispatcher::OBJECT_NAME), nullptr);
}

TEST_F(DispatcherTest, NativeMessagesReachTheHandlerOfTheirKey) {
    struct Case {
        std::string message;
        std::vector<std::string> expected;  // "key=payload" per call
    };
    const std::vector<Case> cases = {
        {"scheme:open:page?a=1:b", {"scheme=open:page?a=1:b"}},
        {"scheme:", {"scheme="}},
        {"scheme", {}},
        {"unknown:payload", {}},
        {":payload", {}},
    };
    std::vector<std::string> calls;
    KestroMainthreadDispatcher::AddNativeObserver(
        "scheme", [&](const std::string& payload) { calls.push_back("first=" + payload); });
    // A later registration replaces the earlier one.
    KestroMainthreadDispatcher::AddNativeObserver(
        "scheme", [&](const std::string& payload) { calls.push_back("scheme=" + payload); });
    auto* dispatcher = dynamic_cast<KestroMainthreadDispatcher*>(guard.Framework().MainthreadDispatcher());
    ASSERT_NE(dispatcher, nullptr);
    for (const auto& c : cases) {
        calls.clear();
        dispatcher->OnNativeEvent(c.message);
        EXPECT_EQ(calls, c.expected) << c.message;
    }
}

TEST_F(DispatcherTest, NativeMessageFromAnyThreadIsDeliveredOnTheMainThread) {
    SettleBoot();
    std::thread::id handledOn;
    std::string received;
    KestroMainthreadDispatcher::AddNativeObserver("push", [&](const std::string& payload) {
        handledOn = std::this_thread::get_id();
        received = payload;
    });
    std::thread sender([] { KestroMainthreadDispatcher::SendNativeMessage("push:hello"); });
    sender.join();
    EXPECT_TRUE(received.empty());
    host.Step(1);
    EXPECT_EQ(received, "hello");
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST(EditorUpdatorTest, WithoutAFrameLoopRoutinesStepOncePerPump) {
    ASSERT_EQ(FrameLoop::Current(), nullptr);
    KestroTestGuard guard;
    auto* updator = dynamic_cast<EditorUpdator*>(guard.Framework().MainthreadDispatcher());
    ASSERT_NE(updator, nullptr);
    EXPECT_FALSE(guard.Framework().IsPlaying());
    updator->Update();  // the boot
    Journal journal;
    bool open = false;
    auto gated = [](Journal* journal, bool* open) -> Routine {
        journal->Note("gated.start");
        co_yield Wait::Until([open] { return *open; });
        journal->Note("gated.end");
    };
    Kestro::Mainthread_Commit(Steps(&journal, "A", 2));
    Kestro::Mainthread_Commit(gated(&journal, &open));
    EXPECT_TRUE(journal.entries.empty());
    updator->Update();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"A.start@-1", "gated.start@-1"}));
    updator->Update();
    updator->Update();
    EXPECT_EQ(journal.entries.size(), 3u);
    open = true;
    updator->Update();
    EXPECT_EQ(journal.entries.back(), "gated.end@-1");
    EXPECT_EQ(updator->RunningCount(), 0u);
}

}  // namespace
