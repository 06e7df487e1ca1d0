/*
 * Drives the asset-bundle feature of a booted framework through its static calls, with a fake
 * content server behind it, and checks the feature state, callback outcomes, runtime manifest and
 * stored lists. The plain tests boot a framework with or without some lists stored, or run with
 * none at all. The fixture tests start Ready and announce new versions in a resversion header,
 * which leads to a download, a question to the test, then an update or a cancel. Downloads and
 * delayed callbacks advance as the host is stepped, so results are gathered in strings and vectors
 * and read after a wait.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/AppManifest/RuntimeManifestObject.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "tests/support/framework/BootedFramework.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using Condition = Kestro::CurrentUsingBundleCondition;
using State = Kestro::AssetBundlesFeatureState;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using Mode = FakeContentServer::Mode;

// "name|kind|reason" of a load's outcome, or "ok|name".
struct Outcomes {
    // Entries stay in the order the callbacks ran, so comparing the whole vector checks how many
    // outcomes came as well as what they were.
    std::vector<std::string> seen;
    // The callback holds this object's address, so the Outcomes must stay alive and in place until
    // the load has ended.
    Kestro::AssetLoadFailed Failed() {
        return [this](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                      KestroStatus) {
            seen.push_back(name + "|" + std::string(ToString(error)) + "|" + reason);
        };
    }
    // A success is recorded as name and text, with the word null when the asset pointer is empty.
    std::function<void(const std::string&, std::shared_ptr<Platform::Assets::TextAsset>)> Loaded() {
        return [this](const std::string& name, std::shared_ptr<Platform::Assets::TextAsset> asset) {
            seen.push_back("ok|" + name + "|" + (asset ? std::string(asset->Text()) : std::string("null")));
        };
    }
};

// Reads the runtime manifest afresh at each call, so it can stand inside a wait condition and see
// an update arrive. Indexing the returned map with an identity the manifest lacks gives an empty
// string rather than an error.
std::map<std::string, std::string> Versions() {
    std::map<std::string, std::string> versions;
    for (const auto& info : Kestro::Manifest_LoadRuntimeManifest().resourceInfos) {
        versions[info.listIdentity] = info.listVersion;
    }
    return versions;
}

TEST(AssetBundleFeatureBootTest, StartsReadyOnlyWhenEveryUsedListIsStored) {
    {
        // The inner block ends this framework before the second one boots, since the static calls
        // go through one current Kestro.
        BootedFramework booted;
        EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::Ready);
        EXPECT_TRUE(Kestro::AssetBundle_IsAssetBundleFeatureReady());
        ASSERT_NE(booted.Framework()._assetBundleLoader, nullptr);
        EXPECT_NE(booted.Framework()._assetBundlePreloader, nullptr);
        EXPECT_TRUE(Kestro::AssetBundle_IsAssetExist("voice_001"));
        EXPECT_TRUE(Kestro::AssetBundle_GetOnMemoryAssetBundleNames().empty());
    }
    // The option names a list to leave out of storage. One missing list is enough to keep the
    // feature at None and the loader unmade.
    BootedFramework booted(BootedFramework::Options{{"voice_assets"}});
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::None);
    EXPECT_FALSE(Kestro::AssetBundle_IsAssetBundleFeatureReady());
    EXPECT_EQ(booted.Framework()._assetBundleLoader, nullptr);

    // Refused at once, told why one frame later.
    std::vector<std::string> gate;
    EXPECT_FALSE(Kestro::CheckAssetBundlesFeatureCondition(
        [&](Kestro::AssetBundlesError error, const std::string& reason) {
            gate.push_back(Kestro::AssetBundlesErrorName(error) + "|" + reason);
        }));
    EXPECT_FALSE(Kestro::AssetBundle_IsAssetExist("common_text"));
    Outcomes load;
    KestroFramework::AssetBundle_LoadAsset<Platform::Assets::TextAsset>("common_text", load.Loaded(),
                                                                        load.Failed());
    // Checked before the first step, this shows that neither call ran its callback from inside
    // itself; the refusals wait for a frame.
    EXPECT_TRUE(gate.empty());
    EXPECT_TRUE(load.seen.empty());
    booted.Host().Step(2);
    EXPECT_EQ(gate, (std::vector<std::string>{
                        "NeedToDownloadAssetBundleList|need to download AssetBundleList first. "
                        "use AssetBundle_DownloadAssetBundleListIfNeed()."}));
    // The load wraps the gate's error name and reason into its own reason text, under the kind
    // AssetBundleListIsNotReady.
    EXPECT_EQ(load.seen,
              (std::vector<std::string>{
                  "common_text|AssetBundleListIsNotReady|code:NeedToDownloadAssetBundleList reason:need to "
                  "download AssetBundleList first. use AssetBundle_DownloadAssetBundleListIfNeed()."}));

    // While the lists download, loads wait for nothing: they are refused as loading.
    booted.Server().SetModeForAll(Mode::NeverAnswer);
    // With a server that does not answer, the download stays under way and holds the feature in
    // its loading state. Its callbacks are empty because its outcome plays no part here.
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(
        [](Kestro::ListDownloadResult) {},
        [](Kestro::ListDownloadErrorAndCode, const std::string&, KestroStatus) {});
    load.seen.clear();
    KestroFramework::AssetBundle_LoadAsset<Platform::Assets::TextAsset>("common_text", load.Loaded(),
                                                                        load.Failed());
    booted.Host().Step(2);
    EXPECT_EQ(load.seen,
              (std::vector<std::string>{
                  "common_text|AssetBundleListIsNotReady|code:ListLoading reason:AssetBundleList is loading. "
                  "please wait end."}));

    // A factory reset needs the feature ready.
    std::string reset;
    Kestro::AssetBundle_FactoryReset([&] { reset = "ok"; },
                                     [&](Kestro::FactoryResetError error, const std::string& reason) {
                                         reset = std::to_string(static_cast<int>(error)) + "|" + reason;
                                     });
    // Read without a step in between: unlike the gate above, the reset reports its refusal before
    // it returns.
    EXPECT_EQ(reset, "0|failed to unload AssetBundles on memory.");
}

TEST(AssetBundleFeatureBootTest, MissingListIsFetchedWithOneFailureReportAndTheFeatureNeverStaysLoading) {
    // Two of the three lists are missing from storage, so two downloads can fail in the same run
    // and the test can tell one report from two.
    BootedFramework booted(BootedFramework::Options{{"music_assets", "voice_assets"}});
    const std::string music = booted.Server().ListPath("music_assets");
    booted.Server().SetMode(music, Mode::NotFound);
    booted.Server().SetMode(booted.Server().ListPath("voice_assets"), Mode::NotFound);
    std::vector<std::string> outcomes;
    auto succeeded = [&](Kestro::ListDownloadResult result) {
        outcomes.push_back("ok|" + std::to_string(static_cast<int>(result)));
    };
    auto failed = [&](Kestro::ListDownloadErrorAndCode error, const std::string&, KestroStatus) {
        outcomes.push_back("fail|" + std::to_string(static_cast<int>(error.error)) + "|" +
                           std::to_string(error.code));
    };
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(succeeded, failed);
    // Waits for both conditions, because the first failure may be reported before the third
    // request reaches the server.
    ASSERT_TRUE(booted.StepUntil([&] { return booted.Server().TotalRequests() == 3 && !outcomes.empty(); }));
    // The extra stepping gives the second 404 time to arrive. If it were reported too, outcomes
    // would hold two entries and the comparison below would fail.
    booted.StepFor(std::chrono::milliseconds(100));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail|2|404"}));
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::None);

    // The two paths were given modes of their own above, so they are set back path by path as well
    // as through the common mode.
    booted.Server().SetModeForAll(Mode::Normal);
    booted.Server().SetMode(music, Mode::Normal);
    booted.Server().SetMode(booted.Server().ListPath("voice_assets"), Mode::Normal);
    outcomes.clear();
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(succeeded, failed);
    ASSERT_TRUE(booted.StepUntil([&] { return !outcomes.empty(); }));
    // The same two callbacks serve both attempts, which shows that a failed download leaves the
    // feature able to start another and reach Ready.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok|1"}));
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::Ready);
    Outcomes load;
    KestroFramework::AssetBundle_LoadAsset<Platform::Assets::TextAsset>("voice_001", load.Loaded(),
                                                                        load.Failed());
    ASSERT_TRUE(booted.StepUntil([&] { return !load.seen.empty(); }));
    // Calling rfind with position 0 is a starts-with test: it gives 0 if the entry begins with the
    // prefix. The asset's text after the second bar is left open.
    EXPECT_EQ(load.seen[0].rfind("ok|voice_001|", 0), 0u) << load.seen[0];
}

TEST(AssetBundleFeatureWithoutFrameworkTest, RefusalsComeAtOnce) {
    // The test needs a process state in which no framework is alive, so it stops here if an
    // earlier test left one behind.
    ASSERT_EQ(Kestro::kestro, nullptr);
    Outcomes load;
    Kestro::AssetBundle_LoadAsset(
        "common_text", typeid(Platform::Assets::TextAsset),
        [&](const std::string&, const Platform::Assets::AssetHandle&) {}, load.Failed());
    // No step comes before this check. The refusal has the kind DownloadFailed, not the
    // AssetBundleListIsNotReady given when a framework exists but its lists do not.
    EXPECT_EQ(load.seen, (std::vector<std::string>{
                             "common_text|DownloadFailed|code:KestroNotReady reason:Kestro not ready."}));
    EXPECT_FALSE(Kestro::AssetBundle_UnloadOnMemoryAssetBundles());
}

// The framework booted Ready; list updates announced through the response handling.
class AssetBundleUpdateTest : public ::testing::Test {
protected:
    // Publishes version 1.0.1 of two lists from the default fixture folders, then replaces the two
    // override points. The first records the question and keeps both answers, so a test can choose
    // when and how to reply; the second records the condition and calls ready at once, so nothing
    // holds up the end of an update.
    AssetBundleUpdateTest() {
        server().AddVersion(FakeContentServer::DefaultFixture() / "main_assets", "main_assets", "1.0.1");
        server().AddVersion(FakeContentServer::DefaultFixture() / "music_assets", "music_assets", "1.0.1");
        Kestro::Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(
            [this](Condition condition, std::function<void()> proceed, std::function<void()> cancel) {
                asked.push_back(static_cast<int>(condition));
                // Stored before answerAtOnce runs, because that function finds the answers by
                // their index in pending.
                pending.push_back({std::move(proceed), std::move(cancel)});
                if (answerAtOnce) {
                    answerAtOnce(pending.size() - 1);
                }
            });
        Kestro::Debug_SetOnOverridePoint_OnAssetBundleListUpdated(
            [this](Condition condition, std::function<void()> ready) {
                updated.push_back(static_cast<int>(condition));
                ready();
            });
    }

    FakeContentServer& server() { return booted.Server(); }
    // A reply of the framework that announces resversion.
    void Announce(const std::string& resversion) {
        // The reply is handed straight to the response handling, so the announcement itself costs
        // no server request and does not disturb the request counts. The header lists
        // identity:version pairs joined by commas.
        Platform::Net::HttpHeaders headers;
        headers.Set("resversion", resversion);
        booted.Framework().HttpResponseHandling(
            "id", headers, 200, Kestro::HttpData(std::string("{}")), "",
            [](const std::string&, const Kestro::HttpData&) {},
            [](const std::string&, int, const std::string&, KestroStatus) {});
    }
    // Ready does not tell a finished update from one that has not begun. Tests therefore wait for
    // another sign as well, such as a recorded question, a request count or a log line.
    bool UpdateOver() {
        return booted.Framework().newListDownloaderState == Kestro::NewListDownloaderState::Ready;
    }
    // Leaves the asset's package in memory, which decides the condition a later update is asked
    // under. A failed ASSERT here ends this helper but not the test that called it.
    void LoadIntoMemory(const std::string& assetName) {
        Outcomes load;
        KestroFramework::AssetBundle_LoadAsset<Platform::Assets::TextAsset>(assetName, load.Loaded(),
                                                                            load.Failed());
        ASSERT_TRUE(booted.StepUntil([&] { return !load.seen.empty(); }));
        ASSERT_EQ(load.seen[0].rfind("ok|", 0), 0u) << load.seen[0];
    }
    // Looks in the stored lists, while Versions looks in the manifest. An update has to move both,
    // and the loader's own copy, so tests check them separately. An identity that is not stored
    // gives an empty string.
    std::string StoredVersion(const std::string& identity) {
        for (const auto& list : Kestro::AssetBundle_AssetBundleLists()) {
            if (list.identity == identity) {
                return list.version;
            }
        }
        return "";
    }

    BootedFramework booted;
    // Conditions given with each question, as numbers, in the order asked.
    std::vector<int> asked;
    std::vector<int> updated;
    // The first function of each pair proceeds with the update and the second cancels it.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> pending;
    // Proceeds by default. A test may swap in another answer, or set it to nullptr to leave the
    // question open and the update running.
    std::function<void(std::size_t)> answerAtOnce = [this](std::size_t i) { pending[i].first(); };
};

TEST_F(AssetBundleUpdateTest, AnnouncedVersionIsFetchedStoredAndHandedToTheLoader) {
    // The manifest has no movie_assets, so that pair is passed over: asked ends with one entry,
    // for main_assets.
    Announce("main_assets:1.0.1,movie_assets:9.0.0");
    ASSERT_TRUE(booted.StepUntil([&] { return !updated.empty() && UpdateOver(); }));
    // Nothing has been loaded into memory yet, so the new list cannot touch a package in use.
    EXPECT_EQ(asked, (std::vector<int>{static_cast<int>(Condition::NoUsingAssetsChanged)}));
    EXPECT_EQ(updated, (std::vector<int>{static_cast<int>(Condition::AlreadyUpdated)}));
    EXPECT_EQ(Versions()["main_assets"], "1.0.1");
    EXPECT_EQ(StoredVersion("main_assets"), "1.0.1");
    EXPECT_EQ(booted.Framework()._assetBundleLoader->GetAssetBundleListByIdentity("main_assets").version,
              "1.0.1");
    // The package URL carries the version, so it must move from 1.0.0 to 1.0.1 together with the
    // list.
    EXPECT_EQ(booted.Framework()._assetBundleLoader->GetAssetBundleDownloadUrl("common"),
              server().Url(server().PackagePath("main_assets", "common", "1.0.1")));
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::Ready);

    // The version held now: fetched again, and the loader already holds it.
    asked.clear();
    // Without clearing, the wait below would find the entry of the first update and could end
    // before the second had run.
    updated.clear();
    Announce("main_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil([&] { return !updated.empty() && UpdateOver(); }));
    EXPECT_EQ(asked, (std::vector<int>{static_cast<int>(Condition::AlreadyUpdated)}));
    // One request for each of the two announcements: holding the version already does not spare
    // the download.
    EXPECT_EQ(server().RequestCount(server().ListPath("main_assets", "1.0.1")), 2);
}

TEST_F(AssetBundleUpdateTest, CancelOfAChangedPackageInMemoryChangesNothing) {
    // Must come before the announcement, so that the package common is in memory when the lists
    // are compared.
    LoadIntoMemory("common_text");
    AssetBundleList changed = BootedFramework::ListOf(server(), "main_assets", "1.0.1");
    for (auto& info : changed.assetBundles) {
        if (info.bundleName == "common") {
            // A different crc marks the package as changed although its name and assets stay the
            // same.
            info.crc += 1;
        }
    }
    server().ServeText(server().ListPath("main_assets", "1.0.1"), changed.ToJson());
    answerAtOnce = [this](std::size_t i) { pending[i].second(); };
    Announce("main_assets:1.0.1");
    // Waits on asked, because a cancelled update does not reach the updated callback.
    ASSERT_TRUE(booted.StepUntil([&] { return !asked.empty() && UpdateOver(); }));
    EXPECT_EQ(asked, (std::vector<int>{static_cast<int>(Condition::UsingAssetsAreChanged)}));
    EXPECT_TRUE(updated.empty());
    // Manifest, storage and loader must still agree on 1.0.0 after the cancel.
    EXPECT_EQ(Versions()["main_assets"], "1.0.0");
    EXPECT_EQ(StoredVersion("main_assets"), "1.0.0");
    EXPECT_EQ(booted.Framework()._assetBundleLoader->GetAssetBundleListByIdentity("main_assets").version,
              "1.0.0");
}

TEST_F(AssetBundleUpdateTest, AnnouncementDuringAnUpdateIsDroppedAndTheNextOneFollowed) {
    // With an empty function the question stays unanswered, which keeps the first update open
    // while the second announcement arrives.
    answerAtOnce = nullptr;
    Announce("main_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil([&] { return !pending.empty(); }));
    Announce("music_assets:1.0.1");
    booted.StepFor(std::chrono::milliseconds(100));
    // The dropped announcement is not kept for later either: music_assets has to be announced
    // again below before it is fetched.
    EXPECT_EQ(server().RequestCount(server().ListPath("music_assets", "1.0.1")), 0);
    pending[0].first();
    ASSERT_TRUE(booted.StepUntil([&] { return UpdateOver(); }));
    EXPECT_EQ(Versions()["main_assets"], "1.0.1");

    answerAtOnce = [this](std::size_t i) { pending[i].first(); };
    Announce("music_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil([&] { return Versions()["music_assets"] == "1.0.1" && UpdateOver(); }));
}

TEST_F(AssetBundleUpdateTest, EveryAnnouncedListIsAppliedWhicheverEndsFirst) {
    // The decision asked first is answered last, whichever of the two lists arrives first.
    answerAtOnce = [this](std::size_t i) {
        // The index follows the order of asking, not the list's name. Question 1 is answered at
        // once and question 0 stays open, so the test holds whichever download ends first.
        if (i == 1) {
            pending[1].first();
        }
    };
    Announce("main_assets:1.0.1,music_assets:1.0.1");
    const auto applied = [&] {
        // Adds two truth values, so applied gives 0, 1 or 2 lists at the new version.
        return (Versions()["main_assets"] == "1.0.1") + (Versions()["music_assets"] == "1.0.1");
    };
    ASSERT_TRUE(booted.StepUntil([&] { return applied() == 1; }));
    // A few more frames, so that a guard released by the first finished list would show in the
    // next check.
    booted.Host().Step(3);
    EXPECT_FALSE(UpdateOver()) << "the first list's update still runs";
    ASSERT_EQ(pending.size(), 2u);
    pending[0].first();
    ASSERT_TRUE(booted.StepUntil([&] { return UpdateOver(); }));
    EXPECT_EQ(applied(), 2);
    EXPECT_EQ(StoredVersion("main_assets"), "1.0.1");
    EXPECT_EQ(StoredVersion("music_assets"), "1.0.1");
}

TEST_F(AssetBundleUpdateTest, AnUpdateThatRaisesIsLoggedAndFreesTheGuard) {
    AssetBundleList twice = BootedFramework::ListOf(server(), "main_assets", "1.0.1");
    // The list is readable JSON but names one package twice, which makes the update raise after
    // the download has succeeded.
    twice.assetBundles.push_back(twice.assetBundles.front());
    server().ServeText(server().ListPath("main_assets", "1.0.1"), twice.ToJson());
    // Capturing starts before the announcement so that the message cannot be missed.
    Platform::Log::ScopedCapture log;
    Announce("main_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil(
        [&] { return server().RequestCount(server().ListPath("main_assets", "1.0.1")) == 1; }));
    ASSERT_TRUE(booted.StepUntil([&] { return log.Contains("assetBundleList update failed"); }));
    ASSERT_TRUE(booted.StepUntil([&] { return UpdateOver(); }));
    EXPECT_EQ(Versions()["main_assets"], "1.0.0");
    // The error comes before the question, so no decision is asked for a list that cannot be used.
    EXPECT_TRUE(asked.empty());

    // A failed download changes nothing either, and the next announcement is followed.
    server().SetMode(server().ListPath("music_assets", "1.0.1"), Mode::NotFound);
    // This request can reach the server because the raised update gave the guard back; otherwise
    // the announcement would be dropped.
    Announce("music_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil(
        [&] { return server().RequestCount(server().ListPath("music_assets", "1.0.1")) == 1; }));
    ASSERT_TRUE(booted.StepUntil([&] { return UpdateOver(); }));
    EXPECT_EQ(Versions()["music_assets"], "1.0.0");
}

TEST_F(AssetBundleUpdateTest, DiscardAndFactoryReset) {
    // Gives the reset a package to unload, which the last memory check relies on.
    LoadIntoMemory("common_text");
    std::string outcome;
    Kestro::AssetBundle_FactoryReset([&] { outcome = "ok"; },
                                     [&](Kestro::FactoryResetError error, const std::string& reason) {
                                         outcome = std::to_string(static_cast<int>(error)) + "|" + reason;
                                     });
    // Read without a step, so the reset has finished by the time the call returns.
    EXPECT_EQ(outcome, "ok");
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::None);
    EXPECT_FALSE(fs::exists(booted.BasePath() / "assetbundles"));
    EXPECT_EQ(booted.Cache().TotalBytes(), 0u);
    EXPECT_FALSE(booted.Framework()._assetBundleLoader->IsAssetBundleCachedOnMemory("common"));

    // Nothing left to discard: the gate refuses first, one frame later.
    outcome.clear();
    Kestro::AssetBundle_DiscardAssetBundleList([&] { outcome = "ok"; },
                                               [&](Kestro::AssetBundlesError error, const std::string&) {
                                                   outcome = Kestro::AssetBundlesErrorName(error);
                                               });
    booted.Host().Step(2);
    EXPECT_EQ(outcome, "NeedToDownloadAssetBundleList");

    // Ready again but with the list folder gone underneath.
    booted.Framework().assetBundleFeatState = State::Ready;
    // Setting the state by hand passes the gate, so the refusal now comes from the discard itself,
    // which reports at once and needs no step.
    outcome.clear();
    Kestro::AssetBundle_DiscardAssetBundleList(
        [&] { outcome = "ok"; },
        [&](Kestro::AssetBundlesError error, const std::string& reason) {
            outcome = Kestro::AssetBundlesErrorName(error) + "|" + reason;
        });
    EXPECT_EQ(outcome, "FailedToDiscardList|failed to discard list data.");
}

TEST_F(AssetBundleUpdateTest, DiscardRestoresTheManifestAndTheNextBootStartsNone) {
    // Moves the manifest from 1.0.0 to 1.0.1 first, so that the discard has a version to restore.
    Announce("main_assets:1.0.1");
    ASSERT_TRUE(booted.StepUntil([&] { return !updated.empty() && UpdateOver(); }));
    bool discarded = false;
    Kestro::AssetBundle_DiscardAssetBundleList([&] { discarded = true; }, nullptr);
    EXPECT_TRUE(discarded);
    EXPECT_EQ(Versions()["main_assets"], "1.0.0");
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::None);
    // Runs the start-up check again on the same framework in place of a real restart. The stored
    // lists are gone, so it ends at None.
    booted.Framework().InitializeAssetBundleFeature();
    EXPECT_EQ(Kestro::Debug_AssetBundle_FeatureState(), State::None);
}

}  // namespace
