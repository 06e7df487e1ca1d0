#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

// The conversation with the selected fighter: rebuilt at once from the history, and played entry
// by entry when the player sends a stamp.
class SnsContactControl : public Platform::Engine::Component {
public:
    static constexpr std::size_t CONTACT_HISTORY_MAX = 50;
    static constexpr std::int32_t CONTACT_ALREADYREAD_TIME = 500;
    static constexpr std::int32_t CONTACT_CONTINUITY_TIME = 1000;
    static constexpr const char* ALREADY_READ = "既読";

    using ContactEndCallBack = std::function<Platform::Task<void>()>;

    struct Parts {
        std::string snsContactPlayerTemplate{};
        std::string snsContactCharacterTemplate{};
        Platform::Engine::GameObject* snsContactListTransform = nullptr;
        Platform::Engine::GameObject* snsContactListTransform_Download = nullptr;
        Platform::UI::ScrollRect* snsContactScrollRect = nullptr;
        Platform::UI::ScrollRect* snsContactScrollRect_Download = nullptr;
        Platform::UI::Image* contactFighterIcon = nullptr;
        Platform::UI::Text* contactFighterName = nullptr;
    };

    explicit SnsContactControl(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<bool> SetResponseHistory(
        std::int32_t fighterId, std::shared_ptr<Platform::Assets::Sprite> characterIcon,
        std::string characterName, bool isDownloadScreen);
    Platform::Engine::OwnedTask<void> SendStamp(std::int32_t fighterId, std::int32_t stampId,
                                                std::string stampResourceId, bool isDownloadScreen);
    Platform::Engine::OwnedTask<bool> ResponseMessage(std::int32_t fighterId, std::int32_t stampId,
                                                      std::string stampResourceId,
                                                      Platform::CancellationToken token,
                                                      bool isDownloadScreen);
    // The player's stamp panel; none when no panel could be made. A cancelled token after the
    // picture's load ends it before the panel is added.
    Platform::Engine::OwnedTask<Platform::Engine::GameObject*> SendMessagePlayer(
        std::string resourceId, std::string time, Platform::CancellationToken token = {});
    void CancelContact();
    void RegisterContactEndCallBack(ContactEndCallBack action) { m_contactEndCallBack = std::move(action); }

    Platform::Engine::GameObject* NowContainer() const noexcept { return m_transform; }
    Platform::UI::ScrollRect* NowScrollRect() const noexcept { return m_scrollRect; }

protected:
    void OnDestroy() override;

private:
    Platform::CancellationToken NewTokenSource();
    // A busy scope for a step of this conversation that raises the mask: it leaves the mask to a
    // step raised after it.
    class BusyScope Busy();
    // The panel made from the fighter template, its component found; none without one.
    class SnsContactCharacterPanel* AddCharacterPanel();
    Platform::Engine::OwnedTask<void> ScrollToNewest(Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> ReportEnd();

    Parts m_parts;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    ContactEndCallBack m_contactEndCallBack;
    Platform::UI::ScrollRect* m_scrollRect = nullptr;
    Platform::Engine::GameObject* m_transform = nullptr;
    // Counts the steps that raised the mask; the latest one lowers it.
    std::uint64_t m_busySteps = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
