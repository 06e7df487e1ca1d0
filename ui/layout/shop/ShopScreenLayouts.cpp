/*
 * Builds the shop screen and two of its dialogs in code, and registers the builders by name. A
 * dialog builder puts the component on the root, lays out frame, buttons and texts beneath it,
 * then hands the component pointers to those children. The scene builder does the same for a
 * canvas, where the panel and menu frame must exist before the scene manager can be given them.
 * Click handlers hold references to components in the same object tree, so they rely on button and
 * component living and dying together.
 */
#include "ui/layout/shop/ShopScreenLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/shop/SceneManager.h"
#include "ui/scene/shop/ui/CardCapacityDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/scene/shop/ui/ShopUIPanel.h"

namespace VRDA::UI::Layout::Shop {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;

// Also sets the height of the button row, through ButtonRowY, and the spacing of the paired
// buttons in the capacity dialog.
constexpr Vector2 BUTTON{320, 100};
constexpr Vector2 STEP_BUTTON{100, 100};

// Measured from the window's centre: half the height down reaches the bottom edge, then one button
// height back up. A 900-high window gives -350 and a 600-high one -200, which leaves half a button
// height free below the row.
float ButtonRowY(Vector2 window) {
    return -window.y / 2 + BUTTON.y;
}

// The face a dialog swaps lies on a child "root" behind the label.
void AddFaceRoot(GameObject& button) {
    // AddButton has already made the label, so a face added now would come after it and cover it;
    // moving it to first sibling puts it behind.
    auto& face = AddImage(button, "root", Place::Fill(), Color::White());
    face.GetGameObject().SetAsFirstSibling();
}

// The text starts empty; the caller keeps the reference to pass to the dialog, which supplies the
// number.
Platform::UI::Text& Value(GameObject& parent, const char* name, Vector2 at) {
    return AddText(parent, name, Place::At({260, 50}, at), {}, {.fontSize = 32});
}

void Label(GameObject& parent, const char* name, const char* text, Vector2 at) {
    AddText(parent, name, Place::At({360, 50}, at), text,
            {.fontSize = 30, .alignment = Platform::UI::TextAnchor::MiddleLeft});
}

// Rows read from left to right as caption, value before, value after, at x -380, 60 and 380. The
// vertical positions are fixed numbers chosen for this window height, so a change of window size
// means checking them again; only the left and right buttons follow it.
void BuildCardCapacityDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Shop::UI::CardCapacityDialog>();
    constexpr Vector2 window{1300, 900};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& w = *frame.window;
    // 320 / 2 + 40 = 200, so the two buttons stand at -200 and 200 with a gap of 80 between them.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left =
        AddButton(w, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(window)}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(w, "RightButton", Place::At(BUTTON, {x, ButtonRowY(window)}));
    // Just the right button gets a swappable face, the one that takes the active and inactive
    // pictures passed below.
    AddFaceRoot(right.button->GetGameObject());
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});

    Label(w, "ChangeNumberLabel", "残り交換回数", {-380, 300});
    auto& beforeChange = Value(w, "BeforeChangeNumber", {60, 300});
    auto& afterChange = Value(w, "AftreChangeNumber", {380, 300});
    Label(w, "CardCapacityLabel", "カード所持枠", {-380, 230});
    auto& beforeCapacity = Value(w, "BeforeCardCapacity", {60, 230});
    auto& afterCapacity = Value(w, "AftreCardCapacity", {380, 230});

    const ButtonParts minus = AddButton(w, "MinusButton", Place::At(STEP_BUTTON, {-200, 110}), "－");
    const ButtonParts plus = AddButton(w, "PlusButton", Place::At(STEP_BUTTON, {200, 110}), "＋");
    // The step buttons are wired here, while the left and right buttons go to the dialog through
    // SetButtonParts without a listener.
    minus.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickMinusButton(); });
    plus.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickPlusButton(); });

    GameObject& warning = AddPanel(w, "WarningMessage", Place::At({1100, 50}, {0, 20}));
    AddText(warning, "WarningText", Place::Fill(), "これ以上追加できません",
            {.fontSize = 28, .color = Color(0.8f, 0.2f, 0.2f, 1.0f)});

    // Lowered under the warning line when it shows, clear of the button row either way.
    constexpr std::int32_t NORMAL_Y = 0;
    // The warning line covers y -5 to 45, the same band as the first crystal row while the panel
    // is at 0. At -70 that row covers -75 to -25 and clears the line, and the lowest row ends at
    // -155, still above the button tops at -300.
    constexpr std::int32_t WARNING_Y = -70;
    GameObject& crystals = AddPanel(w, "CrystalConfirmation", Place::At({1100, 220}, {0, NORMAL_Y}));
    Label(crystals, "NecessaryLabel", "必要クリスタル", {-380, 20});
    auto& necessary = Value(crystals, "NecessaryCrystal", {380, 20});
    Label(crystals, "PossessionLabel", "所持クリスタル", {-380, -60});
    auto& beforeCrystal = Value(crystals, "BeforePossessionCrystal", {60, -60});
    auto& afterCrystal = Value(crystals, "AftrePossessionCrystal", {380, -60});

    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new part goes in at its declared place.
    dialog.SetCapacityParts({
        .beforeChangeNumber = &beforeChange,
        .aftreChangeNumber = &afterChange,
        .beforeCardCapacity = &beforeCapacity,
        .aftreCardCapacity = &afterCapacity,
        .necessaryCrystal = &necessary,
        .beforePossessionCrystal = &beforeCrystal,
        .aftrePossessionCrystal = &afterCrystal,
        .warningMessage = &warning,
        // The confirm button's own faces: its label is white, like every primary button's.
        .buttonActive = SolidPicture(41, 107, 204),
        .buttonDeActive = SolidPicture(150, 155, 165),
        .minusImage = minus.image,
        .plusImage = plus.image,
        .minusButton = minus.button,
        .plusButton = plus.button,
        .minusButtonOff = SolidPicture(128, 128, 128),
        .minusButtonOn = SolidPicture(255, 255, 255),
        .plusButtonOff = SolidPicture(128, 128, 128),
        .plusButtonOn = SolidPicture(255, 255, 255),
        .crystalConfirmation = &crystals,
        .frameNormalPositionY = NORMAL_Y,
        .frameWaringPositionY = WARNING_Y,
    });
}

