/*
 * Drives AssetLoader against a scripted asset API and packed built-in resources, checking its slot
 * limit, shared fetches, id-keyed cache and local loading. Answers can be held, which lets a test
 * look at the loader while requests are in flight and then release them before stepping the host.
 * Failed responses go to a counting error policy, and unloads are recorded by name through the
 * loader's links. Several tests build on the state left by their earlier steps, so the order of
 * calls within them matters.
 */
#include "ui/shell/project/AssetLoader.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "tests/ui/shell/project/AssetTestKit.h"
#include "ui/api/ApiLinks.h"

namespace VRDA::UI::Project::Testing {
namespace {

// The 4 x 4 texture differs from the packed picture, whose sprite is 2 wide, and the name
// identifies which answer a load received.
std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    auto sprite = Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4));
    sprite->SetName(name);
    return sprite;
}

class AssetLoaderTest : public ::testing::Test {
protected:
    // The resources are put in before Pack. They include a text file in the icon folder and one
    // outside every asset folder, for the loads that must not return them.
    AssetLoaderTest() {
        resources.Put("Assets/Sns/Icon/chara_sns_icon_0001.bmp", Picture());
        resources.Put("Assets/Sns/Icon/script.txt", std::string("not a picture"));
        resources.Put("Assets/Sound/SE/se_local.wav", Tone(0.2));
        resources.Put("secret.txt", std::string("outside every folder"));
        resources.Pack();
        host.BootEmptyScene();
        Api::ApiLinks::RegisterErrorPolicy(policy);
    }
    // The policy registration is global, so it is removed here to keep it from reaching the next
    // test.
    ~AssetLoaderTest() override { Api::ApiLinks::RegisterErrorPolicy(nullptr); }

    // Steps the host until the task ends, then takes its result. Tests that expect a fault step
    // the host themselves and look at the task's state instead.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        EXPECT_TRUE(StepUntil(host, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    BuiltInResources resources;
    Platform::Engine::HeadlessHost host;
    FakeAssetApi api;
    std::shared_ptr<CountingErrorPolicy> policy = std::make_shared<CountingErrorPolicy>();
    std::vector<std::string> unloaded;
    // Declared last and so destroyed first: its links refer to the API and the unload list of this
    // fixture, which must outlive it.
    AssetLoader loader{{[this]() -> Infrastructure::Api::IAssetApi& { return api; },
                        [this](const std::string& name) { unloaded.push_back(name); }}};
};

TEST_F(AssetLoaderTest, TwentyLoadsHoldASlotAndTheRestStartAtALaterPostLateUpdate) {
    std::vector<Platform::Task<std::shared_ptr<Sprite>>> loads;
    for (int i = 0; i < 25; ++i) {
        const std::string id = "card_" + std::to_string(i);
        api.AnswerSprite(id, MakeSprite(id), /*held=*/true);
        loads.push_back(loader.LoadCardIcon(id));
    }
    // All answers are held, so card_0 to card_19 occupy the twenty slots and card_20 to card_24
    // have not reached the API.
    EXPECT_EQ(api.TotalCalls(), 20);
    EXPECT_EQ(loader.LoadingCount(), 20u);
    host.Step();  // no slot came free: the other five keep waiting
    EXPECT_EQ(api.TotalCalls(), 20);

    api.ReleaseAll();  // the twenty finish within the frame's await resumption
    // One frame is enough for both halves: the released loads resume and free their slots, and the
    // waiting five start later in that same frame.
    host.Step();
    EXPECT_EQ(api.TotalCalls(), 25);
    EXPECT_EQ(api.Calls("card_24"), 1);
    api.ReleaseAll();
    host.Step();
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(loads[i].IsCompleted());
        // Matching each name to its index shows that waiting for a slot does not mix up the
        // results.
        EXPECT_EQ(loads[i].Result()->Name(), "card_" + std::to_string(i));
    }
    EXPECT_EQ(loader.LoadingCount(), 0u);
    EXPECT_EQ(loader.CacheCount(), 25u);
}

