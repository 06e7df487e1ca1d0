/*
 * Registers the builders that assemble the fight result screen and its two one-button dialogs, and
 * registers the screen as a scene under the same name as its template. Each builder adds child
 * objects to the root it is given and passes pointers to them on to the driving component through
 * a Set...Parts call. The scene builder asks for its dialogs by template name, so both dialogs
 * here and the card templates it borrows have to be registered before the scene is first loaded.
 * Registration itself only hands the builders over; the objects appear when the scene's callback
 * instantiates its template.
 */
#include "ui/layout/battle/FightResultLayouts.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/event/EventLayoutKit.h"
#include "ui/layout/event/EventLayouts.h"
#include "ui/layout/training/TrainingLayouts.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"

namespace VRDA::UI::Layout::Battle {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace Result = Scene::Battle::BAT003;

constexpr Vector2 POINT_WINDOW{1000, 600};
constexpr Vector2 REWARD_WINDOW{1500, 860};
constexpr Vector2 REWARD_LIST{1300, 540};
constexpr Vector2 DIALOG_BUTTON{320, 100};
constexpr Color INK{0.10f, 0.10f, 0.37f, 1};
constexpr Color MASK{0, 0, 0, 0.55f};

// The frame, title and one closing button of both dialogs.
template <class Dialog>
Dialog& AddOneButtonDialog(GameObject& root, Vector2 window) {
    auto& dialog = root.AddComponent<Dialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // The button is centred one button height above the window's lower edge: -300 + 100 = -200 in
    // the 600-high point window, -430 + 100 = -330 in the 860-high reward window. Being 100 high,
    // it keeps 50 clear beneath it.
    const ButtonParts close =
        AddButton(*frame.window, "Button", Place::At(DIALOG_BUTTON, {0, -window.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    return dialog;
}

// A caption and its number on one line of the point dialog.
Platform::UI::Text& AddPointLine(GameObject& window, const char* name, const char* caption, float y) {
    // Parts are placed from the middle of the line: the caption covers x -380 to 0, the value 5 to
    // 305, and the unit starts at 320.
    GameObject& line = AddPanel(window, name, Place::At({760, 90}, {0, y}));
    Event::Label(line, "Caption", Place::At({380, 90}, {-190, 0}), 36, INK, TextAnchor::MiddleLeft, caption);
    // The number ends a space short of its unit, which it ran into.
    Platform::UI::Text& value =
        Event::Label(line, "Value", Place::At({300, 90}, {155, 0}), 52, INK, TextAnchor::MiddleRight);
    Event::Label(line, "Unit", Place::At({70, 90}, {355, 0}), 32, INK, TextAnchor::MiddleLeft, "Pt");
    // The number is the one text handed back, because the dialog needs it later; caption and unit
    // keep the words set here.
    return value;
}

void BuildPointDialog(GameObject& root) {
    auto& dialog = AddOneButtonDialog<Result::UI::PointAcqusitionDialog>(root, POINT_WINDOW);
    // AddOneButtonDialog returns the dialog and not its frame, so the window is looked up by name.
    // The result is dereferenced at once: the frame must have a child called "Window".
    GameObject& window = *root.Find("Window");
    // The 90-high lines at y 90 and -30 leave 30 between them, and the lower one ends at -75,
    // clear of the button's top edge at -150.
    Platform::UI::Text& point = AddPointLine(window, "Point", "今回の獲得", 90);
    Platform::UI::Text& total = AddPointLine(window, "Total", "累計", -30);
    dialog.SetPointParts({.pointText = &point, .totalText = &total});
}

void BuildAchievedRewardDialog(GameObject& root) {
    auto& dialog = AddOneButtonDialog<Result::UI::AchievedRewardDialog>(root, REWARD_WINDOW);
    GameObject& window = *root.Find("Window");
    // Centred at y 10 and 540 high, the list ends at -260, 20 above the button's top edge at -280.
    const ScrollList list =
        AddScrollList(window, "List", Place::At(REWARD_LIST, {0, 10}), {0.90f, 0.92f, 0.96f, 1});
    Platform::UI::ScrollRect& scrollRect = *list.scroll;
    scrollRect.SetHorizontal(false);
    GameObject& view = *list.view;
    GameObject& content = *list.content;
    // A lineCount of 1 makes a single column. The row template is named here and again in
    // SetListParts, so change both together.
    auto& scroll = view.AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingScroll>(
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Settings{
            .scrollRect = &scrollRect,
            .padding = {.left = 20, .top = 10, .bottom = 10},
            .spacing = {0, 10},
            .itemTemplate = Event::POINT_REWARD,
            .instantateItemInOneLine = ACHIEVED_REWARD_ROWS,
            .lineCount = 1,
            .direction = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Direction::Vertical});
    dialog.SetListParts({.scroll = &scroll, .rowParent = &content, .pointPayTemplate = Event::POINT_REWARD});
}

void BuildFightResultScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    // Children are drawn in the order they are added: the background and its mask have to come
    // before the result panel and the dialogs to stay beneath them.
    Platform::UI::Image& bg = AddImage(root, "Bg", Place::Fill(), Color::White());
    Platform::UI::Image& mask = AddImage(root, "BgMask", Place::Fill(), MASK);
    mask.GetGameObject().SetActive(false);
    Scene::Training::TRA003::UI::ResultPanel& panel = Training::AddResultPanel(root);
    // The component type asked for has to be the one the named template's builder puts on its
    // root.
    auto* player = Event::Instance<Scene::Dialog::PlayerRankUpDialog>(Card::PLAYER_RANK_UP_DIALOG, root);
    auto* fighter = Event::Instance<Scene::Dialog::FighterRankUpDialog>(Card::FIGHTER_RANK_UP_DIALOG, root);
    auto* story = Event::Instance<Scene::Common::StoryOpenDialog>(Card::STORY_OPEN_DIALOG, root);
    auto* points = Event::Instance<Result::UI::PointAcqusitionDialog>(POINT_ACQUSITION_DIALOG, root);
    auto* rewards = Event::Instance<Result::UI::AchievedRewardDialog>(ACHIEVED_REWARD_DIALOG, root);
    auto* items = Event::Instance<Scene::Dialog::ResultItemAcquisitionDialog>(
        Card::RESULT_ITEM_ACQUISITION_DIALOG, root);
    // The scene component comes last, on a child of its own, when the objects it is given pointers
    // to exist. Those objects belong to the tree under root.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<Result::SceneManager>();
    scene.SetSceneParts({.resultPanel = &panel,
                         .playerRankUpDialog = player,
                         .characterRankUpDialog = fighter,
                         .storyOpenDialog = story,
                         .itemDialog = items,
                         .achievedRewardDialog = rewards,
                         .pointDialog = points,
                         .bgImage = &bg,
                         .bgMask = &mask.GetGameObject()});
}

}  // namespace

void RegisterFightResultLayouts() {
    // RegisterCardLayouts makes this same call, so it has to bear being repeated.
    RegisterDialogAnimator();
    Platform::Engine::Templates::Register(POINT_ACQUSITION_DIALOG, BuildPointDialog);
    Platform::Engine::Templates::Register(ACHIEVED_REWARD_DIALOG, BuildAchievedRewardDialog);
    Platform::Engine::Templates::Register(FIGHT_RESULT_SCENE, BuildFightResultScene);
    Platform::Engine::SceneManager::RegisterScene(
        FIGHT_RESULT_SCENE, [] { Platform::Engine::Templates::Instantiate(FIGHT_RESULT_SCENE); });
}

}  // namespace VRDA::UI::Layout::Battle
