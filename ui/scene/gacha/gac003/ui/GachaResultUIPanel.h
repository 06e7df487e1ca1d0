#pragma once

#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Common::Card {
class SimpleCardIcon;
}

namespace VRDA::UI::Scene::Gacha::GAC003::UI {

// The drawn cards, OK, and the buttons that repeat a draw. The panel decides nothing: every tap goes
// to the scene's callback after the tap sound.
class GachaResultUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using Callback = std::function<Platform::Task<void>()>;
    using CardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>;

    struct Parts {
        std::string cardTemplate{};
        Platform::Engine::GameObject* oneCardContentRootTransform = nullptr;
        Platform::Engine::GameObject* cardListContentRootTransform = nullptr;
        Platform::Engine::GameObject* ticketGachaButtonObject = nullptr;
        Platform::Engine::GameObject* onceGachaButtonObject = nullptr;
        Platform::Engine::GameObject* tenContinuousGachaButtonObject = nullptr;
        Platform::Engine::GameObject* onceOneDayGachaButtonObject = nullptr;
        Platform::Engine::GameObject* warningObject = nullptr;
    };

    void SetResultParts(Parts parts) { m_resultParts = std::move(parts); }
    const Parts& GetResultParts() const noexcept { return m_resultParts; }

    void SetActiveTicketGachaButton(bool isActive);
    void SetActiveOnceGachaButton(bool isActive);
    void SetActiveTenContinuousGachaButton(bool isActive);
    void SetActiveOnceOneDayButton(bool isActive);
    void SetActiveWarningButton(bool isActive);

    void RegisterClickOkButtonCallback(Callback callback) { m_onClickOkButtonCallback = std::move(callback); }
    void RegisterClickTicketButtonCallback(Callback callback) {
        m_onClickTicketButtonCallback = std::move(callback);
    }
    void RegisterClickOnceButtonCallback(Callback callback) {
        m_onClickOnceButtonCallback = std::move(callback);
    }
    void RegisterClickTenContinuousButtonCallback(Callback callback) {
        m_onClickTenContinuousButtonCallback = std::move(callback);
    }
    void RegisterClickOnceOneDayButtonCallback(Callback callback) {
        m_onClickOnceOneDayButtonCallback = std::move(callback);
    }

    Platform::Engine::OwnedTask<void> OnClickOkButton();
    Platform::Engine::OwnedTask<void> OnClickTicketButton();
    Platform::Engine::OwnedTask<void> OnClickOnceButton();
    Platform::Engine::OwnedTask<void> OnClickTenContinuousButton();
    Platform::Engine::OwnedTask<void> OnClickOnceOneDayButton();

    // A new icon of the card, appended under the single card's container or the list's; its picture
    // is the one the asset cache holds for the card's icon (the empty picture when none).
    Common::Card::SimpleCardIcon* AddCard(bool isOnce, const CardPtr& gachaCardData);

private:
    Platform::Engine::OwnedTask<void> Tapped(Callback callback);

    Parts m_resultParts;
    Callback m_onClickOkButtonCallback;
    Callback m_onClickTicketButtonCallback;
    Callback m_onClickOnceButtonCallback;
    Callback m_onClickTenContinuousButtonCallback;
    Callback m_onClickOnceOneDayButtonCallback;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC003::UI
