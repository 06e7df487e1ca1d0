/*
 * Creates the framework object, fills its hooks with defaults and chooses the dispatcher that runs
 * its routines. Both entry points go through Install, which makes the newest object the current
 * one and keeps older ones alive. The constructor commits the boot routines, and later work comes
 * in through Mainthread_Commit, which drops it once the dispatcher has shut down. The remaining
 * code saves and restores static state for tests and reports connection errors one frame late.
 */
#include "framework/Kestro.h"

#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AssetBundles/AssetBundleListDownloader.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/AssetBundles/KestroAssetBundleSource.h"

#include "framework/AuthRouter.h"
#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/EditorUpdator.h"
#include "framework/IShopService.h"
#include "framework/KestroMainthreadDispatcher.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace KestroFramework {

using Platform::Engine::GameObject;

namespace {

// Every framework object made in the process. Each one lives as long as the process (its routines
// refer to it); only tests release them, after stopping the dispatcher.
std::vector<std::unique_ptr<Kestro>>& Instances() {
    static std::vector<std::unique_ptr<Kestro>> instances;
    return instances;
}

// The static pointer changes only after the constructor has returned. Code run during construction
// therefore still sees the previous object, which also stays current if the constructor throws.
void Install(std::string basePath) {
    auto made = std::make_unique<Kestro>(std::move(basePath));
    Kestro::kestro = made.get();
    Instances().push_back(std::move(made));
}

}  // namespace

Kestro::Kestro(std::string basePath) : m_basePath(std::move(basePath)) {
    // Each hook starts with a callable default, so there is something to run before the game sets
    // its own.
    onAuthenticated = [] {};
    onBootAuthFailed = [](int, const std::string&) {};
    onRefreshAuthFailed = [](int, const std::string&) {};
    onMaintenanceAction = [] { return DefaultOnMaintenance(); };
    RequestHeader = std::make_shared<HeaderDictionary>();
    // Every announcement of a used list is fetched, proceeded with and applied.
    OnRequestNewAssetBundleList = [this](const std::string& identity, const std::string& version) {
        return DefaultOnRequestNewAssetBundleList(identity, version);
    };
    ShouldUpdateToNewAssetBundleList = [](CurrentUsingBundleCondition, std::function<void()> proceed,
                                          std::function<void()>) { proceed(); };
    OnAssetBundleListUpdated = [](CurrentUsingBundleCondition, std::function<void()> ready) { ready(); };
    OnNewAppRequested = [](const std::string& version) {
        Platform::Log::Info("new app version:" + version + " is ready on store!");
    };

    // Whether a frame loop exists at this moment settles the kind of dispatcher for the object's
    // whole life: a component in the running game or a pumped EditorUpdator in a tool.
    m_isPlaying = Platform::Engine::FrameLoop::Current() != nullptr;
    if (m_isPlaying) {
        KestroMainthreadDispatcher* dispatcher = nullptr;
        // The lookup by name lets a later Kestro share the live dispatcher of an earlier one.
        // Shutting it down then stops the routines of both.
        if (GameObject* found = GameObject::FindByName(KestroMainthreadDispatcher::OBJECT_NAME)) {
            dispatcher = found->GetComponent<KestroMainthreadDispatcher>();
        }
        // One that was shut down is on its way out (destruction waits for the end of the frame).
        if (dispatcher == nullptr || dispatcher->IsShutDown()) {
            GameObject* object = GameObject::Create(KestroMainthreadDispatcher::OBJECT_NAME);
            dispatcher = &object->AddComponent<KestroMainthreadDispatcher>();
            Platform::Engine::DontDestroyOnLoad(object);
        }
        m_dispatcher = dispatcher;
    } else {
        m_editorUpdator = std::make_unique<EditorUpdator>();
    }

    _kestroFilePersistence = std::make_unique<Persistence::Files::FilePersistence>(m_basePath);
    _kestroHttp = std::make_unique<Connections::HTTP::HTTPConnection>();

    // The two routines go in as one list so that OnBootApplication ends before IsFirstBoot starts;
    // separate commits would not promise that order. The lambda may capture this because the first
    // step comes on a later frame, when construction is over, and Install keeps the object at a
    // fixed address.
    std::vector<Routine> boot;
    boot.push_back(OnBootApplication());
    boot.push_back(IsFirstBoot([this](bool isFirstBoot) { BootStep(isFirstBoot); }));
    if (ICoroutineUpdater* dispatcher = MainthreadDispatcher()) {
        dispatcher->Commit(std::move(boot));
    }
}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
Kestro::~Kestro() = default;

// Null means that the frame-loop dispatcher is gone or shut down, so callers must check the result
// on each use. An EditorUpdator belongs to this object and is returned for as long as the object
// lives.
ICoroutineUpdater* Kestro::MainthreadDispatcher() const {
    if (m_editorUpdator) {
        return m_editorUpdator.get();
    }
    KestroMainthreadDispatcher* dispatcher = m_dispatcher.Get();
    return dispatcher != nullptr && !dispatcher->IsShutDown() ? dispatcher : nullptr;
}

Kestro& Kestro::Require() {
    if (kestro == nullptr) {
        throw Platform::NullReferenceException("Kestro is null.");
    }
    return *kestro;
}

void Kestro::EntryPoint() {
    Install(Platform::DevicePaths::PersistentDataPath().string());
    // The database connections read their downloaded databases through the framework's packages.
    AssetBundles::KestroAssetBundleSource::Register();
}

// Takes the base path from the caller and, unlike EntryPoint, does not register the asset bundle
// source.
void Kestro::TestEntryPoint(std::string basePath) {
    Install(std::move(basePath));
}

