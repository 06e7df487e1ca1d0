/*
 * Builds the title screen's object trees in code and registers them as templates. A builder makes
 * a root object, adds its widget component, creates the child pictures, texts and buttons, and at
 * the end hands the widget pointers to them. BuildTitleScene gathers the main panel and the placed
 * dialogs under one root and wires them into the scene manager, while the cache clear dialog is a
 * template of its own. Registration builds nothing: the builders run when a template is
 * instantiated. Positions are offsets from the parent's centre unless a place sets another anchor.
 */
#include "ui/layout/title/TitleLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/title/tit001/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/CacheClearDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"

namespace VRDA::UI::Layout::Title {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Scene::Title::TIT001::SceneManager;
using namespace Scene::Title::TIT001::UI;

constexpr Vector2 BUTTON{320, 100};
// Each window size is used twice, for the frame and for its button row through ButtonRowY. Both
// uses must keep the same value, or the row no longer sits at the window's bottom.
constexpr Vector2 MENU_WINDOW{1000, 700};
constexpr Vector2 AGREEMENT_WINDOW{1400, 800};
constexpr Vector2 NAME_WINDOW{1400, 800};
constexpr Vector2 FIELD{640, 90};

// Measured from the window's centre: the bottom edge is at minus half the height, and the row's
// centre stands one button height above it. A window 700 high gives -350 + 100 = -250, so a button
// 100 high covers -300 to -200 and leaves 50 free below.
float ButtonRowY(Vector2 window) {
    return -window.y / 2 + BUTTON.y;
}

TitleMainPanel& BuildMainPanel(GameObject& parent) {
    GameObject& root = AddPanel(parent, "MainPanel");
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(root, "LeftRoot");
    GameObject& center = AddPanel(root, "CenterRoot");
    GameObject& right = AddPanel(root, "RightRoot");

    const TextStyle line{
        .fontSize = 32, .color = Color::White(), .alignment = Platform::UI::TextAnchor::MiddleLeft};
    // Both lines hang from the screen's bottom left corner. Their widths differ but their left
    // edges agree: 330 - 600 / 2 = 30 and 530 - 1000 / 2 = 30. A change of width needs a matching
    // change of x.
    Place version = Place::At({600, 50}, {330, 90});
    version.anchor = {0, 0};
    Place id = Place::At({1000, 50}, {530, 40});
    id.anchor = {0, 0};
    Platform::UI::Text& versionText = AddText(left, "Version", version, {}, line);
    Platform::UI::Text& playerIdText = AddText(left, "PlayerId", id, {}, line);
    // A long id shrinks to stay on its line, but to no less than size 16.
    playerIdText.SetResizeTextForBestFit(true);
    playerIdText.SetResizeTextMinSize(16);

    Platform::UI::Text& tapToStart =
        AddText(center, "TapToStart", Place::At({900, 100}, {0, -300}), "TAP TO START",
                TextStyle{.fontSize = 60, .color = Color::White()});

    // Hung from the top right corner, with 130 - 200 / 2 = 30 free at the right and 75 - 90 / 2 =
    // 30 free at the top.
    Place menu = Place::At({200, 90}, {-130, -75});
    menu.anchor = {1, 1};
    const ButtonParts menuButton = AddButton(right, "MenuButton", menu, "メニュー", ButtonRole::Secondary);

    auto& panel = root.AddComponent<TitleMainPanel>();
    // The panel takes its parts in two calls: the three roots and the canvas group here, the
    // title's own widgets in SetParts.
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    panel.SetParts({.versionText = &versionText,
                    .playerIdText = &playerIdText,
                    .tapToStart = &tapToStart,
                    .menuButton = menuButton.button});
    return panel;
}

// The three entries are 100 high and 130 apart, which leaves 30 between them. The last one ends at
// -150 and the close button starts at -200, so a fourth entry would need a taller window.
TitleMenuDialog& BuildMenuDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "TitleMenuDialog");
    auto& dialog = root.AddComponent<TitleMenuDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MENU_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    const Vector2 entry{600, 100};
    const ButtonParts support = AddButton(*frame.window, "SupportButton", Place::At(entry, {0, 160}),
                                          "サポート", ButtonRole::Secondary);
    const ButtonParts account = AddButton(*frame.window, "AccountButton", Place::At(entry, {0, 30}),
                                          "データ連携", ButtonRole::Secondary);
    const ButtonParts cacheClear = AddButton(*frame.window, "CacheClearButton", Place::At(entry, {0, -100}),
                                             "キャッシュクリア", ButtonRole::Secondary);
    const ButtonParts close =
        AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(MENU_WINDOW)}));
    // The close button is made without a caption; the dialog receives its label along with the
    // button, so the words can be set from there.
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    dialog.SetEntryParts({.supportButton = support.button,
                          .accountButton = account.button,
                          .cacheClearButton = cacheClear.button});
    return dialog;
}

