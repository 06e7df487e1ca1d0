/*
 * Builds the side story and card story scenes, in which a fighter is picked first and then an
 * episode, with a card picked in between for card stories. The scene builders stack the panels and
 * the frame under one root, then give a scene manager pointers to them. The panels receive the
 * keys of the row templates instead of rows, so rows are created by key and must be registered as
 * well. Taps go from a button's listener to the component on the row or panel, which is captured
 * by reference.
 */
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/fighter/FighterLayouts.h"
#include "ui/layout/story/StorySelectKit.h"
#include "ui/layout/story/StorySelectLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/story/sto002/SceneManager.h"
#include "ui/scene/story/sto003/SceneManager.h"

namespace VRDA::UI::Layout::Story {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;
namespace STO002 = Scene::Story::STO002;
namespace STO003 = Scene::Story::STO003;

// The two heights a side row can have: 250 with its chapter picture, 120 with the button alone.
constexpr Vector2 SIDE_ROW_TALL{1000, 250};
constexpr Vector2 SIDE_ROW_SHORT{1000, 120};
constexpr float SIDE_ROW_SPACING = 12;
// 40 wider than a row. Centred at x 380 it spans -140 to 900, clear of the right paging arrow,
// which ends at -165.
constexpr Vector2 SIDE_LIST{1040, 600};
// The fighter's or card's picture stands between the navigation bar and the name plate: 700 high, its
// top ran under the bar.
constexpr Vector2 FIGHTER_PICTURE{560, 680};
// Centred at -30, a picture 680 high runs from 310 down to -370, which leaves 10 above the name
// plate's top edge at -380.
constexpr Vector2 FIGHTER_PICTURE_AT{-560, -30};
constexpr Vector2 ARROW{110, 110};
// Four columns, 200 from one card to the next, and 40 to spare.
constexpr Vector2 CARD_LIST{4 * 200 + 40, 600};
constexpr Vector2 CARD_EPISODE_ROW{900, 120};
constexpr Vector2 CARD_EPISODE_LIST{940, 600};
// Rows repeat every 120 + 14 = 134, so a view 600 high can touch six at once: the end of the first
// and the start of the sixth are 4 * 134 + 14 = 550 apart.
constexpr std::int32_t CARD_EPISODE_ROWS_IN_VIEW = 6;
constexpr std::int32_t CARDS_IN_ONE_LINE = 4;
constexpr std::int32_t CARD_LINES_IN_VIEW = 4;

// The fighter's picture (in its moving holder), name and optionally rank, with the two paging arrows.
struct FighterSide {
    // Plain pointers into the built tree, which owns the objects. The rank stays null on a side
    // built without one.
    Platform::UI::Image* picture = nullptr;
    Platform::UI::Text* name = nullptr;
    Platform::UI::Text* rank = nullptr;
    GameObject* holder = nullptr;
    Platform::UI::Button* left = nullptr;
    Platform::UI::Button* right = nullptr;
};

// The plate and the arrows hang from the parent, not from the holder, so moving the holder slides
// the picture alone and leaves the name and paging buttons in place.
FighterSide AddFighterSide(GameObject& parent, bool withRank) {
    FighterSide side;
    side.holder = &AddPanel(parent, "SelectFighter");
    side.picture = &AddImage(*side.holder, "FighterImage", Place::At(FIGHTER_PICTURE, FIGHTER_PICTURE_AT),
                             Color::White());
    GameObject& plate =
        AddImage(parent, "NamePlate", Place::At({560, 80}, {-560, -420}), Kit::ROW_FILL).GetGameObject();
    side.name = &AddText(plate, "NameText", Place::At({400, 70}, {60, 0}), {},
                         {.fontSize = 38, .alignment = TextAnchor::MiddleLeft});
    if (withRank) {
        AddText(plate, "RankLabel", Place::At({80, 60}, {-230, 0}), "Rank", {.fontSize = 26});
        side.rank = &AddText(plate, "RankText", Place::At({80, 60}, {-160, 0}), {}, {.fontSize = 34});
    }
    // The arrows stand 340 to either side of the picture's centre: -560 - 340 = -900 and -560 +
    // 340 = -220.
    side.left =
        AddButton(parent, "LeftButton", Place::At(ARROW, {-900, -20}), "<", ButtonRole::Secondary).button;
    side.right =
        AddButton(parent, "RightButton", Place::At(ARROW, {-220, -20}), ">", ButtonRole::Secondary).button;
    return side;
}

// A side story row: the chapter picture over the button, which is the lower part of the row.
void BuildSideRow(GameObject& root) {
    MakeRect(root, Place::At(SIDE_ROW_TALL));
    // Two empty rectangles that draw nothing. They carry the tall and the short size into the
    // row's component, which gets them below as originRect and buttonRect.
    GameObject& origin = AddPanel(root, "OriginRect", Place::At(SIDE_ROW_TALL));
    GameObject& buttonRect = AddPanel(root, "ButtonRect", Place::At(SIDE_ROW_SHORT));
    // The picture gets what the button leaves, less a gap of 10: 250 - 120 - 10 = 120 high,
    // centred at 60 + 5 = 65, so its top meets the row's top at 125.
    Platform::UI::Image& chapter = AddImage(
        root, "ChapterImage",
        Place::At({SIDE_ROW_TALL.x, SIDE_ROW_TALL.y - SIDE_ROW_SHORT.y - 10}, {0, SIDE_ROW_SHORT.y / 2 + 5}),
        Color::White());
    // Pinned to the top edge instead of the centre, so the picture follows that edge when the
    // row's height changes. The position comes last because anchors and pivot decide what it is
    // measured from; zero then means flush with the top.
    chapter.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    chapter.GetRectTransform()->SetPivot({0.5f, 1});
    chapter.GetRectTransform()->SetAnchoredPosition({0, 0});
    const ButtonParts face = AddButton(root, "Button", Place::At(SIDE_ROW_SHORT), {}, ButtonRole::Secondary);
    // The button is pinned to the bottom edge in the same way. In a row 250 high it takes the
    // lower 120, and in a row 120 high it fills the whole row.
    face.button->GetGameObject().GetRectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    face.button->GetGameObject().GetRectTransform()->SetPivot({0.5f, 0});
    face.button->GetGameObject().GetRectTransform()->SetAnchoredPosition({0, 0});
    GameObject& row = face.button->GetGameObject();
    auto& name = AddText(row, "NameText", Place::At({700, 70}, {-100, 0}), {},
                         {.fontSize = 38, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Image& song = Kit::AddMark(row, "Song", Place::At({80, 44}, {300, 0}), Kit::SONG, "♪");
    Platform::UI::Image& badge =
        Kit::AddMark(row, "Badge", Place::At({100, 44}, {410, 0}), Kit::BADGE, "NEW");
    // The marks and the lock cover start hidden, so a fresh row shows none of them until its
    // component, which holds pointers to all three, turns them on.
    song.GetGameObject().SetActive(false);
    badge.GetGameObject().SetActive(false);
    GameObject& lock = Kit::AddLockCover(row);
    lock.SetActive(false);
    auto& button =
        root.AddComponent<STO002::UI::SideStoryEpisodeButton>(STO002::UI::SideStoryEpisodeButton::Parts{
            .chapterImage = &chapter,
            .badgeImage = &badge,
            .nameText = &name,
            .lock = &lock,
            .characterSong = &song.GetGameObject(),
            .originRect = origin.GetRectTransform(),
            .buttonRect = buttonRect.GetRectTransform(),
        });
    // The component sits on the row's root, above the button in the tree, so the captured
    // reference holds for as long as the button can be tapped with the row intact. The method's
    // result is dropped on purpose.
    face.button->OnClick().AddListener([&button] { (void)button.OnClickButton(); });
}

// A row of one fixed size with no chapter picture, so the button can simply fill it. The marks
// stand a little further left than in a side row because half the width is 450, not 500: the badge
// ends at 390 + 50 = 440.
void BuildCardEpisodeRow(GameObject& root) {
    MakeRect(root, Place::At(CARD_EPISODE_ROW));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    GameObject& row = face.button->GetGameObject();
    auto& name = AddText(row, "NameText", Place::At({640, 70}, {-110, 0}), {},
                         {.fontSize = 38, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Image& song = Kit::AddMark(row, "Song", Place::At({80, 44}, {290, 0}), Kit::SONG, "♪");
    Platform::UI::Image& badge =
        Kit::AddMark(row, "Badge", Place::At({100, 44}, {390, 0}), Kit::BADGE, "NEW");
    song.GetGameObject().SetActive(false);
    badge.GetGameObject().SetActive(false);
    GameObject& lock = Kit::AddLockCover(row);
    lock.SetActive(false);
    auto& button = root.AddComponent<STO003::UI::CardStoryEpisodeButton>(
        STO003::UI::CardStoryEpisodeButton::Parts{.badgeImage = &badge,
                                                  .nameText = &name,
                                                  .lock = &lock,
                                                  .characterSongIcon = &song.GetGameObject()});
    face.button->OnClick().AddListener([&button] { (void)button.OnClickButton(); });
}

STO002::UI::EpisodeSelectPanel& BuildSideEpisodePanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "EpisodeSelectPanel");
    // The fighter goes under the left root and the list under the right one. These are separate
    // objects in the panel's parts, so the two halves can move independently.
    const FighterSide side = AddFighterSide(*panel.parts.leftRootObject, true);
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.rightRootObject, "EpisodeList", Place::At(SIDE_LIST, {380, -60}));
    auto& stack = view.content->GetGameObject().AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack.SetSpacing(SIDE_ROW_SPACING);
    stack.SetChildAlignment(TextAnchor::UpperCenter);
    // Without this the group would share out spare height among the rows, and a short list would
    // be spread over the view instead of keeping its fixed gaps.
    stack.SetChildForceExpandHeight(false);
    stack.SetChildForceExpandWidth(false);
    // The rows keep their own heights: a row's height says whether it shows its chapter picture.
    stack.SetChildControlHeight(false);
    stack.SetChildControlWidth(false);
    // The panel gets the same spacing constant as the layout group. The two must agree, or
    // positions worked out from the spacing would drift from where the rows really stand.
    auto& episodes =
        panel.object->AddComponent<STO002::UI::EpisodeSelectPanel>(STO002::UI::EpisodeSelectPanel::Parts{
            .scroll = view.scroll,
            .content = view.content,
            .spacing = SIDE_ROW_SPACING,
            .episodeTemplate = SIDE_STORY_EPISODE_ROW,
            .fighterRankText = side.rank,
            .fighterNameText = side.name,
            .fighterImage = side.picture,
            .selectFighterObject = side.holder,
        });
    episodes.SetPanelParts(panel.parts);
    // The listeners can be attached only now: the arrows were built with the fighter side, before
    // the panel component they call existed.
    side.left->OnClick().AddListener([&episodes] { (void)episodes.OnClickLeft(); });
    side.right->OnClick().AddListener([&episodes] { (void)episodes.OnClickRight(); });
    return episodes;
}

// The panels come before the frame, so the frame is the later sibling and lies over them. The
// manager is created last because it takes pointers to everything built before it.
void BuildSideStoryScene(GameObject& root) {
    Kit::BeginScene(root);
    auto& fighters = Fighter::BuildFighterListPanel(root);
    STO002::UI::EpisodeSelectPanel& episodes = BuildSideEpisodePanel(root);
    Scene::Common::HeaderFooterController& frame = Kit::AddFrame(root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<STO002::SceneManager>();
    scene.SetSceneParts({.fighterSelectPanel = &fighters, .episodeSelectPanel = &episodes});
    scene.SetHeaderFooterController(&frame);
}

STO003::UI::CardSelectPanel& BuildCardPanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "CardSelectPanel");
    const FighterSide side = AddFighterSide(*panel.parts.leftRootObject, false);
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.rightRootObject, "CardList", Place::At(CARD_LIST, {360, -60}));
    // The edge of a card as drawn, after scaling. Taking it from 200 for the gap keeps cards 200
    // apart whatever the scale: an edge of 160 would give gaps of 40. An edge above 200 would make
    // the gap negative and the cards overlap. The x scale serves both directions, so cards are
    // taken as square.
    const float edge = STO003::UI::CardSelectPanel::CARDLIST_SCALE.x *
                       static_cast<float>(STO003::UI::CardSelectPanel::CARD_IMAGE_SIZE);
    // The list scrolls down, so lineCount is the number of cards across (4) and
    // instantateItemInOneLine the number down (4 + 1 = 5). The extra line gives the recycling some
    // slack beyond the lines that can be in view.
    auto& list = view.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = view.scroll,
                                      .padding = {.left = 10, .top = 10, .bottom = 10},
                                      .spacing = {200 - edge, 200 - edge},
                                      .itemTemplate = Card::SIMPLE_CARD_ICON,
                                      .instantateItemInOneLine = CARD_LINES_IN_VIEW + 1,
                                      .lineCount = CARDS_IN_ONE_LINE,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    // The scroll and the panel must name the same card template, since both work on the same list.
    auto& cards = panel.object->AddComponent<STO003::UI::CardSelectPanel>(STO003::UI::CardSelectPanel::Parts{
        .cardListScroll = &list,
        .scrollRect = view.scroll,
        .cardTemplate = Card::SIMPLE_CARD_ICON,
        .content = view.content,
        .fighterNameText = side.name,
        .fighterImage = side.picture,
        .selectFighterObject = side.holder,
    });
    cards.SetPanelParts(panel.parts);
    side.left->OnClick().AddListener([&cards] { (void)cards.OnClickLeft(); });
    side.right->OnClick().AddListener([&cards] { (void)cards.OnClickRight(); });
    return cards;
}

