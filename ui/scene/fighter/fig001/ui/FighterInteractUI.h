/*
 * Holds the wiring and state of one screen layout, with the same class serving landscape and
 * portrait through Parts::isPortrait. The Parts are given at construction, and Initialize adds the
 * fighter's data and the reaction object that the tap and drop handlers need. Pointer enter and
 * exit keep a flag that ItemDragEnd reads, and the menu status gates the menu button.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/fighter/RelationshipInfoData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractItemMenuPageScroll.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterIntimacyUp;

// One layout of the interaction screen (landscape or portrait): the fighter's tap area, the
// hide-UI button, the present menu and the fighter's present drop area.
class FighterInteractUI final : public Platform::Engine::Component {
public:
    // A slide passes through ShowMove to Show, or through HideMove to Hide; the menu button acts
    // in Show and Hide alone.
    enum class PresentMenuStatus { ShowMove = 0, Show = 1, HideMove = 2, Hide = 3 };

    // The menu's local y when hidden, here for landscape and below for portrait; the open menu
    // sits at 0.
    static constexpr float PRESENTMENU_MOVE_Y = -298;
    static constexpr float PRESENTMENU_PORTRAIT_MOVE_Y = -260;
    static constexpr float PRESENTMENU_MOVE_TIME = 0.2f;
    // The back button's x at an anchor scale of 1; a smaller scale moves it further left.
    static constexpr float PORTRAIT_BACKBUTTON_BASE_X = -496;
    static constexpr const char* BG_RESOURCE_NAME = "sto_bg_0005_d_c";

    struct Parts {
        Platform::Engine::GameObject* presentMenuRootObject = nullptr;
        std::string presentTemplate{};
        // Initialize destroys the children of this transform, so it must not hold objects meant to
        // stay.
        Platform::Engine::Transform* scrollViewTransform = nullptr;
        // Entries are used without a null check, so each must be a live object.
        std::vector<Platform::Engine::GameObject*> hideList{};
        // Decides the hidden menu height, the items per page, the back button's shift and whether
        // Initialize asks for the greeting.
        bool isPortrait = false;
        // May be null: the item methods then do nothing and GetItemDictionary returns null.
        FighterInteractItemMenuPageScroll* fighterInteractItemMenuPageScroll = nullptr;
        Platform::UI::Button* leftArrowButton = nullptr;
        Platform::UI::Button* rightArrowButton = nullptr;
        std::string pagerTemplate{};
        std::string pagerRubyTemplate{};
        Platform::Engine::GameObject* pagerTransform = nullptr;
        Platform::UI::Image* presentMenuArrow = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> arrowUpSprite{};
        std::shared_ptr<Platform::Assets::Sprite> arrowDownSprite{};
        Platform::Engine::GameObject* backButton = nullptr;
        Platform::Engine::RectTransform* anchorRoot = nullptr;
        Platform::UI::Image* bg = nullptr;
    };

    explicit FighterInteractUI(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
        std::int32_t fighterId, FighterIntimacyUp* fighterIntimacyUp);
    Platform::Engine::OwnedTask<void> OnClickFighterTouchArea();
    void OnClickDrawUIButton();
    Platform::Engine::OwnedTask<void> OnClickPresentMenuButton();
    // The flag must still be set when an item is let go for ItemDragEnd to present it.
    void OnPointerEnterPresentArea() noexcept { m_isPresentSendArea = true; }
    void OnPointerExitPresentArea() noexcept { m_isPresentSendArea = false; }
    void SetItemMenu();
    Platform::Engine::OwnedTask<void> ItemDragEnd(std::int32_t itemId);
    Platform::Engine::OwnedTask<void> SetPresentMenuStatus(PresentMenuStatus status);
    Platform::Engine::OwnedTask<void> ShowPresentMenu(bool isImmediate);
    Platform::Engine::OwnedTask<void> HidePresentMenu(bool isImmediate);
    PresentMenuStatus GetPresentMenuStatus() const noexcept { return m_presentMenuStatus; }
    void CancelUI();
    void DataClear();
    const FighterInteractItemMenuPageScroll::ItemDictionary* GetItemDictionary() const;
    void ResetItem(const FighterInteractItemMenuPageScroll::ItemDictionary& itemDictionary);

    bool IsUIHide() const noexcept { return m_isUIHide; }
    bool IsPresentSendArea() const noexcept { return m_isPresentSendArea; }

private:
    float HiddenMenuY() const noexcept {
        return m_parts.isPortrait ? PRESENTMENU_PORTRAIT_MOVE_Y : PRESENTMENU_MOVE_Y;
    }
    void SetHideListActive(bool active);

    Parts m_parts;
    std::int32_t m_fighterId = 0;
    bool m_isPresentSendArea = false;
    PresentMenuStatus m_presentMenuStatus = PresentMenuStatus::Hide;
    std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> m_relationshipInfoData;
    bool m_isUIHide = false;
    // Not owned; the panel passes the same object to both layouts. It stays null until a first
    // Initialize gets past the background load, so the handlers check it.
    FighterIntimacyUp* m_fighterIntimacyUp = nullptr;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