TEST_F(AssetLoaderTest, LoadsStillWaitingWhenTheLoaderGoesEndCancelledWithoutComingBackToIt) {
    // A separate loader on the heap, so that it can be destroyed while the host and the API live
    // on.
    auto gone = std::make_unique<AssetLoader>(AssetLoader::Links{
        [this]() -> Infrastructure::Api::IAssetApi& { return api; }, [](const std::string&) {}});
    std::vector<Platform::Task<std::shared_ptr<Sprite>>> loads;
    // Twenty hold a slot on a held answer, one waits for a slot, one for the same id in flight.
    for (int i = 0; i < 21; ++i) {
        const std::string id = "card_" + std::to_string(i);
        api.AnswerSprite(id, MakeSprite(id), /*held=*/true);
        loads.push_back(gone->LoadCardIcon(id));
    }
    loads.push_back(gone->LoadCardImage("card_0"));
    // The tasks outlive their loader. When the held answers are released below, their
    // continuations must end cancelled without using it.
    gone.reset();

    api.ReleaseAll();
    host.Step();
    host.Step();
    for (const auto& load : loads) {
        ASSERT_TRUE(load.IsCompleted());
        EXPECT_TRUE(load.IsCanceled());
    }
    // Still twenty: neither card_20, which waited for a slot, nor the second card_0 load led to a
    // call.
    EXPECT_EQ(api.TotalCalls(), 20);
}

TEST_F(AssetLoaderTest, OneIdLoadedTwiceAtOnceIsFetchedOnce) {
    const auto sprite = MakeSprite("card");
    api.AnswerSprite("card", sprite, /*held=*/true);
    auto first = loader.LoadCardImage("card");
    // Another load method with the same id joins the fetch in flight, because requests are matched
    // by id and not by the kind of picture.
    auto second = loader.LoadCardIcon("card");
    EXPECT_EQ(api.Calls("card"), 1);
    api.ReleaseAll();
    EXPECT_EQ(Await(first), sprite);
    EXPECT_EQ(Await(second), sprite);
    EXPECT_EQ(api.Calls("card"), 1);

    // Cached: the load completes within the call, without the facade.
    auto third = loader.LoadCardThumbnail("card");
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.Result(), sprite);
    EXPECT_EQ(loader.GetSpriteFromCache("card"), sprite);
    EXPECT_EQ(api.Calls("card"), 1);
}

TEST_F(AssetLoaderTest, AnIdCachedAsAnotherTypeAnswersNoneWithoutACall) {
    api.AnswerClip("shared", std::make_shared<AudioClip>("shared", Tone(0.1), 0.1));
    ASSERT_NE(Await(loader.LoadSe("shared")), nullptr);
    // Ids share one cache whatever the asset type. The clip already holds "shared", so the sprite
    // load gives null, and the call count stays at 1 instead of fetching a sprite under that id.
    EXPECT_EQ(Await(loader.LoadCardIcon("shared")), nullptr);
    EXPECT_EQ(api.Calls("shared"), 1);
    EXPECT_EQ(loader.GetSpriteFromCache("shared"), nullptr);
    EXPECT_EQ(loader.GetPrefabFromCache("shared"), nullptr);
    EXPECT_NE(loader.GetAudioClipFromCache("shared"), nullptr);
}