AgreementDialog& BuildAgreementDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "AgreementDialog");
    auto& dialog = root.AddComponent<AgreementDialog>();
    // The message stands above the two links.
    const DialogFrameParts frame =
        AddDialogFrame(root, {.windowSize = AGREEMENT_WINDOW, .bottomReserve = 320});
    BindDialogFrame(dialog, frame);
    // Writes through the frame's message, so this dialog must not ask for a frame with withMessage
    // off, as the menu and name dialogs do.
    frame.message->SetText(
        "ゲームを始める前に、利用規約とプライバシーポリシーを\nご確認ください。\n\n内容に同意いただける場合は"
        "「同意する」を押してください。");
    const Vector2 link{460, 90};
    const ButtonParts contract = AddButton(*frame.window, "ContractButton", Place::At(link, {-260, -110}),
                                           "利用規約", ButtonRole::Secondary);
    const ButtonParts privacy = AddButton(*frame.window, "PrivacyPolicyButton", Place::At(link, {260, -110}),
                                          "プライバシーポリシー", ButtonRole::Secondary);
    // Half a button plus 40 puts the pair at -200 and 200, with 80 between their inner edges.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(AGREEMENT_WINDOW)}), {},
                  ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(AGREEMENT_WINDOW)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    dialog.SetLinkParts({.contractButton = contract.button, .privacyPolicyButton = privacy.button});
    return dialog;
}

// What AddField hands back. The pointers don't own anything: both objects belong to the window's
// tree.
struct Field {
    Platform::UI::InputField* field = nullptr;
    Platform::UI::Text* placeholder = nullptr;
};

// A labelled input field: the label on the left, the field with its text and placeholder on the right.
Field AddField(GameObject& window, const char* name, const char* label, float y) {
    // The label ends at -320 + 180 = -140 and the box starts at 220 - 320 = -100. With the label's
    // text aligned right, each row keeps a gap of 40 between the words and the box.
    AddText(window, std::string(name) + "Label", Place::At({360, FIELD.y}, {-320, y}), label,
            TextStyle{.alignment = Platform::UI::TextAnchor::MiddleRight});
    Platform::UI::Image& box =
        TakePresses(AddImage(window, name, Place::At(FIELD, {220, y}), Color(0.93f, 0.93f, 0.93f)));
    // The input field sits on the box's own object, so the picture that takes the press and the
    // field that is edited are one. The text and the placeholder fill the same box, one over the
    // other.
    auto& field = box.GetGameObject().AddComponent<Platform::UI::InputField>();
    Platform::UI::Text& text = AddText(box.GetGameObject(), "Text", Place::Fill(), {},
                                       TextStyle{.alignment = Platform::UI::TextAnchor::MiddleLeft});
    Platform::UI::Text& placeholder =
        AddText(box.GetGameObject(), "Placeholder", Place::Fill(), {},
                TextStyle{.color = Color::Gray(), .alignment = Platform::UI::TextAnchor::MiddleLeft});
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return {.field = &field, .placeholder = &placeholder};
}

// Three rows 130 apart with boxes 90 high, so 40 stays free between them. The lowest box ends at
// -125, well above the button, whose top is at -250.
NameInputDialog& BuildNameInputDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "NameInputDialog");
    auto& dialog = root.AddComponent<NameInputDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = NAME_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    dialog.SetTitle("名前入力");
    const Field player = AddField(*frame.window, "InputPlayerName", "プレイヤー名", 180);
    const Field surname = AddField(*frame.window, "InputSurname", "主人公の姓", 50);
    const Field name = AddField(*frame.window, "InputName", "主人公の名", -80);
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(NAME_WINDOW)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    // The placeholders of the surname and the name go to the dialog too; the player name hands
    // over its field alone.
    dialog.SetInputParts({.inputPlayerName = player.field,
                          .inputSurname = surname.field,
                          .inputName = name.field,
                          .surnamePlaceholder = surname.placeholder,
                          .namePlaceholder = name.placeholder});
    return dialog;
}

