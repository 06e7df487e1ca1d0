/*
 * Builds the training list screen out of code: a row button, an event banner, a list panel, a team
 * panel and the scene that holds both panels. Each builder fills a given root object, collects
 * pointers to the widgets in a parts struct and hands that struct to the screen's own component,
 * which works the widgets from then on. Presses go from a button's listener to a method of that
 * component. The builders are registered as templates under string keys, and they reach one
 * another through those keys, so the templates a builder instantiates must be registered before it
 * runs.
 */
#include "ui/layout/training/TrainingListLayouts.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/layout/event/EventLayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/team/TeamLayouts.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/training/tra001/SceneManager.h"
#include "ui/scene/training/tra001/ui/EventBanner.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"

namespace VRDA::UI::Layout::Training {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using ::VRDA::UI::Component::Button::ToggleButton;
using ::VRDA::UI::Component::Button::ToggleButtonGroup;
using ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;
namespace ListUI = Scene::Training::TRA001::UI;
using Event::AddTab;
using Event::Instance;
using Event::Label;

// Rows are 860 wide inside a list 900 wide. With the list's left padding of 20 a row ends at 880,
// which leaves 20 free on the right, so widening ROW means widening LIST too.
constexpr Vector2 ROW{860, 112};
constexpr Vector2 LIST{900, 450};
constexpr Vector2 BANNER{300, 90};
constexpr Vector2 TAB{260, 70};

// A word on a coloured plate, hidden until the state shows it.
GameObject& AddMark(GameObject& parent, std::string name, const Place& place, Color color, const char* word,
                    int fontSize = 24) {
    // The word is a child of the plate, so switching the plate on or off takes the word with it.
    // The caller gets the plate, and that is the object to activate.
    GameObject& mark = AddImage(parent, std::move(name), place, color).GetGameObject();
    Label(mark, "Text", Place::Fill(), fontSize, Color::White(), TextAnchor::MiddleCenter, word);
    mark.SetActive(false);
    return mark;
}

// Builds one course row. The row component is added last because it takes the finished parts, and
// the press listener follows because it captures that component.
void BuildTrainingButton(GameObject& root) {
    MakeRect(root, Place::At(ROW));
    ListUI::TrainingButton::Parts parts;
    // The texts and marks lie on the face, so that a press on them is the row's.
    Platform::UI::Image& bg = TakePresses(AddImage(root, "Bg", Place::Fill(), Color::White()));
    // The button sits on the background image rather than on root, and the same image is its
    // target graphic, so the area that takes the press is also the one that shows the button's
    // state.
    auto& button = bg.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&bg);
    GameObject& face = bg.GetGameObject();
    parts.button = &button;
    parts.bgImage = &bg;
    // Easy, Normal, Hard, Expart, in the fight list's plate colours.
    const auto plate = [](const float(&rgb)[3]) { return SolidSprite({rgb[0], rgb[1], rgb[2], 1}, 4, 4); };
    // The indices must keep the order of DIFFICULTY_COLOURS, easy first. The lambda binds to
    // arrays of exactly three floats and adds an alpha of 1, so an entry with a fourth value would
    // not compile.
    parts.easy = plate(Battle::DIFFICULTY_COLOURS[0]);
    parts.normal = plate(Battle::DIFFICULTY_COLOURS[1]);
    parts.hard = plate(Battle::DIFFICULTY_COLOURS[2]);
    parts.expart = plate(Battle::DIFFICULTY_COLOURS[3]);
    const Place name = Place::At({520, 60}, {-140, 10});
    parts.teamText = &Label(face, "TeamText", name, 34, Color::White());
    Label(face, "TpCaption", Place::At({120, 40}, {250, -30}), 24, Color::White(), TextAnchor::MiddleRight,
          "消費TP");
    parts.tpText = &Label(face, "TpText", Place::At({110, 44}, {380, -30}), 30, Color::White());
    // New and Clear have the same size and the same place, {340, 30}, so they are meant as
    // alternatives: with both active, Clear would lie over New.
    parts.newImage = &AddMark(face, "New", Place::At({110, 40}, {340, 30}), {0.95f, 0.25f, 0.2f, 1}, "NEW");
    parts.clearImage =
        &AddMark(face, "Clear", Place::At({110, 40}, {340, 30}), {0.2f, 0.6f, 0.95f, 1}, "CLEAR");
    // A suspended course shows this mark in its name's stead (the name is hidden then): it starts
    // where the name starts, on the name's line, clear of the NEW and CLEAR marks.
    const Vector2 suspension{170, 52};
    // The x is worked out from the name's left edge: -140 - 520 / 2 = -400, plus half the mark's
    // width, 85, gives -315. The mark then spans -400 to -230, while New and Clear begin at 340 -
    // 55 = 285.
    parts.suspensionImage = &AddMark(
        face, "Suspension",
        Place::At(suspension, {name.position.x - name.size.x / 2 + suspension.x / 2, name.position.y}),
        {0.1f, 0.1f, 0.15f, 0.85f}, "中断中", 32);
    // The cover of a locked course takes its taps with a button of its own: the row never hears them.
    Platform::UI::Image& lock = TakePresses(AddImage(root, "Lock", Place::Fill(), {0.1f, 0.1f, 0.12f, 0.7f}));
    // The cover is a child of root added after Bg, not a child of the face, so it lies over the
    // name, the marks and the row's own button. Its button gets no listener here.
    lock.GetGameObject().AddComponent<Platform::UI::Button>().SetTargetGraphic(&lock);
    Label(lock.GetGameObject(), "Text", Place::Fill(), 32, Color::White(), TextAnchor::MiddleCenter, "LOCK");
    lock.GetGameObject().SetActive(false);
    parts.lock = &lock.GetGameObject();
    // The parts are moved into the component, so nothing may read them below. The listener uses
    // the separate button reference instead, and it holds the row by reference, so the row must
    // live as long as the button can be pressed.
    auto& row = root.AddComponent<ListUI::TrainingButton>(std::move(parts));
    button.OnClick().AddListener([&row] { (void)row.OnClickButton(); });
}

