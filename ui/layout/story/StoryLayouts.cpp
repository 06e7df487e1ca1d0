/*
 * Builds the novel scene, in which a story is played, and registers it along with the templates
 * its panels fill themselves from: choice buttons, backlog rows, characters, emotions, effects and
 * cut-ins. The builders share one pattern: add the panel's component, build its children, route
 * taps to the component and hand it pointers through SetParts. BuildNovelScene collects the panels
 * in one parts structure for the container, which goes on to the scene manager. The order of
 * siblings decides what covers what and which part gets a tap, so the build order there must be
 * kept. The entry point at the end also registers the other story scenes.
 */
#include "ui/layout/story/StoryLayouts.h"

#include <array>
#include <string>

#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Glow.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Material.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/story/StorySelectLayouts.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/BackGroundPanel.h"
#include "ui/scene/story/sto006/ui/CameraEffectRender.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CharacterStandImage.h"
#include "ui/scene/story/sto006/ui/CutInObject.h"
#include "ui/scene/story/sto006/ui/CutInPanel.h"
#include "ui/scene/story/sto006/ui/DialogPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/EndPanel.h"
#include "ui/scene/story/sto006/ui/FadePanel.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/NovelLog.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/ScreenEffectPanel.h"
#include "ui/scene/story/sto006/ui/SelectButton.h"
#include "ui/scene/story/sto006/ui/SelectPanel.h"
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/TitlePanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Layout::Story {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using namespace Scene::Story::STO006::UI;

// At y -345 the window spans -195 to -495, so on a canvas 1080 high it ends 45 above the bottom
// edge.
constexpr Vector2 SPEECH_WINDOW{1760, 300};
constexpr Vector2 MENU_BAR{960, 130};
constexpr Vector2 SELECT_BUTTON{1100, 200};
constexpr Vector2 LOG_WINDOW{1600, 960};
// A row and its spacing take 150 + 10 = 160, so the backlog's view, 640 high, shows exactly four
// rows.
constexpr Vector2 LOG_ROW{1440, 150};
constexpr Vector2 CHARACTER_BODY{800, 1000};
constexpr float LOG_ROW_SPACING = 10;
const Color BACKGROUND{0.16f, 0.2f, 0.3f, 1};
const Color WINDOW{0.05f, 0.06f, 0.12f, 0.82f};
const Color NAME_PLATE{0.55f, 0.35f, 0.6f, 1};
const Color FULL_SCREEN{0, 0, 0, 0.85f};
const Color LOG_FRAME{0.92f, 0.93f, 0.96f, 1};
const Color LOG_SCREEN_FRAME{0.2f, 0.22f, 0.3f, 1};

template <class T>
T& AddPanelOf(GameObject& parent, const char* name, const Place& place = Place::Fill()) {
    // Returns the component, not the object. Callers reach the object again through GetGameObject
    // when they add children.
    return AddPanel(parent, name, place).AddComponent<T>();
}

// A line of the novel's words, in white on the left by default.
Platform::UI::Text& Line(GameObject& parent, const std::string& name, const Place& place, int size,
                         Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleLeft) {
    // The text starts empty. The panels fill it while the story runs, and the few fixed labels are
    // set by the caller.
    Platform::UI::Text& text =
        AddText(parent, name, place, {}, {.fontSize = size, .color = color, .alignment = alignment});
    return text;
}

// A rectangle pinned by its top-right corner to its parent's.
void PinTopRight(GameObject& object, Vector2 size, Vector2 position) {
    // With both anchors on one point the size delta is the size itself, and with the pivot in the
    // same corner the position is the offset between the two corners: x -20 would leave 20 between
    // the right edges. The position is set after the anchors and the pivot because they decide its
    // meaning.
    Platform::Engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// Called twice, for the normal window and for the one used with stills, so a change here alters
// both.
SpeechPanel& BuildSpeech(GameObject& parent, const char* name) {
    auto& panel = AddPanelOf<SpeechPanel>(parent, name);
    GameObject& root = panel.GetGameObject();
    // Taps anywhere on the picture: during typing they complete the page, after it they read on.
    const ButtonParts skip = AddTapArea(root, "TextSkipButton", Place::Fill());
    // Both areas cover the same rectangle, with this one on top. Which of them answers therefore
    // depends on which is switched on, not on where the tap falls, and the panel is given both
    // buttons for that.
    const ButtonParts read = AddTapArea(root, "ReadButton", Place::Fill());
    skip.button->OnClick().AddListener([&panel] { panel.OnClickTextSkippButton(); });
    read.button->OnClick().AddListener([&panel] { panel.OnClickReadButton(); });
    // Its bottom stays clear of the screen's edge, inside the frame of the picture behind it.
    Platform::UI::Image& window = AddImage(root, "Window", Place::At(SPEECH_WINDOW, {0, -345}), WINDOW);
    GameObject& windowObject = window.GetGameObject();
    // The plate spans 135 to 205 while the window's top edge is at 150, so it sits astride that
    // edge. Being a child of the window, it moves and hides with it.
    Platform::UI::Image& plate =
        AddImage(windowObject, "NamePlate", Place::At({420, 70}, {-620, 170}), NAME_PLATE);
    Platform::UI::Text& characterName =
        Line(plate.GetGameObject(), "Name", Place::Fill(), 38, Color::White(), TextAnchor::MiddleCenter);
    // The window is not made to take presses, so a tap on the words still reaches the areas behind
    // it. The two lines stand 100 apart and are 80 high, which leaves 20 between them.
    Platform::UI::Text& text1 = Line(windowObject, "Text1", Place::At({1600, 80}, {0, 50}), 44);
    Platform::UI::Text& text2 = Line(windowObject, "Text2", Place::At({1600, 80}, {0, -50}), 44);
    // The marker starts at 820 - 18 = 802, just past the right end of the text at 800, so a full
    // line never runs under it.
    Platform::UI::Image& marker =
        AddImage(windowObject, "ReadImage", Place::At({36, 36}, {820, -110}), {1, 0.85f, 0.4f, 1});
    // Built after the tap areas and inside the window, so it lies over them and a tap on it
    // cancels auto mode without also reading on.
    const ButtonParts autoCancel =
        AddButton(windowObject, "AutoCancelButton", Place::At({260, 70}, {700, 170}), "オート解除",
                  ButtonRole::Secondary);
    autoCancel.button->OnClick().AddListener([&panel] { panel.OnClickAutoCancelButton(); });
    // The plate is passed as an object of its own beside the name's text, so it can be hidden
    // without hiding the window.
    panel.SetParts({.window = &windowObject,
                    .characterName = &characterName,
                    .speechText1 = &text1,
                    .speechText2 = &text2,
                    .readImageGroup = &marker.GetGameObject(),
                    .readButton = read.button,
                    .sendTextSkipButton = skip.button,
                    .autoCancelButton = autoCancel.button,
                    .characterNameWindowObject = &plate.GetGameObject()});
    return panel;
}

FullSpeechPanel& BuildFullSpeech(GameObject& parent) {
    auto& panel = AddPanelOf<FullSpeechPanel>(parent, "FullSpeech");
    GameObject& root = panel.GetGameObject();
    // The whole screen's page lies over the scene's own parts, which it keeps from taps.
    Platform::UI::Image& window = TakePresses(AddImage(root, "Window", Place::Fill(), FULL_SCREEN));
    GameObject& windowObject = window.GetGameObject();
    // Only the window is known yet. The remaining fields are filled in below, and SetParts must
    // wait until they are.
    FullSpeechPanel::Parts parts{.window = &windowObject};
    // The lines go downwards from 420 in steps of 92: 420, 328, 236 and so on. At 80 high that
    // leaves 12 between them. Raising the line limit adds lines at the bottom, so the last one has
    // to be checked against the screen's lower edge.
    for (int i = 0; i < FullSpeechPanel::MAX_FULLSPEECH_LINE; ++i) {
        parts.speechText[static_cast<std::size_t>(i)] =
            &Line(windowObject, "Text" + std::to_string(i + 1),
                  Place::At({1600, 80}, {0, 420 - 92.0f * static_cast<float>(i)}), 42);
    }
    // A second set of lines on the same window for centred pages: the first at 50, the next at
    // -50. They overlap the left-aligned lines, so just one set should hold words at a time.
    for (int i = 0; i < FullSpeechPanel::MAX_FULLSPEECH_CENTERING_LINE; ++i) {
        parts.speechCenteringText[static_cast<std::size_t>(i)] =
            &Line(windowObject, "CenteringText" + std::to_string(i + 1),
                  Place::At({1600, 80}, {0, 50 - 100.0f * static_cast<float>(i)}), 42, Color::White(),
                  TextAnchor::MiddleCenter);
    }
    // These areas are children of the window, unlike in the normal speech panel, and come after it
    // takes presses. They have to lie over it or the window itself would catch every tap, and they
    // vanish with it when it is hidden.
    const ButtonParts skip = AddTapArea(windowObject, "TextSkipButton", Place::Fill());
    const ButtonParts read = AddTapArea(windowObject, "ReadButton", Place::Fill());
    skip.button->OnClick().AddListener([&panel] { panel.OnClickTextSkippButton(); });
    read.button->OnClick().AddListener([&panel] { panel.OnClickReadButton(); });
    parts.readButton = read.button;
    parts.sendTextSkipButton = skip.button;
    panel.SetParts(parts);
    return panel;
}

MenuPanel& BuildMenu(GameObject& parent) {
    auto& panel = AddPanelOf<MenuPanel>(parent, "Menu");
    GameObject& root = panel.GetGameObject();
    GameObject& bar = AddPanel(root, "MenuRect");
    // The bar starts in its closed position, so the menu is folded away until the open button is
    // used.
    PinTopRight(bar, MENU_BAR, MenuPanel::CLOSE_MENU_PANEL_POSITION);
    // A tap on the bar between its buttons does not read on.
    TakePresses(AddImage(bar, "Bg", Place::Fill(), {0, 0, 0, 0.55f}));
    // The four entries are 210 wide and stand 230 apart, which leaves 20 between them. The outer
    // two end at 345 + 105 = 450, within the bar's half width of 480. The lambda gives them one
    // size and style; a fifth entry would need a wider bar.
    const auto entry = [&bar](const char* name, const char* label, float x) {
        return AddButton(bar, name, Place::At({210, 96}, {x, 0}), label, ButtonRole::Secondary);
    };
    const ButtonParts skip = entry("SkipButton", "スキップ", -345);
    const ButtonParts autoMode = entry("AutoButton", "オート", -115);
    const ButtonParts log = entry("LogButton", "ログ", 115);
    const ButtonParts hidden = entry("HiddenButton", "非表示", 345);
    // The open button hangs out of the bar's left edge, so it stays on screen while the bar is away.
    Place openPlace = Place::At({110, 110}, {-60, 0});
    // Anchored to the middle of the bar's left edge, x -60 puts the button's centre outside the
    // bar. At 110 wide it spans -115 to -5, so it lies wholly beside the bar yet travels with it
    // as a child.
    openPlace.anchor = {0, 0.5f};
    const ButtonParts open = AddButton(bar, "OpenButton", openPlace, {}, ButtonRole::Secondary);
    // The arrow is a text of its own rather than the button's label, and the panel gets its
    // transform, so it can be turned without turning the button.
    Platform::UI::Text& arrow = Line(open.button->GetGameObject(), "Arrow", Place::Fill(), 48,
                                     Color{0.12f, 0.13f, 0.16f, 1}, TextAnchor::MiddleCenter);
    arrow.SetText("▶");
    open.button->OnClick().AddListener([&panel] { panel.OnClickOpenButton(); });
    skip.button->OnClick().AddListener([&panel] { panel.OnClickSkipButton(); });
    autoMode.button->OnClick().AddListener([&panel] { panel.OnClickAutoButton(); });
    log.button->OnClick().AddListener([&panel] { panel.OnClickLogButton(); });
    hidden.button->OnClick().AddListener([&panel] { panel.OnClickHiddenButton(); });
    panel.SetParts({.menuRect = bar.GetRectTransform(),
                    .menuArrow = &arrow.GetTransform(),
                    .openButton = open.button,
                    .skipButton = skip.button,
                    .autoButton = autoMode.button,
                    .logButton = log.button,
                    .hiddenButton = hidden.button,
                    .skipButtonImage = skip.image,
                    .autoButtonImage = autoMode.image,
                    .hiddenButtonImage = hidden.image});
    return panel;
}

SelectPanel& BuildSelect(GameObject& parent) {
    auto& panel = AddPanelOf<SelectPanel>(parent, "Select");
    // While the player chooses, a tap beside the options reads nothing on.
    TakePresses(AddImage(panel.GetGameObject(), "Dim", Place::Fill(), {0, 0, 0, 0.3f}));
    // The list's place is moved by the number of options; its parent sets where the options centre.
    GameObject& centre = AddPanel(panel.GetGameObject(), "Centre", Place::At({SELECT_BUTTON.x, 0}, {0, 448}));
    // The list has no height of its own. Options are instantiated under it, and it is moved inside
    // the centre object, whose fixed place at y 448 is what the offset counts from.
    GameObject& list = AddPanel(centre, "ScrollList", Place::At({SELECT_BUTTON.x, 0}));
    // The list is passed twice, once as the parent for new options and once as the rectangle to
    // move. Both must stay the same object, or the options would not follow the move.
    panel.SetParts({.selectButtonTemplate = NOVEL_SELECT_BUTTON,
                    .rootContent = &list,
                    .scrollList = list.GetRectTransform()});
    return panel;
}

void BuildSelectButton(GameObject& root) {
    MakeRect(root, Place::At(SELECT_BUTTON));
    auto& button = root.AddComponent<SelectButton>();
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    // Despite its name, SetText receives the label object here, not words. The button is created
    // with an empty label, which the component can fill for each option.
    button.SetText(face.label);
    face.button->OnClick().AddListener([&button] { button.OnClickSelectButton(); });
}

// The words are a child of the band, so they follow it when the panel moves or resizes the band
// through the rectangle it is given.
TitlePanel& BuildTitle(GameObject& parent) {
    auto& panel = AddPanelOf<TitlePanel>(parent, "Title");
    Platform::UI::Image& band =
        AddImage(panel.GetGameObject(), "TitleImage", Place::At({1920, 170}, {0, 200}), {0, 0, 0, 1});
    Platform::UI::Text& text =
        Line(band.GetGameObject(), "TitleText", Place::Fill(), 64, Color::White(), TextAnchor::MiddleCenter);
    panel.SetParts({.titleImage = &band, .titleText = &text, .titleImageRect = band.GetRectTransform()});
    return panel;
}

EndPanel& BuildEnd(GameObject& parent) {
    auto& panel = AddPanelOf<EndPanel>(parent, "End");
    // The return type has to be spelled out: without it the lambda would deduce a plain Image and
    // return a copy, and the pointers taken below would not refer to the picture in the tree.
    const auto picture = [&panel](const char* name, const char* label, Color color) -> Platform::UI::Image& {
        Platform::UI::Image& image = AddImage(panel.GetGameObject(), name, Place::At({900, 260}), color);
        Line(image.GetGameObject(), "Text", Place::Fill(), 80, Color::White(), TextAnchor::MiddleCenter)
            .SetText(label);
        return image;
    };
    Platform::UI::Image& continued = picture("ContinueImage", "つづく", {0.25f, 0.3f, 0.5f, 1});
    Platform::UI::Image& ended = picture("EndImage", "おわり", {0.5f, 0.25f, 0.3f, 1});
    // Both pictures stand in the same place and neither is hidden here, so it is up to the panel
    // to show one at a time.
    panel.SetParts({.endImage = &ended, .continueImage = &continued});
    return panel;
}

FadePanel& BuildFade(GameObject& parent, const char* name) {
    auto& panel = AddPanelOf<FadePanel>(parent, name);
    // A tap during a fade reaches nothing of the scene under it.
    Platform::UI::Image& image =
        TakePresses(AddImage(panel.GetGameObject(), "Image", Place::Fill(), FadePanel::BLACK_FADE_COLOR));
    // The group sits on the panel, above the image. Its opacity can thus run from clear to covered
    // while the image keeps its own colour, and a fade to another colour changes only the image.
    auto& group = panel.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    panel.SetParts({.image = &image, .canvasGroup = &group});
    return panel;
}

ScreenButtonPanel& BuildScreenButton(GameObject& parent) {
    auto& panel = AddPanelOf<ScreenButtonPanel>(parent, "ScreenButton");
    const ButtonParts hiddenEnd = AddTapArea(panel.GetGameObject(), "MenuHiddenEndButton", Place::Fill());
    // This area lies over the one before it and covers the same screen, so the earlier one can be
    // tapped only while this one is off. The panel holds both buttons to switch them.
    const ButtonParts next = AddTapArea(panel.GetGameObject(), "EndNextButton", Place::Fill());
    hiddenEnd.button->OnClick().AddListener([&panel] { panel.OnClickMenuHiddenEndButton(); });
    next.button->OnClick().AddListener([&panel] { panel.OnClickEndNextButton(); });
    panel.SetParts({.menuHiddenEndButton = hiddenEnd.button, .endNextButton = next.button});
    return panel;
}

// One builder for three kinds of row. The flags (false, false) give a plain line, (true, false)
// one with a speaker's name and voice button, and (false, true) a choice the player made.
void BuildLogRow(GameObject& root, bool withName, bool choice) {
    MakeRect(root, Place::At(LOG_ROW));
    // The backlog's column gives each row the height it states, one under the other.
    auto& element = root.AddComponent<Platform::UI::LayoutElement>();
    element.SetPreferredWidth(LOG_ROW.x);
    element.SetPreferredHeight(LOG_ROW.y);
    auto& log = root.AddComponent<NovelLog>();
    // Parts that a kind of row does not have keep their default value in this structure, so
    // NovelLog has to allow for their absence.
    NovelLog::Parts parts;
    Platform::UI::Image& frame = AddImage(root, "DefaultFrame", Place::Fill(), LOG_FRAME);
    parts.defaultFrame = &frame.GetGameObject();
    if (!choice) {
        // An alternative to the default frame, built over it with the same size. It starts
        // inactive because it would otherwise hide the default one.
        Platform::UI::Image& screen = AddImage(root, "ScreenFrame", Place::Fill(), LOG_SCREEN_FRAME);
        screen.GetGameObject().SetActive(false);
        parts.screenFrame = &screen.GetGameObject();
    }
    if (withName) {
        Platform::UI::Image& plate =
            AddImage(root, "NamePlate", Place::At({320, 50}, {-540, 40}), NAME_PLATE);
        parts.characterNameObject = &plate.GetGameObject();
        parts.characterName =
            &Line(plate.GetGameObject(), "Name", Place::Fill(), 28, Color::White(), TextAnchor::MiddleCenter);
        const ButtonParts voice =
            AddButton(root, "VoiceButton", Place::At({160, 70}, {620, 0}), "ボイス", ButtonRole::Secondary);
        // The captured component belongs to the row's root, so the reference stays good for as
        // long as the row and its button exist.
        voice.button->OnClick().AddListener([&log] { log.OnClickVoiceButton(); });
        parts.voiceButton = voice.button;
    }
    // Rows with a name shift their words 60 to the right; the others keep them centred in the row.
    const float textX = withName ? 60 : 0;
    // A choice has a single centred line at mid-height. For the other kinds this place is only a
    // start and is changed just below.
    parts.logText1 =
        &Line(root, "Text1", Place::At({1100, 50}, {textX, choice ? 0.0f : 0.0f}), 32,
              NovelLog::DEFAULT_TEXT_COLOR, choice ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    if (!choice) {
        parts.logText1->GetRectTransform()->SetAnchoredPosition({textX, -5});
        parts.logText2 =
            &Line(root, "Text2", Place::At({1100, 50}, {textX, -50}), 32, NovelLog::DEFAULT_TEXT_COLOR);
    }
    log.SetParts(parts);
}

StoryLogDialog& BuildLogDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "StoryLogDialog");
    auto& dialog = root.AddComponent<StoryLogDialog>();
    // The frame is built without a message text because the scrolling list takes that space.
    // Binding comes before the title is set, so that the dialog already knows its frame.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = LOG_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    dialog.SetTitle("ログ");
    // Masked: the rows above and below the view are not drawn over the title, the close button or
    // the screen past the window, nor tapped there.
    const ScrollList list = AddScrollList(*frame.window, "List", Place::At({LOG_ROW.x + 40, 640}, {0, 10}));
    // The group works on the scroll's content, not on its view. Row heights come from the
    // LayoutElement on each row, so a new kind of row needs one as well to be given its proper
    // space.
    auto& stack = list.content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack.SetSpacing(LOG_ROW_SPACING);
    stack.SetChildAlignment(TextAnchor::UpperCenter);
    stack.SetChildForceExpandHeight(false);
    stack.SetChildForceExpandWidth(false);
    Platform::UI::ScrollRect& scroll = *list.scroll;
    // Rows run in one column and are narrower than the view, so only vertical scrolling has a use.
    scroll.SetHorizontal(false);
    // The centre is at -480 + 100 = -380 and the top edge at -330. The list ends at 10 - 320 =
    // -310, which leaves 20 between them; a taller list would run into the button.
    const ButtonParts close = AddButton(*frame.window, "CloseButton",
                                        Place::At({320, 100}, {0, -LOG_WINDOW.y / 2 + 100}), "閉じる");
    // The close button gets no listener here; it is handed over for the dialog to wire. The row
    // spacing is the constant the layout group uses, and the two must match for heights worked out
    // from it to be right.
    dialog.SetLogParts({.defaultLogTemplate = NOVEL_LOG_DEFAULT,
                        .nameLogTemplate = NOVEL_LOG_NAME,
                        .selectLogTemplate = NOVEL_LOG_SELECT,
                        .scrollView = &scroll,
                        .closeButton = close.button,
                        .buttonText = close.label,
                        .rowSpacing = LOG_ROW_SPACING});
    // Left active: the dialog hides itself as it awakens, so the first open is not undone by that.
    return dialog;
}

// A layer of the stage drawn by a camera of its own, named for the post-render hooks.
struct StageLayer {
    // Both pointers refer to objects owned by the tree: the canvas object that panels are built
    // under, and the effect component on that layer's camera.
    GameObject* root = nullptr;
    CameraEffectRender* render = nullptr;
};

StageLayer AddStageLayer(GameObject& parent, const char* layerName, const char* cameraName) {
    GameObject& cameraObject = AddPanel(parent, cameraName);
    auto& camera = cameraObject.AddComponent<Platform::UI::Camera>();
    // An orthographic size is half the height of the view, so half the canvas height makes one
    // world unit equal one canvas unit. On a canvas 1080 high that is 540. Any other value would
    // scale the whole layer.
    camera.SetOrthographicSize(Platform::UI::Canvas::REFERENCE_HEIGHT / 2);
    auto& render = cameraObject.AddComponent<CameraEffectRender>();
    // Switched off from the start, so a layer is drawn without an image effect until something
    // enables the component.
    render.SetEnabled(false);
    GameObject& layer = AddPanel(parent, layerName);
    // Ties the canvas to this camera alone. It is what lets an effect on one layer's camera leave
    // the other layers as they are.
    layer.AddComponent<Platform::UI::Canvas>().SetWorldCamera(&camera);
    return {&layer, &render};
}

// A panel whose local origin is the canvas's world origin (the screen's bottom-left corner), so
// that what it places at a world point's coordinates stands at that point.
template <class T>
T& AddWorldPanelOf(GameObject& parent, const char* name) {
    T& panel = AddPanelOf<T>(parent, name);
    // The panel still fills its parent; only the point its children are placed from moves, from
    // the centre to the corner. With the centre kept, a child set to (960, 540) on a canvas of
    // 1920 by 1080 would stand in the top right corner, not in the middle.
    panel.GetGameObject().GetRectTransform()->SetPivot({0, 0});
    return panel;
}

BackGroundPanel& BuildBackGround(GameObject& parent) {
    auto& panel = AddPanelOf<BackGroundPanel>(parent, "BackGround");
    Platform::UI::Image& image = AddImage(panel.GetGameObject(), "Image", Place::Fill(), BACKGROUND);
    // Starts as black with zero opacity, so it is present over the picture but invisible until its
    // alpha is raised.
    Platform::UI::Image& cover = AddImage(panel.GetGameObject(), "Cover", Place::Fill(), Color{0, 0, 0, 0});
    panel.SetParts({.backGroundImage = &image, .coverImage = &cover});
    return panel;
}

StillPanel& BuildStill(GameObject& parent) {
    auto& panel = AddPanelOf<StillPanel>(parent, "Still");
    auto& group = panel.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    // Sized to the reference canvas instead of stretched to the parent, so the picture has a
    // definite size of its own. The group is on the panel above it and fades it without a change
    // to its colour.
    Platform::UI::Image& image =
        AddImage(panel.GetGameObject(), "Image", Place::At(Platform::UI::Canvas::ReferenceSize()));
    panel.SetParts({.stillImage = &image, .alphaGroup = &group});
    return panel;
}

// Used for the item behind and the item in front. They differ only in the layer they are built
// under, and each has its own group, so they can fade separately.
KeyItemPanel& BuildKeyItem(GameObject& parent, const char* name) {
    auto& panel = AddPanelOf<KeyItemPanel>(parent, name);
    auto& group = panel.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Image& image = AddImage(panel.GetGameObject(), "Image", Place::At({400, 400}));
    panel.SetParts({.keyItemImage = &image, .alphaGroup = &group});
    return panel;
}

void BuildCharacter(GameObject& root) {
    MakeRect(root, Place::At(CHARACTER_BODY));
    // The group is on the root, so clothes and face fade as one. Fading the two images one by one
    // would let the clothes show through the face.
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    auto& character = root.AddComponent<Character>();
    GameObject& standObject = AddPanel(root, "StandImage");
    auto& stand = standObject.AddComponent<CharacterStandImage>();
    Platform::UI::Image& clothes = AddImage(standObject, "Clothes", Place::At(CHARACTER_BODY));
    auto& glow = clothes.GetGameObject().AddComponent<Platform::UI::Glow>();
    // Added after the clothes so that it is drawn over them. It starts at the centre of the body,
    // and the stand component holds the pointer to place it.
    Platform::UI::Image& face = AddImage(standObject, "Face", Place::At({256, 256}));
    stand.SetParts({.clothesImage = &clothes, .clothesGlow = &glow, .faceImage = &face});
    // A tiny empty object that marks a point for effects. It hangs from the root, so the point
    // travels with the character.
    GameObject& effectPosition = AddPanel(root, "EffectPosition", Place::At({1, 1}));
    character.SetParts({.standImage = &stand, .alphaGroup = &group, .effectPosition = &effectPosition});
}

void BuildSkeletonEffect(GameObject& root, Vector2 size) {
    MakeRect(root, Place::At(size));
    auto& graphic = root.AddComponent<Platform::Animation::SkeletonGraphic>();
    // An effect can be as large as the whole screen, and it would swallow the taps meant for the
    // speech panel if it took part in hit tests.
    graphic.SetRaycastTarget(false);
    root.AddComponent<SkeletonEffect>().SetGraphic(&graphic);
}

void BuildCutIn(GameObject& root) {
    MakeRect(root, Place::At({500, 1080}));
    auto& cutIn = root.AddComponent<CutInObject>();
    // As large as the strip itself, so the picture fills a column 500 wide over the height of a
    // 1080 canvas.
    Platform::UI::Image& image = AddImage(root, "Image", Place::At({500, 1080}));
    cutIn.SetCharacterImage(&image);
}

std::shared_ptr<const Platform::UI::Material> EffectMaterial(const char* shader) {
    // Each call makes a new material, so the effects do not share one. It is held as const:
    // whoever receives it can use it but not alter it.
    return std::make_shared<const Platform::UI::Material>(shader);
}

void BuildNovelScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    GameObject& stage = AddPanel(root, "UiContainer");
    auto& container = stage.AddComponent<UiContainer>();
    UiContainer::Parts parts;
    // Back to front: the camera layers, each drawn by its own camera, then the windows.
    const StageLayer back = AddStageLayer(stage, "BackLayer", "BackCamera");
    const StageLayer characters = AddStageLayer(stage, "CharacterLayer", "CharacterCamera");
    const StageLayer effects = AddStageLayer(stage, "EffectLayer", "EffectCamera");
    const StageLayer screen = AddStageLayer(stage, "ScreenLayer", "ScreenCamera");
    const StageLayer windows = AddStageLayer(stage, "MainLayer", "MainCamera");
    parts.backGround = &BuildBackGround(*back.root);
    parts.screenEffectBack = &AddPanelOf<ScreenEffectPanel>(*back.root, "ScreenEffectBack");
    // Within this layer the order is effects behind, characters, effects in front, emotions,
    // still, rear key item, cut-ins. A still therefore covers the characters and everything around
    // them, while a key item or a cut-in can appear over the still.
    parts.effectBack = &AddWorldPanelOf<EffectPanel>(*characters.root, "EffectBack");
    parts.characterPanel = &AddPanelOf<CharacterPanel>(*characters.root, "CharacterPanel");
    parts.effectFront = &AddWorldPanelOf<EffectPanel>(*characters.root, "EffectFront");
    parts.emotion = &AddPanelOf<EmotionPanel>(*characters.root, "Emotion");
    parts.still = &BuildStill(*characters.root);
    parts.keyItemBack = &BuildKeyItem(*characters.root, "KeyItemBack");
    parts.cutIn = &AddPanelOf<CutInPanel>(*characters.root, "CutIn");
    // These two go on the effect layer, whose canvas comes after the characters' one, so they also
    // cover stills and cut-ins.
    parts.screenEffectFront = &AddPanelOf<ScreenEffectPanel>(*effects.root, "ScreenEffectFront");
    parts.keyItemFront = &BuildKeyItem(*effects.root, "KeyItemFront");
    // The characters are instantiated under a separate child, so the panel can move or clear them
    // as a group without touching itself.
    parts.characterPanel->SetParts({.rootContent = &AddPanel(parts.characterPanel->GetGameObject(), "Root"),
                                    .characterTemplate = NOVEL_CHARACTER});
    // Here the panel's own object is the parent for new emotions, unlike in the panels that get a
    // child for their content.
    parts.emotion->SetParts(
        {.rootContent = &parts.emotion->GetGameObject(), .emotionTemplate = NOVEL_EMOTION});
    parts.cutIn->SetParts(
        {.content = &AddPanel(parts.cutIn->GetGameObject(), "Content"), .cutInTemplate = NOVEL_CUT_IN});
    // The rear and front panels are wired alike and share one effect template, so only the layer
    // decides whether an effect plays behind the characters or before them.
    for (ScreenEffectPanel* panel : {parts.screenEffectBack, parts.screenEffectFront}) {
        panel->SetParts(
            {.content = &AddPanel(panel->GetGameObject(), "Content"), .effectTemplate = NOVEL_SCREEN_EFFECT});
    }
    // The full screen sits under the speech windows and the menu, so the menu stays usable over it.
    GameObject& layer = *windows.root;
    // Built on the screen layer, not on the main one with the two windows below, so an image
    // effect on either camera leaves the other's text alone.
    parts.fullSpeech = &BuildFullSpeech(*screen.root);
    parts.speech = &BuildSpeech(layer, "Speech");
    parts.stillSpeech = &BuildSpeech(layer, "StillSpeech");
    // The menu lies over the choices' dimming, so its open and backlog buttons work while they are up.
    parts.select = &BuildSelect(layer);
    parts.menu = &BuildMenu(layer);
    // The title comes after the menu and before the covers, so it hides what it overlaps of the
    // menu and is itself hidden by a fade.
    parts.title = &BuildTitle(layer);
    parts.fade = &BuildFade(layer, "Fade");
    parts.skipFade = &BuildFade(layer, "SkipFade");
    // The closing picture lies over both covers: a script that fades out before its end, and a skip
    // that ends on the end row under its cover, still show it.
    parts.end = &BuildEnd(layer);
    // Its tap areas fill the screen and lie over the end picture and all the panels before it.
    // They must be off during normal reading, or the speech, menu and choices would get no taps.
    parts.screenButton = &BuildScreenButton(layer);
    parts.longTap = &AddPanelOf<LongTapPanel>(layer, "LongTap");
    parts.camera = &AddPanelOf<CameraPanel>(layer, "Camera");
    // The camera panel reaches the layers only through these components, so each must come from
    // the layer its field names; a mix-up would put an effect on the wrong part of the picture.
    // The materials are made once per scene, while the scene is built.
    parts.camera->SetParts(
        {.backCameraRender = back.render,
         .characterCameraRender = characters.render,
         .screenCameraRender = screen.render,
         .effectCameraRender = effects.render,
         .mainCameraRender = windows.render,
         .sepiaMaterial = EffectMaterial(Platform::UI::ImageEffectShaders::SEPIA),
         .blurMaterial = EffectMaterial(Platform::UI::ImageEffectShaders::BLUR),
         .mistFrameMaterial = EffectMaterial(Platform::UI::ImageEffectShaders::MIST_FRAME)});
    parts.dialog = &AddPanelOf<DialogPanel>(layer, "Dialog");
    // Built under the root after the stage, so the backlog lies over all of the layers. The dialog
    // panel and the scene manager share this one instance.
    StoryLogDialog& log = BuildLogDialog(root);
    parts.dialog->SetStoryLogDialog(&log);
    // Done once every field has been filled in. A panel added to the scene has to be stored in the
    // parts before this line to reach the container.
    container.SetParts(parts);
    // The manager sits on the root itself and comes last, when the whole tree below it exists. The
    // open-story dialog is passed as a template key, so none is built until it is needed.
    root.AddComponent<Scene::Story::STO006::SceneManager>().SetSceneParts(
        {.uiContainer = &container,
         .storyLogDialog = &log,
         .storyOpenDialogTemplate = Card::STORY_OPEN_DIALOG});
}

}  // namespace

