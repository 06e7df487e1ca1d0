/*
 * Registers builders for the download, web page and tutorial managers and for the dialogs and
 * pages whose template names they are given. Most dialog builders take the same path: add the
 * dialog component, lay out a frame and bind it, put buttons and other widgets in the frame's
 * window, then hand the component pointers to them. The progress window has no such frame and gets
 * its component last, with its parts in the constructor. Positions inside a window are measured
 * from its centre, with y upwards.
 */
#include "ui/layout/services/ServiceLayouts.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/DownloadDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"
#include "ui/shell/scene/common/dialog/VoiceDownloadDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::UI::Layout::Services {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Templates;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using namespace Scene::Common::Dialog;

// Shared by the dialogs' bottom buttons; ButtonRowY and the sideways offsets are worked out from
// it, so a new size moves the rows too.
constexpr Vector2 BUTTON{320, 100};
constexpr Vector2 CONFIRM_WINDOW{1000, 600};
// Three buttons in a row with a margin to either edge of the window.
constexpr Vector2 TRIPLE_WINDOW{1200, 600};
constexpr Vector2 PROGRESS_WINDOW{1000, 360};
constexpr Vector2 WEB_WINDOW{1760, 1000};
// The how-to-play window, top to bottom: the title bar, the page's picture with an arrow on either
// side, the page's text, the page dots and the close button.
constexpr Vector2 TUTORIAL_WINDOW{1400, 1000};
// As wide as leaves 100 units on either side of the 1400 window, which is exactly the width of an
// arrow button.
constexpr Vector2 TUTORIAL_PICTURE{1200, 560};
constexpr float TUTORIAL_PICTURE_Y = 110;
constexpr Vector2 TUTORIAL_TEXT{1200, 110};
// The bands must not overlap. The picture spans 390 down to -170, the text -180 to -290, the dots'
// row -295 to -335, and the close button -350 to -450. Changing one height or position means
// checking its neighbours.
constexpr float TUTORIAL_TEXT_Y = -235;
constexpr float TUTORIAL_DOTS_Y = -315;
constexpr Vector2 BAR{800, 40};
const Color BAR_BACK{0.25f, 0.25f, 0.3f, 1};
const Color BAR_FILL{0.3f, 0.7f, 1.0f, 1};

// Puts the buttons' centres one button height above the window's bottom edge. A window 600 high
// gives -300 + 100 = -200, so the buttons span -250 to -150 and leave 50 units below them.
float ButtonRowY(Vector2 window) {
    return -window.y / 2 + BUTTON.y;
}

void BuildConfirmation(GameObject& root) {
    auto& dialog = root.AddComponent<DoubleButtonDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = CONFIRM_WINDOW});
    BindDialogFrame(dialog, frame);
    // Half a button plus 40 leaves a gap of 80 in the middle: the buttons span -360 to -40 and 40
    // to 360.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(CONFIRM_WINDOW)}), {},
                  ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(CONFIRM_WINDOW)}));
    // The labels go along with the buttons because no words are set here for either button.
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
}

void BuildFullVoiceConfirmation(GameObject& root) {
    auto& dialog = root.AddComponent<TripleButtonDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = TRIPLE_WINDOW});
    BindDialogFrame(dialog, frame);
    // A whole button plus a gap of 20. The outer centres lie at -340 and 340, so the row reaches
    // from -500 to 500 and leaves 100 units to each edge of the 1200 window.
    const float x = BUTTON.x + 20;
    const float y = ButtonRowY(TRIPLE_WINDOW);
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts center = AddButton(*frame.window, "CenterButton", Place::At(BUTTON, {0, y}));
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .centerButton = center.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label,
                           .centerButtonText = center.label});
}

