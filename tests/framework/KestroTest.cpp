/*
 * Checks the parts of Kestro that need no network traffic: status and decision values, the global
 * force switches, how an instance is built and put back, first-boot detection, and the coroutine
 * helpers. Kestro keeps its instance and switches in statics, so tests that change them hold a
 * KestroTestGuard, which restores them at the end of its scope. Routines are either advanced by
 * hand with MoveNext or handed to Mainthread_Commit and driven by a HeadlessHost.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/Kestro.h"
#include "framework/KestroMainthreadDispatcher.h"
#include "framework/Routines.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using Platform::Engine::HeadlessHost;
using Platform::Engine::Routine;
namespace Wait = Platform::Engine::Wait;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::TempDirectory;

TEST(KestroStatusTest, DefaultHasNoErrorAndPrintsBothFlags) {
    EXPECT_FALSE(KestroStatus().HasError());
    EXPECT_EQ(KestroStatus().ToString(), "inMaintenance:False isAuthFailed:False");
    EXPECT_TRUE(KestroStatus(true, false).HasError());
    EXPECT_TRUE(KestroStatus(false, true).HasError());
    EXPECT_EQ(KestroStatus(false, true).ToString(), "inMaintenance:False isAuthFailed:True");
}

TEST(KestroTest, ShouldRequestOrNotCarriesTheUrlOnlyWhenYes) {
    EXPECT_TRUE(Kestro::ShouldRequestOrNot::Yes("https://x/").doOrNot);
    EXPECT_EQ(Kestro::ShouldRequestOrNot::Yes("https://x/").url, "https://x/");
    EXPECT_FALSE(Kestro::ShouldRequestOrNot::No().doOrNot);
    EXPECT_EQ(Kestro::ShouldRequestOrNot::No().url, "");
}

TEST(KestroTest, ResetAllForceSettingKeepsForceAppUpdated) {
    KestroTestGuard guard;
    // Going through pointers raises all seven switches, so that the six expected to clear really
    // start out true.
    for (bool* flag :
         {&Kestro::forceFailFirstBoot, &Kestro::forceFailTokenRefresh, &Kestro::forceFailAuthentication,
          &Kestro::forceFailHttp, &Kestro::forceSetHttpCodeAsUnauthorized, &Kestro::forceMaintenance,
          &Kestro::forceAppUpdated}) {
        *flag = true;
    }
    Kestro::ResetAllForceSetting();
    EXPECT_FALSE(Kestro::forceFailFirstBoot || Kestro::forceFailTokenRefresh ||
                 Kestro::forceFailAuthentication || Kestro::forceFailHttp ||
                 Kestro::forceSetHttpCodeAsUnauthorized || Kestro::forceMaintenance);
    EXPECT_TRUE(Kestro::forceAppUpdated);
}

TEST(KestroTest, GuardPutsBackTheInstanceSwitchesAndObservers) {
    // The later checks compare with what was there before, not with null, so they hold whatever
    // ran ahead of this test.
    Kestro* before = Kestro::kestro;
    const auto observers = KestroFramework::KestroMainthreadDispatcher::NativeObservers().size();
    {
        KestroTestGuard guard;
        EXPECT_NE(Kestro::kestro, before);
        Kestro::forceMaintenance = true;
        KestroFramework::KestroMainthreadDispatcher::AddNativeObserver("k", [](const std::string&) {});
        // The entry point runs under the guard, so putting the instance back must also work after
        // that call.
        Kestro::TestEntryPoint(guard.BasePath().string());
    }
    EXPECT_EQ(Kestro::kestro, before);
    EXPECT_FALSE(Kestro::forceMaintenance);
    EXPECT_EQ(KestroFramework::KestroMainthreadDispatcher::NativeObservers().size(), observers);
}

TEST(KestroTest, EntryPointBuildsOverThePersistentDataFolder) {
    TempDirectory root;
    // Redirects the persistent data path to the temporary folder; it must come before
    // EntryPoint(), which takes its base path from there.
    Platform::ScopedDataRoot dataRoot(root.Path());
    KestroTestGuard guard;
    Kestro::EntryPoint();
    ASSERT_NE(Kestro::kestro, nullptr);
    EXPECT_EQ(Kestro::kestro->BasePath(), Platform::DevicePaths::PersistentDataPath().string());
}

TEST(KestroTest, StaticOperationsWithoutAFrameworkRaise) {
    ASSERT_EQ(Kestro::kestro, nullptr);
    EXPECT_THROW(Kestro::Persist_Load("framework", "token.kestro"), Platform::NullReferenceException);
    EXPECT_THROW(Kestro::Mainthread_Commit(Routine()), Platform::NullReferenceException);
}

TEST(KestroTest, ConstructionReadsAndWritesNothingAndDefaultHooksAreInPlace) {
    TempDirectory base;
    // The path names a folder that does not exist yet; if building the framework created it or
    // wrote to it, the check below would find it.
    KestroTestGuard guard(base.Path() / "data");
    Kestro& kestro = guard.Framework();
    EXPECT_FALSE(fs::exists(base.Path() / "data"));
    EXPECT_TRUE(kestro.RequestHeader && kestro.RequestHeader->Empty());
    Platform::Log::ScopedCapture log;
    kestro.OnNewAppRequested("2.0.0");
    EXPECT_TRUE(log.Contains("new app version:2.0.0 is ready on store!"));
    EXPECT_NO_THROW(kestro.onAuthenticated());
    EXPECT_NO_THROW(kestro.onBootAuthFailed(1, "r"));
    Routine maintenance = kestro.onMaintenanceAction();
    EXPECT_FALSE(maintenance.MoveNext()) << "the default maintenance reaction ends at once";

    std::optional<std::string> replaced;
    // After the override the call reaches this lambda; the optional stays empty if it does not.
    Kestro::Debug_SetOverridePoint_OnNewAppRequested([&](const std::string& v) { replaced = v; });
    kestro.OnNewAppRequested("3");
    EXPECT_EQ(replaced, "3");
}

// A boot counts as the first while the framework folder is absent or holds no file other than dot
// files. Sub-folders do not count: cache alone still gives true, while token.kestro or a file of
// another plain name gives false.
TEST(KestroTest, FirstBootIsAFrameworkDomainWithoutFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> files;    // under "framework"
        std::vector<std::string> folders;  // under "framework"
        bool firstBoot;
    };
    const std::vector<Case> cases = {
        {"no folder", {}, {}, true},
        {"empty folder", {}, {""}, true},
        {"only dot files", {".DS_Store", ".tmp"}, {}, true},
        {"only a sub-folder", {}, {"cache"}, true},
        {"token file", {"token.kestro"}, {}, false},
        {"another file", {"other"}, {}, false},
    };
    for (const auto& c : cases) {
        KestroTestGuard guard;
        // The empty name makes framework itself, which is how the empty folder case differs from
        // the one with no folder.
        for (const auto& folder : c.folders) {
            fs::create_directories(guard.BasePath() / "framework" / folder);
        }
        for (const auto& file : c.files) {
            fs::create_directories(guard.BasePath() / "framework");
            std::ofstream(guard.BasePath() / "framework" / file) << "x";
        }
        // An empty optional equals neither true nor false, so a callback that never came fails the
        // case.
        std::optional<bool> result;
        Routine check = guard.Framework().IsFirstBoot([&](bool first) { result = first; });
        EXPECT_FALSE(check.MoveNext());
        EXPECT_EQ(result, c.firstBoot) << c.name;
    }
}

TEST(KestroTest, ConnectionErrorInstanceFailsOnTheFrameAfterItStarts) {
    HeadlessHost host;
    host.BootEmptyScene();
    KestroTestGuard guard;
    host.Step(1);
    std::vector<std::string> calls;
    Kestro::ConnectionErrorInstance* refusal = new Kestro::ConnectionErrorInstance(
        "id1", "Kestro is null.", KestroStatus(false, true),
        [&](const std::string& id, int code, const std::string& reason, KestroStatus status) {
            calls.push_back(id + "|" + std::to_string(code) + "|" + reason + "|" + status.ToString());
        });
    Routine routine = refusal->Coroutine();
    delete refusal;  // the routine holds what it needs
    Kestro::Mainthread_Commit(std::move(routine));
    host.Step(1);
    EXPECT_TRUE(calls.empty()) << "never in the frame it starts";
    // Nothing after the first step, exactly one call after three more: the refusal is late but not
    // repeated.
    host.Step(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"id1|10401|Kestro is null.|inMaintenance:False isAuthFailed:True"}));
}

TEST(RoutinesTest, RunWithRecoveryCallsTheRecoveryOnlyWhenTheRoutineRaises) {
    // The lambda captures nothing and takes raise as a parameter, which a coroutine copies into
    // its frame, so the routine does not depend on the lambda object still existing.
    auto raising = [](bool raise) -> Routine {
        co_yield Wait::NextFrame();
        if (raise) {
            throw Platform::InvalidOperationException("state machine broke");
        }
    };
    for (bool raise : {false, true}) {
        std::string recovered;
        Platform::Log::ScopedCapture log;
        Routine guarded = KestroFramework::RunWithRecovery(raising(raise), [&](std::exception_ptr error) {
            recovered = Platform::DescribeException(error);
        });
        // The first MoveNext stops at the yield; the second runs to the end or to the throw, and
        // in both cases returns false without letting the exception out.
        EXPECT_TRUE(guarded.MoveNext());
        EXPECT_NO_THROW(EXPECT_FALSE(guarded.MoveNext()));
        // Comparing with raise covers both runs: the text must be found when it was thrown and
        // absent when it was not.
        EXPECT_EQ(recovered.find("state machine broke") != std::string::npos, raise);
        EXPECT_EQ(log.Contains("state machine broke"), raise);
    }
}

}  // namespace
