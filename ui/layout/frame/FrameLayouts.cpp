/*
 * Builds the frame that screens share: a header, a footer with a sub-footer, a navigation line and
 * a dimming background, all wired to one HeaderFooterController. RegisterFrameLayouts must run
 * first, because BuildFrame instantiates the registered template, and BuildFrameTemplate then puts
 * the object tree together. The builders return plain pointers to what they made; these are
 * gathered into Parts structures and handed over through SetParts once the objects exist. Clicks
 * travel through listeners that hold references to the controller, the header, the footer or the
 * back button, so those components must live as long as the buttons of the same frame.
 */
#include "ui/layout/frame/FrameLayouts.h"

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/BackButton.h"
#include "ui/scene/common/BatteryControl.h"
#include "ui/scene/common/ButtonActiveControl.h"
#include "ui/scene/common/Footer.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/HeaderPointController.h"
#include "ui/scene/common/Navigation.h"

namespace VRDA::UI::Layout::Frame {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using namespace Scene::Common;
using ToggleButton = ::VRDA::UI::Component::Button::ToggleButton;
using ToggleButtonGroup = ::VRDA::UI::Component::Button::ToggleButtonGroup;

constexpr Color BAR_COLOR{0.10f, 0.13f, 0.22f, 0.94f};
constexpr Color GAUGE_BACK_COLOR{0.25f, 0.27f, 0.33f, 1};
constexpr Color TP_COLOR{0.30f, 0.78f, 0.45f, 1};
constexpr Color FP_COLOR{0.95f, 0.55f, 0.20f, 1};
// Serves both the over-recovery bar and the point text's over-recovery font colour, so the two
// change together.
constexpr Color OVER_COLOR{1.00f, 0.99f, 0.73f, 1};
constexpr Color BADGE_COLOR{0.90f, 0.15f, 0.20f, 1};
// Over the button's face colour: dark enough for the grey of an inactive label to read on it.
constexpr Color INACTIVE_BUTTON_FACE{0.24f, 0.26f, 0.32f, 1};
// Also sets the top of the navigation bar, which hangs just under the header: a taller header
// pushes that bar down with it.
constexpr float HEADER_HEIGHT = 140;
// The sub-footer is placed from this as well: its centre lies at 150 + 75 = 225 above the bottom
// edge, and at 130 high it covers 160 to 290, clear of the main bar.
constexpr float FOOTER_HEIGHT = 150;

// Positions are those of the part's centre, measured from the parent's top left corner, so y is
// negative going down. The rank button, 200 by 110 at (120, -70), covers x 20 to 220 and y -15 to
// -125.
Place TopLeft(Vector2 size, Vector2 position) {
    Place place = Place::At(size, position);
    place.anchor = {0, 1};
    return place;
}

// Measured from the top right corner, so x is negative going left: the menu button, 160 wide at
// -90, covers -170 to -10.
Place TopRight(Vector2 size, Vector2 position) {
    Place place = Place::At(size, position);
    place.anchor = {1, 1};
    return place;
}

// Measured from the middle of the bottom edge, with y positive going up. A main footer button, 110
// high at y 75, covers 20 to 130 above the edge.
Place Bottom(Vector2 size, Vector2 position) {
    Place place = Place::At(size, position);
    place.anchor = {0.5f, 0};
    return place;
}

// A panel over the whole frame that slides and fades as one.
GameObject& AddSlidingRoot(GameObject& parent, const char* name, Platform::UI::CanvasGroup** group) {
    // The group is handed back through the pointer argument, which is written without a check: the
    // caller must pass the address of a real variable.
    GameObject& root = AddPanel(parent, name);
    *group = &root.AddComponent<Platform::UI::CanvasGroup>();
    return root;
}

// Takes both strings by value so that it can move them on. The rank texts call AddText directly
// instead and so keep its default colour.
Platform::UI::Text& AddWhiteText(
    GameObject& parent, std::string name, const Place& place, std::string text, int size,
    Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter) {
    Platform::UI::Text& label = AddText(parent, std::move(name), place, std::move(text),
                                        {.fontSize = size, .color = Color::White(), .alignment = alignment});
    return label;
}

// A gauge bar that grows from its left end: its pivot is on the left.
Platform::Engine::RectTransform& AddLeftGauge(GameObject& parent, const char* name, Vector2 size,
                                              Color color) {
    // Anchored to the middle of the track's left edge at offset zero; with the pivot set below,
    // the bar's left end stays on that edge whatever width it is given.
    Place place = Place::At(size, {0, 0});
    place.anchor = {0, 0.5f};
    Platform::UI::Image& image = AddImage(parent, name, place, color);
    Platform::Engine::RectTransform& rect = *image.GetGameObject().GetRectTransform();
    rect.SetPivot({0, 0.5f});
    return rect;
}

// What the caller still needs from a finished gauge: the control goes into the header's parts, and
// the button gets its click listener in BuildHeader. Neither pointer owns its target.
struct Gauge {
    HeaderPointController* control = nullptr;
    Platform::UI::Button* button = nullptr;
};

// Makes one point gauge centred at x, measured from the left edge of the parent. The texts and bar
// widths set here are starting values, and the parts that show them go to a HeaderPointController
// on the gauge's own root.
Gauge AddGauge(GameObject& parent, const char* name, const char* label, float x, Color fill) {
    // One width for the track, the full base bar and gaugeMaxWidth. They have to agree, or a full
    // gauge would end short of the track or run past it. The control takes a whole number, so a
    // fraction would be cut off.
    constexpr float WIDTH = 300;
    GameObject& root = AddPanel(parent, name, TopLeft({440, 110}, {x, -HEADER_HEIGHT / 2}));
    AddImage(root, "Back", Place::Fill(), Color(0.16f, 0.19f, 0.29f, 1));
    AddWhiteText(root, "Label", Place::At({70, 50}, {-175, 20}), label, 34);
    Platform::UI::Text& point = AddWhiteText(root, "Point", Place::At({220, 44}, {30, 28}), "0/0", 30,
                                             Platform::UI::TextAnchor::MiddleRight);
    Platform::UI::Image& track =
        AddImage(root, "GaugeBack", Place::At({WIDTH, 22}, {-10, -8}), GAUGE_BACK_COLOR);
    Platform::Engine::RectTransform& base =
        AddLeftGauge(track.GetGameObject(), "BaseGauge", {WIDTH, 22}, fill);
    // Starts at zero width, so nothing of it shows until it is resized. Being added after the base
    // bar, it draws over it.
    Platform::Engine::RectTransform& over =
        AddLeftGauge(track.GetGameObject(), "OverRecoveryGauge", {0, 22}, OVER_COLOR);
    Platform::UI::Text& time = AddWhiteText(root, "Time", Place::At({300, 36}, {-10, -38}), "", 24);
    // The button covers x 152 to 216: 12 clear of the track, which ends at 140, and just inside
    // the panel's edge at 220.
    const ButtonParts plus =
        AddButton(root, "Button", Place::At({64, 64}, {184, -10}), "+", ButtonRole::Primary);
    auto& control = root.AddComponent<HeaderPointController>();
    control.SetParts({.dateTimeText = &time,
                      .pointText = &point,
                      .baseGauge = &base,
                      .overRecoveryGauge = &over,
                      .overRecoveryFontColor = OVER_COLOR,
                      .gaugeMaxWidth = static_cast<std::int32_t>(WIDTH)});
    return {.control = &control, .button = plus.button};
}

// Makes a clock with four charge bars under it. The sliding root is both the control's main object
// and the holder of its canvas group, so each battery can be shown and faded apart from the panels
// beside it. BuildHeader calls this twice, and both come out in the same spot.
BatteryControl& AddBattery(GameObject& parent, const char* name) {
    Platform::UI::CanvasGroup* group = nullptr;
    GameObject& root = AddSlidingRoot(parent, name, &group);
    GameObject& box = AddPanel(root, "Clock", TopRight({150, 120}, {-418, -HEADER_HEIGHT / 2}));
    Platform::UI::Text& clock = AddWhiteText(box, "Time", Place::At({150, 60}, {0, 24}), "00:00", 34);
    std::vector<GameObject*> bars;
    // The centres step left by 24, at 36, 12, -12 and -36, which leaves 2 between bars 22 wide.
    // The list keeps this right-to-left order for the control.
    for (int i = 0; i < 4; ++i) {
        // Fullest first: the bar farthest right goes first as the charge drops.
        Platform::UI::Image& bar = AddImage(box, "Bar" + std::to_string(i),
                                            Place::At({22, 30}, {36 - 24.0f * static_cast<float>(i), -24}),
                                            Color(0.45f, 0.90f, 0.45f, 1));
        bars.push_back(&bar.GetGameObject());
    }
    auto& control = root.AddComponent<BatteryControl>();
    control.SetParts(
        {.mainObject = &root, .canvasGroup = group, .batteryBarList = bars, .nowTimeText = &clock});
    return control;
}

// Builds the status panel, the simple panel and two batteries side by side under one root, each
// with its own canvas group. Rank, home and menu clicks go to the controller, while the TP, FP and
// crystal buttons call the header itself.
Header& BuildHeader(GameObject& frame, HeaderFooterController& controller) {
    GameObject& root = AddPanel(frame, "Header");
    auto& header = root.AddComponent<Header>();

    Platform::UI::CanvasGroup* statusGroup = nullptr;
    GameObject& status = AddSlidingRoot(root, "PlayerStatus", &statusGroup);
    // Anchored to the middle of the top edge, which none of the helpers above does. Its centre
    // lies half its height down, so it fills exactly the top 140 units.
    Place bar = Place::At({1920, HEADER_HEIGHT}, {0, -HEADER_HEIGHT / 2});
    bar.anchor = {0.5f, 1};
    AddImage(status, "Bar", bar, BAR_COLOR);
    const ButtonParts rank = AddButton(status, "RankButton", TopLeft({200, 110}, {120, -HEADER_HEIGHT / 2}),
                                       {}, ButtonRole::Secondary);
    AddText(rank.button->GetGameObject(), "RankLabel", Place::At({190, 40}, {0, 30}), "RANK",
            {.fontSize = 24});
    Platform::UI::Text& rankText =
        AddText(rank.button->GetGameObject(), "Rank", Place::At({190, 70}, {0, -14}), "1", {.fontSize = 44});
    rank.button->OnClick().AddListener([&controller] { controller.OnClickRank(); });

    const Gauge tp = AddGauge(status, "TpGauge", "TP", 460, TP_COLOR);
    const Gauge fp = AddGauge(status, "FpGauge", "FP", 910, FP_COLOR);

    // With the clock's panel a little to the right, the crystal's "+" ends before that panel begins.
    GameObject& wallet = AddPanel(status, "Wallet", TopLeft({300, 120}, {1275, -HEADER_HEIGHT / 2}));
    AddWhiteText(wallet, "FightStarLabel", Place::At({60, 56}, {-115, 28}), "★", 32);
    Platform::UI::Text& fightStar = AddWhiteText(wallet, "FightStar", Place::At({200, 50}, {10, 28}), "0", 34,
                                                 Platform::UI::TextAnchor::MiddleRight);
    AddWhiteText(wallet, "CrystalLabel", Place::At({60, 56}, {-115, -28}), "◆", 32);
    Platform::UI::Text& crystal = AddWhiteText(wallet, "Crystal", Place::At({170, 50}, {-5, -28}), "0", 34,
                                               Platform::UI::TextAnchor::MiddleRight);
    // Ends at 1275 + 118 + 30 = 1423 from the left. On a frame 1920 wide the clock's panel begins
    // at 1920 - 418 - 75 = 1427, so moving either one uses up a gap of 4.
    const ButtonParts crystalButton =
        AddButton(wallet, "CrystalButton", Place::At({60, 60}, {118, -28}), "+", ButtonRole::Primary);

    Platform::UI::CanvasGroup* simpleGroup = nullptr;
    GameObject& simple = AddSlidingRoot(root, "Simple", &simpleGroup);
    AddImage(simple, "Bar", TopRight({500, HEADER_HEIGHT}, {-250, -HEADER_HEIGHT / 2}), BAR_COLOR);
    // Reaches left to -340 from the right edge, while the clock's panel ends at -343. Widening
    // this button would run it into the clock.
    const ButtonParts home = AddButton(simple, "HomeButton", TopRight({160, 110}, {-260, -HEADER_HEIGHT / 2}),
                                       "ホーム", ButtonRole::Secondary);
    const ButtonParts menu = AddButton(simple, "MenuButton", TopRight({160, 110}, {-90, -HEADER_HEIGHT / 2}),
                                       "メニュー", ButtonRole::Secondary);
    // Where the header turns them off (the home screen) the two keep their labels in the inactive
    // look of their control, a dark face with grey words, instead of fading to a blank grey box.
    const auto activeLook = SolidSprite(Color::White(), 4, 4);
    const auto inactiveLook = SolidSprite(INACTIVE_BUTTON_FACE, 4, 4);
    // Gives the home and menu buttons the same treatment, sharing the two sprites made above. It
    // captures by reference and is called only within this function, so those locals are still
    // alive.
    const auto addControl = [&](const ButtonParts& parts) -> ButtonActiveControl& {
        auto& control = parts.button->GetGameObject().AddComponent<ButtonActiveControl>();
        control.SetParts({.activeSprite = activeLook,
                          .deActiveoffSprite = inactiveLook,
                          .buttonImage = parts.image,
                          .font = parts.label});
        Platform::UI::Selectable::ColorBlock tints = parts.button->Colors();
        // Only the disabled tint changes; the other tints are read and written back as they were.
        // White leaves the inactive sprite's own dark colour to show as it is.
        tints.disabledColor = Color::White();
        parts.button->SetColors(tints);
        return control;
    };
    ButtonActiveControl& homeControl = addControl(home);
    ButtonActiveControl& menuControl = addControl(menu);
    home.button->OnClick().AddListener([&controller] { controller.OnClickHomeButton(); });
    menu.button->OnClick().AddListener([&controller] { controller.OnClickMenuButton(); });

    BatteryControl& simpleBattery = AddBattery(root, "SimpleBattery");
    BatteryControl& allBattery = AddBattery(root, "AllBattery");

    tp.button->OnClick().AddListener([&header] { header.OnClickTPButton(); });
    fp.button->OnClick().AddListener([&header] { header.OnClickFPButton(); });
    crystalButton.button->OnClick().AddListener([&header] { header.OnClickCrystalButton(); });

    // Comes last because it takes pointers to parts from every section above. A new part has to be
    // built before this call.
    header.SetParts({.playerStatusObject = &status,
                     .simpleObject = &simple,
                     .simpleBatteryObject = &simpleBattery,
                     .allBatteryObject = &allBattery,
                     .homeButton = &homeControl,
                     .menuButton = &menuControl,
                     .playerStatusCanvasGroup = statusGroup,
                     .simpleCanvasGroup = simpleGroup,
                     .tpControl = tp.control,
                     .fpControl = fp.control,
                     .fightStar = &fightStar,
                     .crystal = &crystal,
                     .rank = &rankText});
    return header;
}

// The 30-unit mark is centred 8 in from the button's top right corner, so it sticks out 7 past
// both edges. It is a child of the button and moves with it.
GameObject& AddBadge(GameObject& button) {
    Platform::UI::Image& badge = AddImage(button, "Badge", TopRight({30, 30}, {-8, -8}), BADGE_COLOR);
    return badge.GetGameObject();
}

struct FooterButton {
    Platform::UI::Button* button = nullptr;
    ToggleButton* toggle = nullptr;
};

// The toggle sits on the same object as its button and takes that button for its looks. No click
// listener is added here; that is left to the caller.
FooterButton AddFooterButton(GameObject& parent, const char* name, const char* label, Place place) {
    const ButtonParts parts = AddButton(parent, name, place, label, ButtonRole::Secondary);
    auto& toggle =
        parts.button->GetGameObject().AddComponent<ToggleButton>(ToggleButton::Looks{.button = parts.button});
    return {.button = parts.button, .toggle = &toggle};
}

// The story and management buttons go back to the caller because they get no listener here:
// BuildFrameTemplate passes them to the controller in its parts.
struct FooterParts {
    Footer* footer = nullptr;
    Platform::UI::Button* storyButton = nullptr;
    Platform::UI::Button* managementButton = nullptr;
};

// Fills one toggle list across the sub-footer and the main footer, so that a single group holds
// the buttons of both. The two sub-footer rows are separate panels in the same place, so that each
// can be shown without the other.
FooterParts BuildFooter(GameObject& frame, HeaderFooterController& controller) {
    GameObject& root = AddPanel(frame, "Footer");
    auto& footer = root.AddComponent<Footer>();
    std::vector<ToggleButton*> toggles;

    // The sub-footer comes first so that the main footer draws over its lower edge.
    GameObject& sub = AddPanel(root, "SubFooter");
    sub.AddComponent<Platform::UI::CanvasGroup>();
    // Opaque: it opens over the screen's own parts, which showed through the bars' slight transparency.
    AddImage(sub, "Bar", Bottom({1300, 130}, {0, FOOTER_HEIGHT + 75}),
             {BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, 1});
    GameObject& story = AddPanel(sub, "Story");
    GameObject& management = AddPanel(sub, "Management");
    const Vector2 subSize{280, 100};
    // Holding the click handler as a member pointer lets each row be described by a table and
    // built by a loop. A new button needs only a new entry, as long as the row still fits the bar.
    struct Entry {
        const char* name;
        const char* label;
        void (HeaderFooterController::*handler)();
    };
    const Entry storyEntries[] = {
        {"MainStoryButton", "メイン", &HeaderFooterController::OnClickMainStory},
        {"SideStoryButton", "サイド", &HeaderFooterController::OnClickSideStory},
        {"EventStoryButton", "イベント", &HeaderFooterController::OnClickEventStory},
        {"CardStoryButton", "カード", &HeaderFooterController::OnClickCardStory},
    };
    std::vector<GameObject*> subBadges;
    // Four buttons 280 wide at -450, -150, 150 and 450 reach from -590 to 590, inside a bar that
    // ends at 650 on both sides. A fifth at 750 would fall outside it.
    float x = -450;
    for (const Entry& entry : storyEntries) {
        const FooterButton button =
            AddFooterButton(story, entry.name, entry.label, Bottom(subSize, {x, FOOTER_HEIGHT + 75}));
        // Copied out so that the listener captures the pointer by value. The entry belongs to a
        // local array that is gone by the time a click arrives.
        const auto handler = entry.handler;
        button.button->OnClick().AddListener([&controller, handler] { (controller.*handler)(); });
        subBadges.push_back(&AddBadge(button.button->GetGameObject()));
        toggles.push_back(button.toggle);
        x += 300;
    }
    const Entry managementEntries[] = {
        {"FormationButton", "編成", &HeaderFooterController::OnClickFormation},
        {"FighterButton", "ファイター", &HeaderFooterController::OnClickFighter},
        {"CardButton", "カード", &HeaderFooterController::OnClickCard},
    };
    // Three buttons at -300, 0 and 300 keep this row centred. Unlike the story row, it adds no
    // badges.
    x = -300;
    for (const Entry& entry : managementEntries) {
        const FooterButton button =
            AddFooterButton(management, entry.name, entry.label, Bottom(subSize, {x, FOOTER_HEIGHT + 75}));
        const auto handler = entry.handler;
        button.button->OnClick().AddListener([&controller, handler] { (controller.*handler)(); });
        toggles.push_back(button.toggle);
        x += 300;
    }

    GameObject& main = AddPanel(root, "MainFooter");
    main.AddComponent<Platform::UI::CanvasGroup>();
    AddImage(main, "Bar", Bottom({1920, FOOTER_HEIGHT}, {0, FOOTER_HEIGHT / 2}), BAR_COLOR);
    const Vector2 mainSize{280, 110};
    // Turns an index from 0 to 5 into a place: centres run from -775 to 775 in steps of 310,
    // leaving 30 between buttons and 45 at each end of the 1920 bar.
    const auto at = [&](int index) {
        return Bottom(mainSize, {-775 + 310.0f * static_cast<float>(index), FOOTER_HEIGHT / 2});
    };
    const FooterButton storyButton = AddFooterButton(main, "StoryButton", "ストーリー", at(0));
    const FooterButton battle = AddFooterButton(main, "BattleButton", "ファイト", at(1));
    const FooterButton training = AddFooterButton(main, "TrainingButton", "トレーニング", at(2));
    const FooterButton gacha = AddFooterButton(main, "GachaButton", "ガチャ", at(3));
    const FooterButton managementButton = AddFooterButton(main, "ManagementButton", "管理", at(4));
    const FooterButton etc = AddFooterButton(main, "EtcButton", "その他", at(5));
    battle.button->OnClick().AddListener([&controller] { controller.OnClickBattle(); });
    training.button->OnClick().AddListener([&controller] { controller.OnClickTraining(); });
    gacha.button->OnClick().AddListener([&controller] { controller.OnClickGacha(); });
    etc.button->OnClick().AddListener([&footer] { footer.OnClickEtcButton(); });
    // Appended after the seven sub-footer toggles, so in the shared list the story button has
    // index 7 and the last button 12. Reordering any row shifts these indices.
    for (const FooterButton& button : {storyButton, battle, training, gacha, managementButton, etc})
        toggles.push_back(button.toggle);
    // The order here is story, training, battle, which is not the left-to-right order of the
    // buttons.
    std::vector<GameObject*> mainBadges{&AddBadge(storyButton.button->GetGameObject()),
                                        &AddBadge(training.button->GetGameObject()),
                                        &AddBadge(battle.button->GetGameObject())};

    // Made only once the list is complete, with four story, three management and six main toggles.
    auto& group = root.AddComponent<ToggleButtonGroup>(toggles);
    footer.SetParts({.mainFooterObect = &main,
                     .mainFooterBadgeList = mainBadges,
                     .subFooterObect = &sub,
                     .subFooterBadgeList = subBadges,
                     .subFooterStoryManagementObect = &story,
                     .subFooterManagementObect = &management,
                     .toggleButtonGroup = &group});
    return {
        .footer = &footer, .storyButton = storyButton.button, .managementButton = managementButton.button};
}

// The navigation line's message: from the end of the page name to near the bar's end.
constexpr float NAVIGATION_MESSAGE_WIDTH = 580;
// The message starts at 480 and the last 20 are a margin, so the bar is 1080 wide. Changing the
// message width resizes the bar and the mask together.
constexpr float NAVIGATION_BAR_WIDTH = 480 + NAVIGATION_MESSAGE_WIDTH + 20;

struct NavigationParts {
    Navigation* navigation = nullptr;
    BackButton* backButton = nullptr;
};

// Lays out the line from left to right: back button in 0 to 150, page name in 150 to 470, message
// in 480 to 1060. The bar hangs from the sliding root, so the whole line moves and fades together,
// while the Navigation component stays on the object outside it.
NavigationParts BuildNavigation(GameObject& frame) {
    GameObject& object = AddPanel(frame, "Navigation");
    auto& navigation = object.AddComponent<Navigation>();
    Platform::UI::CanvasGroup* group = nullptr;
    GameObject& root = AddSlidingRoot(object, "Root", &group);
    // Wide enough for the longest hint of the game's own (the music screen's) to show whole; only
    // a longer text a screen sets itself scrolls through the line. The bar hides what a screen lays
    // under it, and keeps it from taps.
    Platform::UI::Image& bar = TakePresses(AddImage(
        root, "Bar", TopLeft({NAVIGATION_BAR_WIDTH, 76}, {NAVIGATION_BAR_WIDTH / 2, -HEADER_HEIGHT - 44}),
        Color(0.05f, 0.07f, 0.12f, 0.88f)));
    // The place is built by a lambda called on the spot, because the anchor has to be set apart
    // from size and position. Anchored at the bar's left middle, the part keeps its distance from
    // that end if the bar's width changes.
    GameObject& buttonPart = AddPanel(bar.GetGameObject(), "ButtonPart", [] {
        Place place = Place::At({150, 76}, {75, 0});
        place.anchor = {0, 0.5f};
        return place;
    }());
    const ButtonParts back =
        AddButton(buttonPart, "BackButton", Place::At({130, 64}), "戻る", ButtonRole::Secondary);
    auto& backButton = back.button->GetGameObject().AddComponent<BackButton>();
    // The component is told which object is the button; here that is the very object it sits on.
    backButton.SetButtonObject(&back.button->GetGameObject());
    back.button->OnClick().AddListener([&backButton] { backButton.OnClickButton(); });

    GameObject& titlePart = AddPanel(bar.GetGameObject(), "TitlePart", [] {
        Place place = Place::At({320, 76}, {310, 0});
        place.anchor = {0, 0.5f};
        return place;
    }());
    Platform::UI::Text& pageName =
        AddWhiteText(titlePart, "PageName", Place::Fill(), "", 34, Platform::UI::TextAnchor::MiddleLeft);

    // With its pivot moved to the left, the mask's position gives its left edge instead of its
    // centre, hence 480 and not 770.
    Place maskPlace = Place::At({NAVIGATION_MESSAGE_WIDTH, 76}, {480, 0});
    maskPlace.anchor = {0, 0.5f};
    GameObject& mask = AddPanel(bar.GetGameObject(), "Mask", maskPlace);
    mask.GetRectTransform()->SetPivot({0, 0.5f});
    mask.AddComponent<Platform::UI::Mask>();
    Place messagePlace = Place::At({NAVIGATION_MESSAGE_WIDTH, 76}, {0, 0});
    messagePlace.anchor = {0, 0.5f};
    Platform::UI::Text& message =
        AddWhiteText(mask, "Message", messagePlace, "", 28, Platform::UI::TextAnchor::MiddleLeft);
    // The message's left end starts on the mask's left edge, so a text's beginning shows first and
    // moving x shifts the whole line.
    message.GetRectTransform()->SetPivot({0, 0.5f});
    // Lets a long text run on in one line past its own rectangle instead of wrapping; the mask
    // cuts off what lies beyond the visible stretch.
    message.SetHorizontalOverflow(Platform::UI::HorizontalWrapMode::Overflow);

    navigation.SetParts({.rootObjcet = &root,
                         .rootCanvasGroup = group,
                         .buttonOojcet = &buttonPart,
                         .titleOojcet = &titlePart,
                         .pageNameText = &pageName,
                         .messageText = &message,
                         .maskRectTransform = mask.GetRectTransform()});
    return {.navigation = &navigation, .backButton = &backButton};
}

// The registered build function, which turns an empty root object into a whole frame. The
// controller is added before the sections, since their listeners capture a reference to it.
void BuildFrameTemplate(GameObject& root) {
    MakeRect(root);
    auto& controller = root.AddComponent<HeaderFooterController>();
    const NavigationParts navigation = BuildNavigation(root);

    GameObject& bg = AddPanel(root, "Bg");
    auto& bgGroup = bg.AddComponent<Platform::UI::CanvasGroup>();
    AddImage(bg, "Dim", Place::Fill(), Color(0, 0, 0, 0.6f));
    // Added after the dimming image and filling the same area, so a tap anywhere on the background
    // arrives at this button and goes on to OnClickBg.
    const ButtonParts bgButton = AddTapArea(bg, "BgButton", Place::Fill());
    bgButton.button->OnClick().AddListener([&controller] { controller.OnClickBg(); });

    Header& header = BuildHeader(root, controller);
    const FooterParts footer = BuildFooter(root, controller);
    // The menus and the background under them lie over the screen's own parts, built before or after
    // the frame: a tap anywhere on the screen reaches the background while it shows, and a sub-footer
    // opens over the screen's panels. In that layer the background keeps its place under the two.
    for (GameObject* menu : {&bg, &header.GetGameObject(), &footer.footer->GetGameObject()})
        menu->SetSortingOrder(FRAME_MENU_SORTING_ORDER);

    // Starts from the controller's present parts, so fields not assigned below keep their values
    // instead of being reset by SetParts.
    HeaderFooterController::Parts parts = controller.GetParts();
    parts.header = &header;
    parts.footer = footer.footer;
    parts.navigation = navigation.navigation;
    parts.storyBtutton = footer.storyButton;
    parts.managementBtutton = footer.managementButton;
    parts.bgObject = &bg;
    parts.bgCanvasGroup = &bgGroup;
    parts.bgButton = bgButton.button;
    parts.backButton = navigation.backButton;
    controller.SetParts(std::move(parts));
}

}  // namespace

// Makes a new frame under the canvas on every call. The reference returned points to a component
// of that frame and is valid only while the frame exists.
HeaderFooterController& BuildFrame(GameObject& canvas) {
    GameObject* frame = Platform::Engine::Templates::Instantiate(FRAME_TEMPLATE, &canvas);
    auto* controller = frame != nullptr ? frame->GetComponent<HeaderFooterController>() : nullptr;
    // Covers both a null frame and a frame without the controller, so callers never receive a null
    // and need no check of their own.
    if (controller == nullptr)
        throw Platform::InvalidOperationException("the frame template made no controller");
    return *controller;
}

void RegisterFrameLayouts() {
    // The check lets this be called repeatedly: a template already registered under the name stays
    // in place.
    if (!Platform::Engine::Templates::Contains(FRAME_TEMPLATE))
        Platform::Engine::Templates::Register(FRAME_TEMPLATE, &BuildFrameTemplate);
}

}  // namespace VRDA::UI::Layout::Frame