// Works like the course row on a smaller scale: the image carries the button, and the banner
// component on root receives the image to fill and the press to handle.
void BuildEventBanner(GameObject& root) {
    MakeRect(root, Place::At(BANNER));
    Platform::UI::Image& image = TakePresses(AddImage(root, "Image", Place::Fill(), Color::White()));
    auto& button = image.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&image);
    auto& banner = root.AddComponent<ListUI::EventBanner>(&image);
    button.OnClick().AddListener([&banner] { (void)banner.OnClickButton(); });
}

// Builds the list side of the screen in two halves, picture, banners and intruder fight on the
// left, tabs and course list on the right, and gives the panel its widgets in one call at the end.
void BuildListPanel(GameObject& root) {
    MakeRect(root);
    auto& panel = Event::AddSlidingPanel<ListUI::TrainingListPanel>(root);
    // Both side roots are dereferenced at once, so AddSlidingPanel must have created them by the
    // time it returns.
    GameObject& left = *panel.PanelParts().leftRootObject;
    GameObject& right = *panel.PanelParts().rightRootObject;
    ListUI::TrainingListPanel::ListParts parts;

    // The team picture on the left, with the campaign mark over its corner.
    parts.teamImage = &AddImage(left, "TeamImage", Place::At({640, 360}, {-520, 70}), Color::White());
    parts.campaignImage = &AddImage(left, "Campaign", Place::At({160, 60}, {-300, 220}), Color::White());
    parts.campaignImage->GetGameObject().SetActive(false);
    // The campaign image stays hidden and without a chosen picture here. The panel receives one
    // picture for each kind of campaign and can swap them on that single image.
    parts.campaignComposite = BuiltInPicture(CAMPAIGN_COMPOSITE_PICTURE, {0.95f, 0.40f, 0.60f, 1});
    parts.campaignExp = BuiltInPicture(CAMPAIGN_EXP_PICTURE, {0.30f, 0.80f, 0.95f, 1});
    parts.campaignIntimacy = BuiltInPicture(CAMPAIGN_INTIMACY_PICTURE, {0.95f, 0.50f, 0.70f, 1});
    parts.campaignFightStar = BuiltInPicture(CAMPAIGN_FIGHT_STAR_PICTURE, {0.95f, 0.85f, 0.20f, 1});
    parts.campaignDumbbell = BuiltInPicture(CAMPAIGN_DUMBBELL_PICTURE, {0.60f, 0.40f, 0.90f, 1});

    // The banners under the picture.
    GameObject& banners = AddPanel(left, "Banners", Place::At({640, BANNER.y}, {-520, -170}));
    auto& strip = banners.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    strip.SetSpacing(20);
    strip.SetChildAlignment(TextAnchor::MiddleLeft);
    // With expanding and size control off in both directions, the group places the banners but
    // leaves them at their own 300 by 90. Two of them take 300 + 20 + 300 = 620 of the strip's
    // 640; a third would run past it.
    strip.SetChildForceExpandHeight(false);
    strip.SetChildForceExpandWidth(false);
    strip.SetChildControlHeight(false);
    strip.SetChildControlWidth(false);
    parts.bannerScroll = &banners;
    // The panel gets the template's key, not a built banner: the strip starts out empty and is
    // filled at run time.
    parts.banner = TRAINING_EVENT_BANNER;

    // The intruder's mark with its countdown, and the button to its fight.
    Event::CountdownLabels countdown;
    parts.trespassingFight = &Event::AddIntruderMark(left, Place::At({400, 60}, {-640, -260}),
                                                     {.caption = {180, 50},
                                                      .captionX = -100,
                                                      .captionFont = 26,
                                                      .digit = {50, 50},
                                                      .colonWidth = 20,
                                                      .digitX = {40, 110, 175},
                                                      .digitFont = 28},
                                                     countdown);
    // AddIntruderMark fills countdown through its last argument, so the labels can be read only
    // after that call.
    parts.hourText = countdown.hour;
    parts.minutesText = countdown.minutes;
    parts.secondsText = countdown.seconds;
    const ButtonParts trespassing = AddButton(left, "TrespassingButton", Place::At({220, 70}, {-300, -260}),
                                              "乱入バトル", ButtonRole::Primary);
    parts.trespassingButton = trespassing.button;
    // The panel is captured before it has its list parts. That is fine as long as SetListParts
    // runs before a press can arrive, which it does at the end of this builder.
    trespassing.button->OnClick().AddListener([&panel] { (void)panel.OnClickTrespassingButton(); });

    // The two tabs over the course list on the right.
    GameObject& tabs = AddPanel(right, "Tabs", Place::At({600, TAB.y}, {340, 250}));
    // Tabs 260 wide centred at -140 and 140 span -270 to -10 and 10 to 270, which leaves a gap of
    // 20 and stays within the 600 of their parent.
    ToggleButton& daily = AddTab(tabs, "DailyTab", Place::At(TAB, {-140, 0}), "デイリー");
    ToggleButton& limited = AddTab(tabs, "LimitedTab", Place::At(TAB, {140, 0}), "期間限定");
    parts.toggleButtonGroup =
        &tabs.AddComponent<ToggleButtonGroup>(std::vector<ToggleButton*>{&daily, &limited});

    const ScrollList list = AddScrollList(right, "List", Place::At(LIST, {440, -20}), {0, 0, 0, 0.2f});
    // Rows are made from the TRAINING_BUTTON template and reused while scrolling. A row and its
    // spacing take 112 + 14 = 126, so the 450 high view shows three full rows and part of a
    // fourth.
    parts.scroll = &list.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {.left = 20, .top = 14, .bottom = 14},
                                      .spacing = {0, 14},
                                      .itemTemplate = TRAINING_BUTTON,
                                      .instantateItemInOneLine = TRAINING_ROWS,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    parts.scrollContent = list.content;
    parts.training = TRAINING_BUTTON;
    // Centred on the list and 80 narrower, so 40 stays free on each side. It starts blank and
    // hidden; whoever shows it must also set its words.
    parts.emptyText = &AddText(right, "EmptyText", Place::At({LIST.x - 80, 120}, {440, -20}), "",
                               {.fontSize = 32, .color = Platform::UI::Color::White()});
    parts.emptyText->GetGameObject().SetActive(false);
    panel.SetListParts(std::move(parts));
}

