/*
 * Fills one enemy fighter's panel from its detail record. SetFighter sets the darkening filter,
 * waits for the picture, and only then writes the texts and calls SetEnable to swap the empty
 * state for the filled one. A missing record or picture ends it early with false.
 */
#include "ui/scene/common/Rival.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common {

namespace {

void Write(Platform::UI::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

// The record is taken by value, so the coroutine holds its own handle to it while the picture
// loads and can still read it afterwards.
Platform::Engine::OwnedTask<bool> Rival::SetFighter(
    Infrastructure::Data::Shared<Infrastructure::Data::Fight::EnemyFighterDetailData> fighter) {
    using Utility::StringUtility;
    if (!fighter) {
        co_return false;
    }
    if (m_parts.charaImage) {
        if (Platform::Engine::GameObject* filter =
                m_parts.charaImage->GetGameObject().FindChild(FILTER_NAME)) {
            // Set before the load, so the filter follows the new fighter even when the picture
            // then fails. HP of 0 shows it, HP of 1 hides it.
            filter->SetActive(fighter->Hp() < 1);
        }
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Card::Assets().LoadCharacterBattleUpBodyShadowEditImage(fighter->ImageResourceID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture) {
        co_return false;
    }
    if (m_parts.charaImage) {
        m_parts.charaImage->SetSprite(std::move(picture));
    }
    Write(m_parts.characterNameText, fighter->Name());
    Write(m_parts.rankText, StringUtility::ConvertNumToCommaSeparatedNum(fighter->Rank()));
    Write(m_parts.hpText, StringUtility::ConvertNumToCommaSeparatedNum(fighter->Hp()));
    Write(m_parts.powerText, StringUtility::ConvertNumToCommaSeparatedNum(fighter->Atk()));
    Write(m_parts.speedText, StringUtility::ConvertNumToCommaSeparatedNum(fighter->Agi()));
    Write(m_parts.techniqueRangeText, fighter->SkillRange());
    SetEnable(true);
    co_return true;
}

// Exactly one of the two objects is active after a call when both are set.
void Rival::SetEnable(bool isEnable) {
    if (m_parts.enableObj) {
        m_parts.enableObj->SetActive(isEnable);
    }
    if (m_parts.disableObj) {
        m_parts.disableObj->SetActive(!isEnable);
    }
}

}  // namespace VRDA::UI::Scene::Common