void RegisterStoryTemplates() {
    RegisterDialogAnimator();
    Platform::Engine::Templates::Register(NOVEL_SELECT_BUTTON, BuildSelectButton);
    // Templates are built by a function that takes the root alone, so small lambdas supply the
    // flags. The three keys match those handed to the log dialog, which picks a row by key.
    Platform::Engine::Templates::Register(NOVEL_LOG_DEFAULT,
                                          [](GameObject& root) { BuildLogRow(root, false, false); });
    Platform::Engine::Templates::Register(NOVEL_LOG_NAME,
                                          [](GameObject& root) { BuildLogRow(root, true, false); });
    Platform::Engine::Templates::Register(NOVEL_LOG_SELECT,
                                          [](GameObject& root) { BuildLogRow(root, false, true); });
    Platform::Engine::Templates::Register(NOVEL_CHARACTER, BuildCharacter);
    // Emotions and screen effects share a builder and differ in size: 240 square for an emotion,
    // the whole reference canvas for a screen effect.
    Platform::Engine::Templates::Register(NOVEL_EMOTION, [](GameObject& root) {
        BuildSkeletonEffect(root, {240, 240});
    });
    Platform::Engine::Templates::Register(NOVEL_SCREEN_EFFECT, [](GameObject& root) {
        BuildSkeletonEffect(root, Platform::UI::Canvas::ReferenceSize());
    });
    Platform::Engine::Templates::Register(NOVEL_CUT_IN, BuildCutIn);
    Platform::Engine::Templates::Register(NOVEL_SCENE, BuildNovelScene);
}

// The novel scene is registered as a template in the first call and as a scene in the last. The
// template is looked up by its key when the scene is loaded, so all templates must be registered
// before the first load, though not before the scene registration itself.
void RegisterStoryLayouts() {
    RegisterStoryTemplates();
    RegisterMainStoryLayouts();
    RegisterSideCardStoryLayouts();
    RegisterEventStoryLayouts();
    RegisterSampleStoryLayouts();
    Platform::Engine::SceneManager::RegisterScene(
        NOVEL_SCENE, [] { Platform::Engine::Templates::Instantiate(NOVEL_SCENE); });
}

}  // namespace VRDA::UI::Layout::Story
