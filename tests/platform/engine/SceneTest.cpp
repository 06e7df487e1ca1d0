/*
 * Checks what scene loads and templates do to the object tree, and in which order component hooks
 * run. Both fixtures pair a Journal with a HeadlessHost: Recorder components write their tag and
 * hook into the journal, and the tests compare its lines with an exact list. A load asked of
 * SceneManager is still pending when the call returns and is carried out by the next host step, so
 * those tests request, step, then assert. The template tests neither boot nor step; they build
 * straight into the host's tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Google Test builds a new fixture for each test, so both scene names are registered again each
// time. As a repeated name throws, registrations must not survive from one test to the next in the
// same process.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        SceneManager::RegisterScene(
            "Title", [this] { GameObject::Create("TitleScreen")->AddComponent<Recorder>(journal, "title"); });
        // Home makes two root objects, so the journal shows the order of creation and the root
        // count can be checked. The builder runs when the scene is loaded, not here.
        SceneManager::RegisterScene("Home", [this] {
            GameObject* screen = GameObject::Create("HomeScreen");
            screen->AddComponent<Recorder>(journal, "home.a");
            GameObject::Create("HomeExtra")->AddComponent<Recorder>(journal, "home.b");
        });
    }

    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost host;
};

TEST_F(SceneTest, BootRunsTheStartupHooksFirstThenBuildsTheScene) {
    // The hook sees Title as the active scene although its builder has not run yet: the hook's
    // line comes before title.Awake.
    host.Loop().AddStartupHook([this] {
        journal.Add("hook in " + SceneManager::GetActiveScene().Name());
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Recorder>(journal, "root");
        DontDestroyOnLoad(root);
    });
    host.Boot("Title");
    // No Start or Update line appears, because booting wakes components but runs no frame.
    EXPECT_THAT(journal.lines,
                ElementsAre("hook in Title", "root.Awake", "root.OnEnable", "title.Awake", "title.OnEnable"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    EXPECT_THROW(host.Loop().Boot("Home"), InvalidOperationException);
    // A second, unbooted host is needed, since the first would already throw for being booted
    // twice.
    HeadlessHost other;
    EXPECT_THROW(other.Boot("Nowhere"), ArgumentException);
}

TEST_F(SceneTest, LoadingASceneReplacesEverythingButTheKeptObjects) {
    host.Boot("Title");
    GameObject* kept = GameObject::Create("SceneRoot");
    kept->AddComponent<Recorder>(journal, "kept");
    GameObject* keptChild = GameObject::Create("Manager", kept);
    DontDestroyOnLoad(keptChild);  // keeps the whole tree
    // A weak reference can still be asked after the load whether its object lives; a plain pointer
    // could not.
    WeakRef<GameObject> title = GameObject::FindByName("TitleScreen");
    // This step gets kept.Start out of the way, so the journal of the load shows only Update and
    // LateUpdate for the kept object.
    host.Step();
    // Any value other than 1 would do; it makes the reset at the load visible.
    host.Loop().SetTimeScale(2);
    journal.Clear();

    Task<void> load = SceneManager::LoadSceneAsync("Home");
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_FALSE(load.IsCompleted());
    // One step does the whole load: the old scene is disabled and destroyed, Home is built, and
    // then the normal frame runs Start, Update and LateUpdate. The kept object is older than
    // Home's, so it comes first in each pass.
    host.Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_THAT(
        journal.lines,
        ElementsAre("title.OnDisable", "title.OnDestroy", "home.a.Awake", "home.a.OnEnable", "home.b.Awake",
                    "home.b.OnEnable", "home.a.Start", "home.b.Start", "kept.Update", "home.a.Update",
                    "home.b.Update", "kept.LateUpdate", "home.a.LateUpdate", "home.b.LateUpdate"));
    EXPECT_FALSE(title);
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(kept->GetScene().Name(), Scene::KEPT_NAME);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
    EXPECT_EQ(GameObject::FindByName("HomeScreen")->GetScene(), SceneManager::GetActiveScene());
    // The two roots are HomeScreen and HomeExtra; the kept tree belongs to its own scene and is
    // not counted.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
    EXPECT_EQ(host.Loop().TimeScale(), 1.0f) << "a scene load resets the time scale";
    EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(SceneTest, OneLoadAtATimeAndOnlyRegisteredScenes) {
    host.Boot("Title");
    Task<void> first = SceneManager::LoadSceneAsync("Home");
    Task<void> second = SceneManager::LoadSceneAsync("Title");
    Task<void> unknown = SceneManager::LoadSceneAsync("Nowhere");
    // A refused load does not throw at the call. It returns a task that has already failed, and
    // the exception comes out when that task is examined.
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(second.Exception()), AggregateException);
    EXPECT_TRUE(unknown.IsFaulted());
    // The two refused requests must not disturb the pending one, which still completes here.
    host.Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");
    EXPECT_THROW(SceneManager::RegisterScene("Home", [] {}), ArgumentException);
}

Task<std::string> ChangeAndReport(std::string name, Journal* journal) {
    // The name is a by-value parameter, so the coroutine frame holds its own copy. The journal is
    // only a pointer and has to outlive the task.
    co_await SceneManager::LoadSceneAsync(std::move(name));
    journal->Add("resumed in frame " + std::to_string(Time::FrameCount()));
    co_return SceneManager::GetActiveScene().Name();
}

TEST_F(SceneTest, AnAwaitingTaskResumesInTheFrameOfTheLoad) {
    host.Boot("Title");
    // Title's Start runs in this first frame, which puts the load in frame 2.
    host.Step();
    Task<std::string> change = ChangeAndReport("Home", &journal);
    // Clearing after the call loses nothing of the load, as it has not touched any object yet.
    journal.Clear();
    host.Step();
    ASSERT_TRUE(change.IsCompletedSuccessfully());
    EXPECT_EQ(change.Result(), "Home");
    // The awaiting task resumes between the building of Home and the first Start, so its code can
    // still prepare objects before they start.
    EXPECT_THAT(
        journal.lines,
        ElementsAre("title.OnDisable", "title.OnDestroy", "home.a.Awake", "home.a.OnEnable", "home.b.Awake",
                    "home.b.OnEnable", "resumed in frame 2", "home.a.Start", "home.b.Start", "home.a.Update",
                    "home.b.Update", "home.a.LateUpdate", "home.b.LateUpdate"));
}

class TemplateTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost host;
};

TEST_F(TemplateTest, InstancesAreNamedAfterTheirTemplateAndPlacedUnderTheParent) {
    Templates::Register("Badge", [](GameObject& root) {
        // The builder receives a root that already exists and fills it in.
        root.GetTransform().SetLocalPosition({10, 0, 0});
        GameObject::Create("Icon", &root);
    });
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({100, 0, 0});

    GameObject* local = Templates::Instantiate("Badge", parent);
    EXPECT_EQ(local->Name(), "Badge(Clone)");
    EXPECT_EQ(local->Parent(), parent);
    // By default the template's position counts as local: 100 + 10 = 110.
    EXPECT_EQ(local->GetTransform().Position(), Vector3(110, 0, 0));
    ASSERT_NE(local->Find("Icon"), nullptr);

    GameObject* world = Templates::Instantiate("Badge", parent, true);
    // With true the template's position counts as world position, so it stays at 10 and the local
    // value becomes 10 - 100 = -90.
    EXPECT_EQ(world->GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(world->GetTransform().LocalPosition(), Vector3(-90, 0, 0));
    EXPECT_EQ(parent->ChildCount(), 2u);

    EXPECT_THROW(Templates::Instantiate("Nothing"), KeyNotFoundException);
    EXPECT_THROW(Templates::Register("Badge", [](GameObject&) {}), ArgumentException);
}

TEST_F(TemplateTest, NestedTemplatesAwakenWithTheOuterOneAndAFailingBuilderAddsNothing) {
    Templates::Register("Inner", [this](GameObject& root) { root.AddComponent<Recorder>(journal, "inner"); });
    Templates::Register("Outer", [this](GameObject& root) {
        // Nothing wakes while a builder is running, even in a template finished inside it. Waking
        // waits until the outermost builder returns and then goes from parent to child, so outer
        // wakes before inner although its component was added later.
        Templates::Instantiate("Inner", &root);
        journal.Add("outer built");
        root.AddComponent<Recorder>(journal, "outer");
    });
    Templates::Register("Broken", [](GameObject& root) {
        // The child is made before the throw, so there is something half built to be removed.
        GameObject::Create("Half", &root);
        throw FormatException("bad layout");
    });

    GameObject* outer = Templates::Instantiate("Outer");
    EXPECT_THAT(journal.lines,
                ElementsAre("outer built", "outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"));
    // The search begins at the object itself, so the outer component is found before the inner
    // one.
    EXPECT_EQ(outer->GetComponentInChildren<Recorder>()->Tag(), "outer");
    EXPECT_EQ(outer->GetComponentsInChildren<Recorder>().size(), 2u);

    // Comparing the root count catches a leftover root, which the lookup of Half by name alone
    // could miss.
    const std::size_t roots = host.Loop().Roots().size();
    EXPECT_THROW(Templates::Instantiate("Broken"), FormatException);
    EXPECT_EQ(host.Loop().Roots().size(), roots);
    EXPECT_EQ(GameObject::FindByName("Half"), nullptr);
}

TEST_F(TemplateTest, ABuilderMakesAUiRootAndWiresReferences) {
    struct Panel : Component {
        GameObject* button = nullptr;
    };
    Templates::Register("Panel", [](GameObject& root) {
        root.UseRectTransform().SetSizeDelta({400, 300});
        auto& panel = root.AddComponent<Panel>();
        // The reference is wired while building, so each instance points at its own button and not
        // at one shared by all.
        panel.button = GameObject::CreateUI("Button", &root);
    });
    GameObject* instance = Templates::Instantiate("Panel");
    ASSERT_NE(instance->GetRectTransform(), nullptr);
    // Without a parent there is no anchor area to add, so the size equals the size delta.
    EXPECT_EQ(instance->GetRectTransform()->Size(), Vector2(400, 300));
    EXPECT_EQ(instance->GetComponent<Panel>()->button, instance->Find("Button"));
}

}  // namespace
}  // namespace Platform::Engine::Testing
