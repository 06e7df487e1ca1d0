/*
 * Builds the music screen's object tree in code and registers it under two template names, one for
 * the whole scene and one for a single row of its list. Loading the scene by its code instantiates
 * the scene template, which assembles the backdrop, the list panel, the header and footer frame,
 * the scene's own manager and the info dialog, then hands the manager pointers to the parts it
 * works with. The rows are not built with the scene: the list and the panel receive the row
 * template's name, so that template must be registered by the time a row is asked for.
 */
#include "ui/layout/music/MusicLayouts.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/music/mus001/SceneManager.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicInfoDialog.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"

namespace VRDA::UI::Layout::Music {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Scene::Music::MUS001::SceneManager;
using Scene::Music::MUS001::UI::MusicGroup;
using Scene::Music::MUS001::UI::MusicInfoDialog;
using Scene::Music::MUS001::UI::MusicUIPanel;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
using ItemRecyclingScroll = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;

// The sizes depend on one another: four rows of 150 with three gaps of 16 and the top padding of
// 10 take 658 of the list's 660, so changing one of them cuts a row or leaves a strip.
constexpr Vector2 ROW{1400, 150};
constexpr Vector2 LIST{1400, 660};
constexpr Vector2 PLAY_BUTTON{100, 100};
const Color BACKGROUND{0.88f, 0.9f, 0.96f, 1};
const Color ROW_BACKGROUND{1, 1, 1, 0.9f};
// Untinted: the colour multiplies the loaded thumbnail.
const Color THUMBNAIL = Color::White();
// These two colour the generated play and pause pictures, not the button's tint, which is set to
// white.
const Color PLAY{0.2f, 0.6f, 0.35f, 1};
const Color PAUSE{0.85f, 0.5f, 0.15f, 1};
const Color NEW_BADGE{0.9f, 0.2f, 0.25f, 1};
const Color LOCKED_COVER{0.1f, 0.1f, 0.15f, 0.75f};

// The play or pause picture of its own size, so that showing it keeps the button's size: a white
// triangle, or two white bars, on the state's colour.
SpritePtr Symbol(Color color, bool pause, int width, int height) {
    // The texture is filled with bytes, so the 0 to 1 channels are scaled to 0 to 255: the play
    // colour {0.2, 0.6, 0.35, 1} comes out as {51, 153, 89, 255}.
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    // Four bytes a pixel, 40000 for a 100 by 100 button. The loops below append exactly this many,
    // so that the buffer matches the width and height given to the texture.
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(width);
            const float v = static_cast<float>(y) / static_cast<float>(height);
            // Distance from the middle row, 0 there and 0.25 at the mark's two limits. The mark is
            // therefore the same above and below the middle, and looks alike whether rows count
            // from the top or the bottom.
            const float fromMiddle = v < 0.5f ? 0.5f - v : v - 0.5f;
            // The play triangle's right edge is at 0.75 of the width on the middle row, at 0.55
            // where v = 0.375, and shrinks to 0.35 near v = 0.25, which makes a tip pointing
            // right. The pause bars keep one width on all the marked rows.
            const bool mark = v > 0.25f && v < 0.75f &&
                              (pause ? (u > 0.3f && u < 0.43f) || (u > 0.57f && u < 0.7f)
                                     : u > 0.35f && u < 0.35f + 0.4f * (1 - fromMiddle * 4));
            if (mark)
                rgba.insert(rgba.end(), {255, 255, 255, 255});
            else
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(width, height, std::move(rgba)));
}

