/*
 * Drives a simulated client through the challenger event against the sample server: once over the
 * event top's dialogs and the held intruder entry, once through an intruder fight to its result.
 * ClientWorld holds both sides, so taps and steps go to its host while its server is read for
 * logged requests and edited for player and intruder state. Finders return null until their target
 * can be tapped, and the waits poll them. Order matters: the clock is fixed before the client
 * walks home, and a dialog is closed before anything beneath it is tapped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Transform.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Rival.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/event/eve001/SceneManager.h"
#include "ui/scene/event/eve001/ui/EventPayDialog.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/event/eve001/ui/RankingDialog.h"
#include "ui/scene/event/eve002/SceneManager.h"
#include "ui/scene/training/tra001/ui/EventBanner.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::ServerClock;
using Platform::Engine::GameObject;
namespace EventUi = UI::Scene::Event::EVE001::UI;
using SceneType = UI::Defines::SceneConstant::Type;

// The sample challenger event runs from 2024 to 2034.
constexpr std::int32_t CHALLENGER_EVENT = 1;

// Noon on 1 June 2025, a Sunday well inside the event's 2024 to 2034 run, converted to the value
// that the server clock's Fix takes.
std::int64_t EventSunday() {
    return ServerClock::FromWallTime(Platform::DateTime(2025, 6, 1, 12, 0, 0));
}

// Null counts as not shown, so the result of a lookup by type can be passed straight in while the
// screen is still missing.
bool Shown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// A dialog of type T once it stands open at full size, and its button tapped away again.
template <class T>
bool CloseDialog(ClientWorld& world) {
    // Looks the dialog up anew on each call and gives null until it is active and its root's scale
    // is exactly 1. A dialog at 0.6, say, is still growing and counts as not open, so the tap
    // below is not aimed at a moving button.
    const auto open = [] {
        T* dialog = GameObject::FindObjectOfType<T>();
        return Shown(dialog) && dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f ? dialog
                                                                                                  : nullptr;
    };
    if (!world.Until([&open] { return open() != nullptr; })) {
        return false;
    }
    world.Host().Step(2);
    world.Host().Tap(*open()->GetGameObject().Find("Window/Button"));
    // Searches by type again instead of keeping the pointer: a destroyed dialog gives null and
    // counts as closed, just like a deactivated one.
    return world.Until([] { return !Shown(GameObject::FindObjectOfType<T>()); }, 600);
}

// Turns a child name such as "PayButton" into the path "Center/Buttons/PayButton" under the panel.
// Null while the panel is missing or hidden, which lets it serve both as a finder for TapWhenShown
// and as the sign that the event top is up.
const GameObject* PanelButton(const char* name) {
    auto* panel = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>();
    return Shown(panel) ? panel->GetGameObject().Find(std::string("Center/Buttons/") + name) : nullptr;
}

// A new player's road to the event top: home, the footer's training list, the event's banner, and the
// first visit's pages closed.
bool WalkToTheEventTop(ClientWorld& world) {
    // Fixed before the client makes its way home, so what it loads on the way already falls on the
    // event's Sunday.
    world.Server().Clock().Fix(EventSunday());
    // The chain stops at the first step that fails and returns a bare false, so the caller has to
    // print the scene and the log to tell how far the walk came. In the last operand the comma
    // runs the thirty steps first and then yields CloseDialog's result.
    return world.WalkNewPlayerHome() && world.CloseTheHomePopups() &&
           world.TapWhenShown(ClientWorld::Below<UI::Scene::Common::HeaderFooterController>(
               "Footer/MainFooter/TrainingButton")) &&
           world.UntilScene("TRA001") && CloseDialog<UI::Scene::Common::Dialog::TutorialDialog>(world) &&
           world.TapWhenShown([]() -> const GameObject* {
               auto* banner = GameObject::FindObjectOfType<UI::Scene::Training::TRA001::UI::EventBanner>();
               return Shown(GameObject::FindObjectOfType<
                            UI::Scene::Training::TRA001::UI::TrainingListPanel>()) &&
                              banner != nullptr
                          ? &banner->GetGameObject()
                          : nullptr;
           }) &&
           world.UntilScene("EVE001") &&
           world.Until([] { return PanelButton("RankingButton") != nullptr; }) &&
           (world.Host().Step(30), CloseDialog<UI::Scene::Common::Dialog::TutorialDialog>(world));
}

// Takes the same road as WalkToTheEventTop but asserts step by step, so a failure names the place.
// From the event top it opens and closes the ranking and pay dialogs, enters the intruder screen
// and leaves it by the hold button, with the request log as the measure of what was sent.
TEST(EventWalkTest, TheTrainingListsBannerOpensTheEventTopItsDialogsAndTheIntruderEntryAndBack) {
    ClientWorld::Setup setup;
    setup.keepAliveSeconds = 30;
    ClientWorld world(setup);
    world.Server().Clock().Fix(EventSunday());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::HeaderFooterController>("Footer/MainFooter/TrainingButton")))
        << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA001")) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(CloseDialog<UI::Scene::Common::Dialog::TutorialDialog>(world)) << world.Logged();

    // The event's banner on the list leads to its top.
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        auto* banner = GameObject::FindObjectOfType<UI::Scene::Training::TRA001::UI::EventBanner>();
        return Shown(GameObject::FindObjectOfType<UI::Scene::Training::TRA001::UI::TrainingListPanel>()) &&
                       banner != nullptr
                   ? &banner->GetGameObject()
                   : nullptr;
    })) << world.Logged();
    ASSERT_TRUE(world.UntilScene("EVE001")) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(UI::Project::SceneRoot::I()->App()->TrespassingEventCache().EventID(), CHALLENGER_EVENT);
    // The first visit of an event top opens its pages by itself, under the screen's opening.
    ASSERT_TRUE(world.Until([] { return PanelButton("RankingButton") != nullptr; })) << world.Logged();
    world.Host().Step(30);
    ASSERT_TRUE(CloseDialog<UI::Scene::Common::Dialog::TutorialDialog>(world)) << world.Logged();
    // A new player has not entered the event yet.
    const auto& standing = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>()->GetEventParts();
    EXPECT_EQ(Read(standing.rankingText), "-");
    EXPECT_EQ(Read(standing.eventPointText), "-");

    // The ranking asks for the top and for the player's own neighbourhood.
    const std::string ranking = "/event/" + std::to_string(CHALLENGER_EVENT) + "/ranking";
    ASSERT_TRUE(world.TapWhenShown([] { return PanelButton("RankingButton"); })) << world.Logged();
    ASSERT_TRUE(CloseDialog<EventUi::RankingDialog>(world)) << world.Logged();
    // The count covers the whole walk, so 2 also shows that nothing asked for the ranking before
    // its button was tapped.
    EXPECT_EQ(world.Server().Log().Count(ranking), 2u);

    const std::string border = ranking + "/reward/border";
    ASSERT_TRUE(world.TapWhenShown([] { return PanelButton("PayButton"); })) << world.Logged();
    ASSERT_TRUE(CloseDialog<EventUi::EventPayDialog>(world)) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count(border), 1u);

    // The intruder entry, held: back on the event top it came from.
    ASSERT_TRUE(world.TapWhenShown([] { return PanelButton("TrespassingFightButton"); })) << world.Logged();
    ASSERT_TRUE(world.UntilScene("EVE002")) << "stopped at " << world.Scene() << world.Logged();
    // Entering from the event top records Event as the scene to return to. After the hold the
    // check expects None again, so this return target does not linger for a later entry.
    EXPECT_EQ(UI::Project::SceneRoot::I()->App()->TrespassingFightCache().ReturnScene(), SceneType::Event);
    ASSERT_TRUE(world.TapWhenShown([]() -> const GameObject* {
        auto* panel = GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::UI::FightOrganizationUIPanel>();
        return Shown(panel) ? panel->GetGameObject().Find("Center/IncursionButtons/HoldButton") : nullptr;
    })) << world.Logged();
    ASSERT_TRUE(world.UntilScene("EVE001")) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/outbreakBattle/retire"), 1u);
    EXPECT_EQ(world.Server().Log().Count("/outbreakBattle/start"), 0u);
    EXPECT_EQ(UI::Project::SceneRoot::I()->App()->TrespassingFightCache().ReturnScene(), SceneType::None);
}

// What the intruder fight's result showed: the player's rank, gain and NEXT once the gauge has run,
// the rank-up dialog's ranks and TP maximums, and the leader's speech balloon.
struct IntruderResultSeen {
    // These stay empty when the result screen was never tapped, so the caller's comparisons fail
    // instead of passing on missing data.
    std::string rank, gain, next, speech;
    // Four texts in order: rank before, rank after, TP maximum before, TP maximum after. Empty
    // when no rank-up dialog was seen.
    std::vector<std::string> rankUp;
};

// Whether a tap at the middle of target lands on it, and not on a dialog over it.
bool Reaches(const GameObject& target) {
    // The ray goes through the target's centre. Hitting nothing counts as not reached. IsChildOf
    // is asked instead of equality, so a hit on a label or image below the target counts as
    // reached.
    const GameObject* hit =
        Platform::Engine::PointerInput::Raycast(Platform::Engine::HeadlessHost::CenterOf(target));
    return hit != nullptr && hit->IsChildOf(&target);
}

// The result played through as a player does: the rank-up dialog and any other closed by its button,
// the screen tapped once the gain has counted up, until the screen is left.
IntruderResultSeen TapThroughTheIntruderResult(ClientWorld& world, const std::string& gain) {
    using Screen = UI::Scene::Battle::BAT003::SceneManager;
    // Filled by the polling callback below. Until's own result is dropped, so running into the
    // limit of 30 * 120 = 3600 is not reported from here; the caller notices it through the scene
    // and the texts.
    IntruderResultSeen seen;
    // Set with the one tap on the result screen itself, so the texts are stored once and later
    // passes deal with dialogs alone.
    bool tapped = false;
    const auto text = [](const Platform::UI::Text* shown) { return shown ? Read(shown) : std::string(); };
    // Used for the four dialogs that are ready once their root has grown to scale 1. The two
    // rank-up dialogs are judged by their button being interactable instead.
    const auto standing = [](const UI::Common::DialogBase* dialog) {
        return Shown(dialog) && dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    };
    world.Until(
        [&] {
            const Screen* screen = GameObject::FindObjectOfType<Screen>();
            // The wait ends when the game is on neither BAT003 nor BAT002. On BAT002 the result is
            // still to come, and on BAT003 without its screen object there is nothing to read yet,
            // so both give false and are polled again. Arriving on EVE001 gives true.
            if (world.Scene() != "BAT003" || screen == nullptr)
                return world.Scene() != "BAT003" && world.Scene() != "BAT002";
            const auto& parts = screen->GetSceneParts();
            const auto& rank = parts.resultPanel->GetParts().playerRank->GetParts();
            // One pass taps at most one thing. The dialogs are tested first because they can lie
            // over the result screen, whose own tap is the last branch.
            if (Shown(parts.playerRankUpDialog) &&
                parts.playerRankUpDialog->GetParts().button->IsInteractable()) {
                const auto& up = parts.playerRankUpDialog->GetParts();
                // Read before the tap that closes the dialog. Should the dialog still be up on the
                // next pass, the assignment replaces the four texts, so repeats do not add
                // entries.
                seen.rankUp = {text(up.beforeRank), text(up.afterRank), text(up.beforeTp), text(up.afterTp)};
                world.Host().Tap(up.button->GetGameObject());
            } else if (Shown(parts.characterRankUpDialog) &&
                       parts.characterRankUpDialog->GetParts().button->IsInteractable()) {
                world.Host().Tap(parts.characterRankUpDialog->GetParts().button->GetGameObject());
            } else if (standing(parts.storyOpenDialog)) {
                world.Host().Tap(parts.storyOpenDialog->GetButtonParts().button->GetGameObject());
            } else if (standing(parts.pointDialog)) {
                world.Host().Tap(parts.pointDialog->GetButtonParts().button->GetGameObject());
            } else if (standing(parts.achievedRewardDialog)) {
                world.Host().Tap(parts.achievedRewardDialog->GetButtonParts().button->GetGameObject());
            } else if (standing(parts.itemDialog)) {
                world.Host().Tap(*parts.itemDialog->GetGameObject().Find("CloseArea"));
            } else if (!tapped && screen->IsFinishedAnim() && text(rank.addExpText) == gain &&
                       parts.resultPanel->GetParts().fullScreenButton->Interactable() &&
                       // Not while a dialog grows over it: its dim holds the tap.
                       Reaches(parts.resultPanel->GetParts().fullScreenButton->GetGameObject())) {
                // Reached once the animation has finished and the shown gain equals the expected
                // text. With "＋20" expected, a display still counting at "＋12" does not match, so
                // what is stored here is final. If the screen never shows the expected gain, the
                // texts stay empty.
                seen.rank = text(rank.rankText);
                seen.gain = text(rank.addExpText);
                seen.next = text(rank.nextExpText);
                seen.speech = text(parts.resultPanel->GetParts().speechText);
                tapped = true;
                world.Host().Tap(parts.resultPanel->GetParts().fullScreenButton->GetGameObject());
            }
            return false;
        },
        30 * 120);
    return seen;
}

// Plays one intruder fight from the entry to the result: details, change of team, double tap on
// the start, playback, result. The server's state is arranged so that the gain crosses a rank
// boundary, and the figures on screen are compared with the experience the server holds
// afterwards.
TEST(EventWalkTest, TheIntruderEntrysTeamChoiceStartsTheFightAndItsResultShowsTheServersExperience) {
    namespace FightListUi = UI::Scene::Battle::BAT001::UI;
    ClientWorld::Setup setup;
    setup.keepAliveSeconds = 30;
    ClientWorld world(setup);
    ASSERT_TRUE(WalkToTheEventTop(world)) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([] { return PanelButton("TrespassingFightButton"); })) << world.Logged();
    ASSERT_TRUE(world.UntilScene("EVE002")) << "stopped at " << world.Scene() << world.Logged();
    // Nine short of the third rank (120), and an intruder one blow from its end: the fight is won.
    world.UpdateEveryPlayer([](DevTools::SampleServer::Player& player) { player.exp = 110; });
    // Goes through the stored players by ID and skips one without an intruder for this event.
    // fill(1) sets each HP entry to 1, and the changed intruder is handed back through
    // StoreIntruder.
    world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            if (auto intruder = store.FindIntruder(rows.GetText(0), CHALLENGER_EVENT)) {
                intruder->hp.fill(1);
                store.StoreIntruder(rows.GetText(0), *intruder);
            }
        }
    });
    // Makes a finder for a child of the intruder's button group. The closure keeps the bare
    // pointer to name, which holds because the callers pass string literals. The name may go
    // deeper, as in "DetailsButton/Text": the tap then lands on the label and has to work the
    // button holding it.
    const auto intruderButton = [](const char* name) {
        return [name]() -> const GameObject* {
            auto* panel = GameObject::FindObjectOfType<FightListUi::FightOrganizationUIPanel>();
            return Shown(panel) ? panel->GetGameObject().Find(std::string("Center/IncursionButtons/") + name)
                                : nullptr;
        };
    };

    // The details: the intruder's fighters in the rival dialog, closed again by its button.
    ASSERT_TRUE(world.TapWhenShown(intruderButton("DetailsButton/Text"))) << world.Logged();
    auto* rivals = GameObject::FindObjectOfType<UI::Scene::Common::Dialog::RivalDetailDialog>();
    ASSERT_TRUE(world.Until([rivals] {
        return Shown(rivals) && rivals->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
    })) << world.Logged();
    const auto* first = rivals->RivalUiList().front();
    EXPECT_TRUE(first->GetParts().enableObj->ActiveInHierarchy());
    EXPECT_FALSE(Read(first->GetParts().characterNameText).empty());
    ASSERT_TRUE(CloseDialog<UI::Scene::Common::Dialog::RivalDetailDialog>(world)) << world.Logged();

    // The team choice opens on the last edited team; the next page is the team to fight with.
    ASSERT_TRUE(world.TapWhenShown(intruderButton("OrganizationConFirmationButton/Text"))) << world.Logged();
    // These parts and the panels taken from them belong to the EVE002 screen. They are used up to
    // the start's second tap and no longer once the game has moved to BAT002.
    const auto& parts =
        GameObject::FindObjectOfType<UI::Scene::Event::EVE002::SceneManager>()->GetSceneParts();
    auto* choice = parts.fightOrganizationConFirmationUIPanel;
    ASSERT_TRUE(world.Until([choice] { return Shown(choice); })) << world.Logged();
    auto& group = *choice->GetConfirmationParts().teamEditFightGroupnDialog;
    const std::int32_t opened = group.TopTeamNum();
    ASSERT_GT(opened, 0);
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::Team::TeamEditFightGroup>("RightArrow/Text")))
        << world.Logged();
    ASSERT_TRUE(world.Until([&group, opened] { return group.TopTeamNum() != opened; }, 300))
        << world.Logged();
    // The number is read back after the page turn, not assumed to be opened + 1. The start
    // request's body is checked against it further down.
    const std::int32_t chosen = group.TopTeamNum();
    world.Host().Step(10);
    // Back on the intruder, its HP and time left are fetched afresh.
    const std::string intruderAsk = "/outbreakBattle/current/" + std::to_string(CHALLENGER_EVENT);
    // Taken right before the panel is closed, so that requests made earlier to the same path do
    // not blur the check for one more.
    const std::size_t asked = world.Server().Log().Count(intruderAsk);
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<FightListUi::FightOrganizationConFirmationUIPanel>("Left/CloseButton/Text")))
        << world.Logged();
    auto* panel = parts.fightOrganizationUIPanel;
    ASSERT_TRUE(world.Until([panel, choice] { return Shown(panel) && !Shown(choice); })) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count(intruderAsk), asked + 1);

    // The start, tapped twice on its title: one request, with the chosen team.
    const auto* start = panel->GetOrganizationParts().incursionFightStartButton;
    ASSERT_TRUE(world.Until([start] { return start->GetParts().button->Interactable(); })) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown([start] { return &start->GetParts().title->GetGameObject(); }))
        << world.Logged();
    // Follows the first tap with no wait in this test, the way an impatient player taps. The
    // single start entry checked below shows that the second tap sends nothing.
    world.Host().Tap(start->GetParts().title->GetGameObject());
    ASSERT_TRUE(world.UntilScene("BAT002")) << "stopped at " << world.Scene() << world.Logged();
    const auto starts = world.Server().Log().Entries("/outbreakBattle/start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].body.find("\"team_num\":" + std::to_string(chosen)), std::string::npos)
        << starts[0].body;
    EXPECT_TRUE(UI::Project::SceneRoot::I()->App()->FightCache().IsTrespassingFight());
    ASSERT_TRUE(
        world.Until([&world] { return world.Server().Log().Count("/outbreakBattle/finish") == 1; }, 60000))
        << "stopped at " << world.Scene() << world.Logged();

    // The result shows the server's experience as an ordinary fight's result does, the rank-up
    // with it, and the leader's line in the balloon.
    ASSERT_TRUE(world.UntilScene("BAT003")) << "stopped at " << world.Scene() << world.Logged();
    // Read after the finish request has been logged, so the fight's gain is included. Step has to
    // run before GetText, since it moves the statement to its first row.
    const std::int64_t exp = world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        return store.Find(rows.GetText(0))->exp;
    });
    ASSERT_GT(exp, 119) << "the won fight's experience brings the third rank";
    // Were the server to hold 130, the gain would be 130 - 110 = 20, shown as "＋20" with a
    // full-width plus, and NEXT would read 239 - 130 = 109.
    const IntruderResultSeen seen = TapThroughTheIntruderResult(world, "＋" + std::to_string(exp - 110));
    EXPECT_EQ(seen.gain, "＋" + std::to_string(exp - 110));
    EXPECT_EQ(seen.next, std::to_string(239 - exp));  // the third rank ends at 239
    EXPECT_EQ(seen.rank, "3");
    // The rank goes from 2 to 3 while the TP maximum is 400 on both sides: this rank-up does not
    // raise it, and the dialog shows the pair all the same.
    EXPECT_EQ(seen.rankUp, (std::vector<std::string>{"2", "3", "400", "400"}));
    EXPECT_FALSE(seen.speech.empty()) << "an empty speech balloon";
    // The fight ends where it was entered. This also catches a helper that ran into its limit, as
    // the scene would then still be the result.
    EXPECT_EQ(world.Scene(), "EVE001") << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
