/*
 * Runs the interaction screen as a pair of layouts, landscape and portrait. Initialize loads the
 * shared reaction object and then both layouts, and Show puts up the landscape one. The change
 * button swaps the layouts, carries over the state of the present menu and rolls the camera, with
 * m_orientation recording which side is up. Hide switches both sides off and clears their item
 * lists.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUI.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void SetActive(FighterInteractUI* layout, bool active) {
    if (layout)
        layout->GetGameObject().SetActive(active);
}

// Entries must not be null, unlike the layout pointer in the overload above.
void SetActive(const std::vector<Platform::Engine::GameObject*>& objects, bool active) {
    for (Platform::Engine::GameObject* object : objects)
        object->SetActive(active);
}

}  // namespace

// Keeps the camera's x and y angles and replaces z, then gives the tap effect the same angles so
// both turn together. Without a camera, x and y are passed as 0.
void FighterInteractUIPanel::Roll(float z) {
    Platform::Engine::Vector3 euler{};
    if (m_parts.mainCameraTransform) {
        euler = m_parts.mainCameraTransform->LocalEulerAngles();
        euler.z = z;
        m_parts.mainCameraTransform->SetLocalEulerAngles(euler);
    }
    if (Common::TapEffectGenerator* tap = Root().OverlayCanvas()->TapEffect())
        tap->SetEulerAngles(euler.x, euler.y, z);
}

Platform::Engine::OwnedTask<bool> FighterInteractUIPanel::Initialize(
    std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
    std::int32_t fighterId) {
    // Undoes a portrait roll that may remain, in step with the landscape orientation set below.
    Roll(0);
    if (m_parts.bgParticle)
        m_parts.bgParticle->SetActive(true);
    if (Common::TapEffectGenerator* tap = Root().OverlayCanvas()->TapEffect())
        tap->ChangeHeartEffect();
    m_orientation = Orientation::Landscape;
    m_fighterId = fighterId;
    // Has to finish before the layouts are initialized, because the landscape one asks this object
    // for a greeting. Null relationship data skips the load.
    if (m_parts.fighterIntimacyUp && relationshipInfoData) {
        Platform::Engine::OwnedTask<void> loading = m_parts.fighterIntimacyUp->Initialize(
            fighterId, relationshipInfoData->FighterResourceID(),
            relationshipInfoData->DefaultFaceResourceID(), relationshipInfoData->FighterPortraitResourceID(),
            relationshipInfoData->DefaultFacePortraitResourceID());
        co_await loading;
    }
    if (m_parts.fighterInteractLandscapeUI) {
        Platform::Engine::OwnedTask<bool> landscape = m_parts.fighterInteractLandscapeUI->Initialize(
            relationshipInfoData, fighterId, m_parts.fighterIntimacyUp);
        // A landscape failure ends here and leaves the portrait layout uninitialized. A layout
        // that is absent does not count as a failure.
        if (!co_await landscape)
            co_return false;
    }
    if (!m_parts.fighterInteractPortraitUI)
        co_return true;
    Platform::Engine::OwnedTask<bool> portrait = m_parts.fighterInteractPortraitUI->Initialize(
        relationshipInfoData, fighterId, m_parts.fighterIntimacyUp);
    co_return co_await portrait;
}

Platform::Engine::OwnedTask<void> FighterInteractUIPanel::Show() {
    // The objects are switched before the base Show runs, so it starts with the landscape side
    // already in place.
    SetActive(m_parts.fighterInteractLandscapeUI, true);
    SetActive(m_parts.landscapeObjectList, true);
    SetActive(m_parts.fighterInteractPortraitUI, false);
    SetActive(m_parts.portraitObjectList, false);
    Platform::Task<void> showing = UIPanelBase::Show();
    co_await showing;
}

Platform::Engine::OwnedTask<void> FighterInteractUIPanel::Hide() {
    Platform::Task<void> hiding = UIPanelBase::Hide();
    // Both sides are left alone until the base Hide has finished; switched off earlier, they would
    // vanish before it is done.
    co_await hiding;
    if (m_parts.bgParticle)
        m_parts.bgParticle->SetActive(false);
    SetActive(m_parts.fighterInteractLandscapeUI, false);
    SetActive(m_parts.fighterInteractPortraitUI, false);
    SetActive(m_parts.landscapeObjectList, false);
    SetActive(m_parts.portraitObjectList, false);
    if (m_parts.fighterInteractLandscapeUI)
        m_parts.fighterInteractLandscapeUI->DataClear();
    if (m_parts.fighterInteractPortraitUI)
        m_parts.fighterInteractPortraitUI->DataClear();
}

Platform::Engine::OwnedTask<void> FighterInteractUIPanel::OnClickBackButton() {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    // Both layouts are cancelled, so the handler need not ask which one is up.
    if (m_parts.fighterInteractLandscapeUI)
        m_parts.fighterInteractLandscapeUI->CancelUI();
    if (m_parts.fighterInteractPortraitUI)
        m_parts.fighterInteractPortraitUI->CancelUI();
    if (m_onClickBackButtonCallback) {
        // The local copy keeps the callable alive across the wait, even if the member is replaced
        // meanwhile.
        const BackCallback callback = m_onClickBackButtonCallback;
        Platform::Task<void> back = callback(m_fighterId);
        co_await back;
    }
    // Runs after the callback has finished, so a portrait view keeps its roll until then.
    Roll(0);
    if (m_parts.bgParticle)
        m_parts.bgParticle->SetActive(false);
    if (Common::TapEffectGenerator* tap = Root().OverlayCanvas()->TapEffect())
        tap->ChangeNormalEffect();
}

Platform::Engine::OwnedTask<void> FighterInteractUIPanel::OnClickChangeScreenButton() {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    // Read once up front, because it picks both layouts, both object lists and the roll: from
    // Landscape, the landscape side goes off and the portrait side comes on.
    const bool toPortrait = m_orientation == Orientation::Landscape;
    FighterInteractUI* from =
        toPortrait ? m_parts.fighterInteractLandscapeUI : m_parts.fighterInteractPortraitUI;
    FighterInteractUI* to =
        toPortrait ? m_parts.fighterInteractPortraitUI : m_parts.fighterInteractLandscapeUI;
    if (from)
        from->CancelUI();
    SetActive(from, false);
    SetActive(toPortrait ? m_parts.landscapeObjectList : m_parts.portraitObjectList, false);
    SetActive(to, true);
    SetActive(toPortrait ? m_parts.portraitObjectList : m_parts.landscapeObjectList, true);
    if (to && from) {
        // The old layout's status is applied without a slide: a menu caught in ShowMove stands
        // fully open at y 0 in the new layout, and one caught in HideMove stands hidden.
        Platform::Engine::OwnedTask<void> carrying = to->SetPresentMenuStatus(from->GetPresentMenuStatus());
        co_await carrying;
    }
    Roll(toPortrait ? PORTRAIT_ROLL : 0);
    m_orientation = toPortrait ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