// Offsets count from the row's centre, so x runs from -700 to 700: the thumbnail covers -685 to
// -555, the title -500 to 300, the play button 400 to 500 and the info button 550 to 670. Later
// children are drawn over earlier ones, so the cover has to be added last.
void BuildMusicGroup(GameObject& root) {
    MakeRect(root, Place::At(ROW));
    AddImage(root, "Bg", Place::Fill(), ROW_BACKGROUND);
    Platform::UI::Image& thumbnail = AddImage(root, "Thumbnail", Place::At({130, 130}, {-620, 0}), THUMBNAIL);
    Platform::UI::Text& title = AddText(root, "Title", Place::At({800, 60}, {-100, 25}), {},
                                        {.fontSize = 40, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    Platform::UI::Text& time = AddText(root, "PlayTime", Place::At({300, 50}, {-250, -35}), {},
                                       {.fontSize = 34, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    const ButtonParts play = AddButton(root, "PlayButton", Place::At(PLAY_BUTTON, {450, 0}));
    // The state's picture is the face: drawn as it is, not tinted by the button's colour.
    play.image->SetColor(Color::White());
    const ButtonParts info =
        AddButton(root, "InfoButton", Place::At({120, 80}, {610, 0}), "情報", ButtonRole::Secondary);
    // Centred at x = -560, it straddles the thumbnail's right edge at -555, and its top at 55 + 20
    // = 75 meets the row's top. The row receives the whole object, so hiding it takes the caption
    // along.
    GameObject& badge = AddImage(root, "New", Place::At({90, 40}, {-560, 55}), NEW_BADGE).GetGameObject();
    AddText(badge, "Text", Place::Fill(), "NEW", {.fontSize = 26, .color = Color::White()});
    // While shown, this lies over the play and info buttons. Its colour is three quarters opaque,
    // so the row still shows through dimly.
    const ButtonParts cover = AddButton(root, "UnavailableButton", Place::Fill(), {}, ButtonRole::Secondary);
    cover.image->SetColor(LOCKED_COVER);
    AddText(cover.button->GetGameObject(), "Lock", Place::Fill(), "未開放",
            {.fontSize = 40, .color = Color::White()});
    MusicGroup& row = root.AddComponent<MusicGroup>(MusicGroup::Parts{
        .thumbnailImage = &thumbnail,
        .titleText = &title,
        .playTimeText = &time,
        .playPauseImage = play.image,
        .newObject = &badge,
        .unavailableButton = &cover.button->GetGameObject(),
        .playSprite = Symbol(PLAY, false, static_cast<int>(PLAY_BUTTON.x), static_cast<int>(PLAY_BUTTON.y)),
        .pauseSprite = Symbol(PAUSE, true, static_cast<int>(PLAY_BUTTON.x), static_cast<int>(PLAY_BUTTON.y)),
    });
    // The button's image gets no play or pause picture in this function: both go to the row, which
    // is stopped once here before any listener is attached.
    row.Stop();
    // The listeners refer to the row component on the root, not to a local object, so the
    // reference outlasts this function.
    play.button->OnClick().AddListener([&row] { row.OnClickPlayButton(); });
    info.button->OnClick().AddListener([&row] { row.OnClickMusicInfoButton(); });
    cover.button->OnClick().AddListener([&row] { row.OnClickUnavailableButton(); });
}

MusicUIPanel& BuildPanel(GameObject& parent) {
    GameObject& panelObject = AddPanel(parent, "MusicUIPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& view = AddPanel(center, "List", Place::At(LIST, {0, -20}));
    // Clear, so the scene's backdrop shows between the rows; the mask on the same object cuts off
    // rows that run past the view.
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    GameObject& content = AddPanel(view, "Content", Place::Fill());
    // The list sizes its content from the rows down from the view's top left corner: a stretched
    // content would add that size to the view's and stand off to the left and above.
    Platform::Engine::RectTransform& contentRect = *content.GetRectTransform();
    contentRect.SetAnchors({0, 1}, {0, 1});
    contentRect.SetPivot({0, 1});
    contentRect.SetAnchoredPosition({0, 0});
    scroll.SetContent(content.GetRectTransform());
    scroll.SetViewport(view.GetRectTransform());
    // Added once the scroll rect has its content and viewport. The row count comes from
    // MusicUIPanel and the template name is given to both, so the list and the panel work from the
    // same values.
    auto& list = view.AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = &scroll,
                                      .padding = {.top = 10, .bottom = 10},
                                      .spacing = {0, 16},
                                      .itemTemplate = MUSIC_GROUP,
                                      .instantateItemInOneLine = MusicUIPanel::MIN_ITEM_COUNT,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    auto& panel = panelObject.AddComponent<MusicUIPanel>(MusicUIPanel::Parts{
        .musicGroupTemplate = MUSIC_GROUP, .contentTransform = content.GetRectTransform(), .scroll = &list});
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    return panel;
}

MusicInfoDialog& BuildInfoDialog(GameObject& parent) {
    constexpr Vector2 window{1000, 600};
    GameObject& root = AddPanel(parent, "MusicInfoDialog");
    auto& dialog = root.AddComponent<MusicInfoDialog>();
    // Without the frame's message, the middle of the window is free for the thumbnail, title and
    // info text placed below.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // The centre is -300 + 100 = -200, so the button spans -250 to -150, 50 above the window's
    // bottom and 60 below the thumbnail.
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -window.y / 2 + 100}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    Platform::UI::Image& thumbnail =
        AddImage(*frame.window, "Thumbnail", Place::At({260, 260}, {-320, 40}), THUMBNAIL);
    Platform::UI::Text& title = AddText(*frame.window, "MusicTitle", Place::At({560, 60}, {130, 140}), {},
                                        {.fontSize = 40, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    Platform::UI::Text& info = AddText(*frame.window, "Info", Place::At({560, 200}, {130, 0}), {},
                                       {.fontSize = 30, .alignment = Platform::UI::TextAnchor::UpperLeft});
    dialog.SetInfoParts({.thumbnailImage = &thumbnail, .titleText = &title, .infoText = &info});
    return dialog;  // hidden by the dialog itself once awake
}

void BuildMusicScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    MusicUIPanel& panel = BuildPanel(root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    // This is the music screen's own SceneManager; the engine class of the same name is written
    // out in full at the registration below.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<SceneManager>();
    // The dialog is built here, after the panel and the header and footer, so that it is drawn
    // over them.
    scene.SetSceneParts({.musicUIPanel = &panel, .musicInfoDialog = &BuildInfoDialog(root)});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// The scene code serves twice, as the template's name and as the scene's, and the loader just
// instantiates that template. Call this before the music scene is loaded.
void RegisterMusicLayouts() {
    Platform::Engine::Templates::Register(MUSIC_GROUP, BuildMusicGroup);
    Platform::Engine::Templates::Register(MUSIC_SCENE, BuildMusicScene);
    Platform::Engine::SceneManager::RegisterScene(
        MUSIC_SCENE, [] { Platform::Engine::Templates::Instantiate(MUSIC_SCENE); });
}

}  // namespace VRDA::UI::Layout::Music
