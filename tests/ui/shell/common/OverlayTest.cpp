/*
 * Checks the overlay that lies over the screens, with its fade, loading indicator, touch mask and
 * tap effects, and the panels that slide and fade within a screen. The fixture adds two panel
 * templates to the overlay and dialog manager that ShellUiTest builds. Tests start an animation or
 * a tap, advance the host by frames, and then read the objects' state or count frames, clicks or
 * effects. Time scale and window size are global, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "tests/ui/shell/ShellUiTest.h"
#include "ui/layout/LayoutKit.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/common/UIPanelBase.h"
#include "ui/shell/scene/common/SceneTransition.h"

namespace VRDA::UI::Common {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::UI::Color;

// Journals the end hooks and whether the panel was still active when each event was raised.
class JournalPanel : public UIPanelBase {
public:
    explicit JournalPanel(std::vector<std::string>& journal) : m_journal(journal) {}

protected:
    void OnFinishShow() override { m_journal.push_back("FinishShow"); }
    void OnFinishHide() override {
        m_journal.push_back(GetGameObject().ActiveSelf() ? "FinishHide(active)" : "FinishHide(inactive)");
    }

private:
    // Held by reference, so the journal has to outlive the panels that write to it.
    std::vector<std::string>& m_journal;
};

class OverlayTest : public VRDA::UI::Testing::ShellUiTest {
protected:
    OverlayTest() {
        Platform::Engine::Templates::Register("Panel", [this](GameObject& root) {
            Layout::MakeRect(root);
            auto& panel = root.AddComponent<JournalPanel>(journal);
            panel.SetPanelParts({.leftRootObject = &Layout::AddPanel(root, "Left"),
                                 .centerRootObject = &Layout::AddPanel(root, "Center"),
                                 .rightRootObject = &Layout::AddPanel(root, "Right"),
                                 .canvasGroup = &root.AddComponent<Platform::UI::CanvasGroup>()});
        });
        // This panel has a canvas group but no left, center or right root, so showing it has to
        // work without them.
        Platform::Engine::Templates::Register("BarePanel", [](GameObject& root) {
            Layout::MakeRect(root);
            root.AddComponent<UIPanelBase>().SetPanelParts(
                {.canvasGroup = &root.AddComponent<Platform::UI::CanvasGroup>()});
        });
        // One test loads another scene and goes on using the overlay, which would otherwise be
        // destroyed with the old scene.
        Platform::Engine::DontDestroyOnLoad(&overlay->GetGameObject());
    }

    Scene::Common::SceneTransition& Transition() {
        // The cast is to a reference, so an overlay with another kind of transition throws here
        // instead of giving null.
        return dynamic_cast<Scene::Common::SceneTransition&>(*overlay->Transition());
    }

    // Returns how many frames the task took, with a limit of 60, so a test can measure an
    // animation or simply wait for its end.
    template <class T>
    int FramesOf(Platform::Task<T> task) {
        return host.RunUntilCompleted(task, 60);
    }

    std::size_t EffectCount() const {
        // The camera is child 0, so the effects start at child 1 and the newest one's index equals
        // this count.
        return overlay->TapEffect()->GetGameObject().ChildCount() - 1;  // less the camera
    }
};

TEST_F(OverlayTest, TheCoverStaysOpaqueAfterCloseAndIsBlackAndHiddenAfterOpen) {
    auto& transition = Transition();
    EXPECT_FALSE(transition.IsActive());
    FramesOf(transition.Close(0.15f));
    // Closing ends with the cover still up, so the screen stays hidden until Open is called.
    EXPECT_TRUE(transition.IsActive());
    EXPECT_FLOAT_EQ(transition.CanvasGroup()->Alpha(), 1);
    transition.SetColor(Color::Red());
    // A few frames pass to show that time alone does not reset the colour.
    host.Step(3);
    EXPECT_EQ(transition.FadeImage()->GetColor(), Color::Red()) << "a colour lasts until the next Open";
    // The task is kept so that the colour can be read before the fade ends: still red at the start
    // of Open, and black only when it has finished.
    Platform::Task<void> open = transition.Open(0.15f);
    EXPECT_EQ(transition.FadeImage()->GetColor(), Color::Red());
    FramesOf(open);
    EXPECT_FALSE(transition.IsActive());
    EXPECT_FLOAT_EQ(transition.CanvasGroup()->Alpha(), 0);
    EXPECT_EQ(transition.FadeImage()->GetColor(), Color::Black());
}

TEST_F(OverlayTest, PanelsFollowTheTimeScaleWhileTransitionsKeepTheirPace) {
    // One frame is 1/30 s: a panel needs 0.13 s, a transition 0.15 s.
    const struct {
        // At scale 1, 0.13 s takes 3.9 frames, so 4. At scale 2 a frame covers 2/30 s and the
        // panel needs 1.95, so 2. The transition's 0.15 s takes 4.5 frames, so 5, at either scale.
        float timeScale;
        int panelFrames;
        int transitionFrames;
    } cases[] = {{1, 4, 5}, {2, 2, 5}};
    for (const auto& c : cases) {
        auto& panel =
            *Platform::Engine::Templates::Instantiate("BarePanel", canvasObject)->GetComponent<UIPanelBase>();
        Platform::Engine::Time::SetTimeScale(c.timeScale);
        host.Step();  // so that the frame the panel starts in runs at the new scale
        EXPECT_EQ(FramesOf(panel.Show()), c.panelFrames) << c.timeScale;
        EXPECT_EQ(FramesOf(Transition().Close(0.15f)), c.transitionFrames) << c.timeScale;
        EXPECT_EQ(FramesOf(Transition().Open(0.15f)), c.transitionFrames) << c.timeScale;
        // The scale is global. The checks above are EXPECTs, so a wrong count still reaches this
        // line and the next case starts at normal speed.
        Platform::Engine::Time::SetTimeScale(1);
    }
}

TEST_F(OverlayTest, APanelSlidesInOpaqueAndOutTransparentRaisingEachEventAtTheEnd) {
    auto& panel =
        *Platform::Engine::Templates::Instantiate("Panel", canvasObject)->GetComponent<JournalPanel>();
    const auto position = [&](const char* root) {
        return panel.GetGameObject().Find(root)->GetTransform().LocalPosition();
    };
    const auto alpha = [&] { return panel.PanelParts().canvasGroup->Alpha(); };
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(alpha(), 0);
    // Each side root waits 960 units out on its own side until the panel is shown.
    EXPECT_EQ(position("Left"), (Vector3{-960, 0, 0}));
    EXPECT_EQ(position("Right"), (Vector3{960, 0, 0}));

    std::vector<std::string> events;
    panel.PanelInMoveEvent.AddListener([&] { events.push_back("In"); });
    // Notes whether the panel is still active, which shows that the event is raised before the
    // panel is hidden.
    panel.PanelOutMoveEvent.AddListener(
        [&] { events.push_back(panel.GetGameObject().ActiveSelf() ? "Out(active)" : "Out(inactive)"); });
    host.Step();
    Platform::Task<void> show = panel.Show();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // No frame has run since Show, so the call itself takes the first step of the fade.
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    FramesOf(show);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(position("Left"), Vector3::Zero());
    EXPECT_EQ(position("Right"), Vector3::Zero());

    FramesOf(panel.Hide());
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(position("Left"), (Vector3{-960, 0, 0}));
    EXPECT_EQ(position("Right"), (Vector3{960, 0, 0}));
    // The center root does not slide; it only fades with the rest of the panel.
    EXPECT_EQ(position("Center"), Vector3::Zero());
    // Events and hooks go to separate lists, so the order between an event and its hook is not
    // checked.
    EXPECT_EQ(events, (std::vector<std::string>{"In", "Out(active)"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"FinishShow", "FinishHide(active)"}));
}

TEST_F(OverlayTest, TheLoadingIndicatorAndTheTouchMaskStartHidden) {
    LoadingAnimation& loading = *overlay->LoadingAnimation();
    TouchMask& mask = *overlay->TouchMask();
    EXPECT_FALSE(loading.AnimationObject()->ActiveSelf());
    EXPECT_FALSE(mask.MaskObject()->ActiveSelf());
    loading.SetActive(true);
    mask.SetActive(true);
    EXPECT_TRUE(loading.AnimationObject()->ActiveSelf());
    EXPECT_TRUE(mask.MaskObject()->ActiveSelf());
    auto* group = loading.GetComponent<Platform::UI::CanvasGroup>();
    // SetAlpha takes a flag, not an amount: false gives alpha 0 and true gives 1.
    loading.SetAlpha(false);
    EXPECT_EQ(group->Alpha(), 0);
    loading.SetAlpha(true);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(OverlayTest, ATouchMaskSwallowsTapsWhileShown) {
    // The dialog is on the overlay itself, so the mask has to cover the overlay's own dialogs and
    // not just the screen below.
    auto* dialog = dialogs->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle);
    int clicks = 0;
    // The callback has to return a task; a completed one leaves no click pending when the second
    // tap comes.
    dialog->RegisterClickButtonCallback([&clicks] {
        ++clicks;
        return Platform::Tasks::CompletedTask();
    });
    dialog->Open();
    // The dialog opens by growing from almost nothing, so the button is tapped only after the
    // animation has had time to end.
    host.Step(10);
    GameObject& button = *dialog->GetGameObject().Find("Window/Button");
    overlay->TouchMask()->SetActive(true);
    host.Tap(button);
    EXPECT_EQ(clicks, 0);
    overlay->TouchMask()->SetActive(false);
    // The same button is tapped again with only the mask changed, so the first miss was the mask's
    // doing.
    host.Tap(button);
    EXPECT_EQ(clicks, 1);
}

// A screen's tap area spans the whole screen (a title's, a result's TAP SCREEN): the transition's
// fade and the touch mask keep every press while they are up, and it reaches the area once they
// are down.
TEST_F(OverlayTest, TheFadeAndTheTouchMaskKeepThePressesMeantForAScreenWideTapArea) {
    int taps = 0;
    Layout::AddTapArea(*canvasObject, "TapArea", Layout::Place::Fill())
        .button->OnClick()
        .AddListener([&taps] { ++taps; });
    host.Step();
    auto& transition = Transition();
    TouchMask& mask = *overlay->TouchMask();
    FramesOf(transition.Close(0.15f));
    host.Tap({960, 540});
    EXPECT_EQ(taps, 0) << "through the fade";
    // The fade is lifted before the mask goes up, so each of the two is tested alone.
    FramesOf(transition.Open(0.15f));
    mask.SetActive(true);
    host.Tap({960, 540});
    EXPECT_EQ(taps, 0) << "through the touch mask";
    mask.SetActive(false);
    host.Tap({960, 540});
    // The one tap that counts also proves that the area works, so the zeros above are not those of
    // a dead button.
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlayTest, AnEffectFollowsAFreshFirstTouchOnlyOutsideTheSplashAndLivesTwoAndAHalfSeconds) {
    using Platform::Engine::PointerInput;
    TapEffectGenerator& tap = *overlay->TapEffect();
    host.Tap({400, 300});
    ASSERT_EQ(EffectCount(), 1u);
    EXPECT_EQ(tap.GetGameObject().GetChild(1)->Name(), "TapEffectNormal(Clone)");

    // A second finger going down while the first is held makes none.
    PointerInput::Down(0, {100, 100});
    // The first finger's touch makes the second effect; the first one, from the tap above, is
    // still alive.
    host.Step();
    EXPECT_EQ(EffectCount(), 2u);
    host.Step();
    PointerInput::Down(1, {500, 500});
    host.Step(2);
    EXPECT_EQ(EffectCount(), 2u);
    // Both fingers are lifted and two frames pass, so that the next tap counts as a fresh first
    // touch.
    PointerInput::Up(1, {500, 500});
    PointerInput::Up(0, {100, 100});
    host.Step(2);

    tap.ChangeHeartEffect();
    host.Tap({600, 300});
    // Child 0 is the camera and children 1 and 2 are the two normal effects, which have not yet
    // expired, so the heart is child 3.
    EXPECT_EQ(tap.GetGameObject().GetChild(3)->Name(), "TapEffectHeart(Clone)");
    tap.ChangeNormalEffect();
    EXPECT_EQ(tap.CurrentEffect(), Layout::Overlay::TAP_EFFECT_NORMAL);

    // 2.5 s at 30 frames a second is 75 frames; with two to spare, 77 frames outlast even the
    // newest effect.
    host.Step(static_cast<int>(2.5 * 30) + 2);
    EXPECT_EQ(EffectCount(), 0u);

    // The splash is an empty scene here, so only the scene's name can be what holds the effect
    // back.
    Platform::Engine::SceneManager::RegisterScene("SPL001", [] {});
    host.RunUntilCompleted(Platform::Engine::SceneManager::LoadSceneAsync("SPL001"));
    host.Tap({400, 300});
    EXPECT_EQ(EffectCount(), 0u);
}

// The touches are in reference units: in a 1280x720 window a tap at (400, 900) drew its ring at
// about (597, 810), and taps in the right or the top third drew none on the screen.
TEST_F(OverlayTest, AnEffectLandsUnderTheTapInAWindowOfAnySize) {
    struct Window {
        int width;
        int height;
    };
    // The window size is global, so it is kept here and put back at the end.
    const int previousWidth = Platform::UI::Screen::Width();
    const int previousHeight = Platform::UI::Screen::Height();
    // Two windows share the 16:9 shape at different sizes, and the square one has another shape,
    // so neither scale nor aspect may shift the effect.
    for (const Window window : {Window{1280, 720}, Window{1920, 1080}, Window{1000, 1000}}) {
        Platform::UI::Screen::SetSize(window.width, window.height);
        for (const Platform::Engine::Vector2 at :
             {Platform::Engine::Vector2{400, 900}, {1800, 1000}, {960, 540}}) {
            // Effects of earlier taps may still be alive. The new one is therefore looked up just
            // past them: with two before it, it is child 3, since the camera is child 0.
            const std::size_t before = EffectCount();
            host.Tap(at);
            ASSERT_EQ(EffectCount(), before + 1);
            const Vector3 placed = overlay->TapEffect()
                                       ->GetGameObject()
                                       .GetChild(static_cast<int>(before) + 1)
                                       ->GetTransform()
                                       .Position();
            EXPECT_NEAR(placed.x, at.x, 0.5) << window.width << "x" << window.height;
            EXPECT_NEAR(placed.y, at.y, 0.5) << window.width << "x" << window.height;
        }
    }
    Platform::UI::Screen::SetSize(previousWidth, previousHeight);
}

TEST_F(OverlayTest, AnEffectAppearsWhereTheCameraPutsTheTapWithTheCameraRolled) {
    TapEffectGenerator& tap = *overlay->TapEffect();
    tap.SetEulerAngles(0, 0, -90);
    // Adding 360 before taking the remainder lets the angle be stored as -90 or as 270; both come
    // out as 270.
    EXPECT_NEAR(std::fmod(tap.Camera()->GetTransform().LocalEulerAngles().z + 360, 360), 270, 0.01);
    // Called directly, without a touch, so only the placing of the effect is tested.
    tap.CreateEffect({960, 540, 0});
    ASSERT_EQ(EffectCount(), 1u);
    // Under a rolled camera the screen point and the world point need not match, so the expected
    // place comes from the camera's own conversion.
    const Vector3 expected = tap.Camera()->ScreenToWorldPoint({960, 540, 0});
    const Vector3 placed = tap.GetGameObject().GetChild(1)->GetTransform().Position();
    EXPECT_NEAR(placed.x, expected.x, 0.01);
    EXPECT_NEAR(placed.y, expected.y, 0.01);
}

}  // namespace
}  // namespace VRDA::UI::Common
