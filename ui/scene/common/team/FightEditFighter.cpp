/*
 * Shows one fighter of a fight team with the card in its slot, and passes taps on to registered
 * callbacks. SetFighter and SetCardData fill the two halves independently, each switching between
 * an enabled and a disabled object. The card last given is kept in m_cardData, and a tap or hold
 * on the card sends it to the matching callback. The hp, power and speed texts belong to both
 * halves: SetFighter writes their values, and SetCardData picks their colour.
 */
#include "ui/scene/common/team/FightEditFighter.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/FightEditCardIcon.h"
#include "ui/scene/common/team/SkillLevelText.h"

namespace VRDA::UI::Scene::Common::Team {

namespace {

void Write(Platform::UI::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

// Unset parts are passed over, so a layout may leave out either object of an enabled and disabled
// pair.
void Activate(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// The callback is copied into the coroutine's frame: a new registration while it runs leaves it whole.
Platform::Task<void> RunCardCallback(FightEditFighter::ClickCardSlotCallback callback,
                                     FightEditFighter::CardRecord card) {
    if (callback) {
        co_await callback(std::move(card));
    }
}

}  // namespace

// Meant to run once per button, as each run adds another pair of listeners. They read the callback
// and the card at the moment of the tap, so both may be set or replaced after this call.
void FightEditFighter::Inintialize() {
    if (m_parts.holdButton == nullptr) {
        return;
    }
    m_parts.holdButton->onClick.AddListener(
        [this] { RunCardCallback(m_onClickCardSlotCallback, m_cardData); });
    m_parts.holdButton->onHold.AddListener(
        [this] { RunCardCallback(m_onClickCardSlotLongTapCallback, m_cardData); });
    m_parts.holdButton->SetRegisterdHoldEvent(true);
}

void FightEditFighter::SetFighter(const Infrastructure::Data::Team::TeamFighterData& fighter,
                                  std::shared_ptr<Platform::Assets::Sprite> image,
                                  const Infrastructure::Data::Team::FightTeamData::SlotData& slot) {
    using Utility::StringUtility;
    SetFighterEnable(true);
    if (m_parts.fighterImage != nullptr) {
        m_parts.fighterImage->SetSprite(std::move(image));
    }
    Write(m_parts.nameText, fighter.FullName());
    // A fighter without a status gets an empty rank, which also wipes the rank of the fighter
    // shown before.
    Write(m_parts.rankText, fighter.Status() != nullptr ? std::to_string(fighter.Status()->Rank()) : "");
    // These three values come from the slot and not from the fighter's own record.
    Write(m_parts.hpText, StringUtility::ConvertNumToCommaSeparatedNum(slot.Hp()));
    Write(m_parts.powerText, StringUtility::ConvertNumToCommaSeparatedNum(slot.Atk()));
    Write(m_parts.speedText, StringUtility::ConvertNumToCommaSeparatedNum(slot.Agi()));
}

void FightEditFighter::SetFighterEnable(bool enable) {
    Activate(m_parts.fighterEnableObj, enable);
    Activate(m_parts.fighterDisableObj, !enable);
}

void FightEditFighter::SetCardData(CardRecord card, std::shared_ptr<Platform::Assets::Sprite> image,
                                   Platform::UI::CanvasGroup* canvasGroup) {
    // Stored before the null check, so that an emptied slot hands null to the callbacks instead of
    // the card it held before.
    m_cardData = std::move(card);
    if (m_cardData == nullptr) {
        // Returning here leaves the old card's texts as they are, under an object that has just
        // been switched off; the next card overwrites them.
        SetCardEnable(false);
        return;
    }
    SetCardEnable(true);
    if (m_parts.cardIcon != nullptr) {
        m_parts.cardIcon->SetCardData(m_cardData);
        m_parts.cardIcon->SetCanvasGroup(canvasGroup);
    }
    Write(m_parts.cardLevelText, std::to_string(m_cardData->Level()));
    Write(m_parts.skill1LevelText, SkillLevelText(m_cardData->SkillData1().get()));
    Write(m_parts.skill2LevelText, SkillLevelText(m_cardData->SkillData2().get()));
    if (m_parts.cardIcon != nullptr) {
        m_parts.cardIcon->SetCardIcon(std::move(image));
    }
    SetStatusTextColor(m_cardData->IsSpecial());
}

void FightEditFighter::SetCardEnable(bool enable) {
    Activate(m_parts.cardEnableObj, enable);
    Activate(m_parts.cardDisableObj, !enable);
}

// Tints the three status texts together, with one colour for a special card and another for the
// rest.
void FightEditFighter::SetStatusTextColor(bool isSp) {
    const Platform::UI::Color colour = isSp ? m_parts.spEnableColor : m_parts.spDisableColor;
    for (Platform::UI::Text* text : {m_parts.hpText, m_parts.powerText, m_parts.speedText}) {
        if (text != nullptr) {
            text->SetColor(colour);
        }
    }
}

Platform::Task<void> FightEditFighter::OnClickSlot() {
    if (m_onClickSlotCallback) {
        // The copy lives in the coroutine's frame, so replacing the registered callback while this
        // one is awaited does not touch the running one.
        ClickSlotCallback callback = m_onClickSlotCallback;
        co_await callback();
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
