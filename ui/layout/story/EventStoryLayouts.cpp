/*
 * Builds the event story screen: a sideways row of event banners, and a panel listing the episodes
 * of an event. Banners and episode buttons are templates of their own, which the panels know by
 * name and which must be registered before a panel creates them. The scene builder assembles
 * panels, menu frame and a small dialog under one root, then gives them to the scene manager. The
 * scene code doubles as the template name, so loading the scene means instantiating that template.
 */
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/story/StorySelectKit.h"
#include "ui/layout/story/StorySelectLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/story/sto004/SceneManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Layout::Story {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using Scene::Story::STO004::EventSelectPanel;
using Scene::Story::STO004::EventStoryButton;
using Scene::Story::STO004::EventStorySelectPanel;

constexpr float BANNER_SPACING = 30;
// The row is 40 higher than a banner, which leaves 20 above and below one that is centred in it.
constexpr Vector2 EVENT_ROW{1700, EVENT_BANNER_SIZE.y + 40};
constexpr Vector2 EPISODE_BUTTON{900, 110};
// Wide enough for a 900 button with 20 to spare on each side. With the spacing of 14 used below,
// four buttons take 4 * 110 + 3 * 14 = 482 and fit whole; a fifth would need 606.
constexpr Vector2 EPISODE_LIST{940, 560};
const Color BANNER_FRAME{0.25f, 0.3f, 0.45f, 1};
const Color UNREAD{0.95f, 0.75f, 0.15f, 1};

// Lines up the children of a scroll content, from the left in a row or from the top in a column.
// With size control and forced expansion off, the group only positions the children and they keep
// the size their own template set.
void Stack(GameObject& content, bool horizontal, float spacing) {
    Platform::UI::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (horizontal)
        group = &content.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    else
        group = &content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(horizontal ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter);
    group->SetChildForceExpandHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildControlWidth(false);
}

// One banner: the whole banner is the button, its picture on the child "root", the unread mark a
// switch the player cannot flip.
void BuildBanner(GameObject& root) {
    MakeRect(root, Place::At(EVENT_BANNER_SIZE));
    root.AddComponent<Platform::UI::Image>().SetColor(BANNER_FRAME);
    root.AddComponent<Platform::UI::Button>();
    // The picture is 12 smaller than the banner both ways, so a rim of 6 in the frame colour shows
    // around it.
    AddImage(root, EventSelectPanel::BANNER_ROOT, Place::At(EVENT_BANNER_SIZE - Vector2{12, 12}),
             Color::White());
    // Offsets are taken from the banner's own size, so the mark stays in the top right corner if
    // the banner changes: its right edge lies 80 - 60 = 20 inside the banner, its top edge 40 - 24
    // = 16.
    GameObject& mark =
        AddPanel(root, "UnreadToggle",
                 Place::At({120, 48}, {EVENT_BANNER_SIZE.x / 2 - 80, EVENT_BANNER_SIZE.y / 2 - 40}));
    Platform::UI::Image& check = Kit::AddMark(mark, "Check", Place::Fill(), UNREAD, "未読");
    auto& toggle = mark.AddComponent<Platform::UI::Toggle>();
    toggle.SetCheckGraphic(&check);
    // Starts as off without raising the change event, since nothing has been read or decided about
    // the event yet.
    toggle.SetIsOnWithoutNotify(false);
}

