/*
 * Builds the four album scenes (menu, stills, cards, voices) in code, along with the still tile,
 * voice row and card sort dialog they use. A scene builder lays out a canvas, a panel with sliding
 * roots and its controls, then the header and footer frame and the dialogs, and last a scene
 * manager that is handed pointers to them. Clicks run from a button through a small lambda to a
 * method of the panel. Registration only hands the builders to the template and scene registries;
 * dialogs and rows are found there by name when they are needed, so their names must be registered
 * by then.
 */
#include "ui/layout/album/AlbumLayouts.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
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
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/fighter/FighterLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/album/alb001/SceneManager.h"
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"
#include "ui/scene/album/alb002/SceneManager.h"
#include "ui/scene/album/alb002/ui/StillAlbumUIPanel.h"
#include "ui/scene/album/alb002/ui/StillPanel.h"
#include "ui/scene/album/alb003/SceneManager.h"
#include "ui/scene/album/alb003/ui/CardAlbumSortDialog.h"
#include "ui/scene/album/alb003/ui/CardAlbumUIPanel.h"
#include "ui/scene/album/alb004/SceneManager.h"
#include "ui/scene/album/alb004/ui/VoiceListenUIPanel.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Layout::Album {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using ToggleButton = ::VRDA::UI::Component::Button::ToggleButton;
using ToggleButtonGroup = ::VRDA::UI::Component::Button::ToggleButtonGroup;
using ItemRecyclingScroll = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
namespace ALB001 = Scene::Album::ALB001;
namespace ALB002 = Scene::Album::ALB002;
namespace ALB003 = Scene::Album::ALB003;
namespace ALB004 = Scene::Album::ALB004;

const Color BACKGROUND{0.9f, 0.91f, 0.95f, 1};
const Color GRID_BACKGROUND{0.82f, 0.84f, 0.9f, 1};
const Color NEW_BADGE{0.9f, 0.2f, 0.25f, 1};
const Color NO_DATA{0.55f, 0.57f, 0.62f, 1};
const Color TITLE_PLATE{0.1f, 0.12f, 0.18f, 0.7f};
const Color LOCK_COVER{0.1f, 0.1f, 0.15f, 0.75f};
// The two toggle colours are shared by the switches and the choices of the sort dialog, so a
// change here alters both.
const Color TOGGLE_ON{0.16f, 0.42f, 0.80f, 1};
const Color TOGGLE_OFF{0.93f, 0.94f, 0.96f, 1};
constexpr Vector2 STILL_TILE{420, 240};
constexpr Vector2 GRID{1340, 560};
constexpr Vector2 CONTROL{240, 80};
// Below the navigation bar.
constexpr float CONTROLS_Y = 250;
// The controls are 80 high and centred on 250, so they reach down to 210. The grid is 560 high and
// centred on -110, so its top is at 170. That leaves 40 between them; moving or resizing one means
// checking the other.
constexpr float GRID_Y = -110;
constexpr Vector2 VOICE_ROW{720, 100};
// The extra 40 is the 20 of padding that the voice list's stack puts on either side of a row: 720
// + 20 + 20 = 760.
constexpr Vector2 VOICE_LIST{VOICE_ROW.x + 40, 660};

// A picture whose upper or lower half is a white triangle on the colour: the direction face.
SpritePtr Arrow(Color color, bool up, int size) {
    // Pixels are written as four bytes each, row by row. The size should match the button that
    // shows the picture, since the triangle is drawn in proportion to it.
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Rows run from the picture's top: the tip is at the top for up.
            const float v = static_cast<float>(up ? y : size - 1 - y) / static_cast<float>(size);
            const float u = static_cast<float>(x) / static_cast<float>(size) - 0.5f;
            // The triangle runs from v = 0.2, its tip, to v = 0.8, its base, and u is the distance
            // from the middle column. With size 80 and up set, row 40 gives v = 0.5 and a half
            // width of (0.5 - 0.2) * 0.6 = 0.18, so columns 26 to 54 are white. For down, v counts
            // from the last row instead, which mirrors the same shape.
            const bool mark = v > 0.2f && v < 0.8f && (u < 0 ? -u : u) < (v - 0.2f) * 0.6f;
            if (mark)
                rgba.insert(rgba.end(), {255, 255, 255, 255});
            else
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(size, size, std::move(rgba)));
}

