/*
 * Drives the headless client against the sample server to test the frame: the header, the footer
 * and the background laid over a screen when a menu opens. The first test logs a new player in and
 * opens a test scene built around the frame, then compares its numbers with the player in memory
 * and follows its buttons. The second visits a list of real screens and uses raycasts to find out
 * what would take a tap, first with the menu closed and then with it open. Since the frame moves
 * when tapped, both tests step the host and wait for it to rest before they measure or tap again.
 * The helpers between the tests gather a screen's own buttons and return their findings as text,
 * so an empty string means a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/core/Format.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/common/Footer.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using Platform::Engine::GameObject;
using UI::Scene::Common::Footer;
using UI::Scene::Common::HeaderFooterController;
using UI::Scene::Common::Dialog::PlayerProfileDialog;
using UI::Scene::Common::Testing::FrameTestScene;

// The name under which the test scene is registered and later requested; both uses must agree.
constexpr const char* FRAME_SCENE = "FRAMEWALK";

// Leaves out requests with "_assets/" in their path, so a picture loaded late does not count as a
// question to the game server.
std::size_t GameRequests(ClientWorld& world) {
    std::size_t count = 0;
    for (const auto& request : world.Server().Log().Entries())
        count += request.path.find("_assets/") == std::string::npos ? 1 : 0;
    return count;
}

// The path must name an object under the frame, because the result of Find is dereferenced
// unchecked.
std::string Text(const HeaderFooterController& frame, const char* path) {
    return Read(frame.GetGameObject().Find(path)->GetComponent<Platform::UI::Text>());
}

// Null until the test scene exists, which lets a wait poll it. The pointer leads into that scene
// and must not be used once the scene is left.
HeaderFooterController* Frame() {
    auto* scene = GameObject::FindObjectOfType<FrameTestScene>();
    return scene != nullptr ? &scene->Frame() : nullptr;
}

// Waits out a movement of the header and footer. The two frames stepped first let a movement
// caused by the last tap begin; without them the wait could find the frame still at rest and end
// too early. The comma expression steps six more frames only if the wait succeeded, and then
// yields true.
bool Settled(ClientWorld& world) {
    world.Host().Step(2);
    return world.Until([] { return Frame() != nullptr && !Frame()->IsHeaderAndFooterMove(); }, 120) &&
           (world.Host().Step(6), true);
}

// A new player named and logged in on the title, then the test's own screen with the frame.
TEST(FrameWalkTest, TheFrameShowsTheServersNumbersAsksNoMoreAndLeadsOn) {
    ClientWorld world;
    // Registered before the ChangeScene below asks for the name.
    Platform::Engine::SceneManager::RegisterScene(FRAME_SCENE, [] {
        UI::Scene::Common::Testing::BuildFrameScene(UI::Defines::SceneConstant::Type::Music);
    });

    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::AgreementDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] {
        const auto* names = GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
        return names != nullptr && names->GetGameObject().ActiveInHierarchy();
    }));
    // An active dialog may have only just appeared, so some frames pass before text is typed into
    // it.
    world.Host().Step(20);
    // The field is addressed by the dialog's own full path plus the child's, so the test does not
    // depend on where the dialog hangs in the hierarchy.
    Platform::UI::HeadlessUi(world.Host())
        .Type(GameObject::FindObjectOfType<TitleUi::NameInputDialog>()->GetGameObject().Path() +
                  "/Window/InputPlayerName",
              "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::NameInputDialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << world.Logged();
    // The tutorial has set itself up (its touch lock and loading animation are off again).
    ASSERT_TRUE(world.Until([] {
        const auto* novel = GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
        return novel != nullptr && novel->IsPlaying();
    })) << world.Logged();

    // The change is not awaited here: the frames stepped by the wait below carry it forward, and
    // the scene's Started flag shows that it is done. The task is kept in a local until the test
    // ends.
    Platform::Task<bool> enter = UI::Project::SceneRoot::I()->ChangeScene(FRAME_SCENE);
    ASSERT_TRUE(world.Until([] {
        auto* scene = GameObject::FindObjectOfType<FrameTestScene>();
        return scene != nullptr && scene->Started();
    })) << world.Logged();
    ASSERT_TRUE(Settled(world));
    // This reference is good only while the test scene stands; its last use is the tap on the
    // battle button at the end.
    HeaderFooterController& frame = *Frame();
    const UI::Project::PlayerManager& player = *UI::Project::SceneRoot::I()->Player();
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/RankButton/Rank"), "1");
    // The expected text comes from the player in memory, not from a fixed number. The format
    // groups thousands: 1234 reads "1,234" and 0 reads "0".
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/Wallet/Crystal"),
              Platform::Text::Format::ToString(player.TotalCrystal(), "#,0"));
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/Wallet/FightStar"),
              Platform::Text::Format::ToString(player.FightStar(), "#,0"));
    // Only an unfilled gauge is refused; the exact points are left open.
    EXPECT_NE(Text(frame, "Header/PlayerStatus/TpGauge/Point"), "0/0");

    // The gauges are asked every frame, and answered from the player held in memory.
    const std::size_t before = GameRequests(world);
    world.Host().Step(300);
    // Equality makes even a single request within the 300 frames a failure.
    EXPECT_EQ(GameRequests(world), before);

    // The rank opens the profile, which reads it from the server.
    world.Host().Tap(*frame.GetGameObject().Find("Header/Simple/MenuButton"));
    // The rank button lies inside the player status, which the menu button opens, so the header
    // must have come to rest before the rank is tapped.
    ASSERT_TRUE(Settled(world));
    EXPECT_TRUE(frame.GetParts().header->GetParts().playerStatusObject->ActiveSelf());
    // Counted just before the tap, so that profile requests made earlier do not satisfy the check
    // below.
    const std::size_t profiles = world.Server().Log().Count("/user/profile");
    world.Host().Tap(*frame.GetGameObject().Find("Header/PlayerStatus/RankButton"));
    ASSERT_TRUE(world.Until([] {
        const auto* profile = GameObject::FindObjectOfType<PlayerProfileDialog>();
        return profile != nullptr && profile->GetGameObject().ActiveInHierarchy();
    }));
    EXPECT_GT(world.Server().Log().Count("/user/profile"), profiles);
    // Closed as its button closes it once it stands open; it destroys itself once it has closed.
    world.Host().Step(60);
    GameObject::FindObjectOfType<PlayerProfileDialog>()->OnClickCloseButton();
    ASSERT_TRUE(world.Until([] { return GameObject::FindObjectOfType<PlayerProfileDialog>() == nullptr; }));
    world.Host().Step(2);

    // A background tap takes the opened menus away again.
    world.Host().Tap(*frame.GetGameObject().Find("Bg/BgButton"));
    ASSERT_TRUE(Settled(world));
    EXPECT_FALSE(frame.GetParts().header->GetParts().playerStatusObject->ActiveSelf());

    // The back button runs the screen's handler.
    world.Host().Tap(*frame.GetGameObject().Find("Navigation/Root/Bar/ButtonPart/BackButton"));
    // Exactly one: the earlier taps on the menu, the rank and the background must not have reached
    // this handler.
    EXPECT_EQ(GameObject::FindObjectOfType<FrameTestScene>()->BackTaps(), 1);

    // A footer button of the opened main footer reaches its screen.
    world.Host().Tap(*frame.GetGameObject().Find("Header/Simple/MenuButton"));
    ASSERT_TRUE(Settled(world));
    world.Host().Tap(*frame.GetGameObject().Find("Footer/MainFooter/BattleButton"));
    ASSERT_TRUE(world.UntilScene("BAT001")) << "stopped at " << world.Scene();
}

// ---- every screen with the frame ----

using Platform::Engine::Vector2;

// Builds the rectangle from two opposite corners, so it fits objects that are not rotated. Corners
// (100, 200) and (300, 260) give x 100, y 200, width 200 and height 60. The object must have a
// RectTransform.
Platform::Engine::Rect WorldRect(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Each edge may overshoot by half a unit, which absorbs rounding. For an outer rectangle from x
// 100 to 300, an inner one from 99.6 to 300.4 passes and one starting at 99.4 does not.
bool Inside(const Platform::Engine::Rect& inner, const Platform::Engine::Rect& outer) {
    constexpr float SLACK = 0.5f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
}

// Points on the border itself count as outside, so 0 and 1920 both fail for x. A button scrolled
// out of view is left out this way.
bool OnScreen(Vector2 point) {
    return point.x > 0 && point.y > 0 && point.x < 1920 && point.y < 1080;
}

// Something on the object or above it takes a press, a click or a drag.
bool TakesPointer(const GameObject* object) {
    // The search climbs to the root because a handler on a parent also answers for a hit on its
    // child. A null object gives false.
    for (; object != nullptr; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            const Platform::Engine::Component& component = object->ComponentAt(i);
            // Disabled components are passed over, and the casts ask for the interfaces, so a
            // handler of whatever concrete type is recognised.
            if (component.IsActiveAndEnabled() &&
                (dynamic_cast<const Platform::Engine::IPointerClickHandler*>(&component) != nullptr ||
                 dynamic_cast<const Platform::Engine::IPointerDownHandler*>(&component) != nullptr ||
                 dynamic_cast<const Platform::Engine::IDragHandler*>(&component) != nullptr)) {
                return true;
            }
        }
    }
    return false;
}

// The parts of the screen shown: neither the frame's nor the client's kept overlay and root.
bool ScreenPart(const GameObject& object, const HeaderFooterController& frame) {
    const UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
    // The overlay canvas is tested separately, so nothing here relies on it lying under the scene
    // root.
    return !object.IsChildOf(&frame.GetGameObject()) && !object.IsChildOf(&root.GetGameObject()) &&
           !object.IsChildOf(&root.OverlayCanvas()->GetGameObject());
}

// Collects the buttons a player could use if nothing covered them. What lies on top is
// deliberately not considered, so buttons hidden under an opened menu are still returned. The
// pointers are good only while the screen stands.
std::vector<const Platform::UI::Button*> ScreenButtons(const HeaderFooterController& frame) {
    std::vector<const Platform::UI::Button*> buttons;
    for (const Platform::UI::Button* button : GameObject::FindObjectsOfType<Platform::UI::Button>()) {
        const GameObject& object = button->GetGameObject();
        // The RectTransform is tested before the centre is computed from it.
        if (object.ActiveInHierarchy() && button->IsInteractable() && object.GetRectTransform() != nullptr &&
            ScreenPart(object, frame) && OnScreen(Platform::Engine::HeadlessHost::CenterOf(object))) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Words and pictures laid over a button whose taps they swallow: a tap on them reaches nothing.
std::string DecorationsOverButtons(const HeaderFooterController& frame) {
    std::string found;
    // Maps each object to its position in the draw order: the first gets 0, the next 1. A higher
    // number is drawn later and so lies on top.
    std::unordered_map<const GameObject*, std::size_t> drawn;
    for (const GameObject* object : Platform::Engine::FrameLoop::Require().DrawOrder())
        drawn.emplace(object, drawn.size());
    // An object missing from the draw order is given 0, as if it lay at the very back.
    const auto place = [&](const GameObject& object) {
        const auto it = drawn.find(&object);
        return it == drawn.end() ? std::size_t{0} : it->second;
    };
    const std::vector<Platform::UI::Graphic*> graphics =
        GameObject::FindObjectsOfType<Platform::UI::Graphic>();
    for (const Platform::UI::Button* button : ScreenButtons(frame)) {
        const GameObject& face = button->GetGameObject();
        const Platform::Engine::Rect area = WorldRect(face);
        for (const Platform::UI::Graphic* graphic : graphics) {
            const GameObject& over = graphic->GetGameObject();
            // Keeps only graphics that can catch a tap, are not part of the button, are drawn no
            // earlier than it and lie wholly within its area. With the button at place 12, a label
            // at 15 is examined and a backdrop at 3 is not. A panel larger than the button is
            // skipped too.
            if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled() || over.IsChildOf(&face) ||
                !ScreenPart(over, frame) || place(over) < place(face) || !Inside(WorldRect(over), area)) {
                continue;
            }
            // Position alone does not prove that a tap is lost, so a raycast at the graphic's
            // centre decides. It may hit a different object, and that one is reported.
            const GameObject* hit =
                Platform::Engine::PointerInput::Raycast(Platform::Engine::HeadlessHost::CenterOf(over));
            if (hit != nullptr && !TakesPointer(hit)) {
                found += " " + hit->Path() + " over " + face.Path() + ";";
            }
        }
    }
    return found;
}

// Screen parts whose taps the opened menus' background does not take.
std::string PartsOverTheBackground(const HeaderFooterController& frame) {
    // Expects the menu to be open already: a raycast at the centre of each of the screen's buttons
    // should then meet the background or the frame's own panels.
    std::string found;
    const GameObject& bg = *frame.GetParts().bgObject;
    for (const Platform::UI::Button* button : ScreenButtons(frame)) {
        const Vector2 at = Platform::Engine::HeadlessHost::CenterOf(button->GetGameObject());
        const GameObject* hit = Platform::Engine::PointerInput::Raycast(at);
        // Under the header's and the footer's own panels a part is rightly out of reach.
        if (hit == nullptr ||
            (!hit->IsChildOf(&bg) && !hit->IsChildOf(&frame.GetParts().header->GetGameObject()) &&
             !hit->IsChildOf(&frame.GetParts().footer->GetGameObject()))) {
            found += " " + button->GetGameObject().Path() + " (hit " + (hit ? hit->Path() : "nothing") + ");";
        }
    }
    return found;
}

// Dialogs that exist but are inactive do not count.
std::size_t OpenDialogs() {
    std::size_t open = 0;
    for (const auto* dialog : GameObject::FindObjectsOfType<UI::Common::DialogBase>())
        open += dialog->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    return open;
}

// Taps through the help one page at a time, looking for the dialog again in each round because a
// tap may have closed it. Ten rounds bound the loop. A failed tap only uses up a round; the caller
// checks afterwards that no dialog is open.
void PastTheHelp(ClientWorld& world) {
    for (int page = 0; page < 10; ++page) {
        const GameObject* button = nullptr;
        for (const auto* help : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>()) {
            if (help->GetGameObject().ActiveInHierarchy())
                button = help->GetGameObject().Find("Window/Button");
        }
        if (button == nullptr)
            return;
        world.TapWhenShown([button] { return button; }, 120);
        world.Host().Step(30);
    }
}

// Returns the first active frame and passes over inactive ones. Null while none is shown, so a
// wait can poll it.
const HeaderFooterController* ShownFrame() {
    for (const auto* frame : GameObject::FindObjectsOfType<HeaderFooterController>()) {
        if (frame->GetGameObject().ActiveInHierarchy())
            return frame;
    }
    return nullptr;
}

// True while the menu is still moving, not when it stands still: either the header and footer or
// the sub-footer is in motion. Callers wait for the negation.
bool MenuStill(const HeaderFooterController& frame) {
    return frame.IsHeaderAndFooterMove() || frame.GetParts().footer->IsSubFooterMove();
}

// On every screen with the frame: no word or picture swallows the taps of a button it lies on; with
// the menu opened each of the screen's buttons lies under its background, the management sub-footer
// opens over the screen's panels, and a tap on one of the screen's own parts closes the menu and
// opens nothing.
TEST(FrameWalkTest, OnEveryScreenTheOpenedMenuLiesOverTheScreenAndATapOnItsPartsClosesIt) {
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    const std::vector<std::string> screens = {
        "MYP001", "BAT001", "TRA001", "GAC001", "KOU001", "HEN001", "SHO001", "STO001", "STO002", "STO003",
        "STO004", "FIG001", "CAR001", "ITE001", "ALB001", "ALB002", "ALB003", "ALB004", "MUS001"};
    for (const std::string& code : screens) {
        SCOPED_TRACE(code);
        // The walk already ends on the home screen, so the first entry needs no scene change.
        if (world.Scene() != code) {
            Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene(code);
            ASSERT_TRUE(world.UntilStarted(code) && world.Until([] { return ClientWorld::Idle(); }, 3000))
                << world.Logged();
            world.Host().Step(30);
            PastTheHelp(world);
        }
        // No dialog may be open before the checks begin, as it would cover the buttons and catch
        // the raycasts.
        ASSERT_TRUE(world.Until(
            [] { return ShownFrame() != nullptr && ClientWorld::Idle() && OpenDialogs() == 0; }, 600));
        world.Host().Step(30);
        // Looked up anew for each screen, since a reference from the previous one may no longer be
        // good.
        const HeaderFooterController& frame = *ShownFrame();
        // Must run before the menu opens; afterwards the raycasts would meet the menu's background
        // instead of the screen.
        EXPECT_EQ(DecorationsOverButtons(frame), "");

        // The home screen keeps its main footer up and dims the screen with a sub-footer.
        const bool home = code == "MYP001";
        world.Host().Tap(
            *frame.GetGameObject().Find(home ? "Footer/MainFooter/StoryButton" : "Header/Simple/MenuButton"));
        ASSERT_TRUE(world.Until(
            [&] {
                // Rest alone is not enough, because it also holds before the movement starts. A
                // fully opaque background and an active footer show that the menu has really
                // opened.
                const Footer::Parts& footer = frame.GetParts().footer->GetParts();
                return !MenuStill(frame) && frame.GetParts().bgCanvasGroup->Alpha() >= 1 &&
                       (home ? footer.subFooterObect : footer.mainFooterObect)->ActiveSelf();
            },
            60));
        world.Host().Step(3);
        const GameObject& management = *frame.GetGameObject().Find("Footer/MainFooter/ManagementButton");
        // Taken before the tap, so that a failure can name what lay over the button at that
        // moment.
        const GameObject* atManagement =
            Platform::Engine::PointerInput::Raycast(Platform::Engine::HeadlessHost::CenterOf(management));
        world.Host().Tap(management);
        ASSERT_TRUE(world.Until(
            [&] {
                return !MenuStill(frame) &&
                       frame.GetParts().footer->GetParts().subFooterManagementObect->ActiveInHierarchy();
            },
            60))
            << "the management button under " << (atManagement ? atManagement->Path() : "nothing");
        world.Host().Step(2);
        for (const char* entry : {"FormationButton", "FighterButton", "CardButton"}) {
            // Being active does not prove that a button can be reached, so the raycast at its
            // centre must land on something belonging to it.
            const GameObject& button =
                *frame.GetGameObject().Find(std::string("Footer/SubFooter/Management/") + entry);
            const GameObject* hit =
                Platform::Engine::PointerInput::Raycast(Platform::Engine::HeadlessHost::CenterOf(button));
            EXPECT_TRUE(hit != nullptr && hit->IsChildOf(&button))
                << entry << " under " << (hit ? hit->Path() : "nothing");
        }
        const std::vector<const Platform::UI::Button*> parts = ScreenButtons(frame);
        EXPECT_EQ(PartsOverTheBackground(frame), "");

        // A tap on a part of the screen clear of the menus.
        const GameObject* target = nullptr;
        // Takes the first button whose centre is clear of the header and footer. Its tap should
        // then go to the background above it and not to the button.
        for (const Platform::UI::Button* part : parts) {
            const GameObject* hit = Platform::Engine::PointerInput::Raycast(
                Platform::Engine::HeadlessHost::CenterOf(part->GetGameObject()));
            if (hit == nullptr || (!hit->IsChildOf(&frame.GetParts().header->GetGameObject()) &&
                                   !hit->IsChildOf(&frame.GetParts().footer->GetGameObject()))) {
                target = &part->GetGameObject();
                break;
            }
        }
        ASSERT_NE(target, nullptr) << "no part of the screen to tap";
        // Compared with the count after the tap, to show that the covered button did not open a
        // dialog.
        const std::size_t dialogs = OpenDialogs();
        world.Host().Tap(*target);
        ASSERT_TRUE(world.Until(
            [&] { return !MenuStill(frame) && frame.GetParts().bgCanvasGroup->Alpha() <= 0; }, 60))
            << "the menu stayed open after a tap on " << target->Path();
        // Gives a dialog or scene change set off by mistake time to show itself before the checks.
        world.Host().Step(30);
        EXPECT_EQ(world.Scene(), code) << "a tap on " << target->Path();
        EXPECT_EQ(OpenDialogs(), dialogs) << "a tap on " << target->Path();
        EXPECT_FALSE(frame.GetParts().footer->GetParts().subFooterObect->ActiveSelf());
        // The main footer stays up on the home screen alone; elsewhere it must have gone with the
        // menu.
        EXPECT_EQ(frame.GetParts().footer->GetParts().mainFooterObect->ActiveSelf(), home);

        // Comes last for this screen because it leaves the fight's panel open; the next round
        // moves on with its own scene change.
        if (code == "BAT001") {
            // The entry's title took the tap meant for the entry: a tap on the words opens the fight.
            const auto* entry = GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::UI::FightPanel>();
            ASSERT_NE(entry, nullptr);
            world.Host().Tap(*entry->GetGameObject().Find("Title"));
            EXPECT_TRUE(world.Until(
                [] {
                    const auto* panel = GameObject::FindObjectOfType<
                        UI::Scene::Battle::BAT001::UI::FightOrganizationUIPanel>();
                    return panel != nullptr && panel->GetGameObject().ActiveInHierarchy();
                },
                120))
                << "a tap on the entry's title opened no fight";
        }
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