// A progress window: the size line, the bar and its percentage; over a dimming background that
// takes every tap, or (beside the download screen's messenger) small at the lower left without one.
void BuildProgressWindow(GameObject& root, bool besideMessenger) {
    MakeRect(root);
    if (!besideMessenger)
        TakePresses(AddImage(root, "Bg", Place::Fill(), Color(0, 0, 0, 0.7f)));
    GameObject& window =
        TakePresses(AddImage(root, "Window",
                             Place::At(PROGRESS_WINDOW, besideMessenger ? Vector2{-420, -380} : Vector2{}),
                             Color::White()))
            .GetGameObject();
    // Scaling the window shrinks its texts and bar with it, so both forms share one set of
    // positions; the 1000 by 360 window is then drawn at 800 by 288.
    if (besideMessenger)
        window.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    Platform::UI::Text& size = AddText(window, "DownloadSize", Place::At({900, 60}, {0, 100}));
    GameObject& bar = AddImage(window, "Slider", Place::At(BAR, {0, 0}), BAR_BACK).GetGameObject();
    Platform::UI::Image& fill = AddImage(bar, "Fill", Place::Fill(), BAR_FILL);
    auto& slider = bar.AddComponent<Platform::UI::Slider>();
    // The slider shows its value by resizing this rectangle within the bar, so the fill has to be
    // the bar's child.
    slider.SetFillRect(fill.GetGameObject().GetRectTransform());
    // The bar only reports progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    Platform::UI::Text& percent = AddText(window, "Progress", Place::At({300, 60}, {0, -90}));
    // Comes last because the component takes its slider and texts in the constructor.
    root.AddComponent<DownloadDialog>(
        DownloadDialog::Parts{.progresSlider = &slider, .progresText = &percent, .downloadSizeText = &size});
}

void BuildVoiceDownloadDialog(GameObject& root) {
    // The component is added first, since both the frame and the gauge are handed to it
    // afterwards.
    auto& dialog = root.AddComponent<VoiceDownloadDialog>();
    // The message stands above the gauge.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = CONFIRM_WINDOW, .bottomReserve = 210});
    BindDialogFrame(dialog, frame);
    GameObject& gauge = AddImage(*frame.window, "Gauge", Place::At(BAR, {0, -120}), BAR_BACK).GetGameObject();
    // The meter grows to the right from the gauge's left edge.
    GameObject& meter = AddImage(gauge, "Meter", Place::At(BAR), BAR_FILL).GetGameObject();
    auto* meterRect = meter.GetRectTransform();
    // Both anchors sit at the middle of the gauge's left edge, so the meter has a width of its own
    // and does not stretch with the gauge.
    meterRect->SetAnchorMin({0, 0.5f});
    meterRect->SetAnchorMax({0, 0.5f});
    // With the pivot on its left edge, a change of width moves only the right end. A pivot in the
    // centre would make the meter grow both ways.
    meterRect->SetPivot({0, 0.5f});
    // Set after the anchors and pivot, because the offset is measured between them; zero lays the
    // meter's left edge on the gauge's.
    meterRect->SetAnchoredPosition({0, 0});
    // The line spans -170 to -230, clear of the gauge, whose lower edge is at -140.
    Platform::UI::Text& percent = AddText(*frame.window, "Progress", Place::At({300, 60}, {0, -200}));
    dialog.SetGaugeParts({.gaugeRectTransform = gauge.GetRectTransform(),
                          .meterRectTransform = meterRect,
                          .progressText = &percent});
}

