/*
 * Runs the first splash scene as one sequence in OnStart: push-messaging check, event handlers,
 * opening transition, two logos, change to the caution scene. Each step is awaited before the next
 * begins, so the logos never overlap. Neither a failed check nor an absent logo breaks the chain.
 * OnClose plays the transition that covers the screen again.
 */
#include "ui/scene/splash/spl001/SceneManager.h"

#include <string>

#include "infrastructure/repository/device/IPushService.h"
#include "platform/core/Log.h"
#include "platform/video/VideoPlayer.h"
#include "ui/scene/splash/LogoPlayback.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Splash::SPL001 {

using Defines::SceneConstant;
using Infrastructure::Repository::Device::IPushService;
using Infrastructure::Repository::Device::PushService;
using Platform::Engine::OwnedTask;
using Project::SceneRoot;

namespace {

// Awaits the check on whatever thread it ends; the log line is written there.
Platform::Task<void> CheckPushDependencies(IPushService* service) {
    // An exception from the check is not handled here; it passes through the await to OnStart,
    // which logs it.
    Platform::Task<int> check = service->CheckAndFixDependencies();
    const int status = co_await check;
    // A bad status is logged and the task still completes normally, so the caller sees no
    // difference.
    if (status != IPushService::STATUS_AVAILABLE) {
        Platform::Log::Error("Could not resolve all push-messaging dependencies: status " +
                             std::to_string(status));
    }
}

}  // namespace

void SceneManager::OnTokenReceived(const Infrastructure::Repository::Device::PushTokenReceived&) {
    Platform::Log::Debug("Received Registration Token: ");
}

void SceneManager::OnMessageReceived(const Infrastructure::Repository::Device::PushMessageReceived& message) {
    // Logs the sender alone, not the content of the message.
    Platform::Log::Debug("Received a new message from: " + message.From);
}

// Nothing has to be loaded before the scene opens, so it reports success at once.
OwnedTask<bool> SceneManager::OnOpen() {
    co_return true;
}

OwnedTask<void> SceneManager::OnStart() {
    IPushService& push = PushService::Instance();
    // A failed check is only logged: the splash goes on whatever the status.
    try {
        Platform::Task<void> check = CheckPushDependencies(&push);
        co_await check;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The push-messaging dependency check failed: ") + e.what());
    }
    // Added after the check has finished, whether it succeeded or not. The handlers are static and
    // hold no pointer to this scene.
    push.AddTokenReceivedHandler(&SceneManager::OnTokenReceived);
    push.AddMessageReceivedHandler(&SceneManager::OnMessageReceived);

    SceneRoot* root = SceneRoot::I();
    if (root != nullptr) {
        // The loading animation goes down before the cover opens, so it is not left running over
        // the logos.
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
    // A template without a logo skips it.
    if (m_dorvaskLogo != nullptr) {
        Platform::Task<void> first = PlayLogo(*m_dorvaskLogo);
        co_await first;
    }
    // Starts once the first logo has ended, failed or hit its limit, since PlayLogo completes
    // normally in all three cases.
    if (m_qelLogo != nullptr) {
        Platform::Task<void> second = PlayLogo(*m_qelLogo);
        co_await second;
    }
    Platform::Task<void> change = ChangeScene(SceneConstant::Type::Caution);
    co_await change;
}

OwnedTask<void> SceneManager::OnClose() {
    SceneRoot* root = SceneRoot::I();
    // Without a scene root there is no transition to play, so closing ends at once.
    if (root == nullptr) {
        co_return;
    }
    Platform::Task<void> close = root->CloseTransition();
    co_await close;
}

}  // namespace VRDA::UI::Scene::Splash::SPL001
