#pragma once

#include <cstdint>

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Battle::BAT003::UI {

// The event points an intruder fight earned and the player's total after it.
class PointAcqusitionDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr const char* TITLE = "取得したポイント";
    static constexpr const char* BUTTON_TEXT = "閉じる";

    struct PointParts {
        Platform::UI::Text* pointText = nullptr;
        Platform::UI::Text* totalText = nullptr;
    };

    void SetPointParts(const PointParts& parts) noexcept { m_pointParts = parts; }
    const PointParts& GetPointParts() const noexcept { return m_pointParts; }

    // Both numbers plain, without digit grouping; it does not open the dialog.
    void Initialize(std::int32_t eventPoint, std::int32_t totalEventPoint);

private:
    PointParts m_pointParts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT003::UI
