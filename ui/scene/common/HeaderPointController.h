#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::Infrastructure::Data::User {
class PointData;
}

namespace VRDA::UI::Scene::Common {

// One stamina gauge of the header (TP or FP): current over maximum, the recovery countdown and
// two gauges, the one up to the maximum and the one of a recovery beyond it.
class HeaderPointController final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Text* dateTimeText = nullptr;
        Platform::UI::Text* pointText = nullptr;
        Platform::Engine::RectTransform* baseGauge = nullptr;
        Platform::Engine::RectTransform* overRecoveryGauge = nullptr;
        Platform::UI::Color overRecoveryFontColor = Platform::UI::Color::White();
        std::int32_t gaugeMaxWidth = 0;
    };
    // The colour of a current value above the maximum.
    static constexpr const char* OVER_RECOVERY_POINT_COLOR = "<color=#fffdb9ff>";

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    void SetData(const Infrastructure::Data::User::PointData& pointData);
    bool IsMaxPoint() const noexcept { return m_nowPoint >= m_maxPoint; }

    // The rich-text colour tag of the "MAX" mark: each channel times 255, truncated, as two
    // upper-case hexadecimal digits, then full opacity.
    static std::string ColorPrefix(Platform::UI::Color color);

private:
    Parts m_parts;
    std::int32_t m_nowPoint = 0;
    std::int32_t m_maxPoint = 0;
};

}  // namespace VRDA::UI::Scene::Common