// Works on the root the template system gives it, where the other dialog builders make their own
// panel under a parent and return the widget.
void BuildCacheClearDialog(GameObject& root) {
    auto& dialog = root.AddComponent<CacheClearDialog>();
    const Vector2 window{1400, 800};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    // An empty holder handed to the dialog as its gauge group. It ends at -170, and the button row
    // below starts at -250.
    GameObject& gauge = AddPanel(*frame.window, "GaugeGroup", Place::At({1000, 40}, {0, -150}));
    const float y = ButtonRowY(window);
    // Three buttons 320 wide at a step of 380 leave 60 between neighbours.
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(BUTTON, {-380, y}), {}, ButtonRole::Secondary);
    const ButtonParts center = AddButton(*frame.window, "CenterButton", Place::At(BUTTON, {0, y}));
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At(BUTTON, {380, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .centerButton = center.button,
                           .gaugeGroup = &gauge});
}

// Drawing order, lowest first: the picture, the tap target over the whole screen, the panel (its
// menu button above the tap target), the dialogs placed in the scene and the dialogs made later.
void BuildTitleScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    Platform::UI::Image& bg = AddImage(root, "Bg", Place::Fill());
    // Added before its parts exist because the tap listener below captures it. This SceneManager
    // is the title's own; the engine's class of the same name is written out in full where it is
    // used.
    auto& scene = root.AddComponent<SceneManager>();

    // The clear colour keeps the picture unseen, yet it still has to take presses, since the whole
    // screen is the start button.
    Platform::UI::Image& tapArea = TakePresses(AddImage(root, "TapArea", Place::Fill(), Color::Clear()));
    auto& tap = tapArea.GetGameObject().AddComponent<Platform::UI::Button>();
    tap.OnClick().AddListener([&scene] { scene.TouchScreen(); });

    TitleMainPanel& panel = BuildMainPanel(root);
    GameObject& dialogs = AddPanel(root, "Dialogs");
    TitleMenuDialog& menu = BuildMenuDialog(dialogs);
    AgreementDialog& agreement = BuildAgreementDialog(dialogs);
    NameInputDialog& nameInput = BuildNameInputDialog(dialogs);
    // BuildSupportDialog fills an object given to it and its result isn't used here, so the widget
    // is fetched with GetComponent when the scene gets its parts.
    GameObject& support = AddPanel(dialogs, "SupportDialog");
    Menu::BuildSupportDialog(support);
    GameObject& dialogRoot = AddPanel(root, "DialogRoot");

    // Comes last, once every part is built. The placed dialogs go in as pointers, the account
    // dialog as a template name and dialogRoot as a place to put dialogs.
    scene.SetParts({.bgImage = &bg,
                    .dialogTransform = &dialogRoot,
                    .mainPanel = &panel,
                    .titleMenuDialog = &menu,
                    .agreementDialog = &agreement,
                    .nameInputDialog = &nameInput,
                    .supportDialog = support.GetComponent<Scene::Common::Dialog::SupportDialog>(),
                    .accountCooperationDialogTemplate = Menu::ACCOUNT_COOPERATION_DIALOG});
}

}  // namespace

// The scene loader looks up TITLE_SCENE by name when it runs, and instantiates it without a
// parent. The scene code and the template name are different strings: one is for loading, the
// other for building.
void RegisterTitleLayouts() {
    Platform::Engine::Templates::Register(TITLE_SCENE, &BuildTitleScene);
    Platform::Engine::Templates::Register(CACHE_CLEAR_DIALOG, &BuildCacheClearDialog);
    Platform::Engine::SceneManager::RegisterScene(
        TITLE_SCENE_CODE, [] { Platform::Engine::Templates::Instantiate(TITLE_SCENE); });
}

}  // namespace VRDA::UI::Layout::Title
