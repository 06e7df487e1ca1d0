#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventRewardData.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Battle::BAT003::UI {

// The event's point rewards after an intruder fight, the first one reached in view. Only as many rows
// exist as the list shows at once; each fills itself when the list binds it, without being waited for.
class AchievedRewardDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr const char* TITLE = "達成報酬";
    static constexpr const char* BUTTON_TEXT = "閉じる";

    using PointRewardList =
        Infrastructure::Data::List<Infrastructure::Data::Event::EventRewardData::PointRewardData>;

    struct ListParts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        // Where the rows are made (the list's content) and the template they are made from; each row
        // carries the event top's point-reward widget.
        Platform::Engine::GameObject* rowParent = nullptr;
        std::string pointPayTemplate;
    };

    void SetListParts(ListParts parts) { m_listParts = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_listParts; }

    // Fills the list; it does not open the dialog.
    void Initialize(PointRewardList pointRewardList);

    const PointRewardList& PointRewards() const noexcept { return m_pointRewardList; }
    // The row brought into view: the first reward reached, or the first row when none is.
    static std::int32_t FocusIndex(const PointRewardList& pointRewardList);

private:
    void BindRow(std::int32_t index, Platform::Engine::GameObject& row) const;

    ListParts m_listParts;
    PointRewardList m_pointRewardList;
};

}  // namespace VRDA::UI::Scene::Battle::BAT003::UI
