/*
 * Runs one layout of the interaction screen: it loads the background, slides the present menu in
 * and out, and passes taps and dropped items to FighterIntimacyUp for a reaction. Initialize has
 * to come first, since it stores the fighter id, the relationship data and the reaction object
 * that the later handlers use. SetItemMenu then fills the list and ties its drag end to
 * ItemDragEnd, which acts if the pointer flag says the item was let go over the drop area.
 * m_presentMenuStatus keeps the menu button from acting during a slide.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractUI.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/scene/fighter/fig001/ui/FighterMotion.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Platform::Engine::Vector3;

// The instance is dereferenced unchecked, so the scene root must exist before a caller gets here.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

Platform::Engine::OwnedTask<bool> FighterInteractUI::Initialize(
    std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
    std::int32_t fighterId, FighterIntimacyUp* fighterIntimacyUp) {
    m_relationshipInfoData = std::move(relationshipInfoData);
    m_fighterId = fighterId;
    if (m_parts.scrollViewTransform) {
        Platform::Engine::GameObject& holder = m_parts.scrollViewTransform->GetGameObject();
        // Takes children from the end until none is left. Detaching each one lowers the count the
        // loop tests, so the loop ends regardless of when Destroy takes effect.
        while (holder.ChildCount() > 0) {
            Platform::Engine::GameObject* child = holder.GetChild(holder.ChildCount() - 1);
            child->SetActive(false);
            child->SetParent(nullptr);
            Platform::Engine::Destroy(child);
        }
    }
    if (m_parts.presentMenuRootObject) {
        m_parts.presentMenuRootObject->SetActive(false);
        m_parts.presentMenuRootObject->GetTransform().SetLocalPosition({0, HiddenMenuY(), 0});
    }
    // Reset together with the hidden position above, so the next press of the menu button opens
    // the menu.
    m_presentMenuStatus = PresentMenuStatus::Hide;
    m_isPresentSendArea = false;
    m_isUIHide = false;
    if (m_parts.isPortrait && m_parts.backButton && m_parts.anchorRoot) {
        const float height = m_parts.anchorRoot->Size().y;
        const float scale = m_parts.anchorRoot->LocalScale().y;
        Platform::Engine::Transform& back = m_parts.backButton->GetTransform();
        const Vector3 at = back.LocalPosition();
        // Moves the button left by the height that the anchor's scale takes away: a height of 1000
        // at scale 0.9 gives -496 - 100 = -596, and scale 1 leaves it at -496.
        back.SetLocalPosition({PORTRAIT_BACKBUTTON_BASE_X - (height - height * scale), at.y, at.z});
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Root().Asset()->LoadNovelBackground(BG_RESOURCE_NAME);
    std::shared_ptr<Platform::Assets::Sprite> bg = co_await loading;
    // Without a background the layout reports failure and does not take over the reaction object.
    if (!bg)
        co_return false;
    if (m_parts.bg)
        m_parts.bg->SetSprite(std::move(bg));
    m_fighterIntimacyUp = fighterIntimacyUp;
    // The greeting is left to the landscape layout, so a panel that initializes both layouts asks
    // for it once. Its result does not change the success reported below.
    if (!m_parts.isPortrait && m_fighterIntimacyUp) {
        Platform::Engine::OwnedTask<bool> greeting =
            m_fighterIntimacyUp->IntimacyUp(m_fighterId, false, 0, m_relationshipInfoData, false, true);
        co_await greeting;
    }
    co_return true;
}

void FighterInteractUI::SetHideListActive(bool active) {
    for (Platform::Engine::GameObject* object : m_parts.hideList)
        object->SetActive(active);
}

Platform::Engine::OwnedTask<void> FighterInteractUI::OnClickFighterTouchArea() {
    // A tap while the UI is hidden brings it back and still goes on to the reaction below.
    if (m_isUIHide) {
        SetHideListActive(true);
        m_isUIHide = false;
    }
    if (!m_fighterIntimacyUp)
        co_return;
    Platform::Engine::OwnedTask<bool> reacting = m_fighterIntimacyUp->IntimacyUp(
        m_fighterId, false, 0, m_relationshipInfoData, m_parts.isPortrait, false);
    co_await reacting;
}

void FighterInteractUI::OnClickDrawUIButton() {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    CancelUI();
    // Flips each object from its own state instead of setting them all alike, so objects that
    // start out different stay different.
    for (Platform::Engine::GameObject* object : m_parts.hideList)
        object->SetActive(!object->ActiveSelf());
    m_isUIHide = !m_isUIHide;
}

Platform::Engine::OwnedTask<void> FighterInteractUI::OnClickPresentMenuButton() {
    // Handles just the two settled states. A press during ShowMove or HideMove falls through, so
    // it cannot start a second slide against a running one.
    if (m_presentMenuStatus == PresentMenuStatus::Show) {
        Platform::Engine::OwnedTask<void> hiding = HidePresentMenu(false);
        co_await hiding;
    } else if (m_presentMenuStatus == PresentMenuStatus::Hide) {
        Platform::Engine::OwnedTask<void> showing = ShowPresentMenu(false);
        co_await showing;
    }
}

void FighterInteractUI::SetItemMenu() {
    FighterInteractItemMenuPageScroll* list = m_parts.fighterInteractItemMenuPageScroll;
    if (!list)
        return;
    // Stands in for missing relationship data or a missing item list, so the list is still set up,
    // with no items.
    const FighterInteractItemMenuPageScroll::ItemDataList none;
    const auto& items = m_relationshipInfoData && m_relationshipInfoData->ItemList()
                            ? *m_relationshipInfoData->ItemList()
                            : none;
    list->SetItem(items, m_parts.isPortrait, m_parts.presentTemplate, m_parts.leftArrowButton,
                  m_parts.rightArrowButton);
    list->SetPager(m_parts.pagerTemplate, m_parts.pagerRubyTemplate, m_parts.pagerTransform);
    // The callback keeps a bare pointer to this layout, so the layout must outlive any drag end
    // the list may report.
    list->RegisterDragEndCallBack(
        [this](std::int32_t itemId) -> Platform::Task<void> { return ItemDragEnd(itemId); });
}

Platform::Engine::OwnedTask<void> FighterInteractUI::ItemDragEnd(std::int32_t itemId) {
    // An item let go outside the drop area is not presented.
    if (!m_isPresentSendArea || !m_fighterIntimacyUp)
        co_return;
    // Cleared before the wait, so a further drop is ignored until the pointer enters the area
    // again.
    m_isPresentSendArea = false;
    Platform::Engine::OwnedTask<bool> presenting = m_fighterIntimacyUp->IntimacyUp(
        m_fighterId, true, itemId, m_relationshipInfoData, m_parts.isPortrait, false);
    // The menu is updated for this item once IntimacyUp has reported true; a false result leaves
    // the list as it was.
    if (co_await presenting && m_parts.fighterInteractItemMenuPageScroll)
        m_parts.fighterInteractItemMenuPageScroll->UpdataItemMenu(itemId, m_parts.isPortrait);
}

Platform::Engine::OwnedTask<void> FighterInteractUI::SetPresentMenuStatus(PresentMenuStatus status) {
    // Resolves a moving state to its end: HideMove is placed as Hide and ShowMove as Show, both
    // without a slide.
    if (status == PresentMenuStatus::HideMove || status == PresentMenuStatus::Hide) {
        Platform::Engine::OwnedTask<void> hiding = HidePresentMenu(true);
        co_await hiding;
    } else {
        Platform::Engine::OwnedTask<void> showing = ShowPresentMenu(true);
        co_await showing;
    }
}

Platform::Engine::OwnedTask<void> FighterInteractUI::ShowPresentMenu(bool isImmediate) {
    // Set before the slide, so the menu button is ignored until the status becomes Show at the
    // end.
    m_presentMenuStatus = PresentMenuStatus::ShowMove;
    if (m_parts.presentMenuArrow)
        m_parts.presentMenuArrow->SetSprite(m_parts.arrowDownSprite);
    Platform::Engine::Transform* root =
        m_parts.presentMenuRootObject ? &m_parts.presentMenuRootObject->GetTransform() : nullptr;
    if (isImmediate) {
        if (root)
            root->SetLocalPosition(Vector3::Zero());
    } else {
        // Starts from the fixed hidden height, not from where the menu stands: y goes from -298 to
        // 0 in landscape and from -260 to 0 in portrait.
        Platform::Engine::OwnedTask<void> slide = RunFighterSlide(*this, {.transform = root,
                                                                          .from = {0, HiddenMenuY(), 0},
                                                                          .to = Vector3::Zero(),
                                                                          .duration = PRESENTMENU_MOVE_TIME});
        co_await slide;
    }
    m_presentMenuStatus = PresentMenuStatus::Show;
}

Platform::Engine::OwnedTask<void> FighterInteractUI::HidePresentMenu(bool isImmediate) {
    // Mirrors ShowPresentMenu: the status leaves Show at once and becomes Hide when the move is
    // over.
    m_presentMenuStatus = PresentMenuStatus::HideMove;
    if (m_parts.presentMenuArrow)
        m_parts.presentMenuArrow->SetSprite(m_parts.arrowUpSprite);
    Platform::Engine::Transform* root =
        m_parts.presentMenuRootObject ? &m_parts.presentMenuRootObject->GetTransform() : nullptr;
    if (isImmediate) {
        if (root)
            root->SetLocalPosition({0, HiddenMenuY(), 0});
    } else {
        Platform::Engine::OwnedTask<void> slide = RunFighterSlide(*this, {.transform = root,
                                                                          .from = Vector3::Zero(),
                                                                          .to = {0, HiddenMenuY(), 0},
                                                                          .duration = PRESENTMENU_MOVE_TIME});
        co_await slide;
    }
    m_presentMenuStatus = PresentMenuStatus::Hide;
}

void FighterInteractUI::CancelUI() {
    if (m_fighterIntimacyUp)
        m_fighterIntimacyUp->Cancel();
}

void FighterInteractUI::DataClear() {
    if (m_parts.fighterInteractItemMenuPageScroll)
        m_parts.fighterInteractItemMenuPageScroll->DateClear();
}

// Points at the list's own dictionary, not a copy, so later changes to the list show through it;
// null when the layout has no list.
const FighterInteractItemMenuPageScroll::ItemDictionary* FighterInteractUI::GetItemDictionary() const {
    return m_parts.fighterInteractItemMenuPageScroll
               ? &m_parts.fighterInteractItemMenuPageScroll->GetItemDictionary()
               : nullptr;
}

void FighterInteractUI::ResetItem(const FighterInteractItemMenuPageScroll::ItemDictionary& itemDictionary) {
    if (m_parts.fighterInteractItemMenuPageScroll)
        m_parts.fighterInteractItemMenuPageScroll->ResetItem(itemDictionary);
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
