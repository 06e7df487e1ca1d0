/*
 * Shows or hides the result screen's buttons, passes taps on, and builds the card icons. A tap
 * goes through one shared coroutine, which plays the sound and then awaits the callback registered
 * for that button. Icons are made from a template, with pictures read from the asset cache, so
 * those pictures have to be loaded before the cards are added.
 */
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Gacha::GAC003::UI {
namespace {

// A null object is skipped, so a layout may leave out a button or the warning.
void SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void GachaResultUIPanel::SetActiveTicketGachaButton(bool isActive) {
    SetShown(m_resultParts.ticketGachaButtonObject, isActive);
}
void GachaResultUIPanel::SetActiveOnceGachaButton(bool isActive) {
    SetShown(m_resultParts.onceGachaButtonObject, isActive);
}
void GachaResultUIPanel::SetActiveTenContinuousGachaButton(bool isActive) {
    SetShown(m_resultParts.tenContinuousGachaButtonObject, isActive);
}
void GachaResultUIPanel::SetActiveOnceOneDayButton(bool isActive) {
    SetShown(m_resultParts.onceOneDayGachaButtonObject, isActive);
}
void GachaResultUIPanel::SetActiveWarningButton(bool isActive) {
    SetShown(m_resultParts.warningObject, isActive);
}

// The callback is taken by value, so the coroutine keeps its own copy while it waits, even if
// another is registered meanwhile. The returned task ends only when the callback's task does; with
// no callback it ends after the sound.
Platform::Engine::OwnedTask<void> GachaResultUIPanel::Tapped(Callback callback) {
    if (Project::SoundManager* sound = Project::SceneRoot::I()->Sound()) {
        sound->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    }
    if (callback) {
        Platform::Task<void> running = callback();
        co_await running;
    }
}

Platform::Engine::OwnedTask<void> GachaResultUIPanel::OnClickOkButton() {
    return Tapped(m_onClickOkButtonCallback);
}
Platform::Engine::OwnedTask<void> GachaResultUIPanel::OnClickTicketButton() {
    return Tapped(m_onClickTicketButtonCallback);
}
Platform::Engine::OwnedTask<void> GachaResultUIPanel::OnClickOnceButton() {
    return Tapped(m_onClickOnceButtonCallback);
}
Platform::Engine::OwnedTask<void> GachaResultUIPanel::OnClickTenContinuousButton() {
    return Tapped(m_onClickTenContinuousButtonCallback);
}
Platform::Engine::OwnedTask<void> GachaResultUIPanel::OnClickOnceOneDayButton() {
    return Tapped(m_onClickOnceOneDayButtonCallback);
}

Common::Card::SimpleCardIcon* GachaResultUIPanel::AddCard(bool isOnce, const CardPtr& gachaCardData) {
    Platform::Engine::GameObject* parent =
        isOnce ? m_resultParts.oneCardContentRootTransform : m_resultParts.cardListContentRootTransform;
    // Checked before anything is created: a missing container, card or template name yields null
    // and adds no object.
    if (!parent || !gachaCardData || m_resultParts.cardTemplate.empty()) {
        return nullptr;
    }
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_resultParts.cardTemplate, parent);
    auto* icon = object ? object->GetComponentInChildren<Common::Card::SimpleCardIcon>(true) : nullptr;
    if (!icon) {
        return nullptr;
    }
    icon->SetCardData(gachaCardData);
    // Only the cache is read here; nothing is loaded or awaited, which lets this method stay
    // synchronous.
    icon->SetCardIcon(
        Project::SceneRoot::I()->Asset()->GetSpriteFromCache(gachaCardData->AwakeningBeforeIconResourceID()));
    icon->SetActive(true);
    icon->SetNewState(gachaCardData->IsNew());
    return icon;
}

}  // namespace VRDA::UI::Scene::Gacha::GAC003::UI
