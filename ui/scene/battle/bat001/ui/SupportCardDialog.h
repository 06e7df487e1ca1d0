#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {
class FullCardIcon;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Battle::BAT001::UI {

// The support cards of one fight team and the rise they give to its HP, attack and agility. It only shows
// what the server reports; its one button is wired by its owner.
class SupportCardDialog final : public ::VRDA::UI::Scene::Common::Dialog::SingleButtonDialog {
public:
    static constexpr float CARD_ICON_SCALE = 0.76F;

    struct SupportParts {
        // Filled in order, one per support card.
        std::vector<::VRDA::UI::Scene::Common::Card::FullCardIcon*> cardIconList;
        Platform::UI::Text* hpText = nullptr;
        Platform::UI::Text* atkText = nullptr;
        Platform::UI::Text* agiText = nullptr;
    };

    void SetSupportParts(SupportParts parts) { m_support = std::move(parts); }
    const SupportParts& GetSupportParts() const noexcept { return m_support; }

    // Fetches the team's support cards and opens the dialog; when the fetch fails nothing opens.
    Platform::Engine::OwnedTask<void> OpenSupportCardDialog(std::int32_t teamNum);

    // "<size=40>12.5</size>％ ▲": the ratio in general number format.
    static std::string RatioText(float ratio);

private:
    SupportParts m_support;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
