/*
 * Builds the team editing screen out of nested templates. Instantiating the scene makes the
 * canvas, background, header and footer, then the tabbed panel and the dialogs, and passes
 * pointers to them to one scene manager. The panel in turn instantiates the training, fight and
 * favourite groups, and the favourite group one fighter per team slot. The builders hand their
 * widgets to a component as parts, and click listeners hold that component by reference, so the
 * two belong under the same root. Registration has to come before any instantiation, since nested
 * templates are found by name.
 */
#include "ui/layout/team/TeamEditLayouts.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/IntaractableToggleButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/team/hen001/SceneManager.h"
#include "ui/scene/team/hen001/ui/FavoriteCardSelectDialog.h"
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"
#include "ui/scene/team/hen001/ui/TeamUIPanel.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Layout::Team {

namespace {

using Component::Button::IntaractableToggleButton;
using Component::Button::ToggleButton;
using Component::Button::ToggleButtonGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace EditUI = Scene::Team::HEN001::UI;

// The groups' own size (the team groups' templates share it); on screen they stand shrunk beside the tabs,
// between the navigation bar and the footer.
constexpr Vector2 GROUP{1600, 820};
// At this scale a 1600 by 820 group covers 1280 by 656 on screen.
constexpr float GROUP_SCALE = 0.8f;
constexpr Vector2 GROUP_HOLDER_POSITION{120, -60};
constexpr Vector2 TAB{250, 96};
constexpr Vector2 CARD_PICTURE{330, 470};
constexpr Vector2 TOGGLE{220, 72};
constexpr Vector2 LABEL{280, 64};
constexpr Vector2 PICKER_WINDOW{1800, 900};
constexpr Vector2 DIALOG_BUTTON{320, 100};
constexpr Color GROUP_BG{0.16f, 0.20f, 0.30f, 1};
constexpr Color SLOT_BG{0.93f, 0.94f, 0.96f, 1};
constexpr Color TAB_ON{0.25f, 0.55f, 0.95f, 1};
constexpr Color TAB_OFF{0.85f, 0.86f, 0.90f, 1};
constexpr Color TOGGLE_DISABLED{0.55f, 0.57f, 0.62f, 1};
constexpr Color EMPTY_CARD{0.35f, 0.35f, 0.40f, 1};

// The template's instance under parent, and its component of type T.
template <class T>
T* Instance(const char* name, GameObject& parent) {
    // The name must already be registered, because the result is used straight away. The component
    // is looked for on the instance's root first and then among its children, so a template may
    // keep it on either.
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

Color LabelColour() {
    // The shared constant holds three channels only; the alpha is fixed at opaque here.
    return {FAVORITE_LABEL_COLOUR[0], FAVORITE_LABEL_COLOUR[1], FAVORITE_LABEL_COLOUR[2], 1};
}

void BuildFavoriteEditFighter(GameObject& root) {
    // The root is 370 by 720: the 330 wide picture plus 40, and tall enough for the label above
    // the picture and the toggle below it.
    MakeRect(root, Place::At({CARD_PICTURE.x + 40, 720}));
    // The frame is 24 larger than the picture each way and shares its centre, so a border of 12
    // shows on every side. It is added before the picture so that it lies behind it.
    AddImage(root, "Frame", Place::At({CARD_PICTURE.x + 24, CARD_PICTURE.y + 24}, {0, 30}), SLOT_BG);
    // BuildFavoriteGroup finds this button by the path "SlotN/Picture" to attach its click, so the
    // name must change in both places or in neither.
    const ButtonParts picture =
        AddButton(root, "Picture", Place::At(CARD_PICTURE, {0, 30}), {}, ButtonRole::Secondary);
    // The picture is the card's own: no face tint over it.
    picture.image->SetColor(Color::White());
    picture.button->SetTransition(Platform::UI::Selectable::Transition::None);
    Platform::UI::Image& label = AddImage(root, "FavoriteLabel", Place::At(LABEL, {0, 310}), LabelColour());
    AddText(label.GetGameObject(), "Text", Place::Fill(), FAVORITE_LABEL_TEXT,
            TextStyle{.fontSize = 34, .color = Color::White(), .alignment = TextAnchor::MiddleCenter});
    const ButtonParts toggle =
        AddButton(root, "AwakeningToggle", Place::At(TOGGLE, {0, -280}),
                  EditUI::FavoriteEditFighter::CHANGE_BEFORE_TEXT, ButtonRole::Secondary);
    // The toggle has three looks: the on and off sprites go in with the base looks, and the
    // disabled one is a separate argument.
    auto& awakening = toggle.button->GetGameObject().AddComponent<IntaractableToggleButton>(
        ToggleButton::Looks{.button = toggle.button,
                            .targetImage = toggle.image,
                            .text = toggle.label,
                            .onImage = SolidSprite(TAB_ON, 8, 8),
                            .offImage = SolidSprite(TAB_OFF, 8, 8)},
        SolidSprite(TOGGLE_DISABLED, 8, 8));
    // The image of the picture button doubles as the fighter's image, so a chosen card is shown on
    // the very thing that is clicked. The label is passed as its box, and its text is a child of
    // that box.
    root.AddComponent<EditUI::FavoriteEditFighter>(
        EditUI::FavoriteEditFighter::Parts{.fighterImage = picture.image,
                                           .toggleButton = &awakening,
                                           .noSelectCard = SolidSprite(EMPTY_CARD, 8, 8),
                                           .favoriteLebel = &label});
}

void BuildFavoriteGroup(GameObject& root) {
    MakeRect(root, Place::At(GROUP));
    AddImage(root, "Bg", Place::Fill(), GROUP_BG);
    AddText(root, "Caption", Place::At({800, 64}, {0, 370}), "お気に入りカード",
            TextStyle{.fontSize = 44, .color = Color::White(), .alignment = TextAnchor::MiddleCenter});
    // The slots are made in one pass and wired in a second. The group component takes the finished
    // list when it is added, and the listeners need the component to exist before they can refer
    // to it.
    EditUI::FavoriteGroup::Parts parts;
    for (int k = 0; k < TEAM_SLOT_COUNT; ++k) {
        GameObject* slot = Platform::Engine::Templates::Instantiate(FAVORITE_EDIT_FIGHTER, &root);
        // Names count from one while the list and the click index count from zero: "Slot1" is
        // entry 0.
        slot->SetName("Slot" + std::to_string(k + 1));
        // For k = 0, 1, 2 this gives x = -480, 0, 480. The row is centred only with three slots,
        // so another slot count needs a different offset. Each slot is 370 wide, which leaves a
        // gap of 110.
        slot->GetRectTransform()->SetAnchoredPosition({(static_cast<float>(k) - 1) * 480, -30});
        parts.favoriteFighterList.push_back(slot->GetComponent<EditUI::FavoriteEditFighter>());
    }
    auto& group = root.AddComponent<EditUI::FavoriteGroup>(parts);
    for (int k = 0; k < TEAM_SLOT_COUNT; ++k) {
        GameObject* picture = root.Find("Slot" + std::to_string(k + 1) + "/Picture");
        // The index is captured by value, because k changes with each turn of the loop and is gone
        // when the click comes. The group is captured by reference; it sits on the root above
        // these buttons.
        picture->GetComponent<Platform::UI::Button>()->OnClick().AddListener(
            [&group, k] { group.OnClickFavoriteFighterSlot(k); });
    }
}

ToggleButton& AddTab(GameObject& parent, std::string name, float y, std::string caption) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), Place::At(TAB, {0, y}), std::move(caption), ButtonRole::Secondary);
    // The toggle component goes on the button's own object, so the returned reference belongs to
    // the tab itself and can be collected by the tab group.
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = SolidSprite(TAB_ON, 8, 8),
                            .offImage = SolidSprite(TAB_OFF, 8, 8)});
}