// The title and marks share one line without touching: title from -420 to 200, song mark from 250
// to 330, new mark from 340 to 440, inside the button's half width of 450. The button's click is
// not wired here.
void BuildEpisodeButton(GameObject& root) {
    MakeRect(root, Place::At(EPISODE_BUTTON));
    root.AddComponent<Platform::UI::Image>().SetColor(SECONDARY_FACE.fill);
    root.AddComponent<Platform::UI::Button>();
    auto& title = AddText(root, "TitleText", Place::At({620, 70}, {-110, 0}), {},
                          {.fontSize = 38, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Image& song = Kit::AddMark(root, "Song", Place::At({80, 44}, {290, 0}), Kit::SONG, "♪");
    Platform::UI::Image& badge = Kit::AddMark(root, "New", Place::At({100, 44}, {390, 0}), Kit::BADGE, "NEW");
    // The cover comes after the title and marks and dims them; the lock mark comes after the cover
    // so that it stays readable on top.
    Platform::UI::Image& filter = AddImage(root, "Filter", Place::Fill(), Kit::LOCK_COVER);
    Platform::UI::Image& lock =
        Kit::AddMark(root, "Lock", Place::At({120, 50}, {0, 0}), BANNER_FRAME, "LOCK");
    // A fresh button shows its title alone. EventStoryButton gets these four objects as parts and
    // is the one to switch them on for its episode.
    for (GameObject* mark :
         {&song.GetGameObject(), &badge.GetGameObject(), &filter.GetGameObject(), &lock.GetGameObject()})
        mark->SetActive(false);
    root.AddComponent<EventStoryButton>(EventStoryButton::Parts{.titleText = &title,
                                                                .newIconObject = &badge.GetGameObject(),
                                                                .lockIconObject = &lock.GetGameObject(),
                                                                .filterObject = &filter.GetGameObject(),
                                                                .characterSongIcon = &song.GetGameObject()});
}

EventSelectPanel& BuildEventPanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "EventSelectPanel");
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.centerRootObject, "EventRow", Place::At(EVENT_ROW, {0, -40}), true);
    // Stack arranges the banners but does not size the content, so it is given a width here: three
    // row widths, 1700 * 3 = 5100.
    view.content->SetSizeDelta({EVENT_ROW.x * 3, EVENT_ROW.y});
    Stack(view.content->GetGameObject(), true, BANNER_SPACING);
    GameObject& empty =
        AddPanel(*panel.parts.centerRootObject, "EmptyMessage", Place::At({1000, 80}, {0, -40}));
    AddText(empty, "Text", Place::Fill(), "開催中のイベントはありません", {.fontSize = 36});
    // Hidden at first, so the message does not flash up before the panel knows whether there are
    // events.
    empty.SetActive(false);
    auto& events = panel.object->AddComponent<EventSelectPanel>(EventSelectPanel::Parts{
        .eventPanelTemplate = EVENT_STORY_BANNER,
        .scrollRect = view.scroll,
        .content = view.content,
        .emptyMessage = &empty,
    });
    // The sliding roots go in separately from the panel's own parts, so a panel needs both the
    // constructor and this call to be complete.
    events.SetPanelParts(panel.parts);
    return events;
}

// Spreads its content over the three sliding roots: background in the centre, logo on the left,
// episode list on the right. The list starts empty and the panel fills it from the template name
// it is given.
EventStorySelectPanel& BuildEpisodePanel(GameObject& parent) {
    const Kit::Panel panel = Kit::AddSlidingPanel(parent, "EventStorySelectPanel");
    Platform::UI::Image& background = AddImage(*panel.parts.centerRootObject, "Background", Place::Fill());
    Platform::UI::Image& logo =
        AddImage(*panel.parts.leftRootObject, "Logo", Place::At({560, 280}, {-560, 80}), Color::White());
    const Kit::ScrollView view =
        Kit::AddScrollView(*panel.parts.rightRootObject, "EpisodeList", Place::At(EPISODE_LIST, {360, -60}));
    Stack(view.content->GetGameObject(), false, 14);
    auto& episodes = panel.object->AddComponent<EventStorySelectPanel>(EventStorySelectPanel::Parts{
        .chapterSprite = &background,
        .logoSprite = &logo,
        .eventStoryButtonTemplate = EVENT_STORY_EPISODE_BUTTON,
        .scrollViewContentObject = &view.content->GetGameObject(),
    });
    episodes.SetPanelParts(panel.parts);
    return episodes;
}

// Everything hangs under the template's root, the scene manager included, so the screen is one
// tree. Panels come first, then the frame, then the dialog, which puts the dialog in front.
void BuildEventStoryScene(GameObject& root) {
    Kit::BeginScene(root);
    EventSelectPanel& events = BuildEventPanel(root);
    EventStorySelectPanel& episodes = BuildEpisodePanel(root);
    Scene::Common::HeaderFooterController& frame = Kit::AddFrame(root);
    GameObject* dialogObject =
        Platform::Engine::Templates::Instantiate(Dialog::SINGLE_BUTTON_DIALOG_SMALL, &root);
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Story::STO004::SceneManager>();
    // Instantiate may return null, and the manager then gets a null dialog; code that opens it has
    // to allow for that.
    scene.SetSceneParts(
        {.eventSelectPanel = &events,
         .eventStorySelectPanel = &episodes,
         .singleButtonDialog = dialogObject
                                   ? dialogObject->GetComponent<Scene::Common::Dialog::SingleButtonDialog>()
                                   : nullptr});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// The banner and button templates are looked up by name when a panel needs them, so all of these
// have to be registered before the scene is first loaded.
void RegisterEventStoryLayouts() {
    Platform::Engine::Templates::Register(EVENT_STORY_BANNER, BuildBanner);
    Platform::Engine::Templates::Register(EVENT_STORY_EPISODE_BUTTON, BuildEpisodeButton);
    Platform::Engine::Templates::Register(EVENT_STORY_SCENE, BuildEventStoryScene);
    Platform::Engine::SceneManager::RegisterScene(
        EVENT_STORY_SCENE, [] { Platform::Engine::Templates::Instantiate(EVENT_STORY_SCENE); });
}

}  // namespace VRDA::UI::Layout::Story
