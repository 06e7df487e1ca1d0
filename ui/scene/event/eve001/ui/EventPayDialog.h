#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Event::EVE001::UI {

// The event's rewards in two tabs over one scroll view: the ranking reward tiers and the point rewards.
// Every row of both tabs is built at each fill; a tab switch only shows and hides them.
class EventPayDialog final : public Common::Dialog::SingleButtonDialog {
public:
    enum class EventPayType : std::int32_t { Ranking = 0, PointPay = 1 };

    struct PayParts {
        Platform::UI::ScrollRect* scrollRect = nullptr;
        Platform::Engine::GameObject* content = nullptr;
        std::string rankingPayPrefab;
        std::string pointPayPrefab;
        Platform::UI::Text* myPointText = nullptr;
        Platform::UI::Text* myRankText = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
    };

    void SetPayParts(PayParts parts) { m_pay = std::move(parts); }
    const PayParts& GetPayParts() const noexcept { return m_pay; }

    // False at the first row that cannot be prepared.
    Platform::Engine::OwnedTask<bool> Initialize(
        Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRewardData> data);
    void CloseButtonCallback(ClickCallback callback) { m_OnClickCloseButtonCallback = std::move(callback); }
    void SetEnableRanking(bool isPay);
    void SetEnableRankingPay();
    void SetEnablePointPay();

    const std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>>& RankingRows() const noexcept {
        return m_rankingRewardList;
    }
    const std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>>& PointRows() const noexcept {
        return m_pointRewardList;
    }

private:
    Platform::Task<void> OnClickClose();
    Platform::Task<void> OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button);
    Platform::Engine::GameObject* NewRow(const std::string& prefab);

    PayParts m_pay;
    ClickCallback m_OnClickCloseButtonCallback;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> m_rankingRewardList;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> m_pointRewardList;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