STO003::UI::EpisodeSelectPanel& BuildCardEpisodePanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "CardEpisodeSelectPanel");
    // The picture and the plate take the same places as on the fighter side, so the left half
    // keeps its layout from one panel to the next. There is no holder and there are no arrows, as
    // this panel has no paging.
    Platform::UI::Image& illustration =
        AddImage(*panel.parts.leftRootObject, "CardImage", Place::At(FIGHTER_PICTURE, FIGHTER_PICTURE_AT),
                 Color::White());
    GameObject& plate =
        AddImage(*panel.parts.leftRootObject, "NamePlate", Place::At({560, 80}, {-560, -420}), Kit::ROW_FILL)
            .GetGameObject();
    auto& name = AddText(plate, "CardNameText", Place::At({520, 70}), {}, {.fontSize = 34});
    const Kit::ScrollView view = Kit::AddScrollView(*panel.parts.rightRootObject, "EpisodeList",
                                                    Place::At(CARD_EPISODE_LIST, {360, -60}));
    // One row across, so the horizontal gap is zero. Neither this list nor the panel is given a
    // row height here; the row template sets its own 120.
    auto& list = view.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = view.scroll,
                                      .padding = {.top = 10, .bottom = 10},
                                      .spacing = {0, 14},
                                      .itemTemplate = CARD_STORY_EPISODE_ROW,
                                      .instantateItemInOneLine = CARD_EPISODE_ROWS_IN_VIEW,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    auto& episodes =
        panel.object->AddComponent<STO003::UI::EpisodeSelectPanel>(STO003::UI::EpisodeSelectPanel::Parts{
            .episodeListScroll = &list,
            .scrollRect = view.scroll,
            .episodeTemplate = CARD_STORY_EPISODE_ROW,
            .content = view.content,
            .cardImage = &illustration,
            .cardNameText = &name,
        });
    episodes.SetPanelParts(panel.parts);
    return episodes;
}