void BuildWebViewDialog(GameObject& root) {
    auto& dialog = root.AddComponent<WebViewDialog>();
    // The frame is made without its message line, because this dialog's message belongs inside the
    // page area and is added below.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = WEB_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    Platform::UI::Image& background = AddImage(*frame.window, "BgImage", Place::Fill(), Color::White());
    // Under the title bar, which it hid when drawn after it.
    background.GetGameObject().SetAsFirstSibling();
    // The page area, between the title bar and the close button; the page itself is laid over it.
    GameObject& view = AddPanel(*frame.window, "View", Place::At({1680, 700}, {0, 40}));
    // Where no page is shown in place, this line says where it went.
    Platform::UI::Text& note = AddText(view, "Message", Place::Fill());
    // Reads back the parts that BindDialogFrame set, changes only the message and stores them
    // again. Starting from empty parts would lose the rest of the frame, and doing this before the
    // binding would let the binding overwrite it.
    Common::DialogBase::Parts parts = dialog.DialogParts();
    parts.message = &note;
    dialog.SetDialogParts(parts);
    // The button's top edge is at -350 and the page area ends at -310, so a page laid over that
    // area leaves the button free.
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(WEB_WINDOW)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    // The page area is handed over as a rectangle, which gives the dialog the place and size for
    // its page.
    dialog.SetPageParts({.bgImage = &background, .viewRectTrans = view.GetRectTransform()});
}

// One page, stretched over whatever parent it is put in. Its image has no sprite yet; the picture
// has to be set after the page is made.
void BuildTutorialPage(GameObject& root) {
    MakeRect(root, Place::Fill());
    root.AddComponent<Platform::UI::Image>();
}

void BuildTutorialPageDot(GameObject& root) {
    // The same size as the dialog's base dot and the sprites from DotSprite, so a dot is drawn at
    // one texel to a unit.
    MakeRect(root, Place::At({24, 24}));
    root.AddComponent<Platform::UI::Image>();
}

// A dot of one grey level.
std::shared_ptr<Platform::Assets::Sprite> DotSprite(std::uint8_t level) {
    constexpr int SIDE = 24;
    std::vector<std::uint8_t> rgba;
    // Four bytes for each of 24 x 24 texels, 2304 in all, so the buffer does not grow while it is
    // filled.
    rgba.reserve(SIDE * SIDE * 4);
    for (int i = 0; i < SIDE * SIDE; ++i)
        rgba.insert(rgba.end(), {level, level, level, 255});
    // Each call makes a new texture, so every tutorial dialog has its own pair for the shown and
    // the other pages.
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(SIDE, SIDE, std::move(rgba)));
}

void BuildTutorialDialog(GameObject& root) {
    auto& dialog = root.AddComponent<TutorialDialog>();
    // The page's text has a band of its own under the picture: laid over the picture's place it
    // was drawn under it.
    const DialogFrameParts frame = AddDialogFrame(
        root,
        {.windowSize = TUTORIAL_WINDOW, .messagePlace = Place::At(TUTORIAL_TEXT, {0, TUTORIAL_TEXT_Y})});
    BindDialogFrame(dialog, frame);
    GameObject& pages =
        AddPanel(*frame.window, "Pages", Place::At(TUTORIAL_PICTURE, {0, TUTORIAL_PICTURE_Y}));
    // Fills the picture's area, so pages made to the same size cover it exactly.
    GameObject& base = AddPanel(pages, "Page", Place::Fill());
    base.AddComponent<Platform::UI::Image>();
    GameObject& indicatorObject =
        AddPanel(*frame.window, "PageIndicator", Place::At({600, 40}, {0, TUTORIAL_DOTS_Y}));
    GameObject& dotBase = AddPanel(indicatorObject, "DotBase", Place::At({24, 24}));
    GameObject& dots = AddPanel(indicatorObject, "Dots", Place::Fill());
    // Dots of their own size side by side in the middle: spread over the row they read as a bar.
    auto& dotRow = dots.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    // Three dots take 3 x 24 + 2 x 16 = 104 of the row's 600 units and stand centred, from -52 to
    // 52.
    dotRow.SetSpacing(16);
    dotRow.SetChildAlignment(Platform::UI::TextAnchor::MiddleCenter);
    // Forced expansion would share the row's spare room out among the dots and pull them apart.
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    auto& indicator = indicatorObject.AddComponent<Scene::Common::PageIndicator>(
        Scene::Common::PageIndicator::Parts{.pageBaseObj = &dotBase,
                                            .pageBaseTemplate = TUTORIAL_PAGE_DOT,
                                            .parentTransForm = &dots,
                                            // On the white window the current page's dot is the
                                            // dark one: a light one read as the pages not shown.
                                            .onSprite = DotSprite(60),
                                            .offSprite = DotSprite(200)});
    // Centred 650 units out and 100 wide, the arrow spans 600 to 700: it begins at the picture's
    // side and ends at the window's edge.
    const ButtonParts left =
        AddButton(*frame.window, "LeftArrow", Place::At({100, 160}, {-650, TUTORIAL_PICTURE_Y}), "<",
                  ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightArrow", Place::At({100, 160}, {650, TUTORIAL_PICTURE_Y}), ">",
                  ButtonRole::Secondary);
    // The capture refers to the component on the root, not to a local copy, so it still holds when
    // a click comes after this builder has returned.
    left.button->OnClick().AddListener([&dialog] { dialog.OnClickLeftArrowButton(); });
    right.button->OnClick().AddListener([&dialog] { dialog.OnClickRightArrowButton(); });
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(TUTORIAL_WINDOW)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    // The arrows go in as whole objects, apart from their click handlers, which are already set.
    // The page template goes in by name, so that name must be registered before pages are made.
    dialog.SetPageParts({.baseObj = &base,
                         .baseTemplate = TUTORIAL_PAGE,
                         .tutorialParentObj = &pages,
                         .pageIndicator = &indicator,
                         .leftArrow = &left.button->GetGameObject(),
                         .rightArrow = &right.button->GetGameObject()});
}

}  // namespace