// The badge starts hidden, so an entry shows no mark until some other code activates it. Callers
// keep the returned object or leave it in the tree for that purpose.
GameObject& AddBadge(GameObject& parent, const Place& place) {
    GameObject& badge = AddImage(parent, "New", place, NEW_BADGE).GetGameObject();
    AddText(badge, "Text", Place::Fill(), "NEW", {.fontSize = 26, .color = Color::White()});
    badge.SetActive(false);
    return badge;
}

// An on/off switch: a button whose face shows the state's colour and label colour.
ToggleButton& AddSwitch(GameObject& parent, std::string name, const Place& place, std::string caption) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), place, std::move(caption), ButtonRole::Secondary);
    // The state's colour comes from the sprite, so the image's own tint is set to white; the tint
    // that AddButton gave it would otherwise colour both faces.
    parts.image->SetColor(Color::White());
    // The faces are made in the pixel size of the place, so a switch needs a place with an
    // explicit size rather than one that fills its parent. Fractions are cut off by the cast.
    const int w = static_cast<int>(place.size.x);
    const int h = static_cast<int>(place.size.y);
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = SolidSprite(TOGGLE_ON, w, h),
                            .offImage = SolidSprite(TOGGLE_OFF, w, h)});
}

// Makes the three roots a sliding panel works with and a canvas group on the panel itself. The
// center root is also passed out through the reference, because the builders hang their controls
// on it; left and right are left empty here. Call it once per panel, as each call adds new
// children and another canvas group.
VRDA::UI::Common::UIPanelBase::Parts SlidingRoots(GameObject& panel, GameObject*& center) {
    GameObject& left = AddPanel(panel, "Left");
    center = &AddPanel(panel, "Center");
    GameObject& right = AddPanel(panel, "Right");
    return {.leftRootObject = &left,
            .centerRootObject = center,
            .rightRootObject = &right,
            .canvasGroup = &panel.AddComponent<Platform::UI::CanvasGroup>()};
}

// Pointers to parts that live in the object tree under the grid's parent. The struct does not own
// them.
struct Grid {
    ItemRecyclingScroll* scroll = nullptr;
    GameObject* content = nullptr;
};

// A masked scrolling grid whose content grows down from the view's top left corner.
Grid AddGrid(GameObject& parent, const Place& place, const ItemRecyclingScroll::Settings& settings) {
    GameObject& view = AddPanel(parent, "Grid", place);
    view.AddComponent<Platform::UI::Image>().SetColor(GRID_BACKGROUND);
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = AddPanel(view, "Content", Place::Fill());
    Platform::Engine::RectTransform& rect = *content.GetRectTransform();
    // Fill spread the content over the view. Bringing both anchors to the same corner ends that
    // stretching, so the size delta is now the content's real size and can be set from the rows.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, 0});
    scroll.SetContent(&rect);
    scroll.SetViewport(view.GetRectTransform());
    // The scroll rect exists only from here on, so callers leave that setting out and it is filled
    // in on a copy. The component is added after content and viewport are set, so it is given a
    // scroll rect that is already wired.
    ItemRecyclingScroll::Settings own = settings;
    own.scrollRect = &scroll;
    return {&view.AddComponent<ItemRecyclingScroll>(own), &content};
}

