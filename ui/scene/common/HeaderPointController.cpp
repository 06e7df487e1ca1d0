/*
 * Turns one point record into what the header gauge shows. SetData stores the current and maximum
 * values that IsMaxPoint later compares, writes the number and the countdown or MAX mark, then
 * sizes both gauges. Each part is skipped when its pointer is not set.
 */
#include "ui/scene/common/HeaderPointController.h"

#include <cstdio>

#include "infrastructure/data/user/PointData.h"
#include "platform/core/Format.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common {

namespace {

std::string TwoDigits(int value) {
    return Platform::Text::Format::ToString(value, "00");
}

void SetWidth(Platform::Engine::RectTransform* gauge, float width, float height) {
    if (gauge != nullptr)
        gauge->SetSizeDelta({width, height});
}

}  // namespace

std::string HeaderPointController::ColorPrefix(Platform::UI::Color color) {
    // The mask keeps two digits per channel, so a channel above 1 wraps instead of saturating: 0.5
    // gives 127 and "7F", while 2.0 gives 510 and "FE".
    const auto channel = [](float value) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02X",
                      static_cast<unsigned>(static_cast<int>(value * 255) & 0xff));
        return std::string(digits);
    };
    return "<color=#" + channel(color.r) + channel(color.g) + channel(color.b) + "ff>";
}

void HeaderPointController::SetData(const Infrastructure::Data::User::PointData& pointData) {
    const std::int32_t point = pointData.Point();
    const std::int32_t max = pointData.Max();
    m_nowPoint = point;
    m_maxPoint = max;

    std::string number = std::to_string(point);
    if (point > max)
        number = std::string(OVER_RECOVERY_POINT_COLOR) + number + "</color>";
    if (m_parts.pointText != nullptr)
        m_parts.pointText->SetText(number + "/" + std::to_string(max));

    if (m_parts.dateTimeText != nullptr) {
        if (point < max) {
            const Platform::TimeSpan left = pointData.RemainingTimeToRecovery();
            std::string text = "あと";
            // Hours appear only when there are some: 4 minutes 9 seconds left reads "あと04:09", and
            // an hour more reads "あと01:04:09".
            if (left.Hours() != 0)
                text += TwoDigits(left.Hours()) + ":";
            text += TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
            m_parts.dateTimeText->SetText(text);
        } else {
            m_parts.dateTimeText->SetText(ColorPrefix(m_parts.overRecoveryFontColor) + "MAX</color>");
        }
    }

    const float full = static_cast<float>(m_parts.gaugeMaxWidth);
    // Both gauges take the base gauge's height; only their widths carry the value.
    const float height = m_parts.baseGauge != nullptr ? m_parts.baseGauge->SizeDelta().y : 0;
    float base = 0;
    float over = 0;
    if (max <= 0) {
        // No maximum to divide by (a player record without one): the gauge reads as full rather
        // than as whatever a division by zero gives.
        base = full;
    } else {
        // The cast keeps the fraction that integer division would drop. With a full width of 200,
        // 30 of 120 gives a base of 50; 150 of 100 gives a base of 200 and an over-recovery width
        // of 100.
        const float ratio = static_cast<float>(point) / static_cast<float>(max);
        if (point > max) {
            base = full;
            over = (ratio - 1) * full;
        } else {
            base = ratio * full;
        }
    }
    SetWidth(m_parts.baseGauge, base, height);
    SetWidth(m_parts.overRecoveryGauge, over, height);
}

}  // namespace VRDA::UI::Scene::Common
