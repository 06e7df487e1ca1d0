/*
 * Builds the main story screen, where a chapter list leads to an episode list. Both lists use a
 * recycling scroll, which creates rows from a named template and reuses them, so a row builder
 * sets up an empty row and the row component fills it in later. The scene builder joins both
 * panels, a background and the menu frame under one root and passes them to the scene manager. As
 * with the event story, the scene code is also the name of the template that loading instantiates.
 */
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/story/StorySelectKit.h"
#include "ui/layout/story/StorySelectLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/story/sto001/SceneManager.h"

namespace VRDA::UI::Layout::Story {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using Scene::Story::STO001::UI::ChapterSelectPanel;
using Scene::Story::STO001::UI::EpisodeSelectPanel;
using Scene::Story::STO001::UI::MainStoryChapterButton;
using Scene::Story::STO001::UI::MainStoryEpisodeButton;
using ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;

// Row heights, list heights, spacing and the row counts below depend on each other; a change to
// one means working out the counts again.
constexpr Vector2 CHAPTER_ROW{1400, 190};
constexpr Vector2 EPISODE_ROW{1100, 120};
// Between the navigation bar under the header and the footer, three chapter rows high with the
// list's padding: the sample world's three chapters stand whole, not scrolled to the list's end.
constexpr Vector2 LIST{1400, 640};
// Four rows fit whole: 4 * 120 + 3 * 14 + 20 of padding = 542, while five would need 676.
constexpr Vector2 EPISODE_LIST{1100, 600};
// Counts rows cut off at the edges too. Rows repeat every 190 + 16 = 206, and a 640-high list can
// touch five at once, since four steps, 824, are less than 640 + 190 = 830.
constexpr std::int32_t CHAPTER_ROWS_IN_VIEW = 5;
// Worked out the same way: rows repeat every 120 + 14 = 134, and five steps, 670, are less than
// 600 + 120 = 720, so six rows can show at once; six steps, 804, are too many for a seventh.
constexpr std::int32_t EPISODE_ROWS_IN_VIEW = 6;

// One chapter row: the chapter's picture across the row, its names on it, the unread badge, and the
// lock cover with the unlock condition.
void BuildChapterRow(GameObject& root) {
    MakeRect(root, Place::At(CHAPTER_ROW));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    GameObject& row = face.button->GetGameObject();
    // Smaller than the row by 12 both ways, so 6 of the button face stays visible around the
    // picture.
    Platform::UI::Image& icon =
        AddImage(row, "Icon", Place::At(CHAPTER_ROW - Vector2{12, 12}), Color::White());
    // Both names sit on a panel of their own, which the row component receives as hiddenObject and
    // can switch off in one go.
    GameObject& shown = AddPanel(row, "Names");
    auto& name = AddText(shown, "NameText", Place::At({1000, 70}, {-150, 30}), {},
                         {.fontSize = 44, .alignment = TextAnchor::MiddleLeft});
    auto& area = AddText(shown, "AreaText", Place::At({1000, 50}, {-150, -40}), {},
                         {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Image& badge =
        Kit::AddMark(row, "Badge", Place::At({110, 44}, {600, 60}), Kit::BADGE, "NEW");
    badge.GetGameObject().SetActive(false);
    // Added after picture, names and badge so that it covers them. The condition text is its child
    // and so appears and disappears with it.
    GameObject& lock = Kit::AddLockCover(row);
    auto& condition = AddText(lock, "ConditionText", Place::At({1300, 50}, {0, -55}), {},
                              {.fontSize = 30, .color = Color::White()});
    lock.SetActive(false);
    // The component sits on the root and the button on a child, so the click has to be passed on
    // by the listener below.
    auto& button = root.AddComponent<MainStoryChapterButton>(MainStoryChapterButton::Parts{
        .iconImage = &icon,
        .badgeImage = &badge,
        .nameText = &name,
        .areaText = &area,
        .conditionMessage = &condition,
        .lock = &lock,
        .hiddenObject = &shown,
    });
    // The reference stays valid because the row component and the button belong to the same row
    // and go together.
    face.button->OnClick().AddListener([&button] { (void)button.OnClickButton(); });
}

// One episode row: the name, the song and new marks, the lock cover.
void BuildEpisodeRow(GameObject& root) {
    MakeRect(root, Place::At(EPISODE_ROW));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    GameObject& row = face.button->GetGameObject();
    auto& name = AddText(row, "NameText", Place::At({800, 70}, {-100, 0}), {},
                         {.fontSize = 40, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Image& song = Kit::AddMark(row, "Song", Place::At({90, 44}, {380, 0}), Kit::SONG, "♪");
    Platform::UI::Image& badge =
        Kit::AddMark(row, "Badge", Place::At({110, 44}, {490, 0}), Kit::BADGE, "NEW");
    // Marks and lock start hidden, so a row that has not been filled yet claims nothing about its
    // episode.
    song.GetGameObject().SetActive(false);
    badge.GetGameObject().SetActive(false);
    GameObject& lock = Kit::AddLockCover(row);
    lock.SetActive(false);
    auto& button = root.AddComponent<MainStoryEpisodeButton>(MainStoryEpisodeButton::Parts{
        .badgeImage = &badge, .songImage = &song, .nameText = &name, .lock = &lock});
    face.button->OnClick().AddListener([&button] { (void)button.OnClickButton(); });
}

// The scroll sits on the list view itself and works on the view's scroll component. One column
// with 16 between rows and 10 at either end makes three chapters 3 * 190 + 2 * 16 + 20 = 622 high,
// within the 640 of the list.
ChapterSelectPanel& BuildChapterPanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "ChapterSelectPanel");
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.centerRootObject, "ChapterList", Place::At(LIST, {0, -60}));
    auto& list = view.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = view.scroll,
                                      .padding = {.top = 10, .bottom = 10},
                                      .spacing = {0, 16},
                                      .itemTemplate = MAIN_STORY_CHAPTER_ROW,
                                      .instantateItemInOneLine = CHAPTER_ROWS_IN_VIEW,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    // The panel gets the same template name as the scroll; the two have to stay the same when a
    // row is renamed.
    auto& chapters = panel.object->AddComponent<ChapterSelectPanel>(ChapterSelectPanel::Parts{
        .chapterListScroll = &list, .chapterTemplate = MAIN_STORY_CHAPTER_ROW, .content = view.content});
    chapters.SetPanelParts(panel.parts);
    return chapters;
}

// Chapter and area name stand on the left root and the episodes on the right one, so the two
// halves can move separately when the panel slides.
EpisodeSelectPanel& BuildEpisodePanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "EpisodeSelectPanel");
    // The texts are children of this backing image, so they keep their place on it wherever it
    // goes.
    GameObject& titles =
        AddImage(*panel.parts.leftRootObject, "Titles", Place::At({560, 220}, {-640, 120}), Kit::ROW_FILL)
            .GetGameObject();
    auto& chapterName =
        AddText(titles, "ChapterNameText", Place::At({520, 80}, {0, 40}), {}, {.fontSize = 38});
    auto& areaName = AddText(titles, "AreaNameText", Place::At({520, 60}, {0, -50}), {}, {.fontSize = 30});
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.rightRootObject, "EpisodeList", Place::At(EPISODE_LIST, {280, -60}));
    auto& list = view.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = view.scroll,
                                      .padding = {.top = 10, .bottom = 10},
                                      .spacing = {0, 14},
                                      .itemTemplate = MAIN_STORY_EPISODE_ROW,
                                      .instantateItemInOneLine = EPISODE_ROWS_IN_VIEW,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    auto& episodes = panel.object->AddComponent<EpisodeSelectPanel>(
        EpisodeSelectPanel::Parts{.episodeListScroll = &list,
                                  .episodeTemplate = MAIN_STORY_EPISODE_ROW,
                                  .content = view.content,
                                  .chapterNameText = &chapterName,
                                  .areaNameText = &areaName});
    episodes.SetPanelParts(panel.parts);
    return episodes;
}