TEST_F(AssetLoaderTest, ACacheClearSparesOnlyTheSceneMusicUntilItIsForgotten) {
    api.AnswerClip("bgm_event", std::make_shared<AudioClip>("bgm_event", Tone(0.1), 0.1));
    api.AnswerSprite("card", MakeSprite("card"));
    api.AnswerSprite("item", MakeSprite("item"));
    ASSERT_NE(Await(loader.LoadSceneBgm("bgm_event")), nullptr);
    ASSERT_NE(Await(loader.LoadCardIcon("card")), nullptr);
    ASSERT_NE(Await(loader.LoadItemIcon("item")), nullptr);

    loader.CacheClear();
    // Compared without order, since the order in which a clear unloads its entries is not part of
    // the contract checked here.
    EXPECT_THAT(unloaded, ::testing::UnorderedElementsAre("card", "item"));
    EXPECT_EQ(loader.CacheCount(), 1u);
    EXPECT_NE(loader.GetAudioClipFromCache("bgm_event"), nullptr);

    // Ends the protection of the scene music, so the clear that follows removes it like any other
    // entry.
    loader.RemoveCachedSceneBgm();
    loader.CacheClear();
    EXPECT_EQ(loader.CacheCount(), 0u);
    EXPECT_EQ(unloaded.back(), "bgm_event");

    // A scene-music load that finds nothing leaves the spared id as it was.
    EXPECT_EQ(Await(loader.LoadSceneBgm("bgm_missing")), nullptr);
    EXPECT_EQ(loader.CachedSceneBgmResourceId(), "");

    unloaded.clear();
    // The unload link is called with the name even when the cache has no such entry.
    loader.Unload("never_cached");
    EXPECT_THAT(unloaded, ::testing::ElementsAre("never_cached"));
}

TEST_F(AssetLoaderTest, AFailedResponseGoesToThePolicyOnceAndIsNotKept) {
    api.Answer("broken", FakeAssetApi::Script::Kind::Failure);
    EXPECT_EQ(Await(loader.LoadCardIcon("broken")), nullptr);
    EXPECT_EQ(policy->calls, 1);
    EXPECT_EQ(policy->lastCode, 12345678);
    EXPECT_FALSE(loader.IsCached("broken"));
    EXPECT_EQ(loader.LoadingCount(), 0u);

    // As the failure was not cached, the same id is fetched again and can now succeed. The policy
    // count stays at 1 because this loader does not pass successes to it.
    api.AnswerSprite("broken", MakeSprite("broken"));
    EXPECT_NE(Await(loader.LoadCardIcon("broken")), nullptr);
    EXPECT_EQ(api.Calls("broken"), 2);
    EXPECT_EQ(policy->calls, 1);

    // No response at all: none, without the policy.
    EXPECT_EQ(Await(loader.LoadCardIcon("unlisted")), nullptr);
    EXPECT_EQ(policy->calls, 1);
    EXPECT_FALSE(loader.IsCached("unlisted"));

    // Without a policy to hand it to, the load fails, and its slot is free all the same.
    Api::ApiLinks::RegisterErrorPolicy(nullptr);
    api.Answer("orphan", FakeAssetApi::Script::Kind::Failure);
    auto orphan = loader.LoadCardIcon("orphan");
    EXPECT_TRUE(StepUntil(host, [&] { return orphan.IsCompleted(); }));
    EXPECT_TRUE(orphan.IsFaulted());
    EXPECT_EQ(loader.LoadingCount(), 0u);
}

TEST_F(AssetLoaderTest, AnEmptySuccessLeavesAnEntryThatLaterLoadsDoNotOverwrite) {
    api.Answer("hollow", FakeAssetApi::Script::Kind::EmptySuccess);
    EXPECT_EQ(Await(loader.LoadCardIcon("hollow")), nullptr);
    // IsCached reports that an entry exists, not that it holds an asset: here it is true while the
    // load gave null.
    EXPECT_TRUE(loader.IsCached("hollow"));

    const auto sprite = MakeSprite("hollow");
    api.AnswerSprite("hollow", sprite);
    EXPECT_EQ(Await(loader.LoadCardIcon("hollow")), sprite);  // fetched again and handed back
    EXPECT_EQ(api.Calls("hollow"), 2);
    EXPECT_EQ(loader.GetSpriteFromCache("hollow"), nullptr);  // but not stored over the empty entry

    // Removing the empty entry makes the id free again, so the next load both returns the sprite
    // and stores it.
    loader.Unload("hollow");
    EXPECT_EQ(Await(loader.LoadCardIcon("hollow")), sprite);
    EXPECT_EQ(loader.GetSpriteFromCache("hollow"), sprite);
}

