/*
 * Describes a level-up dialog whose whole choice is one number, the target level. SetCard must
 * succeed before the plus and minus methods or SettingLevel mean anything, because it supplies the
 * table and both limits. The private methods recompute the view from that number after each step,
 * and the scene reads it when the player confirms.
 */
#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/StrengtheningInfoData.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class LongTapDetector;
}
namespace VRDA::UI::Scene::Common::Card {
class StrengthenCardIcon;
}

namespace VRDA::UI::Scene::Card::CAR001::UI {

// The level-up: a target level chosen with plus and minus (tapped or held), its effect, cost and
// the fight stars left. The right button raises the card through the scene's handler.
class CardEnhanceDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using InfoRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::StrengtheningInfoData>;

    // Widgets used but not owned. Both buttons are expected to carry a long-tap detector on their
    // own game object if holding is to work.
    struct Parts {
        Common::Card::StrengthenCardIcon* cardIcon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* beforeEffectValueText = nullptr;
        Platform::UI::Text* afterEffectValueText = nullptr;
        Platform::UI::Text* beforeLevelText = nullptr;
        Platform::UI::Text* afterLevelText = nullptr;
        Platform::UI::Text* requiredText = nullptr;
        Platform::UI::Text* beforeHaveText = nullptr;
        Platform::UI::Text* afterHaveText = nullptr;
        Platform::UI::Color defaultTextColor = Platform::UI::Color::Black();
        Platform::UI::Color redTextColor{0.85f, 0.15f, 0.15f, 1};
        Platform::UI::Color blueTextColor{0.15f, 0.35f, 0.85f, 1};
        Platform::UI::Button* minusButton = nullptr;
        Platform::UI::Button* plusButton = nullptr;
    };

    // Call before SetCard, which looks up the detectors through the buttons given here.
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the card's icon is missing, or when the table has no entry for the card's level.
    Platform::Engine::OwnedTask<bool> SetCard(DetailRecord detailData, CardRecord cardData, InfoRecord info);
    // Equals the card's present level until plus has been used, and is 0 before SetCard.
    std::int32_t SettingLevel() const noexcept { return m_settingLevel; }
    // The left button calls this before closing. Any other way of ending the dialog during a hold
    // needs it as well.
    void LongTouchCancel();
    void OnClickAddLevelButton();
    void OnClickSubLevelButton();

protected:
    void OnInit() override;

private:
    using Parameter = Infrastructure::Data::Card::StrengtheningInfoData::ParameterData;
    // The result points into the stored table, so do not keep it across a SetCard. Null means that
    // no entry has this level.
    const Parameter* EntryOf(std::int32_t level) const;
    void UpdateText();
    void SetLockFilter();
    void UpdateLevelUpButtonInteractable();

    Parts m_parts;
    // The card's level when the dialog was filled. It is the lower limit for the target and does
    // not move with the buttons.
    std::int32_t m_beforeLevel = 0;
    // The upper limit: plus is off once the target reaches it.
    std::int32_t m_maxLevel = 0;
    ::VRDA::UI::Component::Button::LongTapDetector* m_plus = nullptr;
    ::VRDA::UI::Component::Button::LongTapDetector* m_minus = nullptr;
    // Owns the table that EntryOf's pointers lead into, and also supplies the number of fight
    // stars held.
    InfoRecord m_strengtheningInfoData;
    std::int32_t m_settingLevel = 0;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
