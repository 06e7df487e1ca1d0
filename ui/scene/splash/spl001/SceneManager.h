#pragma once

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::Video {
class VideoPlayer;
}
namespace VRDA::Infrastructure::Repository::Device {
struct PushMessageReceived;
struct PushTokenReceived;
}  // namespace VRDA::Infrastructure::Repository::Device

namespace VRDA::UI::Scene::Splash::SPL001 {

// The splash: readies the push-messaging service, then plays the studio's logo and the licensor's
// logo one after the other and goes on to the caution notice.
class SceneManager final : public SceneBase {
public:
    struct Parts {
        Platform::Video::VideoPlayer* dorvaskLogo = nullptr;
        Platform::Video::VideoPlayer* qelLogo = nullptr;
    };

    explicit SceneManager(Parts parts) noexcept
        : m_dorvaskLogo(parts.dorvaskLogo), m_qelLogo(parts.qelLogo) {}

    // The push-messaging service's events. They only log and touch nothing of the scene, so they
    // stay harmless once it is gone; the token itself is never logged.
    static void OnTokenReceived(const Infrastructure::Repository::Device::PushTokenReceived& token);
    static void OnMessageReceived(const Infrastructure::Repository::Device::PushMessageReceived& message);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Video::VideoPlayer* m_dorvaskLogo;
    Platform::Video::VideoPlayer* m_qelLogo;
};

}  // namespace VRDA::UI::Scene::Splash::SPL001
