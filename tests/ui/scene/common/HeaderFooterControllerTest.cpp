/*
 * Tests how the frame ties header, footer, navigation, background and dialogs together, from the
 * layout each scene type gets to the screens its buttons lead to. Clicks start handlers that run
 * over several frames, so a test enters a screen, clicks or taps, waits with RunHandler or
 * RunUntilScene, and then reads the parts. The option menu and the profile are made by template
 * name, which lets fakes take their place; they report through one global record that the fixture
 * clears for each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/ButtonActiveControl.h"
#include "ui/scene/common/FrameDialogs.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common {
namespace {

using namespace Testing;
using Defines::SceneConstant;
using Platform::Engine::GameObject;
using SceneType = SceneConstant::Type;
using Pattern = HeaderFooterController::HeaderActivePattern;
using Sub = HeaderFooterController::SubFooterType;

// Stand-ins for the option menu and the profile, which the frame makes by template name.
struct DialogRecord {
    // A count and not a flag, so a second Initialize on the same menu would show.
    int initialized = 0;
    IOptionDialog::NextSceneCallback nextScene;
    // Empty means the profile was never asked for, which a plain bool could not tell from being
    // asked with false.
    std::optional<bool> profileAsked;
    bool autoDestroy = false;
};
// Global because the frame creates the dialogs itself and the test has no handle to give them.
DialogRecord g_dialogs;

class FakeOptionDialog final : public Dialog::SingleButtonDialog, public IOptionDialog {
public:
    void RegisterNextSceneCallback(NextSceneCallback callback) override {
        g_dialogs.nextScene = std::move(callback);
    }
    // The auto-destroy flag is read here, so the frame must have set it before it calls Initialize
    // for the test to see true.
    void Initialize() override {
        ++g_dialogs.initialized;
        g_dialogs.autoDestroy = IsAutoDestroy();
    }
};

class FakeProfileDialog final : public VRDA::UI::Common::DialogBase, public IPlayerProfileDialog {
public:
    // Opens itself and finishes without waiting, so the record is filled as soon as the task has
    // started.
    Platform::Engine::OwnedTask<void> SetUserData(bool isOption) override {
        g_dialogs.profileAsked = isOption;
        g_dialogs.autoDestroy = IsAutoDestroy();
        Open();
        co_return;
    }
};

// One builder for both fakes: it gives the object a rect, adds the dialog component and binds the
// common dialog frame to it.
template <class D>
void BuildFakeDialog(GameObject& root) {
    Layout::MakeRect(root);
    auto& dialog = root.AddComponent<D>();
    const Layout::DialogFrameParts frame = Layout::AddDialogFrame(root, {.withMessage = false});
    Layout::BindDialogFrame(dialog, frame);
    // Decided at compile time, as only the option menu's fake derives from SingleButtonDialog; the
    // profile's fake gets no button.
    if constexpr (std::is_base_of_v<Dialog::SingleButtonDialog, D>) {
        const Layout::ButtonParts button =
            Layout::AddButton(*frame.window, "Button", Layout::Place::At({320, 100}, {0, -200}), "閉じる");
        dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    }
}

class HeaderFooterControllerTest : public ::testing::Test, protected FrameWorld {
protected:
    // The record outlives a test, so it is cleared before each one.
    HeaderFooterControllerTest() { g_dialogs = {}; }

    void Finish(const Platform::Task<void>& task) { world.Finish(task, 60); }
    float BgAlpha() { return Frame().GetParts().bgCanvasGroup->Alpha(); }
    bool MainUp() { return FooterOf().GetParts().mainFooterObect->ActiveSelf(); }
    bool SubUp() { return FooterOf().GetParts().subFooterObect->ActiveSelf(); }
    bool StatusUp() { return HeaderOf().GetParts().playerStatusObject->ActiveSelf(); }
    // Waits for the task of the latest handler, then for the frame's slides. Call it after the
    // click: before that, LastHandler still belongs to an earlier one.
    void RunHandler() {
        Finish(Frame().LastHandler());
        Settle();
    }
    // The frame of the screen shown makes its menu dialogs from these templates.
    void UseDialogTemplates(std::string option, std::string profile) {
        // SetParts takes the whole set, so the current parts are copied and two names replaced;
        // the other parts stay as they were. This changes one frame, so it has to follow Enter,
        // which brings up a new one.
        auto parts = Frame().GetParts();
        parts.etcDialogTemplate = std::move(option);
        parts.playerProfileDialogTemplate = std::move(profile);
        Frame().SetParts(std::move(parts));
    }
    // Registration gives the names to the template registry, and the frame then has to be told to
    // use them; both steps are needed.
    void UseFakeDialogs() {
        Platform::Engine::Templates::Register("FakeOptionDialog", &BuildFakeDialog<FakeOptionDialog>);
        Platform::Engine::Templates::Register("FakeProfileDialog", &BuildFakeDialog<FakeProfileDialog>);
        UseDialogTemplates("FakeOptionDialog", "FakeProfileDialog");
    }
};

TEST_F(HeaderFooterControllerTest, TheLayoutFollowsTheSceneType) {
    Enter("MUS001");
    // The screens with a pattern other than All take the main footer down or leave it down, and
    // the home layout alone brings it up. With no pattern nothing moves, yet the main footer still
    // counts as always shown.
    const struct {
        SceneType type;
        std::optional<Pattern> pattern;  // none: nothing opens
        bool mainFooter;
        bool always;
    } cases[] = {
        {SceneType::MyPage, Pattern::All, true, true},
        {SceneType::BattleList, Pattern::All_SelectButton, false, false},
        {SceneType::Shop, Pattern::All_SelectButton, false, false},
        {SceneType::Exchange, Pattern::All_SelectButton, false, false},
        {SceneType::Splash, Pattern::Simple, false, false},
        {SceneType::Novel, Pattern::Simple, false, false},
        {SceneType::CardList, Pattern::Simple, false, false},
        {SceneType::Music, Pattern::Simple, false, false},
        {SceneType::None, std::nullopt, false, true},
        {SceneType::BattleResult, std::nullopt, false, true},
        {SceneType::TrainingResult, std::nullopt, false, true},
        {static_cast<SceneType>(34), std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // From the home layout with the main footer down.
        Finish(Frame().Active(SceneType::MyPage));
        // With the footer taken down first, a true in the mainFooter column can come only from the
        // Active call under test.
        Finish(FooterOf().Hide());
        Finish(Frame().Active(c.type));
        // When nothing opens, the header keeps the pattern that the home layout gave it a few
        // lines above, hence All as the fallback.
        EXPECT_EQ(HeaderOf().ActivePattern(), c.pattern.value_or(Pattern::All));
        EXPECT_EQ(MainUp(), c.mainFooter);
        EXPECT_EQ(Frame().IsMainFooterAlways(), c.always);
        if (c.pattern == Pattern::Simple) {
            EXPECT_FALSE(StatusUp());
        }
        if (c.pattern == Pattern::All_SelectButton) {
            EXPECT_TRUE(StatusUp());
        }
    }
}

TEST_F(HeaderFooterControllerTest, EachFooterButtonLeadsToItsScreen) {
    // Pointers to the handlers let one loop call each on whichever frame is current; a bound
    // object would be gone after the first change of scene.
    const struct {
        void (HeaderFooterController::*handler)();
        const char* code;
    } cases[] = {
        {&HeaderFooterController::OnClickMainStory, "STO001"},
        {&HeaderFooterController::OnClickSideStory, "STO002"},
        {&HeaderFooterController::OnClickCardStory, "STO003"},
        {&HeaderFooterController::OnClickEventStory, "STO004"},
        {&HeaderFooterController::OnClickBattle, "BAT001"},
        {&HeaderFooterController::OnClickTraining, "TRA001"},
        {&HeaderFooterController::OnClickGacha, "GAC001"},
        {&HeaderFooterController::OnClickFighter, "FIG001"},
        {&HeaderFooterController::OnClickCard, "CAR001"},
        {&HeaderFooterController::OnClickFormation, "HEN001"},
        {&HeaderFooterController::OnClickHomeButton, "MYP001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each round starts again from a screen that is none of the targets, so the change is
        // always a real one.
        Enter("MUS001");
        (Frame().*c.handler)();
        RunUntilScene(c.code);
        EXPECT_EQ(Root().CurrentSceneName(), c.code);
    }
}

TEST_F(HeaderFooterControllerTest, TheFramesRoadClosesTheFrameUnderTheTransitionWithoutTheScreensCloseStep) {
    Enter("MUS001");
    // Counted before the click, so the check at the end sees exactly one new load.
    const int loads = world.LoadCount("BAT001");
    Frame().OnClickBattle();
    // The handler must still be at work here, or the checks below would not catch the moment
    // between the click and the new scene.
    ASSERT_FALSE(Frame().LastHandler().IsCompleted());
    // After two frames the cover is up while the old screen is still the current one.
    Host().Step(2);
    EXPECT_TRUE(Root().IsActiveTransition());
    EXPECT_EQ(Root().CurrentSceneName(), "MUS001");
    // The simple header may be on its way out or already gone. Only fully shown, active with an
    // alpha of 1, would be wrong.
    EXPECT_FALSE(HeaderOf().GetParts().simpleObject->ActiveSelf() &&
                 HeaderOf().GetParts().simpleCanvasGroup->Alpha() == 1);
    auto* loading = Root().OverlayCanvas()->LoadingAnimation();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->AnimationObject()->ActiveSelf());
    RunUntilScene("BAT001");
    EXPECT_EQ(world.LoadCount("BAT001"), loads + 1);
}

TEST_F(HeaderFooterControllerTest, AChangeToTheScreenShownOrDuringASlideDoesNothing) {
    Enter("MUS001");
    const int loads = world.LoadCount("MUS001");
    // MUS001 was built with the Music type, so this asks for the screen already shown; the task is
    // done on return, without a frame.
    Platform::Task<void> same = Frame().NextScene(SceneType::Music);
    EXPECT_TRUE(same.IsCompleted());
    // Opening the menu sets the frame sliding, and one frame later the slide is under way, which
    // the assert makes sure of before the refusal is tested.
    Frame().OnClickMenuButton();
    Host().Step(1);
    ASSERT_TRUE(Frame().IsHeaderAndFooterMove());
    Platform::Task<void> during = Frame().NextScene(SceneType::BattleList);
    EXPECT_TRUE(during.IsCompleted());
    // The menu button is refused too while the frame slides.
    const Platform::Task<void> toggling = Frame().LastHandler();
    Frame().OnClickMenuButton();
    // Both tasks share one state, so the second click started no handler of its own and left the
    // first in place.
    EXPECT_EQ(Frame().LastHandler().StatePtr(), toggling.StatePtr());
    // Enough frames for a change that was only put off, not refused, to show up in the checks
    // below.
    Host().Step(20);
    EXPECT_EQ(Root().CurrentSceneName(), "MUS001");
    EXPECT_EQ(world.LoadCount("MUS001"), loads);
    EXPECT_FALSE(Root().IsActiveTransition());
}

TEST_F(HeaderFooterControllerTest, OnASimpleScreenTheMenuOpensTheFrameAndABackgroundTapClosesIt) {
    Enter("MUS001");
    EXPECT_FALSE(StatusUp());
    EXPECT_FALSE(MainUp());
    // The opening calls the handler directly, while the closing goes through a tap, so the
    // background has to be truly up and tappable for it to work.
    Frame().OnClickMenuButton();
    RunHandler();
    EXPECT_TRUE(StatusUp());
    EXPECT_TRUE(MainUp());
    EXPECT_FLOAT_EQ(BgAlpha(), 1);
    EXPECT_TRUE(Frame().GetParts().bgButton->Interactable());
    Tap("Bg/BgButton");
    RunHandler();
    EXPECT_FALSE(StatusUp());
    EXPECT_FALSE(MainUp());
    EXPECT_FLOAT_EQ(BgAlpha(), 0);
    // Fading to zero is not enough: an active background would still lie over the screen and take
    // its taps.
    EXPECT_FALSE(Frame().GetParts().bgObject->ActiveSelf());
}

TEST_F(HeaderFooterControllerTest, OnTheHomeScreenTheBackgroundComesAndGoesWithTheSubFooter) {
    Enter("MYP001");
    EXPECT_TRUE(MainUp());
    // The main footer is always up on the home screen, so the menu button has nothing to open and
    // is disabled.
    EXPECT_FALSE(Frame()
                     .GetParts()
                     .header->GetParts()
                     .menuButton->GetComponent<Platform::UI::Button>()
                     ->Interactable());
    // The steps depend on each other: each one starts from the state the one before it left, so
    // their order cannot change.
    const struct {
        const char* step;
        const char* tap;
        bool sub;
        Sub type;
        bool bg;
    } steps[] = {
        {"story opens with the background", "Footer/MainFooter/StoryButton", true, Sub::Story, true},
        {"story again closes both", "Footer/MainFooter/StoryButton", false, Sub::None, false},
        {"story again", "Footer/MainFooter/StoryButton", true, Sub::Story, true},
        {"management switches, background stays", "Footer/MainFooter/ManagementButton", true, Sub::Management,
         true},
        {"a background tap closes the sub-footer only", "Bg/BgButton", false, Sub::None, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        Tap(s.tap);
        RunHandler();
        // The sub-footer has a move flag of its own, so its slide is waited for as well before its
        // object is checked.
        Host().RunUntil([&] { return !FooterOf().IsSubFooterMove(); }, 30);
        EXPECT_EQ(SubUp(), s.sub);
        EXPECT_EQ(FooterOf().CurrentSubFooterType(), s.type);
        EXPECT_FLOAT_EQ(BgAlpha(), s.bg ? 1.0f : 0.0f);
        // Holds after each step, including the background tap, which on a simple screen would
        // close the main footer too.
        EXPECT_TRUE(MainUp());
    }
}

TEST_F(HeaderFooterControllerTest, ClosingTheNavigationWithTheBackgroundUpClosesTheMenusToo) {
    Enter("MUS001");
    // The menu is opened first because the background must be up for the navigation's close to
    // have menus to take with it.
    Frame().OnClickMenuButton();
    RunHandler();
    Platform::Task<void> close = Frame().CloseNavigationInScene();
    // This covers the navigation's own task; RunHandler then waits for the frame's last handler
    // and its slides, so the menus are checked at rest.
    Finish(close);
    RunHandler();
    EXPECT_FALSE(NavigationOf().GetParts().rootObjcet->ActiveSelf());
    EXPECT_FALSE(MainUp());
    EXPECT_FALSE(StatusUp());
    EXPECT_FLOAT_EQ(BgAlpha(), 0);
}

TEST_F(HeaderFooterControllerTest, ThePlayersCrystalsAndStarsReachTheHeaderWhileItsScreenIsUp) {
    Enter("MUS001");
    Project::PlayerManager& player = *Root().Player();
    // The two crystal amounts are added before they are shown: 1000 + 2345 gives "3,345". The
    // values go in through the player, not the header, which tests the link between them.
    player.SetCrystal(1000, 2345);
    player.SetFightStar(12000);
    EXPECT_EQ(HeaderOf().GetParts().crystal->GetText(), "3,345");
    EXPECT_EQ(HeaderOf().GetParts().fightStar->GetText(), "12,000");
    EXPECT_EQ(player.IsFpMax(), false);
    // The boot scene has no frame, so leaving for it takes the header away.
    Platform::Task<bool> away = Root().ChangeScene(BOOT_SCENE);
    world.Finish(away);
    Host().Step(2);
    EXPECT_EQ(player.HeaderFooterController(), nullptr);
    // With no header to tell, the player must still keep its amounts: 1 + 2 = 3.
    player.SetCrystal(1, 2);
    EXPECT_EQ(player.TotalCrystal(), 3);
}

TEST_F(HeaderFooterControllerTest, TheHeaderButtonsOpenTheShopAndTheItemLists) {
    // This screen shows the player status from the start, so its buttons can be tapped without
    // opening the menu.
    Enter("BAT001");
    const struct {
        const char* button;
        // A function and not a number, so the count is read afresh before and after the tap.
        std::function<std::size_t()> calls;
    } cases[] = {
        {"Header/PlayerStatus/TpGauge/Button",
         [&] { return facades.Item().OnGetTpRecoveryItemInfo.CallCount(); }},
        {"Header/PlayerStatus/FpGauge/Button",
         [&] { return facades.Item().OnGetFpRecoveryItemInfo.CallCount(); }},
        {"Header/PlayerStatus/Wallet/CrystalButton",
         [&] { return facades.Shop().OnGetCrystalShopInfo.CallCount(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // What the services leave behind them (their dialogs are not all built yet) is no part of this.
        Root().SetEnableTouch(true);
        Root().SetActiveLoadingAnime(false);
        // Compared as a difference, since earlier rounds or the screen itself may already have
        // called the service.
        const std::size_t before = c.calls();
        Tap(c.button);
        Host().Step(3);
        EXPECT_EQ(c.calls(), before + 1);
        // Gives the service time to run on before the next round turns touch back on and taps
        // again.
        Host().Step(30);
    }
}

TEST_F(HeaderFooterControllerTest, TheBackButtonRunsTheScreensHandler) {
    Enter("MUS001");
    Tap("Navigation/Root/Bar/ButtonPart/BackButton");
    // The count comes from the handler that the test screen registers in its start step, so the
    // tap passed through navigation and frame to the screen.
    EXPECT_EQ(Screen()->BackTaps(), 1);
}

TEST_F(HeaderFooterControllerTest, TheOptionMenuTakesTheBackgroundAwayOpensAndLeadsOn) {
    Enter("MYP001");
    UseFakeDialogs();
    // Opens the sub-footer so that the background is up; otherwise its going away with the menu
    // would prove nothing.
    Tap("Footer/MainFooter/StoryButton");
    RunHandler();
    ASSERT_FLOAT_EQ(BgAlpha(), 1);
    Tap("Footer/MainFooter/EtcButton");
    RunHandler();
    EXPECT_FLOAT_EQ(BgAlpha(), 0);
    EXPECT_FALSE(SubUp());
    auto* dialog = GameObject::FindObjectOfType<FakeOptionDialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog's parent must be the frame of this screen, so the menu goes away together with
    // the frame.
    EXPECT_EQ(&dialog->GetGameObject().Parent()->GetComponent<HeaderFooterController>()->GetGameObject(),
              &Frame().GetGameObject());
    EXPECT_EQ(g_dialogs.initialized, 1);
    EXPECT_TRUE(g_dialogs.autoDestroy);
    // Asserted because the callback is called below, and calling an empty function would throw.
    ASSERT_TRUE(static_cast<bool>(g_dialogs.nextScene));

    // A choice clears the footer's lit toggle at once, then leaves as the frame does.
    auto& group = *FooterOf().GetParts().toggleButtonGroup;
    // Lights a toggle by hand, so there is something for the choice to clear.
    group.SetOnState(5);
    Platform::Task<void> leave = g_dialogs.nextScene(SceneType::ItemList);
    // Read before any frame runs: the toggle goes out within the call itself, ahead of the scene
    // change that the next wait covers.
    EXPECT_FALSE(group.Buttons()[5]->IsOn());
    RunUntilScene("ITE001");
    EXPECT_EQ(Root().CurrentSceneName(), "ITE001");
}

TEST_F(HeaderFooterControllerTest, TheRankOpensTheProfileOverADarkBackdrop) {
    Enter("MUS001");
    UseFakeDialogs();
    Frame().OnClickRank();
    Host().Step(2);
    // The value is an optional, so this fails both when the profile was never asked for and when
    // it was asked for with true.
    ASSERT_EQ(g_dialogs.profileAsked, false);
    EXPECT_TRUE(g_dialogs.autoDestroy);
    EXPECT_NE(GameObject::FindObjectOfType<FakeProfileDialog>(), nullptr);
}

TEST_F(HeaderFooterControllerTest, WithoutTheDialogTemplatesNothingOpensAndTheLogSaysWhy) {
    Enter("MUS001");
    // No template is registered under these names, so both lookups fail while the rest of the
    // frame stays intact.
    UseDialogTemplates("NoOptionDialog", "NoProfileDialog");
    // The capture has to exist before the clicks, or their messages would be missed.
    Platform::Log::ScopedCapture log;
    Frame().OnClickRank();
    FooterOf().OnClickEtcButton();
    // Lets handlers that go on in a later frame reach their log line as well.
    Host().Step(3);
    EXPECT_TRUE(log.Contains("\"NoProfileDialog\" is not registered"));
    EXPECT_TRUE(log.Contains("\"NoOptionDialog\" is not registered"));
}

TEST_F(HeaderFooterControllerTest, TheFramesOwnTemplatesAreTheMenuAndTheProfile) {
    Enter("MUS001");
    // No names are replaced in this test, so these are the ones the frame's layout set.
    EXPECT_EQ(Frame().GetParts().etcDialogTemplate, OPTION_DIALOG_TEMPLATE);
    EXPECT_EQ(Frame().GetParts().playerProfileDialogTemplate, PLAYER_PROFILE_DIALOG_TEMPLATE);
    FooterOf().OnClickEtcButton();
    Host().Step(3);
    // Finding the real menu shows that the default name is registered and builds an OptionDialog,
    // not merely that the name matches.
    EXPECT_NE(GameObject::FindObjectOfType<Dialog::OptionDialog>(), nullptr);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
