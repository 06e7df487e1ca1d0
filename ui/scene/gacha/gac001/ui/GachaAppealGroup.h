#pragma once

#include <string>

#include "infrastructure/data/gacha/GachaGroupData.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

// The appeal text of a group, with its period or in the layout without one.
class GachaAppealDescriptionArea final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::GameObject* normalGroupObject = nullptr;
        Platform::Engine::GameObject* notTimeLimitGroupObject = nullptr;
        Platform::UI::Text* periodText = nullptr;
        Platform::UI::Text* appealText = nullptr;
        Platform::UI::Text* notTimeLimitAppealText = nullptr;
    };

    explicit GachaAppealDescriptionArea(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetAppealText(bool isNotTimeLimit, const std::string& periodText, const std::string& appealText);

private:
    Parts m_parts;
};

// The appeal area: one description area for normal groups, one for step-up groups, and the rates
// button; a ticket group shows none of it.
class GachaAppealGroup final : public Platform::Engine::Component {
public:
    // Two-digit year, month and day without leading zeros.
    static constexpr const char* PERIOD_FORMAT = "yy/M/d";

    struct Parts {
        GachaAppealDescriptionArea* gachaAppealDescriptionArea = nullptr;
        GachaAppealDescriptionArea* stepUpGachaAppealDescriptionArea = nullptr;
        Platform::Engine::GameObject* provisionRateButtonObject = nullptr;
    };

    explicit GachaAppealGroup(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetGachaAppeal(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData);
    // "start～end"; the smallest date-time on both ends means the group has no period.
    static std::string PeriodText(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData);
    static bool IsNotTimeLimit(const Infrastructure::Data::Gacha::GachaGroupData& gachaGroupData);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
