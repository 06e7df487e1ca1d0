#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"

namespace VRDA::UI::Scene::Card::CAR001 {

// The shared card widgets and records spell sp effects and sp skills out in full; the card screen
// names them once here and uses the short word everywhere else.
using SpEffectDialog = Common::Dialog::CardSpecialEffectDialog;
using SpEffectList = Common::Dialog::CardDetailDialog::EffectList;
using SpSkill = Infrastructure::Data::Card::SpecialSkillData;

inline void ShowSpEffects(SpEffectDialog& dialog, const SpEffectList& list) {
    dialog.SetSpecialEffectList(list);
}
inline const SpEffectList& SpEffectsOf(const Infrastructure::Data::Card::DetailData& detail) {
    return detail.SpecialEffectList();
}
inline const Infrastructure::Data::Shared<SpSkill>& SpSkillOf(
    const Infrastructure::Data::Card::DetailData& detail) {
    return detail.SpecialSkillData();
}
inline bool HasSpEffect(const Infrastructure::Data::Card::CardData& card) {
    return card.IsSpecial();
}
// A later registration replaces the earlier one.
inline void RegisterSpEffectButton(Common::Dialog::CardDetailDialog& dialog,
                                   Common::Dialog::CardDetailDialog::SpecialEffectButtonCallback callback) {
    dialog.RegisterSpecialEffectButtonCallback(std::move(callback));
}

}  // namespace VRDA::UI::Scene::Card::CAR001