// Shows one value turning into another, with a single button to close the row below.
void BuildDiffConfirmationDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Shop::UI::DiffConfirmationDialog>();
    constexpr Vector2 window{1000, 600};
    // The reserve of 300 keeps the message out of the lower half of the 600-high window. The
    // before and after texts, at -40 and 60 high, and the button at -200 all lie in that half.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .bottomReserve = 300});
    BindDialogFrame(dialog, frame);
    const ButtonParts button = AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(window)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    auto& before = AddText(*frame.window, "BeforeText", Place::At({300, 60}, {-220, -40}));
    AddText(*frame.window, "Arrow", Place::At({100, 60}, {0, -40}), "→");
    auto& after = AddText(*frame.window, "AfterText", Place::At({300, 60}, {220, -40}), {},
                          {.color = Color(0.73f, 0.30f, 0.63f, 1.0f)});
    dialog.SetDiffParts({.beforeText = &before, .afterText = &after});
}

// The two shop buttons side by side in the middle of the screen, under the frame.
Scene::Shop::UI::ShopUIPanel& BuildShopPanel(GameObject& canvas) {
    GameObject& root = AddPanel(canvas, "ShopUIPanel");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(root, "LeftRoot");
    GameObject& center = AddPanel(root, "CenterRoot");
    GameObject& right = AddPanel(root, "RightRoot");
    // At x -360 and 360 a width of 620 leaves a gap of 100 in the middle.
    constexpr Vector2 SHOP_BUTTON{620, 360};
    const ButtonParts crystal =
        AddButton(center, "CrystalShopButton", Place::At(SHOP_BUTTON, {-360, -40}), "クリスタルショップ");
    const ButtonParts cardFrame =
        AddButton(center, "CardFrameShopButton", Place::At(SHOP_BUTTON, {360, -40}), "カード所持枠ショップ");
    // The left and right roots stay empty here, yet the panel is given all three along with the
    // canvas group.
    auto& panel = root.AddComponent<Scene::Shop::UI::ShopUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    // The handlers return a value that nobody waits for here; the cast to void says so openly.
    crystal.button->OnClick().AddPersistentListener([&panel] { (void)panel.OnCllickCrystalShopButton(); });
    cardFrame.button->OnClick().AddPersistentListener(
        [&panel] { (void)panel.OnCllickCardFrameShopButton(); });
    return panel;
}

// Children are added from back to front: background, shop panel, then the menu frame over both.
// The scene manager stands outside the canvas and comes last, since it needs the panel and the
// frame.
void BuildShopScene() {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    MakeRect(*canvas);
    AddImage(*canvas, "Bg", Place::Fill(), Color(0.93f, 0.94f, 0.97f, 1.0f));
    Scene::Shop::UI::ShopUIPanel& panel = BuildShopPanel(*canvas);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(*canvas);
    auto& scene = GameObject::Create("SceneManager")->AddComponent<Scene::Shop::SceneManager>();
    scene.SetParts({.shopUIPanel = &panel});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// The names come from the dialog interfaces, so whoever creates a dialog through its interface and
// this registration cannot drift apart.
void RegisterShopScreenDialogs() {
    Platform::Engine::Templates::Register(std::string(Scene::Shop::UI::ICardCapacityDialog::TEMPLATE_NAME),
                                          BuildCardCapacityDialog);
    Platform::Engine::Templates::Register(
        std::string(Scene::Shop::UI::IDiffConfirmationDialog::TEMPLATE_NAME), BuildDiffConfirmationDialog);
}

// Hands over a builder under the scene code; no object is created by this call.
void RegisterShopScene() {
    Platform::Engine::SceneManager::RegisterScene(SHOP_SCENE_CODE, [] { BuildShopScene(); });
}

}  // namespace VRDA::UI::Layout::Shop