// Without a Kestro this throws, but after a shutdown it only logs a warning: the routine is
// discarded and the caller gets no other sign.
void Kestro::Mainthread_Commit(Routine routine) {
    ICoroutineUpdater* dispatcher = Require().MainthreadDispatcher();
    if (dispatcher == nullptr) {
        Platform::Log::Warning("framework routine dropped: the dispatcher has been shut down");
        return;
    }
    dispatcher->Commit(std::move(routine));
}

// A second call finds no dispatcher in a running game and does nothing. An EditorUpdator ignores
// Destroy, so its routines go on with the next pump.
void Kestro::Shutdown() {
    if (ICoroutineUpdater* dispatcher = Require().MainthreadDispatcher()) {
        dispatcher->Destroy();
    }
}

void Kestro::ResetAllForceSetting() {
    forceFailFirstBoot = false;
    forceFailTokenRefresh = false;
    forceFailAuthentication = false;
    forceFailHttp = false;
    forceSetHttpCodeAsUnauthorized = false;
    forceMaintenance = false;
}

// Changes the current object only; a Kestro made later starts with the default hook again.
void Kestro::Debug_SetOverridePoint_OnNewAppRequested(std::function<void(const std::string&)> action) {
    Require().OnNewAppRequested = std::move(action);
}

// A snapshot of the static state. kestro is a plain pointer without ownership; it stays good
// because restoring keeps the first instanceCount objects.
struct Kestro::StaticsForTesting {
    Kestro* kestro = nullptr;
    std::size_t instanceCount = 0;
    bool forceFailFirstBoot = false;
    bool forceFailTokenRefresh = false;
    bool forceFailAuthentication = false;
    bool forceFailHttp = false;
    bool forceSetHttpCodeAsUnauthorized = false;
    bool forceMaintenance = false;
    bool forceAppUpdated = false;
    std::unordered_map<std::string, KestroMainthreadDispatcher::NativeHandler> nativeObserver;
    std::shared_ptr<IShopService> shopService;
    KestroStatus purchaseErrorStatus;
};

// Instances are only counted, since new ones are appended at the end. The observers are copied and
// the shop service is co-owned, so both outlast whatever a test registers in between.
std::shared_ptr<Kestro::StaticsForTesting> Kestro::SaveStaticsForTesting() {
    auto saved = std::make_shared<StaticsForTesting>();
    saved->kestro = kestro;
    saved->instanceCount = Instances().size();
    saved->forceFailFirstBoot = forceFailFirstBoot;
    saved->forceFailTokenRefresh = forceFailTokenRefresh;
    saved->forceFailAuthentication = forceFailAuthentication;
    saved->forceFailHttp = forceFailHttp;
    saved->forceSetHttpCodeAsUnauthorized = forceSetHttpCodeAsUnauthorized;
    saved->forceMaintenance = forceMaintenance;
    saved->forceAppUpdated = forceAppUpdated;
    saved->nativeObserver = KestroMainthreadDispatcher::NativeObservers();
    saved->shopService = IShopService::Registered();
    saved->purchaseErrorStatus = purchaseErrorStatus;
    return saved;
}

// Removes the instances made since the snapshot, then puts the statics back. With one instance
// saved and three present, indexes 2 and 1 go and index 0 stays. A null snapshot removes every
// instance and clears kestro, but leaves the other statics as they are.
void Kestro::RestoreStaticsForTesting(std::shared_ptr<StaticsForTesting> saved) {
    auto& instances = Instances();
    const std::size_t keep = saved ? std::min(saved->instanceCount, instances.size()) : 0;
    // Stop the routines first: they refer to the objects about to go.
    for (std::size_t i = keep; i < instances.size(); ++i) {
        if (ICoroutineUpdater* dispatcher = instances[i]->MainthreadDispatcher()) {
            dispatcher->Destroy();
        }
    }
    while (instances.size() > keep) {
        instances.pop_back();
    }
    if (!saved) {
        kestro = nullptr;
        return;
    }
    kestro = saved->kestro;
    forceFailFirstBoot = saved->forceFailFirstBoot;
    forceFailTokenRefresh = saved->forceFailTokenRefresh;
    forceFailAuthentication = saved->forceFailAuthentication;
    forceFailHttp = saved->forceFailHttp;
    forceSetHttpCodeAsUnauthorized = saved->forceSetHttpCodeAsUnauthorized;
    forceMaintenance = saved->forceMaintenance;
    forceAppUpdated = saved->forceAppUpdated;
    // The observers and the shop service are moved out of the snapshot, so it is good for one
    // restore only.
    KestroMainthreadDispatcher::NativeObservers() = std::move(saved->nativeObserver);
    IShopService::Register(std::move(saved->shopService));
    purchaseErrorStatus = saved->purchaseErrorStatus;
}

Kestro::ConnectionErrorInstance::ConnectionErrorInstance(std::string connectionId, std::string reason,
                                                         KestroStatus status, FailedAction failed)
    : connectionId(std::move(connectionId)),
      reason(std::move(reason)),
      failed(std::move(failed)),
      status(status) {}

namespace {
// A free function with parameters by value, so the coroutine owns its data and the
// ConnectionErrorInstance may be gone by the next frame. Because of the wait, failed does not run
// inside the call that reports the error; an empty failed is skipped.
Platform::Engine::Routine FailNextFrame(std::string connectionId, int code, std::string reason,
                                        KestroStatus status, Kestro::FailedAction failed) {
    co_yield Platform::Engine::Wait::NextFrame();
    if (failed) {
        failed(connectionId, code, reason, status);
    }
}
}  // namespace

Platform::Engine::Routine Kestro::ConnectionErrorInstance::Coroutine() const {
    return FailNextFrame(connectionId, code, reason, status, failed);
}

}  // namespace KestroFramework