// Builds the team side: the team group in the centre root, the cancel button in the left and the
// start button in the right. The group and the start button come from other layouts' templates,
// which must be registered by then.
void BuildTeamPanel(GameObject& root) {
    MakeRect(root);
    auto& panel = Event::AddSlidingPanel<ListUI::TrainingTeamPanel>(root);
    GameObject& left = *panel.PanelParts().leftRootObject;
    GameObject& center = *panel.PanelParts().centerRootObject;
    GameObject& right = *panel.PanelParts().rightRootObject;
    GameObject* teams = Platform::Engine::Templates::Instantiate(Team::TEAM_EDIT_TRAINING_GROUP, &center);
    // Below the navigation bar (the frame lies under the panels here, so that the picker opens over
    // it) and between the two buttons: higher or larger, the teams covered the bar's hint and the
    // start button's corner.
    teams->GetRectTransform()->SetAnchoredPosition({-60, 25});
    // The scale shrinks the whole group with its texts and touch areas, so a child 100 wide covers
    // 68 on screen. Its position is set on the group itself and is not scaled.
    teams->GetTransform().SetLocalScale({0.68f, 0.68f, 1});
    const ButtonParts cancel =
        AddButton(left, "CancelButton", Place::At({220, 90}, {-820, -230}), "戻る", ButtonRole::Secondary);
    GameObject* start = Platform::Engine::Templates::Instantiate(Battle::FIGHT_START_BUTTON, &right);
    start->GetRectTransform()->SetAnchoredPosition({700, -230});
    // The components are looked up on the instances' own root objects, so those templates must
    // keep them there.
    panel.SetTeamParts(
        {.teamEditTrainingGroup = teams->GetComponent<Scene::Common::Team::TeamEditTrainingGroup>(),
         .trainingStartButton = start->GetComponent<Scene::Battle::BAT001::UI::FightStartButton>(),
         .cancelButton = cancel.button});
    cancel.button->OnClick().AddListener([&panel] { (void)panel.OnClickCancelButton(); });
}

