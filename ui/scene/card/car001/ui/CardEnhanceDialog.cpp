/*
 * Lets the player pick a target level and shows its effect, its price and what remains. SetCard
 * stores the level table and fixes the starting level and the cap. After that, plus and minus
 * change only m_settingLevel, and three refresh methods derive texts, button states and the
 * confirm button from it. Every price check looks up the table through EntryOf and compares it
 * with the fight stars in the same record, so display and buttons rest on the same figures.
 */
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"

#include <string>

#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/LongTapDetector.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/card/car001/CardTiles.h"
#include "ui/scene/card/car001/ui/DialogTexts.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {
namespace {

using Utility::StringUtility;

// The button and its long-tap detector are switched together. With the button alone disabled, a
// hold could still repeat the step past the limit.
void Switch(Platform::UI::Button* button, ::VRDA::UI::Component::Button::LongTapDetector* detector, bool on) {
    if (button) {
        button->SetInteractable(on);
    }
    if (detector) {
        detector->SetIsActive(on);
    }
}

// Written as the card's skill text writes the same strength, so the detail after the level-up
// reads the figure promised here.
std::string PercentOf(const Infrastructure::Data::Card::StrengtheningInfoData::ParameterData& entry) {
    return Platform::Text::Format::ToString(entry.EffectValue()) + "%";
}

}  // namespace

void CardEnhanceDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("レベルアップ");
    SetTitle("カード強化");
    // Holds are cancelled before closing so that a finger still on plus or minus does not go on
    // changing the level. Nothing is awaited, so a completed task is returned.
    RegisterClickLeftButtonCallback([this] {
        LongTouchCancel();
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

// Searches by the level stored in the entry, not by position, so the table may be in any order or
// start at any level. Null entries are skipped and the first match wins. The pointer leads into
// m_strengtheningInfoData and is valid only while that record is held; null means there is no such
// level.
const CardEnhanceDialog::Parameter* CardEnhanceDialog::EntryOf(std::int32_t level) const {
    if (!m_strengtheningInfoData) {
        return nullptr;
    }
    for (const auto& entry : m_strengtheningInfoData->ParameterList()) {
        if (entry && entry->Level() == level) {
            return entry.get();
        }
    }
    return nullptr;
}

Platform::Engine::OwnedTask<bool> CardEnhanceDialog::SetCard(DetailRecord detailData, CardRecord cardData,
                                                             InfoRecord info) {
    if (!detailData || !cardData || !info) {
        co_return false;
    }
    // Must come before the first EntryOf call, which reads this member.
    m_strengtheningInfoData = std::move(info);
    // Target and start are equal at first, so the dialog opens with nothing chosen and the confirm
    // button disabled.
    m_settingLevel = cardData->Level();
    m_beforeLevel = cardData->Level();
    m_maxLevel = detailData->MaxLevel();
    // This pointer is used again after the icon has loaded, so the stored table must not be
    // replaced in between.
    const Parameter* current = EntryOf(m_settingLevel);
    if (!current) {
        // Every later step reads the current level's entry; without it nothing can be shown.
        Platform::Log::Warning("the level-up table of card " + std::to_string(cardData->UID()) +
                               " has no entry for level " + std::to_string(m_settingLevel));
        co_return false;
    }
    if (m_parts.cardIcon) {
        m_parts.cardIcon->SetCardData(cardData);
        // The tile leaves its stage to its owner, and this one shows the card as the list does.
        m_parts.cardIcon->SetAwakenIcon(cardData->AwakeningCount());
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Common::Card::Assets().LoadCardIcon(IconIdOf(*cardData));
    auto picture = co_await loading;
    if (!picture) {
        co_return false;
    }
    if (m_parts.cardIcon) {
        m_parts.cardIcon->SetCardIcon(picture);
    }
    // The "before" column is written once here and does not change with the target. It has to be
    // filled before UpdateText, which may copy from it.
    WriteText(m_parts.nameText, detailData->CrownName(), m_parts.defaultTextColor);
    WriteText(m_parts.beforeLevelText, std::to_string(m_settingLevel), m_parts.defaultTextColor);
    WriteText(m_parts.beforeEffectValueText, PercentOf(*current), m_parts.defaultTextColor);
    WriteText(m_parts.beforeHaveText,
              StringUtility::ConvertNumToCommaSeparatedNum(m_strengtheningInfoData->FightStar()),
              m_parts.defaultTextColor);
    // Looked up on the button's own game object. This must precede SetLockFilter, which switches
    // the detectors; a missing button simply yields null.
    m_plus = m_parts.plusButton ? m_parts.plusButton->GetGameObject()
                                      .GetComponent<::VRDA::UI::Component::Button::LongTapDetector>()
                                : nullptr;
    m_minus = m_parts.minusButton ? m_parts.minusButton->GetGameObject()
                                        .GetComponent<::VRDA::UI::Component::Button::LongTapDetector>()
                                  : nullptr;
    UpdateText();
    SetLockFilter();
    UpdateLevelUpButtonInteractable();
    co_return true;
}

// Has three cases: the card is already at its cap, a higher level is chosen, or the target is
// still the current level. The last also covers a target with no table entry.
void CardEnhanceDialog::UpdateText() {
    const std::int32_t held = m_strengtheningInfoData ? m_strengtheningInfoData->FightStar() : 0;
    const std::string heldText = StringUtility::ConvertNumToCommaSeparatedNum(held);
    const Parameter* target = EntryOf(m_settingLevel);
    const Platform::UI::Color plain = m_parts.defaultTextColor;
    // At the cap no target exists, so dashes stand in for level and effect, the cost is 0 and the
    // holding is unchanged.
    if (m_beforeLevel == m_maxLevel) {
        WriteText(m_parts.afterLevelText, "-", plain);
        WriteText(m_parts.afterEffectValueText, "-%", plain);
        WriteText(m_parts.requiredText, "0", plain);
        WriteText(m_parts.afterHaveText, heldText, plain);
    } else if (m_settingLevel > m_beforeLevel && target) {
        WriteText(m_parts.afterLevelText, std::to_string(m_settingLevel), m_parts.redTextColor);
        // Levels often share an effect value; one that stays is not shown as a change.
        const Parameter* current = EntryOf(m_beforeLevel);
        // With effects of 12 at level 10 and 12 at level 11, the value stays in the plain colour;
        // with 13 at level 11 it turns red. If the starting entry is missing, it counts as a
        // change.
        const bool effectChanges = !current || current->EffectValue() != target->EffectValue();
        WriteText(m_parts.afterEffectValueText, PercentOf(*target),
                  effectChanges ? m_parts.redTextColor : plain);
        // The target entry's cost is taken as the whole price from the starting level, not added
        // up step by step. Holding 12,000 with a cost of 3,500 shows 3,500 here and 8,500 as the
        // remainder.
        WriteText(m_parts.requiredText,
                  StringUtility::ConvertNumToCommaSeparatedNum(target->RequireFightStar()),
                  m_parts.redTextColor);
        // Does not fall below zero for levels reached with plus, since SetLockFilter enables that
        // button only when the next level's price is covered.
        WriteText(m_parts.afterHaveText,
                  StringUtility::ConvertNumToCommaSeparatedNum(held - target->RequireFightStar()),
                  m_parts.blueTextColor);
    } else {
        // Copies the displayed "before" texts, so both columns read the same while nothing is
        // chosen.
        WriteText(m_parts.afterLevelText, m_parts.beforeLevelText ? m_parts.beforeLevelText->GetText() : "",
                  plain);
        WriteText(m_parts.afterEffectValueText,
                  m_parts.beforeEffectValueText ? m_parts.beforeEffectValueText->GetText() : "", plain);
        WriteText(m_parts.requiredText, "0", plain);
        WriteText(m_parts.afterHaveText, heldText, plain);
    }
}

// Keeps the target between the starting level and the highest affordable one. Starting at 10 with
// target 10, the difference is 0 and minus is off; at target 12 it is 2 and minus is on. Plus
// needs three things: the cap not reached, an entry for the next level, and enough fight stars for
// that entry's full price.
void CardEnhanceDialog::SetLockFilter() {
    const std::int32_t held = m_strengtheningInfoData ? m_strengtheningInfoData->FightStar() : 0;
    Switch(m_parts.minusButton, m_minus, m_settingLevel - m_beforeLevel >= 1);
    const Parameter* next = EntryOf(m_settingLevel + 1);
    Switch(m_parts.plusButton, m_plus,
           m_settingLevel != m_maxLevel && next != nullptr && held >= next->RequireFightStar());
}

// Being affordable is not enough: the target must also differ from the starting level, otherwise
// confirming would raise nothing.
void CardEnhanceDialog::UpdateLevelUpButtonInteractable() {
    const std::int32_t held = m_strengtheningInfoData ? m_strengtheningInfoData->FightStar() : 0;
    const Parameter* target = EntryOf(m_settingLevel);
    if (Platform::UI::Button* right = GetButtonParts().rightButton) {
        right->SetInteractable(target != nullptr && held >= target->RequireFightStar() &&
                               m_settingLevel != m_beforeLevel);
    }
}

// Ends a running hold on either button. The detectors are null until SetCard has found them, and
// then there is nothing to cancel.
void CardEnhanceDialog::LongTouchCancel() {
    for (auto* detector : {m_plus, m_minus}) {
        if (detector) {
            detector->Cancel();
        }
    }
}

// There is no range check here; the limit is kept by SetLockFilter having disabled the button. The
// step must come before the refreshes, since all three read m_settingLevel.
void CardEnhanceDialog::OnClickAddLevelButton() {
    Common::Card::PlayTapSound();
    ++m_settingLevel;
    SetLockFilter();
    UpdateText();
    UpdateLevelUpButtonInteractable();
}

// The mirror of plus, relying on minus being off at the starting level. SetLockFilter runs again
// after each step, so repeated steps during a hold are checked too.
void CardEnhanceDialog::OnClickSubLevelButton() {
    Common::Card::PlayTapSound();
    --m_settingLevel;
    SetLockFilter();
    UpdateText();
    UpdateLevelUpButtonInteractable();
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