void BuildTeamUIPanel(GameObject& root) {
    MakeRect(root);
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    GameObject& right = AddPanel(root, "Right");
    auto& canvasGroup = root.AddComponent<Platform::UI::CanvasGroup>();
    // The panel component is given its parts in two steps: the slide roots and canvas group now,
    // the tabs and groups once they have been built inside those roots.
    auto& panel = root.AddComponent<EditUI::TeamUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &canvasGroup});

    // The height is three tabs of 96 plus two gaps of 30, 348 in all, which the tab positions
    // below fill exactly.
    GameObject& tabs = AddPanel(left, "Tabs", Place::At({TAB.x, 3 * TAB.y + 60}, {-790, 120}));
    // The tabs stand at y = 126, 0 and -126, a tab's height plus 30 apart. Their order here is the
    // order of groupObjList below; keep the two lists in step when adding or moving a tab.
    std::vector<ToggleButton*> toggles{&AddTab(tabs, "TrainingTab", TAB.y + 30, "トレーニング"),
                                       &AddTab(tabs, "FightTab", 0, "ファイト"),
                                       &AddTab(tabs, "FavoriteTab", -TAB.y - 30, "お気に入り")};
    auto& tabGroup = tabs.AddComponent<ToggleButtonGroup>(std::move(toggles));

    GameObject& holder = AddPanel(center, "Groups", Place::At(GROUP, GROUP_HOLDER_POSITION));
    // The scale is set on the holder and not on the groups, so the templates keep laying
    // themselves out at full size and one value shrinks all three.
    holder.GetTransform().SetLocalScale({GROUP_SCALE, GROUP_SCALE, 1});
    // The training and fight templates are not among those RegisterTeamEditLayouts registers, so
    // their own registration must also have run before this panel is built.
    GameObject* training = Platform::Engine::Templates::Instantiate(TEAM_EDIT_TRAINING_GROUP, &holder);
    GameObject* fight = Platform::Engine::Templates::Instantiate(TEAM_EDIT_FIGHT_GROUP, &holder);
    GameObject* favorite = Platform::Engine::Templates::Instantiate(FAVORITE_GROUP, &holder);
    // These lookups do not search children, unlike Instance: each group's component has to sit on
    // its template's root, as BuildFavoriteGroup puts it.
    panel.SetGroupParts(
        {.groupObjList = {training, fight, favorite},
         .toggleButtonGroup = &tabGroup,
         .trainingGroup = training->GetComponent<Scene::Common::Team::TeamEditTrainingGroup>(),
         .fightGroup = fight->GetComponent<Scene::Common::Team::TeamEditFightGroup>(),
         .favoriteGroup = favorite->GetComponent<EditUI::FavoriteGroup>()});
}

void BuildFavoriteCardSelectDialog(GameObject& root) {
    // The dialog component is added first because the frame, the button and the picker parts are
    // each bound to it in turn as they are made.
    auto& dialog = root.AddComponent<EditUI::FavoriteCardSelectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = PICKER_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    // The button stands at y = -900 / 2 + 100 = -350, one button height above the window's bottom
    // edge. It gets no caption here; its label is handed to the dialog along with it.
    const ButtonParts close =
        AddButton(window, "Button", Place::At(DIALOG_BUTTON, {0, -PICKER_WINDOW.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});

    // The argument works out at 1800 / 2 - 40 = 860. The returned content and scroll go to the
    // picker parts below.
    const CardIconList list = AddCardIconList(window, PICKER_WINDOW.x / 2 - 40);

    // The list's tools to its right: the count, the filter and sort buttons, and the order button in its two
    // faces at one place.
    constexpr float TOOLS_X = 560;
    // The count starts out empty, and the dialog receives the text to fill in.
    auto& count = AddText(window, "CardNum", Place::At({420, 60}, {TOOLS_X, 250}), {},
                          TextStyle{.fontSize = 36, .alignment = TextAnchor::MiddleCenter});
    const ButtonParts filter = AddButton(window, "FilterButton", Place::At({300, 90}, {TOOLS_X, 140}),
                                         "絞り込み", ButtonRole::Secondary);
    const ButtonParts sort = AddButton(window, "SortButton", Place::At({300, 90}, {TOOLS_X, 30}), "並び替え",
                                       ButtonRole::Secondary);
    const ButtonParts ascending = AddButton(window, "AscendingButton", Place::At({300, 90}, {TOOLS_X, -80}),
                                            "昇順", ButtonRole::Secondary);
    const ButtonParts descending = AddButton(window, "DescendingButton", Place::At({300, 90}, {TOOLS_X, -80}),
                                             "降順", ButtonRole::Secondary);
    // A one unit panel that serves to carry the canvas group passed as blinkCanvasGroup.
    GameObject& blink = AddPanel(window, "Blink", Place::At({1, 1}));
    filter.button->OnClick().AddListener([&dialog] { dialog.OnClickFilterButton(); });
    sort.button->OnClick().AddListener([&dialog] { dialog.OnClickSortButton(); });
    // Both faces call the same handler, so a click on whichever one is showing asks for a change
    // of order, not for a particular order.
    ascending.button->OnClick().AddListener([&dialog] { dialog.OnClickOrderChangeButton(); });
    descending.button->OnClick().AddListener([&dialog] { dialog.OnClickOrderChangeButton(); });
    // The card icon is passed as a template name, not as an instance, together with the content
    // object the icons are to hang from.
    dialog.SetPickerParts({.cardIconTemplate = Card::FULL_CARD_ICON,
                           .iconParent = list.content,
                           .ascendingButton = &ascending.button->GetGameObject(),
                           .descendingButton = &descending.button->GetGameObject(),
                           .cardNumText = &count,
                           .itemRecyclingScroll = list.scroll,
                           .blinkCanvasGroup = &blink.AddComponent<Platform::UI::CanvasGroup>()});
}

void BuildTeamEditScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.12f, 0.14f, 0.22f, 1});
    // The frame first: the screen's dialogs open over it.
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    namespace Dialogs = Scene::Common::Dialog;
    namespace Groups = Scene::Common::Team;
    // Gathers the pointers while the objects are made. Creation order matters as well, because
    // later children of the root lie over earlier ones: the panel comes first and the dialogs
    // follow.
    Scene::Team::HEN001::SceneManager::Parts parts;
    parts.teamUIPanel = Instance<EditUI::TeamUIPanel>(TEAM_UI_PANEL, root);
    parts.fightFighterSelectDialog =
        Instance<Groups::FightFighterSelectDialog>(FIGHT_FIGHTER_SELECT_DIALOG, root);
    parts.fightCardSelectDialog = Instance<Groups::FightCardSelectDialog>(FIGHT_CARD_SELECT_DIALOG, root);
    parts.trainingFighterSelectDialog =
        Instance<Groups::TrainingFighterSelectDialog>(TRAINING_FIGHTER_SELECT_DIALOG, root);
    parts.favoriteCardSelectDialog =
        Instance<EditUI::FavoriteCardSelectDialog>(FAVORITE_CARD_SELECT_DIALOG, root);
    // The filter and sort dialogs open over the favourite picker.
    parts.cardFilterDialog = Instance<Dialogs::CardFilterDialog>(Card::CARD_FILTER_DIALOG, root);
    parts.cardSortDialog = Instance<Dialogs::CardSortDialog>(Card::CARD_SORT_DIALOG, root);
    // Wide enough for its question on one line: the middle dialog left "か？" alone on a second.
    parts.entrustDialog = Instance<Dialogs::DoubleButtonDialog>(Dialog::DOUBLE_BUTTON_DIALOG_LARGE, root);
    // The two detail dialogs are made last, so they can open over the pickers.
    parts.cardDetailDialog = Instance<Dialogs::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    parts.cardSpEffectDialog =
        Instance<Dialogs::CardSpecialEffectDialog>(Card::CARD_SPECIAL_EFFECT_DIALOG, root);
    // The manager gets an object of its own under the root and is created after everything it
    // refers to, so its parts are complete when they are set.
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Team::HEN001::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

void RegisterTeamEditLayouts() {
    RegisterDialogAnimator();
    // Inner templates are registered before the ones that use them: the group instantiates the
    // fighter, the panel the group, and the scene the panel and the picker.
    Platform::Engine::Templates::Register(FAVORITE_EDIT_FIGHTER, BuildFavoriteEditFighter);
    Platform::Engine::Templates::Register(FAVORITE_GROUP, BuildFavoriteGroup);
    Platform::Engine::Templates::Register(TEAM_UI_PANEL, BuildTeamUIPanel);
    Platform::Engine::Templates::Register(FAVORITE_CARD_SELECT_DIALOG, BuildFavoriteCardSelectDialog);
    Platform::Engine::Templates::Register(TEAM_EDIT_SCENE, BuildTeamEditScene);
    // One constant serves as both template name and scene code. Loading the scene instantiates the
    // template with no parent, so its root stands at the top level.
    Platform::Engine::SceneManager::RegisterScene(
        TEAM_EDIT_SCENE, [] { Platform::Engine::Templates::Instantiate(TEAM_EDIT_SCENE); });
}

}  // namespace VRDA::UI::Layout::Team