// Creates the named template under parent and returns its T. The root is asked first, then its
// children, with true to include inactive ones, so a dialog that starts hidden is still found. The
// result is null when the template holds no T at all, and the created object stays under parent
// either way.
template <class T>
T* Instance(const char* name, GameObject& parent) {
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

GameObject& SceneCanvas(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    // The background is the first child, so that what the builders add afterwards lies over it.
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    return root;
}

// ---- the album menu ----

void BuildAlbumListScene(GameObject& root) {
    SceneCanvas(root);
    GameObject& panelObject = AddPanel(root, "AlbumUIPanel");
    GameObject* center = nullptr;
    const auto roots = SlidingRoots(panelObject, center);
    auto& panel = panelObject.AddComponent<ALB001::UI::AlbumUIPanel>();
    panel.SetPanelParts(roots);
    struct Entry {
        const char* name;
        const char* caption;
        float x;
    };
    // The order of this table matters: the position of an entry is also its index in badges and
    // buttons, and the wiring after the loop uses 0 for stills, 1 for cards and 2 for voices.
    // Reordering the rows alone would send clicks and badges to the wrong album. With buttons 460
    // wide and 540 apart, 80 stays free between them.
    const Entry entries[] = {{"StillAlbumButton", "スチルアルバム", -540},
                             {"CardAlbumButton", "カードアルバム", 0},
                             {"VoiceAlbumButton", "ボイスアルバム", 540}};
    std::vector<GameObject*> badges;
    std::vector<Platform::UI::Button*> buttons;
    for (const Entry& entry : entries) {
        const ButtonParts button = AddButton(*center, entry.name, Place::At({460, 300}, {entry.x, 0}),
                                             entry.caption, ButtonRole::Secondary);
        button.label->SetFontSize(44);
        badges.push_back(&AddBadge(button.button->GetGameObject(), Place::At({110, 48}, {160, 115})));
        buttons.push_back(button.button);
    }
    panel.SetParts(
        {.newIconStillAlbum = badges[0], .newIconCardAlbum = badges[1], .newIconVoiceAlbum = badges[2]});
    // The lambdas hold a reference to the panel, not a copy. Button and panel sit under the same
    // scene root, and the click handlers rely on the panel being there for as long as the buttons
    // are.
    buttons[0]->OnClick().AddListener([&panel] { panel.OnClickStillAlbum(); });
    buttons[1]->OnClick().AddListener([&panel] { panel.OnClickCardAlbum(); });
    buttons[2]->OnClick().AddListener([&panel] { panel.OnClickVoiceAlbum(); });
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    auto* dialog =
        Instance<Scene::Common::Dialog::SingleButtonDialog>(Dialog::SINGLE_BUTTON_DIALOG_MIDDLE, root);
    // The scene manager is made once the panel, dialog and frame exist, since it is given pointers
    // to all three. The other album scenes keep the same order.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<ALB001::SceneManager>();
    scene.SetSceneParts({.albumUIPanel = &panel, .singleButtonDialog = dialog});
    scene.SetHeaderFooterController(&frame);
}

// ---- the still album ----

void BuildStillPanel(GameObject& root) {
    // The root takes a fixed tile size, and the offsets below are measured from its centre. The
    // title plate, 56 high at -120 + 28 = -92, ends exactly on the lower edge at -120. The badge,
    // 100 by 44 at (-150, 88), keeps 10 from the left and upper edges.
    MakeRect(root, Place::At(STILL_TILE));
    Platform::UI::Image& picture = AddImage(root, "Picture", Place::Fill(), Color::White());
    GameObject& plate =
        AddImage(root, "Title", Place::At({STILL_TILE.x, 56}, {0, -STILL_TILE.y / 2 + 28}), TITLE_PLATE)
            .GetGameObject();
    Platform::UI::Text& title =
        AddText(plate, "Text", Place::Fill(), {}, {.fontSize = 30, .color = Color::White()});
    GameObject& badge = AddBadge(root, Place::At({100, 44}, {-STILL_TILE.x / 2 + 60, STILL_TILE.y / 2 - 32}));
    auto& still = root.AddComponent<ALB002::UI::StillPanel>(ALB002::UI::StillPanel::Parts{
        .panelImage = &picture, .panelTextObject = &plate, .panelText = &title, .newObject = &badge});
    // The tap area is added last and fills the tile, so it lies over picture, title and badge and
    // a tap anywhere on the tile reaches OnClick.
    const ButtonParts tap = AddTapArea(root, "Button", Place::Fill());
    tap.button->OnClick().AddListener([&still] { still.OnClick(); });
}

void BuildStillAlbumScene(GameObject& root) {
    SceneCanvas(root);
    GameObject& panelObject = AddPanel(root, "StillAlbumUIPanel");
    GameObject* center = nullptr;
    const auto roots = SlidingRoots(panelObject, center);
    GameObject& tabs = AddPanel(*center, "Tabs", Place::At({900, CONTROL.y}, {-220, CONTROLS_Y}));
    std::vector<ToggleButton*> toggles;
    const char* captions[] = {"メイン", "ファイター", "イベント"};
    // The tabs land at -300, 0 and 300; at 280 wide they leave gaps of 20 and fit the 900 of their
    // holder. The loop count has to match the captions, and the order in toggles is the order the
    // group receives.
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(&AddSwitch(
            tabs, std::string("Tab") + std::to_string(i),
            Place::At({280, CONTROL.y}, {-300.0f + 300.0f * static_cast<float>(i), 0}), captions[i]));
    }
    auto& group = tabs.AddComponent<ToggleButtonGroup>(std::move(toggles));
    ToggleButton& possession =
        AddSwitch(*center, "PossessionButton", Place::At(CONTROL, {530, CONTROLS_Y}), "所持のみ");
    const ButtonParts filter =
        AddButton(*center, "FighterFilterButton", Place::At(CONTROL, {790, CONTROLS_Y}), "絞り込み",
                  ButtonRole::Secondary);
    const Grid grid = AddGrid(*center, Place::At(GRID, {0, GRID_Y}),
                              {.padding = {.left = 10, .top = 10, .bottom = 10},
                               .spacing = {20, 20},
                               .itemTemplate = STILL_PANEL,
                               .instantateItemInOneLine = STILL_POOLED_LINES,
                               .lineCount = STILL_COLUMNS,
                               .direction = ItemRecyclingScroll::Direction::Vertical});
    GameObject& empty = AddText(*center, "EmptyMessage", Place::At({900, 80}, {0, GRID_Y}),
                                "表示できるスチルがありません", {.fontSize = 36})
                            .GetGameObject();
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    // Over the frame too: an opened still covers the whole screen.
    GameObject& stillView = AddPanel(root, "StillView");
    // The raised sorting order is what lifts the view above the frame; being a later child of the
    // root is not relied on for that.
    stillView.SetSortingOrder(Frame::FRAME_COVER_SORTING_ORDER);
    // This panel takes its parts in its constructor, so it can be added only after the grid,
    // controls and still view exist. The menu's panel differs: it is added first and gets its
    // parts through SetParts. The blank picture for a missing still is made in the tile's size so
    // that it fills the same space.
    auto& panel =
        panelObject.AddComponent<ALB002::UI::StillAlbumUIPanel>(ALB002::UI::StillAlbumUIPanel::Parts{
            .stillPanelTemplate = STILL_PANEL,
            .scrollViewTransform = grid.content,
            .stillViewTransform = &stillView,
            .fighterFilterObject = &filter.button->GetGameObject(),
            .possessionToggle = &possession,
            .noDataSprite =
                SolidSprite(NO_DATA, static_cast<int>(STILL_TILE.x), static_cast<int>(STILL_TILE.y)),
            .toggleButtonGroup = &group,
            .infinityScroll = grid.scroll,
            .emptyMessage = &empty});
    panel.SetPanelParts(roots);
    possession.Button()->OnClick().AddListener([&panel] { panel.OnClickPossessionButton(); });
    filter.button->OnClick().AddListener([&panel] { panel.OnClickFighterFilterButton(); });
    auto* filterDialog = Instance<Scene::Common::Dialog::CardFilterDialog>(Card::CARD_FILTER_DIALOG, root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<ALB002::SceneManager>();
    scene.SetSceneParts({.stillAlbumUIPanel = &panel, .cardFilterDialog = filterDialog});
    scene.SetHeaderFooterController(&frame);
}

// ---- the card album ----

void BuildCardAlbumSortDialog(GameObject& root) {
    constexpr Vector2 window{1000, 600};
    auto& dialog = root.AddComponent<ALB003::UI::CardAlbumSortDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // Measured from the window's centre: -600 / 2 + 100 = -200. The buttons are 100 high, so they
    // end 50 above the window's lower edge, well clear of the choices, which reach down to -15.
    const float rowY = -window.y / 2 + 100;
    const ButtonParts left = AddButton(*frame.window, "LeftButton", Place::At({320, 100}, {-200, rowY}), {},
                                       ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At({320, 100}, {200, rowY}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    constexpr Vector2 choice{320, 110};
    const ButtonParts fighter = AddButton(*frame.window, "FighterButton", Place::At(choice, {-200, 40}),
                                          "ファイター", ButtonRole::Secondary);
    const ButtonParts rarity = AddButton(*frame.window, "RarityButton", Place::At(choice, {200, 40}),
                                         "レアリティ", ButtonRole::Secondary);
    // Both choices show their state through the on and off sprites, so the images are made white
    // to leave the sprite colours as they are. The label colours travel separately: white when on,
    // the secondary button's usual label colour when off.
    fighter.image->SetColor(Color::White());
    rarity.image->SetColor(Color::White());
    dialog.SetSortParts(
        {.fighterButton = fighter.image,
         .rarityButton = rarity.image,
         .fighterLabel = fighter.label,
         .rarityLabel = rarity.label,
         .onButton = SolidSprite(TOGGLE_ON, static_cast<int>(choice.x), static_cast<int>(choice.y)),
         .offButton = SolidSprite(TOGGLE_OFF, static_cast<int>(choice.x), static_cast<int>(choice.y)),
         .buttonOn = Color::White(),
         .buttonOff = SECONDARY_FACE.label});
    fighter.button->OnClick().AddListener([&dialog] { dialog.OnClickFighterButton(); });
    rarity.button->OnClick().AddListener([&dialog] { dialog.OnClickRarityButton(); });
}

void BuildCardAlbumScene(GameObject& root) {
    SceneCanvas(root);
    GameObject& panelObject = AddPanel(root, "CardAlbumUIPanel");
    GameObject* center = nullptr;
    const auto roots = SlidingRoots(panelObject, center);
    const ButtonParts filter = AddButton(*center, "FilterButton", Place::At(CONTROL, {-240, CONTROLS_Y}),
                                         "絞り込み", ButtonRole::Secondary);
    const ButtonParts sort = AddButton(*center, "SortButton", Place::At(CONTROL, {20, CONTROLS_Y}),
                                       "並び替え", ButtonRole::Secondary);
    const ButtonParts order =
        AddButton(*center, "OrderButton", Place::At({CONTROL.y, CONTROL.y}, {200, CONTROLS_Y}), {},
                  ButtonRole::Secondary);
    // The arrow pictures carry the fill colour themselves, so the image must not tint them.
    order.image->SetColor(Color::White());
    ToggleButton& possession =
        AddSwitch(*center, "PossessionButton", Place::At(CONTROL, {400, CONTROLS_Y}), "所持のみ");
    // How far one column advances: 200 less the 30 by which neighbouring cells overlap. The -30
    // must stay equal to the spacing given to the grid below, or the view's width no longer
    // follows its columns. Four columns, for example, would give 170 * 4 + 20 = 700.
    const float step = 200 - 30;
    const Grid grid = AddGrid(*center, Place::At({step * CARD_ALBUM_COLUMNS + 20, GRID.y}, {0, GRID_Y}),
                              {.padding = {.left = 10, .top = 10, .bottom = 10},
                               .spacing = {-30, -30},
                               .itemTemplate = Card::SIMPLE_CARD_ICON,
                               .instantateItemInOneLine = CARD_ALBUM_POOLED_LINES,
                               .lineCount = CARD_ALBUM_COLUMNS,
                               .direction = ItemRecyclingScroll::Direction::Vertical});
    // The order button is square with the control height as its side, so one number, 80, serves
    // for both sides of the arrow pictures. Both directions are drawn once here and handed to the
    // panel, so that changing the order needs no new picture.
    const int face = static_cast<int>(CONTROL.y);
    auto& panel = panelObject.AddComponent<ALB003::UI::CardAlbumUIPanel>(
        ALB003::UI::CardAlbumUIPanel::Parts{.cardIconTemplate = Card::SIMPLE_CARD_ICON,
                                            .scrollViewTransform = grid.content,
                                            .infinityScroll = grid.scroll,
                                            .possessionToggle = &possession,
                                            .orderImage = order.image,
                                            .orderArrowUpButton = Arrow(PRIMARY_FACE.fill, true, face),
                                            .orderArrowDownButton = Arrow(PRIMARY_FACE.fill, false, face)});
    panel.SetPanelParts(roots);
    filter.button->OnClick().AddListener([&panel] { panel.OnClickFilterButton(); });
    sort.button->OnClick().AddListener([&panel] { panel.OnClickSortButton(); });
    order.button->OnClick().AddListener([&panel] { panel.OnClickOrderButton(); });
    possession.Button()->OnClick().AddListener([&panel] { panel.OnClickPossessionButton(); });
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    // The parts are collected step by step because each dialog has to be instantiated first. They
    // are created after the frame, and an Instance that finds no component would leave its field
    // null.
    ALB003::SceneManager::Parts parts{.cardAlbumUIPanel = &panel};
    parts.cardFilterDialog =
        Instance<Scene::Common::Dialog::CardFilterDialog>(Card::CARD_FILTER_DIALOG, root);
    parts.cardAlbumSortDialog = Instance<ALB003::UI::CardAlbumSortDialog>(CARD_ALBUM_SORT_DIALOG, root);
    parts.cardDetailDialog =
        Instance<Scene::Common::Dialog::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    parts.cardZoomPanel = Instance<Scene::Common::CardZoomPanel>(Card::CARD_ZOOM_PANEL, root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<ALB003::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

// ---- the voice album ----

// Keeps the rows' content as tall as its rows, and never shorter than the view: the list then
// scrolls over its rows and no further, and its top is where a short list starts.
class FitRows final : public Platform::Engine::Component {
public:
    // The group is only borrowed. It sits on the same object as this component in the voice list,
    // so the two share a lifetime.
    FitRows(Platform::UI::LayoutGroup* group, float minHeight) : m_group(group), m_minHeight(minHeight) {}

protected:
    // Runs in the late phase of a frame, so rows added during that frame's updates are already
    // counted.
    void LateUpdate() override {
        Platform::Engine::RectTransform* rect = GetGameObject().GetRectTransform();
        if (rect == nullptr || m_group == nullptr)
            return;
        // Only the height changes; axis 1 is the vertical one. Five rows of 100 with four gaps of
        // 16 and 40 of padding need 604, which is under the minimum, so the height stays 660. Six
        // rows need 720, and the list scrolls by 60. This holds because the content's anchors
        // coincide, which makes the size delta its real size.
        rect->SetSizeDelta({rect->SizeDelta().x, std::max(m_minHeight, m_group->PreferredSize(1))});
    }

private:
    Platform::UI::LayoutGroup* m_group;
    float m_minHeight;
};

// The row has no component of its own to hold its parts, so whoever fills a row has to reach
// button, lock and badge through the object tree. Treat the child names and their order as part of
// the template.
void BuildVoicePanel(GameObject& root) {
    MakeRect(root, Place::At(VOICE_ROW));
    const ButtonParts button = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    button.label->SetAlignment(TextAnchor::MiddleLeft);
    // A negative width delta makes a stretched label 160 narrower than its button, which pulls the
    // text in from both ends of the row.
    button.label->GetGameObject().GetRectTransform()->SetSizeDelta({-160, 0});
    button.label->SetFontSize(34);
    // A tag at the row's end: the voice's name stays readable beside it.
    GameObject& lock =
        AddImage(root, "Lock", Place::At({180, 60}, {VOICE_ROW.x / 2 - 110, 0}), LOCK_COVER).GetGameObject();
    AddText(lock, "Text", Place::Fill(), "未解放", {.fontSize = 30, .color = Color::White()});
    lock.SetActive(false);
    // The badge is centred at 50 - 10 = 40 and 44 high, so it stands 12 above the row's upper
    // edge. The list's spacing of 16 leaves room for that.
    AddBadge(root, Place::At({100, 44}, {-VOICE_ROW.x / 2 + 60, VOICE_ROW.y / 2 - 10}));
}

ALB004::UI::VoiceListenUIPanel& BuildVoiceListenPanel(GameObject& parent) {
    GameObject& panelObject = AddPanel(parent, "VoiceListenUIPanel");
    GameObject* center = nullptr;
    const auto roots = SlidingRoots(panelObject, center);
    GameObject& character = AddPanel(*center, "Character");
    // The group sits on the character root, so its alpha covers picture, name and voice list
    // together. The arrows hang on the center root instead and are not part of it.
    auto& alpha = character.AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Image& picture = AddImage(character, "FighterImage", Place::At({560, 680}, {-480, -40}));
    Platform::UI::Text& name =
        AddText(character, "Name", Place::At({700, 70}, {-480, -440}), {}, {.fontSize = 44});
    GameObject& view = AddPanel(character, "VoiceList", Place::At(VOICE_LIST, {400, -40}));
    view.AddComponent<Platform::UI::Image>().SetColor(GRID_BACKGROUND);
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = AddPanel(view, "Content", Place::At(VOICE_LIST));
    Platform::Engine::RectTransform& rect = *content.GetRectTransform();
    // Unlike the grids, this content hangs from the middle of the view's upper edge, in line with
    // the stack's UpperCenter alignment. With the pivot there too, growth goes downward only.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    auto& stack = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack.SetSpacing(16);
    stack.SetPadding({20, 20, 20, 20});
    stack.SetChildAlignment(TextAnchor::UpperCenter);
    // Expansion and size control are switched off in both directions, so the stack only positions
    // the rows and each keeps the size its template gave it. Otherwise a short list could be
    // spread over the whole view.
    stack.SetChildForceExpandHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildControlWidth(false);
    content.AddComponent<FitRows>(&stack, VOICE_LIST.y);
    scroll.SetContent(&rect);
    scroll.SetViewport(view.GetRectTransform());
    const ButtonParts left =
        AddButton(*center, "LeftArrow", Place::At({100, 140}, {-860, -40}), "◀", ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*center, "RightArrow", Place::At({100, 140}, {-100, -40}), "▶", ButtonRole::Secondary);
    auto& panel = panelObject.AddComponent<ALB004::UI::VoiceListenUIPanel>(
        ALB004::UI::VoiceListenUIPanel::Parts{.voicePanelTemplate = VOICE_PANEL,
                                              .scrollViewContent = &content,
                                              .fighterImage = &picture,
                                              .fighterNameText = &name,
                                              .scrollArea = &scroll,
                                              .leftArrow = left.button,
                                              .rightArrow = right.button,
                                              .characterRoot = &character,
                                              .characterRootAlphaGroup = &alpha});
    panel.SetPanelParts(roots);
    return panel;
}

// This scene holds two panels, the fighter list and the voice list, and both are built before the
// frame. The scene manager receives both.
void BuildVoiceAlbumScene(GameObject& root) {
    SceneCanvas(root);
    auto& list = Fighter::BuildFighterListPanel(root);
    ALB004::UI::VoiceListenUIPanel& voices = BuildVoiceListenPanel(root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    auto* dialog =
        Instance<Scene::Common::Dialog::SingleButtonDialog>(Dialog::SINGLE_BUTTON_DIALOG_MIDDLE, root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<ALB004::SceneManager>();
    scene.SetSceneParts(
        {.fighterListUIPanel = &list, .voiceListenUIPanel = &voices, .singleButtonDialog = dialog});
    scene.SetHeaderFooterController(&frame);
}

// Registers one code twice: as a template that can be built, and as a scene whose loader
// instantiates that template without a parent. The loader keeps the bare pointer, so code must
// stay valid as long as the scene is registered; pass constants, not the text of a temporary
// string.
void RegisterScene(const char* code, void (*build)(GameObject&)) {
    Platform::Engine::Templates::Register(code, build);
    Platform::Engine::SceneManager::RegisterScene(code,
                                                  [code] { Platform::Engine::Templates::Instantiate(code); });
}

}  // namespace

// Only hands over function pointers, so this function itself builds nothing. A new tile, row or
// dialog needs its own Register call here before a scene can instantiate it by name, and a new
// scene goes through RegisterScene so that it can be loaded as well.
void RegisterAlbumLayouts() {
    Platform::Engine::Templates::Register(STILL_PANEL, BuildStillPanel);
    Platform::Engine::Templates::Register(VOICE_PANEL, BuildVoicePanel);
    Platform::Engine::Templates::Register(CARD_ALBUM_SORT_DIALOG, BuildCardAlbumSortDialog);
    RegisterScene(ALBUM_LIST_SCENE, BuildAlbumListScene);
    RegisterScene(STILL_ALBUM_SCENE, BuildStillAlbumScene);
    RegisterScene(CARD_ALBUM_SCENE, BuildCardAlbumScene);
    RegisterScene(VOICE_ALBUM_SCENE, BuildVoiceAlbumScene);
}

}  // namespace VRDA::UI::Layout::Album
