/*
 * Fills one of two groups in the same dialog and hides the other, depending on which Initialize
 * method is called. Both methods only set labels, texts and visibility; opening the dialog and
 * giving its buttons their actions is left to the caller.
 */
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"

#include <string>

#include "infrastructure/data/transfer/SimpleUserData.h"
#include "infrastructure/data/transfer/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

namespace {

// Parts may be unset, so a template without one of the texts still fills the rest.
void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Show(Platform::Engine::GameObject* group, bool active) {
    if (group) {
        group->SetActive(active);
    }
}

}  // namespace

void TakeOverDialog::Initialize(const Infrastructure::Data::Transfer::UserData& userData) {
    SetLeftButtonText("いいえ");
    SetRightButtonText("はい");
    using VRDA::UI::Utility::StringUtility;
    SetText(m_parts.paidCrystalText, StringUtility::ConvertNumToCommaSeparatedNum(userData.PaidCrystal()));
    SetText(m_parts.freeCrystalText, StringUtility::ConvertNumToCommaSeparatedNum(userData.FreeCrystal()));
    SetText(m_parts.playerNameText, userData.PlayerName());
    SetText(m_parts.rankText, std::to_string(userData.Rank()));
    // Both groups are set explicitly, so the result does not depend on how the template was saved
    // or which method ran before.
    Show(m_parts.takeOverObject, true);
    Show(m_parts.overWriteObject, false);
}

void TakeOverDialog::InitializeOverWrite(const Infrastructure::Data::Transfer::SimpleUserData& userData) {
    SetLeftButtonText("いいえ");
    SetRightButtonText("はい");
    SetText(m_parts.playerNameOverWriteText, userData.PlayerName());
    SetText(m_parts.rankOverWriteText, std::to_string(userData.Rank()));
    Show(m_parts.takeOverObject, false);
    Show(m_parts.overWriteObject, true);
}

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation
