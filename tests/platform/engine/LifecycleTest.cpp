#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        Templates::Register("Pair", [this](GameObject& root) {
            root.AddComponent<Recorder>(journal, "root");
            GameObject* child = GameObject::Create("Child", &root);
            child->AddComponent<Recorder>(journal, "child.a");
            child->AddComponent<Recorder>(journal, "child.b");
            journal.Add("built");
        });
    }

    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost host;
};

TEST_F(LifecycleTest, HooksRunInTheEnginesOrderAcrossAComponentsLife) {
    GameObject* pair = Templates::Instantiate("Pair");
    // Nothing awakens before the whole template exists; then each component awakens and enables.
    EXPECT_THAT(journal.lines, ElementsAre("built", "root.Awake", "root.OnEnable", "child.a.Awake",
                                           "child.a.OnEnable", "child.b.Awake", "child.b.OnEnable"));
    journal.Clear();

    host.Step();
    EXPECT_THAT(journal.lines,
                ElementsAre("root.Start", "child.a.Start", "child.b.Start", "root.Update", "child.a.Update",
                            "child.b.Update", "root.LateUpdate", "child.a.LateUpdate", "child.b.LateUpdate"));
    journal.Clear();

    pair->GetChild(0)->SetActive(false);
    EXPECT_THAT(journal.lines, ElementsAre("child.a.OnDisable", "child.b.OnDisable"));
    journal.Clear();
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("root.Update", "root.LateUpdate"));
    journal.Clear();

    pair->GetChild(0)->SetActive(true);
    host.Step();
    EXPECT_THAT(journal.lines,
                ElementsAre("child.a.OnEnable", "child.b.OnEnable", "root.Update", "child.a.Update",
                            "child.b.Update", "root.LateUpdate", "child.a.LateUpdate", "child.b.LateUpdate"))
        << "Start runs once only";
    journal.Clear();

    Destroy(pair);
    EXPECT_THAT(journal.lines, IsEmpty()) << "destroy waits for the end of the frame";
    host.Step();
    EXPECT_THAT(journal.lines,
                ElementsAre("root.Update", "child.a.Update", "child.b.Update", "root.LateUpdate",
                            "child.a.LateUpdate", "child.b.LateUpdate", "root.OnDisable", "child.a.OnDisable",
                            "child.b.OnDisable", "root.OnDestroy", "child.a.OnDestroy", "child.b.OnDestroy"));
    journal.Clear();
    host.Step();
    EXPECT_THAT(journal.lines, IsEmpty());
}

TEST_F(LifecycleTest, WeakHandlesAnswerDestroyedOnceTheDestructionTakesEffect) {
    GameObject* pair = Templates::Instantiate("Pair");
    WeakRef<GameObject> object = pair;
    WeakRef<Recorder> component = pair->GetComponent<Recorder>();
    WeakRef<GameObject> child = pair->GetChild(0);

    Destroy(pair);
    EXPECT_TRUE(object);
    host.Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(component.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed()) << "children go with their parent";
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THROW((void)object->Name(), NullReferenceException);
    EXPECT_TRUE(host.Loop().Roots().empty());
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectAwakenWhenItIsFirstActivated) {
    GameObject* object = GameObject::Create("Dormant");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "r");
    host.Step();
    EXPECT_THAT(journal.lines, IsEmpty());

    object->SetActive(true);
    EXPECT_THAT(journal.lines, ElementsAre("r.Awake", "r.OnEnable"));
    journal.Clear();
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, ADisabledComponentAwakensButIsNotEnabledStartedOrUpdated) {
    GameObject* object = GameObject::Create("Object");
    object->SetActive(false);
    auto& recorder = object->AddComponent<Recorder>(journal, "r");
    recorder.SetEnabled(false);
    object->SetActive(true);
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("r.Awake"));
    journal.Clear();

    recorder.SetEnabled(true);
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("Object");
    auto& first = object->AddComponent<Recorder>(journal, "first");
    object->AddComponent<Recorder>(journal, "second");
    host.Step();
    journal.Clear();

    Destroy(&first);
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("first.Update", "second.Update", "first.LateUpdate",
                                           "second.LateUpdate", "first.OnDisable", "first.OnDestroy"));
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    EXPECT_THROW(Destroy(&object->GetTransform()), InvalidOperationException);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    WeakRef<GameObject> object = GameObject::Create("Effect");
    Destroy(object.Get(), 0.5);
    host.Step(14);
    EXPECT_TRUE(object);
    host.Loop().SetTimeScale(0);
    host.Step(30);
    EXPECT_TRUE(object) << "paused time does not count";
    host.Loop().SetTimeScale(1);
    host.Step(1);
    EXPECT_FALSE(object);
}