TEST_F(AssetLoaderTest, NoIdTakesNoSlotAndAFacadeErrorFreesItsSlot) {
    auto none = loader.LoadCardIcon("");
    // An empty id is answered within the call, with no frame stepped and no request made.
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(api.TotalCalls(), 0);
    EXPECT_EQ(loader.LoadingCount(), 0u);

    api.Answer("explodes", FakeAssetApi::Script::Kind::Throw);
    auto failing = loader.LoadCardIcon("explodes");
    EXPECT_TRUE(StepUntil(host, [&] { return failing.IsCompleted(); }));
    EXPECT_TRUE(failing.IsFaulted());
    // The slot is given back on the error path too; otherwise each such error would lower the
    // number of loads that can run at once.
    EXPECT_EQ(loader.LoadingCount(), 0u);
    EXPECT_FALSE(loader.IsCached("explodes"));
}

TEST_F(AssetLoaderTest, ALocalLoadReadsOnlyItsFolderAndNeverFallsBackToThePackages) {
    loader.SetEnabledLocalLoad(true);
    const auto icon = Await(loader.LoadSnsIcon("chara_sns_icon_0001"));
    ASSERT_NE(icon, nullptr);
    // The width of 2 shows that the sprite came from the packed bitmap and not from a 4 x 4
    // package sprite.
    EXPECT_EQ(icon->GetRect().width, 2);
    EXPECT_EQ(icon->Pivot().x, 0.5f);
    EXPECT_EQ(loader.GetSpriteFromCache("chara_sns_icon_0001"), icon);

    // The API could answer this id, so the null result and the zero calls below show that a
    // missing local file does not lead to a package request.
    api.AnswerSprite("chara_sns_icon_0002", MakeSprite("package"));
    EXPECT_EQ(Await(loader.LoadSnsIcon("chara_sns_icon_0002")), nullptr);  // missing: no fall-back
    EXPECT_EQ(Await(loader.LoadSnsIcon("script")), nullptr);               // a text is no picture
    EXPECT_EQ(api.TotalCalls(), 0);
    EXPECT_EQ(policy->calls, 0);
    EXPECT_FALSE(loader.IsCached("script"));
    EXPECT_NE(Await(loader.LoadSe("se_local")), nullptr);
}

TEST_F(AssetLoaderTest, AnIdThatCouldLeaveItsFolderReadsNothing) {
    loader.SetEnabledLocalLoad(true);
    // Covers parent steps, a leading slash, a subfolder, a backslash, an embedded NUL and a bare
    // "..". The NUL case passes its length, 19 + 1 + 1 = 21, because a string built from the
    // pointer alone would stop at the NUL and become the valid icon id.
    const std::vector<std::string> unsafe = {"../../secret",   "../secret",
                                             "/secret",        "Icon/chara_sns_icon_0001",
                                             "a\\b",           std::string("chara_sns_icon_0001\0x", 21),
                                             std::string("..")};
    for (const std::string& id : unsafe) {
        auto load = loader.LoadSnsIcon(id);
        // No frame is stepped, so the id is turned down within the call itself, before a slot or
        // cache entry is taken.
        ASSERT_TRUE(load.IsCompleted()) << id;
        EXPECT_EQ(load.Result(), nullptr) << id;
    }
    EXPECT_EQ(loader.LoadingCount(), 0u);
    EXPECT_EQ(loader.CacheCount(), 0u);
    // The counterpart: a single dot inside a name is accepted, so the check does not reject dots
    // as such.
    EXPECT_TRUE(AssetLoader::IsSafeLocalId("chara_sns_icon_0001"));
    EXPECT_TRUE(AssetLoader::IsSafeLocalId("a.b"));
}

}  // namespace
}  // namespace VRDA::UI::Project::Testing