// Same order as in the side story scene, with the card panel between the fighters and the
// episodes.
void BuildCardStoryScene(GameObject& root) {
    Kit::BeginScene(root);
    auto& fighters = Fighter::BuildFighterListPanel(root);
    STO003::UI::CardSelectPanel& cards = BuildCardPanel(root);
    STO003::UI::EpisodeSelectPanel& episodes = BuildCardEpisodePanel(root);
    Scene::Common::HeaderFooterController& frame = Kit::AddFrame(root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<STO003::SceneManager>();
    scene.SetSceneParts(
        {.fighterSelectPanel = &fighters, .cardSelectPanel = &cards, .episodeSelectPanel = &episodes});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

void RegisterSideCardStoryLayouts() {
    // The rows are registered as templates but not as scenes, because they are only ever
    // instantiated into a list.
    Platform::Engine::Templates::Register(SIDE_STORY_EPISODE_ROW, BuildSideRow);
    Platform::Engine::Templates::Register(CARD_STORY_EPISODE_ROW, BuildCardEpisodeRow);
    Platform::Engine::Templates::Register(SIDE_STORY_SCENE, BuildSideStoryScene);
    Platform::Engine::Templates::Register(CARD_STORY_SCENE, BuildCardStoryScene);
    // Each lambda copies the pointer of its own round of the loop, so the two scenes do not end up
    // sharing one code.
    for (const char* code : {SIDE_STORY_SCENE, CARD_STORY_SCENE})
        Platform::Engine::SceneManager::RegisterScene(
            code, [code] { Platform::Engine::Templates::Instantiate(code); });
}

}  // namespace VRDA::UI::Layout::Story