class Thrower : public Component {
protected:
    void Update() override { throw InvalidOperationException("broken"); }
};

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Log::ScopedCapture capture;
    GameObject* object = GameObject::Create("Faulty");
    object->AddComponent<Thrower>();
    object->AddComponent<Recorder>(journal, "next");
    host.Step(2);
    EXPECT_TRUE(capture.Contains("exception in Update of 'Faulty'"));
    EXPECT_THAT(journal.lines, ElementsAre("next.Awake", "next.OnEnable", "next.Start", "next.Update",
                                           "next.LateUpdate", "next.Update", "next.LateUpdate"));
}

// Deactivates its own object from its Update and adds a component from its Awake.
class Meddler : public Component {
public:
    explicit Meddler(Journal& journal) : m_journal(journal) {}

protected:
    void Awake() override { GetGameObject().AddComponent<Recorder>(m_journal, "added"); }
    void Update() override {
        m_journal.Add("meddler.Update");
        GetGameObject().SetActive(false);
    }

private:
    Journal& m_journal;
};

TEST_F(LifecycleTest, HooksMayChangeTheTreeTheyRunIn) {
    GameObject* object = GameObject::Create("Object");
    object->AddComponent<Meddler>(journal);
    object->AddComponent<Recorder>(journal, "after");
    EXPECT_THAT(journal.lines, ElementsAre("added.Awake", "added.OnEnable", "after.Awake", "after.OnEnable"));
    journal.Clear();
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("added.Start", "after.Start", "added.Update", "meddler.Update",
                                           "added.OnDisable", "after.OnDisable"))
        << "a component switched off in this frame's Update is not updated any more";
    EXPECT_FALSE(object->ActiveInHierarchy());
}

// One hook of its own each: the other one is the base's, which takes the component out of that
// hook's pass for good.
class Noting : public Component {
public:
    Noting(Journal& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}

protected:
    void Note(const char* hook) { m_journal.Add(m_tag + "." + hook); }

private:
    Journal& m_journal;
    std::string m_tag;
};

class UpdateOnly : public Noting {
public:
    using Noting::Noting;

protected:
    void Update() override { Note("Update"); }
};

class LateUpdateOnly : public Noting {
public:
    using Noting::Noting;

protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(LifecycleTest, AComponentLeavesOnlyThePassOfTheHookItLacks) {
    GameObject* object = GameObject::Create("Mixed");
    object->AddComponent<Host>();
    object->AddComponent<UpdateOnly>(journal, "u1");
    object->AddComponent<LateUpdateOnly>(journal, "l1");
    object->AddComponent<Host>();
    object->AddComponent<UpdateOnly>(journal, "u2");
    object->AddComponent<LateUpdateOnly>(journal, "l2");
    for (int frame = 0; frame < 3; ++frame) {
        journal.Clear();
        host.Step();
        EXPECT_THAT(journal.lines, ElementsAre("u1.Update", "u2.Update", "l1.LateUpdate", "l2.LateUpdate"))
            << "frame " << frame;
    }
    // Switched off and on again, each goes back into the pass it belongs to, and only that one.
    object->SetActive(false);
    object->SetActive(true);
    journal.Clear();
    host.Step();
    EXPECT_THAT(journal.lines, ElementsAre("u1.Update", "u2.Update", "l1.LateUpdate", "l2.LateUpdate"));
}

TEST_F(LifecycleTest, QuitReachesEveryAwokenComponentOnce) {
    Templates::Instantiate("Pair");
    journal.Clear();
    host.Loop().Quit();
    host.Loop().Quit();
    EXPECT_THAT(journal.lines, ElementsAre("root.OnApplicationQuit", "child.a.OnApplicationQuit",
                                           "child.b.OnApplicationQuit"));
}

TEST_F(LifecycleTest, TearingTheHostDownDestroysEveryObjectWithItsHooks) {
    Journal shutdown;
    {
        HeadlessHost other;
        GameObject::Create("Kept")->AddComponent<Recorder>(shutdown, "kept");
        other.Step();
    }
    EXPECT_THAT(shutdown.lines, ElementsAre("kept.Awake", "kept.OnEnable", "kept.Start", "kept.Update",
                                            "kept.LateUpdate", "kept.OnDisable", "kept.OnDestroy"));
    EXPECT_EQ(FrameLoop::Current(), &host.Loop()) << "the outer host is current again";
}

}  // namespace
}  // namespace Platform::Engine::Testing