// Registering only stores the builders; nothing is built until a template is asked for by name. A
// name handed to a manager or dialog has to match one registered here.
void RegisterServiceLayouts() {
    Templates::Register(DOWNLOAD_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::DownloadManager>(Project::DownloadManager::Prefabs{
            .downloadSnsDialogPrefab = DOWNLOAD_SNS_DIALOG,
            .downloadDialogPrefab = DOWNLOAD_DIALOG,
            .voiceDownloadDialogPrefab = VOICE_DOWNLOAD_DIALOG,
            .voiceDownloadConfirmationDialogPrefab = VOICE_DOWNLOAD_CONFIRMATION_DIALOG,
            .fullVoiceDownloadConfirmationDialogPrefab = FULL_VOICE_DOWNLOAD_CONFIRMATION_DIALOG,
        });
    });
    // One builder serves both download windows. True gives the small one without a background,
    // which leaves the messenger beside it usable; false gives the one that blocks the screen.
    Templates::Register(DOWNLOAD_SNS_DIALOG, [](GameObject& root) { BuildProgressWindow(root, true); });
    Templates::Register(DOWNLOAD_DIALOG, [](GameObject& root) { BuildProgressWindow(root, false); });
    Templates::Register(VOICE_DOWNLOAD_DIALOG, &BuildVoiceDownloadDialog);
    Templates::Register(VOICE_DOWNLOAD_CONFIRMATION_DIALOG, &BuildConfirmation);
    Templates::Register(FULL_VOICE_DOWNLOAD_CONFIRMATION_DIALOG, &BuildFullVoiceConfirmation);
    Templates::Register(WEB_VIEW_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::WebViewManager>().SetWebViewDialogPrefab(WEB_VIEW_DIALOG);
    });
    Templates::Register(WEB_VIEW_DIALOG, &BuildWebViewDialog);
    Templates::Register(TUTORIAL_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::TutorialManager>(TUTORIAL_DIALOG);
    });
    Templates::Register(TUTORIAL_DIALOG, &BuildTutorialDialog);
    Templates::Register(TUTORIAL_PAGE, &BuildTutorialPage);
    Templates::Register(TUTORIAL_PAGE_DOT, &BuildTutorialPageDot);
}

}  // namespace VRDA::UI::Layout::Services
