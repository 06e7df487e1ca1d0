/*
 * Builds the login bonus scene in code: the animator data, five reward panels, the total dialog
 * and the scene component that receives pointers to them. A scene code leads to a callback, and
 * the callback instantiates the template whose builder is BuildLoginBonusScene. That builder
 * registers the animator controllers before it makes the panels, because the panels pick their
 * controller by name. A panel is put together in three steps: AddPanelFrame lays the shared
 * objects, the panel's own builder adds its extras, and Finish attaches the component and switches
 * the root off. The scene component is added early, so that the tap target can call it, but gets
 * its panels last.
 */
#include "ui/layout/loginbonus/LoginBonusLayouts.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/loginbonus/log001/SceneManager.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusPanels.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"

namespace VRDA::UI::Layout::LoginBonus {

namespace {

using namespace Platform::Animation;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
namespace Panels = Scene::LoginBonus::LOG001::UI;

const Color BACKGROUND{0.98f, 0.92f, 0.80f, 1};
const Color BALLOON{1, 1, 1, 0.9f};
// The last number is alpha. At 0.35 this layer, stretched over the whole panel, lets what is
// behind it show through.
const Color PARTICLE{1, 0.95f, 0.5f, 0.35f};
// A picture's image: untinted, since the colour multiplies the loaded picture.
const Color PICTURE = Color::White();

// The value sits in the first of the four key numbers and the other three stay 0. With equal ends
// the track holds one alpha, which is how the wait state stays at 0 and the idle state at 1.
AnimationTrack AlphaTrack(float length, float from, float to) {
    AnimationTrack track;
    track.property = TrackProperty::Alpha;
    track.keys = {Keyframe{0, {from, 0, 0, 0}}, Keyframe{length, {to, 0, 0, 0}}};
    return track;
}

// Waits hidden; "in" fades the panel in (from any state, so a panel hidden mid-way or left in
// its out pose plays in again), the idle state follows by itself, "out" fades it to invisible.
void RegisterPanelAnimator(const char* name, const std::string& idleName) {
    // The scene builder calls this on each build, so data already registered under the name is
    // kept and not made again.
    if (AnimatorControllers::Find(name))
        return;
    // One transition is copied into all four states. It has no exit time, so the trigger alone
    // starts it.
    const StateTransition toIn{.to = "in",
                               .trigger = std::string(Panels::LoginBonusBase::START_ANIM_TRIGGER_NAME),
                               .exitTime = std::nullopt};
    AnimatorControllerData data;
    AnimatorStateData wait;
    wait.name = "Wait";
    wait.tracks.push_back(AlphaTrack(1, 0, 0));
    wait.transitions.push_back(toIn);
    AnimatorStateData in;
    in.name = "in";
    // The state's length and the last key of its track share a constant, so alpha reaches 1 just
    // as the state ends. Change them together, or the fade is cut short or followed by a pause.
    in.length = PANEL_IN_LENGTH;
    in.tracks.push_back(AlphaTrack(PANEL_IN_LENGTH, 0, 1));
    in.transitions.push_back(toIn);
    in.transitions.push_back(StateTransition{.to = idleName, .trigger = std::nullopt, .exitTime = 1.0f});
    AnimatorStateData idle;
    idle.name = idleName;
    idle.loop = true;
    idle.tracks.push_back(AlphaTrack(1, 1, 1));
    idle.transitions.push_back(toIn);
    // Idle is the one state with this transition. An end trigger that comes during "Wait", "in" or
    // "out" finds no way to "out" there.
    idle.transitions.push_back(
        StateTransition{.to = "out",
                        .trigger = std::string(Panels::LoginBonusBase::END_ANIM_TRIGGER_NAME),
                        .exitTime = std::nullopt});
    // Nothing leads out of this state by itself. The panel rests at alpha 0 until the start
    // trigger sends it back to "in".
    AnimatorStateData out;
    out.name = "out";
    out.length = PANEL_OUT_LENGTH;
    out.tracks.push_back(AlphaTrack(PANEL_OUT_LENGTH, 1, 0));
    out.transitions.push_back(toIn);
    data.states = {std::move(wait), std::move(in), std::move(idle), std::move(out)};
    AnimatorControllers::Register(name, std::move(data));
}

// The wait state has no tracks, so it leaves the content as built. The start trigger then grows
// the content from 0.6 of its size to full size in 0.3 seconds. "in" has no transitions, so unlike
// the panels this controller does not start over on a second trigger.
void RegisterTotalContentAnimator() {
    if (AnimatorControllers::Find(TOTAL_CONTENT_ANIMATOR))
        return;
    AnimatorControllerData data;
    AnimatorStateData wait;
    wait.name = "Wait";
    wait.transitions.push_back(
        StateTransition{.to = "in",
                        .trigger = std::string(Panels::TotalLoginBonusDialog::START_ANIM_TRIGGER_NAME),
                        .exitTime = std::nullopt});
    AnimatorStateData in;
    in.name = "in";
    in.length = 0.3f;
    AnimationTrack grow;
    // The path is the name of a child below the animator's object. BuildTotalDialog creates that
    // child as "Content" under "BonusContent", and a rename there must be made here too.
    grow.path = "Content";
    grow.property = TrackProperty::Scale;
    grow.keys = {Keyframe{0, {0.6f, 0.6f, 1, 0}}, Keyframe{0.3f, {1, 1, 1, 0}}};
    in.tracks.push_back(std::move(grow));
    data.states = {std::move(wait), std::move(in)};
    AnimatorControllers::Register(TOTAL_CONTENT_ANIMATOR, std::move(data));
}

// What every panel has: the hidden root with its fade and animator, the particles behind, the
// character picture on the left, the message balloon and the reward on the right.
struct PanelFrame {
    GameObject* root = nullptr;
    Panels::LoginBonusBase::BaseParts base;
    Platform::UI::Image* characterImage = nullptr;
    GameObject* ballon = nullptr;
    Platform::UI::Text* message = nullptr;
    Platform::UI::Image* itemImage = nullptr;
    Platform::UI::Text* itemQuantity = nullptr;
    // Stays null unless the frame is made with a background. BuildCampaign and BuildEvent
    // dereference it, and both ask for one.
    Platform::UI::Image* bgImage = nullptr;
    // The campaign and event panels, whose line may be empty, hide the balloon with it.
    bool withBalloon = false;
};

// Children are added from back to front: background, particles, character, balloon, item,
// quantity. What a panel's own builder adds to the root afterwards lies above all of these.
PanelFrame AddPanelFrame(GameObject& parent, const char* name, const char* animator, bool withBg = false) {
    PanelFrame frame;
    frame.root = &AddPanel(parent, name);
    // The alpha tracks act through this group, so a single number fades the root together with its
    // children.
    frame.root->AddComponent<Platform::UI::CanvasGroup>();
    frame.base.animator = &frame.root->AddComponent<Animator>();
    frame.base.animator->SetController(animator);
    // One argument decides two things: a panel with its own background is also one whose balloon
    // can be hidden.
    frame.withBalloon = withBg;
    if (withBg)
        frame.bgImage = &AddImage(*frame.root, "PanelBg", Place::Fill(), PICTURE);
    GameObject& particle = AddImage(*frame.root, "Particle", Place::Fill(), PARTICLE).GetGameObject();
    particle.SetActive(false);
    frame.base.particleObject = &particle;
    // Place::At takes the size first, then the offset from the centre with y upwards: 500 to the
    // left and 30 down.
    frame.characterImage = &AddImage(*frame.root, "Character", Place::At({660, 940}, {-500, -30}), PICTURE);
    frame.ballon =
        &AddImage(*frame.root, "Balloon", Place::At({760, 220}, {420, 300}), BALLOON).GetGameObject();
    // A child of the balloon, not of the root, so hiding the balloon hides the text with it.
    frame.message = &AddText(*frame.ballon, "Message", Place::At({700, 180}), {}, {.fontSize = 34});
    frame.itemImage = &AddImage(*frame.root, "Item", Place::At({260, 260}, {300, -60}), PICTURE);
    frame.itemQuantity = &AddText(*frame.root, "Quantity", Place::At({360, 120}, {630, -60}), {},
                                  {.fontSize = 64, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    return frame;
}

// Works for a panel type that has SetBaseParts and SetRewardParts. The builders call it after
// adding their own objects and then pass those to the returned panel, whose root is inactive by
// that time.
template <class Panel>
Panel& Finish(PanelFrame& frame) {
    auto& panel = frame.root->AddComponent<Panel>();
    panel.SetBaseParts(frame.base);
    // Daily and birthday panels get a null balloon here. The balloon object is still in their
    // tree, but they are given no pointer to hide it by.
    panel.SetRewardParts({.characterImage = frame.characterImage,
                          .message = frame.message,
                          .ballon = frame.withBalloon ? frame.ballon : nullptr,
                          .itemImage = frame.itemImage,
                          .itemQuantity = frame.itemQuantity});
    frame.root->SetActive(false);
    return panel;
}

Panels::DailyLoginBonus& BuildDaily(GameObject& parent) {
    PanelFrame frame = AddPanelFrame(parent, "DailyLoginBonus", DAILY_ANIMATOR);
    return Finish<Panels::DailyLoginBonus>(frame);
}

// Called twice, for the fighter and for the player. Both panels use the same controller name, but
// each has its own Animator, so they can be in different states.
Panels::BirthdayLoginBonus& BuildBirthday(GameObject& parent, const char* name) {
    PanelFrame frame = AddPanelFrame(parent, name, BIRTHDAY_ANIMATOR);
    Platform::UI::Text& who =
        AddText(*frame.root, "Name", Place::At({700, 100}, {420, 120}), {}, {.fontSize = 56});
    Platform::UI::Text& date =
        AddText(*frame.root, "Date", Place::At({400, 80}, {420, 30}), {}, {.fontSize = 44});
    auto& panel = Finish<Panels::BirthdayLoginBonus>(frame);
    panel.SetParts({.name = &who, .date = &date});
    return panel;
}

Panels::CampaignLoginBonus& BuildCampaign(GameObject& parent) {
    PanelFrame frame = AddPanelFrame(parent, "CampaignLoginBonus", CAMPAIGN_ANIMATOR, true);
    Platform::UI::Image& bg = *frame.bgImage;
    Platform::UI::Image& logo = AddImage(*frame.root, "Logo", Place::At({600, 200}, {420, 440}), PICTURE);
    Platform::UI::Text& period =
        AddText(*frame.root, "HeldPeriod", Place::At({800, 70}, {420, -240}), {}, {.fontSize = 36});
    auto& panel = Finish<Panels::CampaignLoginBonus>(frame);
    panel.SetParts({.bgImage = &bg, .heldPeriod = &period, .logo = {&logo}});
    return panel;
}

// Here the period takes two texts, where the campaign has one. The title spans -190 to -250 and
// the main line -255 to -325, which leaves 5 units between them.
Panels::EventLoginBonus& BuildEvent(GameObject& parent) {
    PanelFrame frame = AddPanelFrame(parent, "EventLoginBonus", EVENT_ANIMATOR, true);
    Platform::UI::Image& bg = *frame.bgImage;
    Platform::UI::Image& logo = AddImage(*frame.root, "Logo", Place::At({600, 200}, {420, 440}), PICTURE);
    Platform::UI::Text& title =
        AddText(*frame.root, "HeldPeriodTitle", Place::At({800, 60}, {420, -220}), {}, {.fontSize = 30});
    Platform::UI::Text& main =
        AddText(*frame.root, "HeldPeriodMain", Place::At({800, 70}, {420, -290}), {}, {.fontSize = 36});
    auto& panel = Finish<Panels::EventLoginBonus>(frame);
    panel.SetParts({.heldPeriodTitle = &title, .heldPeriodMain = &main, .logo = {&logo}, .bgImage = &bg});
    return panel;
}

Panels::TotalLoginBonusDialog& BuildTotalDialog(GameObject& parent) {
    constexpr Vector2 window{1000, 700};
    constexpr Vector2 button{320, 100};
    GameObject& root = AddPanel(parent, "TotalLoginBonusDialog");
    auto& dialog = root.AddComponent<Panels::TotalLoginBonusDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .bottomReserve = 470});
    BindDialogFrame(dialog, frame);
    // Two levels are needed: the outer panel carries the animator, and the inner one is the child
    // that its track scales.
    GameObject& contentRoot = AddPanel(*frame.window, "BonusContent");
    auto& animator = contentRoot.AddComponent<Animator>();
    animator.SetController(TOTAL_CONTENT_ANIMATOR);
    GameObject& content = AddPanel(contentRoot, "Content", Place::At({800, 300}, {0, -40}));
    Platform::UI::Image& item = AddImage(content, "Item", Place::At({200, 200}, {0, 40}), PICTURE);
    Platform::UI::Text& itemName =
        AddText(content, "ItemName", Place::At({800, 70}, {0, -110}), {}, {.fontSize = 40});
    // The centre is at -700 / 2 + 100 = -250. The button is 100 high, so its lower edge at -300
    // stays 50 above the window's edge.
    const ButtonParts ok =
        AddButton(*frame.window, "Button", Place::At(button, {0, -window.y / 2 + button.y}));
    dialog.SetButtonParts({.button = ok.button, .buttonText = ok.label});
    dialog.SetParts({.loginBonusAnimator = &animator, .itemName = &itemName, .itemImage = &item});
    return dialog;
}

// Drawing order, lowest first: the background, the tap target, the panels (which take no
// presses, so a tap anywhere reaches the target) and the total dialog.
void BuildLoginBonusScene(GameObject& root) {
    // The second argument names the idle state. Apart from that name the four controllers hold the
    // same data.
    RegisterPanelAnimator(DAILY_ANIMATOR, "e_login_daily_idle");
    RegisterPanelAnimator(BIRTHDAY_ANIMATOR, "e_login_birthday_idle");
    RegisterPanelAnimator(CAMPAIGN_ANIMATOR, "e_login_campaign_idle");
    RegisterPanelAnimator(EVENT_ANIMATOR, "e_login_event_idle");
    RegisterTotalContentAnimator();
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    auto& scene = root.AddComponent<Scene::LoginBonus::LOG001::SceneManager>();
    const ButtonParts tap = AddTapArea(root, "TapArea", Place::Fill());
    // The listener keeps a reference to the scene component. The button sits in the tree below the
    // object that carries the component, so the two belong together.
    tap.button->OnClick().AddListener([&scene] { scene.OnTap(); });
    GameObject& panels = AddPanel(root, "Panels");
    Panels::DailyLoginBonus& daily = BuildDaily(panels);
    Panels::BirthdayLoginBonus& fighter = BuildBirthday(panels, "BirthdayLoginBonusFighter");
    Panels::BirthdayLoginBonus& player = BuildBirthday(panels, "BirthdayLoginBonusPlayer");
    Panels::CampaignLoginBonus& campaign = BuildCampaign(panels);
    Panels::EventLoginBonus& event = BuildEvent(panels);
    Panels::TotalLoginBonusDialog& total = BuildTotalDialog(root);
    // The two birthday panels have the same type, so the compiler would accept them swapped. The
    // field names alone keep fighter and player apart.
    scene.SetSceneParts({.dailyLoginBonus = &daily,
                         .birthdayLoginBonusFighter = &fighter,
                         .birthdayLoginBonusPlayer = &player,
                         .campaignLoginBonus = &campaign,
                         .eventLoginBonus = &event,
                         .totalLoginBonusDialog = &total});
}

}  // namespace

// Two keys are in play: the scene code finds the callback, and the callback finds the builder by
// its template name.
void RegisterLoginBonusLayouts() {
    Platform::Engine::Templates::Register(LOGIN_BONUS_SCENE, &BuildLoginBonusScene);
    Platform::Engine::SceneManager::RegisterScene(
        LOGIN_BONUS_SCENE_CODE, [] { Platform::Engine::Templates::Instantiate(LOGIN_BONUS_SCENE); });
}

}  // namespace VRDA::UI::Layout::LoginBonus
