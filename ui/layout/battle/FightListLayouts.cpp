#include "ui/layout/battle/FightListLayouts.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/SupportCardDialog.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"

namespace VRDA::UI::Layout::Battle {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace FightListUI = Scene::Battle::BAT001::UI;

constexpr Vector2 SUPPORT_WINDOW{1200, 760};
constexpr Vector2 DIALOG_BUTTON{320, 100};

// The template's instance under parent, and its component of type T.
template <class T>
T* Instance(const char* name, GameObject& parent) {
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

void BuildSupportCardDialog(GameObject& root) {
    auto& dialog = root.AddComponent<FightListUI::SupportCardDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = SUPPORT_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    const ButtonParts close =
        AddButton(window, "Button", Place::At(DIALOG_BUTTON, {0, -SUPPORT_WINDOW.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    FightListUI::SupportCardDialog::SupportParts parts;
    // The icons shrink about their centre to three quarters of a tile.
    GameObject& icons = AddPanel(window, "Cards", Place::At({1000, 340}, {0, 110}));
    constexpr float STEP = 190;
    for (int k = 0; k < SUPPORT_CARD_SLOTS; ++k) {
        GameObject* icon = Platform::Engine::Templates::Instantiate(Card::FULL_CARD_ICON, &icons);
        icon->SetName("Card" + std::to_string(k + 1));
        const int column = k % SUPPORT_CARDS_IN_ROW;
        const int row = k / SUPPORT_CARDS_IN_ROW;
        icon->GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(column) - (SUPPORT_CARDS_IN_ROW - 1) / 2.0f) * STEP, 85 - 170.0f * row});
        icon->SetActive(false);
        parts.cardIconList.push_back(icon->GetComponent<Scene::Common::Card::FullCardIcon>());
    }
    const auto ratio = [&window](const char* caption, float x) -> Platform::UI::Text& {
        AddText(window, std::string(caption) + "Caption", Place::At({300, 44}, {x, -110}), caption,
                TextStyle{.fontSize = 28, .color = {0.35f, 0.37f, 0.42f, 1}});
        return AddText(window, caption, Place::At({300, 64}, {x, -165}), {},
                       TextStyle{.fontSize = 30, .color = {0.85f, 0.35f, 0.05f, 1}});
    };
    parts.hpText = &ratio("HP", -340);
    parts.atkText = &ratio("攻撃", 0);
    parts.agiText = &ratio("素早さ", 340);
    dialog.SetSupportParts(std::move(parts));
}

void BuildConfirmationPanel(GameObject& root) {
    MakeRect(root);
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    GameObject& right = AddPanel(root, "Right");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = root.AddComponent<FightListUI::FightOrganizationConFirmationUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    FightListUI::FightOrganizationConFirmationUIPanel::ConfirmationParts parts;
    GameObject* teams = Platform::Engine::Templates::Instantiate(Team::TEAM_EDIT_FIGHT_GROUP, &center);
    teams->GetRectTransform()->SetAnchoredPosition({0, 40});
    parts.teamEditFightGroupnDialog = teams->GetComponent<Scene::Common::Team::TeamEditFightGroup>();
    const ButtonParts close =
        AddButton(left, "CloseButton", Place::At({240, 90}, {-800, -470}), {}, ButtonRole::Secondary);
    parts.closeButton = close.button;
    parts.closeButtonText = close.label;
    // The dialogs cover the whole screen over the panel's parts.
    parts.fightFighterSelectDialog =
        Instance<Scene::Common::Team::FightFighterSelectDialog>(Team::FIGHT_FIGHTER_SELECT_DIALOG, root);
    parts.fightCardSelectDialog =
        Instance<Scene::Common::Team::FightCardSelectDialog>(Team::FIGHT_CARD_SELECT_DIALOG, root);
    parts.supportCardDialog = Instance<FightListUI::SupportCardDialog>(SUPPORT_CARD_DIALOG, root);
    parts.cardDetailDialog =
        Instance<Scene::Common::Dialog::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    parts.cardSpEffectDialog =
        Instance<Scene::Common::Dialog::CardSpecialEffectDialog>(Card::CARD_SPECIAL_EFFECT_DIALOG, root);
    panel.SetConfirmationParts(parts);
}

}  // namespace

void RegisterFightListLayouts() {
    RegisterDialogAnimator();
    Platform::Engine::Templates::Register(SUPPORT_CARD_DIALOG, BuildSupportCardDialog);
    Platform::Engine::Templates::Register(FIGHT_ORGANIZATION_CONFIRMATION_PANEL, BuildConfirmationPanel);
}

}  // namespace VRDA::UI::Layout::Battle