// Puts the screen together. Children added later lie over earlier ones, so the order is part of
// the layout: background, frame, list panel, team panel, and the fighter picker on top.
void BuildTrainingListScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.16f, 0.20f, 0.26f, 1});
    // The frame first: the picker opens over it.
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    Scene::Training::TRA001::SceneManager::Parts parts;
    parts.trainingListPanel = Instance<ListUI::TrainingListPanel>(TRAINING_LIST_PANEL, root);
    parts.trainingTeamPanel = Instance<ListUI::TrainingTeamPanel>(TRAINING_TEAM_PANEL, root);
    parts.trainingFighterSelectDialog = Instance<Scene::Common::Team::TrainingFighterSelectDialog>(
        Team::TRAINING_FIGHTER_SELECT_DIALOG, root);
    // This is the training screen's own component, not the engine's SceneManager that registers
    // scenes. It is added after the panels, the picker and the frame, since it is given pointers
    // to them.
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Training::TRA001::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

void RegisterTrainingListLayouts() {
    Platform::Engine::Templates::Register(TRAINING_BUTTON, BuildTrainingButton);
    Platform::Engine::Templates::Register(TRAINING_EVENT_BANNER, BuildEventBanner);
    Platform::Engine::Templates::Register(TRAINING_LIST_PANEL, BuildListPanel);
    Platform::Engine::Templates::Register(TRAINING_TEAM_PANEL, BuildTeamPanel);
    Platform::Engine::Templates::Register(TRAINING_LIST_SCENE, BuildTrainingListScene);
    // Loading the scene means instantiating the template registered just above under the same key,
    // so the two must stay in step.
    Platform::Engine::SceneManager::RegisterScene(
        TRAINING_LIST_SCENE, [] { Platform::Engine::Templates::Instantiate(TRAINING_LIST_SCENE); });
}

}  // namespace VRDA::UI::Layout::Training