// The background is the first child and so lies behind both panels and the frame.
void BuildMainStoryScene(GameObject& root) {
    Kit::BeginScene(root);
    Platform::UI::Image& background = AddImage(root, "ChapterBackground", Place::Fill(), Color::White());
    // Hidden because an image without a picture would fill the screen with plain white; the scene
    // manager holds it and can show it later.
    background.GetGameObject().SetActive(false);
    ChapterSelectPanel& chapters = BuildChapterPanel(root);
    EpisodeSelectPanel& episodes = BuildEpisodePanel(root);
    Scene::Common::HeaderFooterController& frame = Kit::AddFrame(root);
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Story::STO001::SceneManager>();
    // Both panels are built by now, whichever one is shown first; the manager switches between
    // them and does not create them.
    scene.SetSceneParts(
        {.background = &background, .chapterSelectPanel = &chapters, .episodeSelectPanel = &episodes});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// Nothing is built at this point. The scroll lists refer to the row templates by name, so the rows
// must be registered by the time the scene is loaded.
void RegisterMainStoryLayouts() {
    Platform::Engine::Templates::Register(MAIN_STORY_CHAPTER_ROW, BuildChapterRow);
    Platform::Engine::Templates::Register(MAIN_STORY_EPISODE_ROW, BuildEpisodeRow);
    Platform::Engine::Templates::Register(MAIN_STORY_SCENE, BuildMainStoryScene);
    Platform::Engine::SceneManager::RegisterScene(
        MAIN_STORY_SCENE, [] { Platform::Engine::Templates::Instantiate(MAIN_STORY_SCENE); });
}

}  // namespace VRDA::UI::Layout::Story
