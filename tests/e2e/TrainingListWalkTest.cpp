/*
 * Takes a new player to the training list and checks two courses of events around a suspended run.
 * In the first, a run is started, suspended, resumed and retired through the client's own buttons,
 * while the server's log shows that it was started only once. In the second, the suspended run is
 * put into the store directly, and a fatal error arrives while the list asks whether to resume.
 * Both fix the server's clock before the walk, since the course they tap is offered on Sundays.
 * Rows are looked up again before each use, because the scrolling list binds them to other
 * courses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "domain/system/handling/Type.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/sqlite/Statement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/training/tra001/SceneManager.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/shell/project/ErrorHandling.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::ServerClock;
using Platform::Engine::GameObject;
namespace ListUi = UI::Scene::Training::TRA001::UI;

// The sample training of Sundays, before the sample challenger event began: no intruder breaks in.
constexpr std::int32_t SUNDAY_TRAINING = 504;

// 31 December 2023 is a Sunday, and noon keeps the time well away from either change of day.
std::int64_t SundayNoon() {
    return ServerClock::FromWallTime(Platform::DateTime(2023, 12, 31, 12, 0, 0));
}

ListUi::TrainingListPanel* ListPanel() {
    return GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
}

// Accepts null, so the result of a search can be passed in directly.
bool Shown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// The row showing the course, once the list has slid in (the recycling list rebinds its rows as it
// scrolls, so the row is found by the course's name).
const ListUi::TrainingButton* RowButton(std::int32_t trainingId) {
    // Two steps lead to the row: the id gives the course's name, and the name is then looked for
    // in the texts of the rows. If two courses shared a name, the first row found would be taken.
    ListUi::TrainingListPanel* panel = ListPanel();
    if (!Shown(panel)) {
        return nullptr;
    }
    // Stays empty when the course is not among those shown. The check in the loop below then keeps
    // a row with a blank text from matching.
    std::string name;
    for (const auto& course : panel->ShownCourses()) {
        if (course->TrainingID() == trainingId)
            name = course->TeamName();
    }
    for (const auto* row : GameObject::FindObjectsOfType<ListUi::TrainingButton>()) {
        if (!name.empty() && Read(row->GetParts().teamText) == name)
            return row;
    }
    return nullptr;
}

// Gives the object of the row's button, which is the one to tap. Null means that the list is not
// up or that no row is bound to the course at the moment, so it suits polling.
const GameObject* RowOf(std::int32_t trainingId) {
    const ListUi::TrainingButton* row = RowButton(trainingId);
    return row != nullptr ? &row->GetParts().button->GetGameObject() : nullptr;
}

// Drags the list up until the course's row stands clear of the list's edges.
bool BringIntoView(ClientWorld& world, std::int32_t trainingId) {
    // The panel is used unchecked, so the list must already be on screen.
    const GameObject& view = ListPanel()->GetListParts().scroll->GetGameObject();
    const auto centre = Platform::Engine::HeadlessHost::CenterOf(view);
    const float half = view.GetRectTransform()->Size().y / 2;
    // Each turn looks first and drags afterwards, so the row has to be in place after seven drags
    // at most; an eighth one is not followed by another look.
    for (int i = 0; i < 8; ++i) {
        const GameObject* row = RowOf(trainingId);
        // Without a bound row the list is moved on by the default step, until scrolling brings the
        // course into a row.
        float step = 160;
        if (row != nullptr) {
            const float y = Platform::Engine::HeadlessHost::CenterOf(*row).y;
            // The margin of 50 keeps the tap off the edges. With a centre of 300 and a half height
            // of 200, the row's centre has to lie between 150 and 450.
            if (y <= centre.y + half - 50 && y >= centre.y - half + 50)
                return true;
            // A row above the view's middle comes down, one below it goes up.
            step = y > centre.y ? -160 : 160;
        }
        // The drag is laid evenly about the centre, so it stays inside the list: a step of 160
        // around 300 goes from 220 to 380, a step of -160 from 380 to 220.
        world.Host().Drag({centre.x, centre.y - step / 2}, {centre.x, centre.y + step / 2}, 10);
        // Lets the list settle before the row is looked up and measured again.
        world.Host().Step(20);
    }
    return false;
}

// The first visit's how-to-play pages, closed as a player does.
bool CloseTheHowToPlay(ClientWorld& world) {
    // Looks the dialog up on each call, because it may be missing at first and may be gone after
    // the tap; the wait below accepts a missing dialog as well as an inactive one.
    const auto help = [] {
        return GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
    };
    return world.TapWhenShown([&help]() -> const GameObject* {
        return help() != nullptr ? help()->GetGameObject().Find("Window/Button") : nullptr;
    }) && world.Until([&help] { return help() == nullptr || !help()->GetGameObject().ActiveInHierarchy(); });
}

// The number before the slash of the header's TP gauge.
int HeaderTp() {
    // Parsing stops at the slash, so "95/100" gives 95. The result is -1 when the gauge cannot be
    // found, which the test's check for a positive value catches.
    auto* frame = GameObject::FindObjectOfType<UI::Scene::Common::HeaderFooterController>();
    const GameObject* point =
        frame != nullptr ? frame->GetGameObject().Find("Header/PlayerStatus/TpGauge/Point") : nullptr;
    return point != nullptr ? std::stoi(Read(point->GetComponent<Platform::UI::Text>())) : -1;
}

// Waits for the main panel to be active before it looks for the pause button, since reaching the
// scene does not mean that the panel is up.
bool PauseTheRun(ClientWorld& world) {
    if (!world.Until([] {
            auto* panel = GameObject::FindObjectOfType<UI::Scene::Training::TRA002::UI::TrainingMainPanel>();
            return Shown(panel);
        })) {
        return false;
    }
    return world.TapWhenShown(ClientWorld::Named("PauseButton"));
}

TEST(TrainingListWalkTest, TheFooterLeadsToTheListWhereARunStartsOnceIsSuspendedResumedAndRetired) {
    ClientWorld::Setup setup;
    setup.keepAliveSeconds = 30;
    ClientWorld world(setup);
    // Comes before the walk, so that the list is already asked for under the Sunday date.
    world.Server().Clock().Fix(SundayNoon());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();

    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::HeaderFooterController>("Footer/MainFooter/TrainingButton")))
        << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA001")) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(CloseTheHowToPlay(world)) << world.Logged();
    ASSERT_TRUE(world.Until([] { return RowOf(SUNDAY_TRAINING) != nullptr; })) << world.Logged();
    world.Host().Step(30);
    const int tpBefore = HeaderTp();
    ASSERT_GT(tpBefore, 0);
    // Taken from the list's own data, not written down as a number. It cannot remain 0 for want of
    // the course, as RowOf has just found a row through the same list.
    std::int32_t cost = 0;
    for (const auto& course : ListPanel()->ShownCourses()) {
        if (course->TrainingID() == SUNDAY_TRAINING)
            cost = course->RequireTp();
    }

    // The course, then its team; a second tap on start while the first runs sends nothing more.
    ASSERT_TRUE(BringIntoView(world, SUNDAY_TRAINING)) << world.Logged();
    world.Host().Tap(*RowOf(SUNDAY_TRAINING));
    // The panel is fetched while it may still be inactive, hence the argument, and the wait then
    // watches that one object until it shows.
    auto* team = GameObject::FindObjectOfType<ListUi::TrainingTeamPanel>(true);
    ASSERT_TRUE(world.Until([team] { return Shown(team); })) << world.Logged();
    world.Host().Step(30);
    const GameObject& start = team->GetTeamParts().trainingStartButton->GetParts().button->GetGameObject();
    // No step of the test lies between the two taps, so the second comes while the first start is
    // still under way.
    world.Host().Tap(start);
    world.Host().Tap(start);
    ASSERT_TRUE(world.UntilScene("TRA002")) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/training/start"), 1u);

    // Suspended from the pause dialog: back on the list with the course marked.
    ASSERT_TRUE(PauseTheRun(world)) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::Dialog::TripleButtonDialog>("Window/CenterButton")))
        << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA001")) << "stopped at " << world.Scene() << world.Logged();
    // Polled, because the rows may be filled some time after the scene is reached.
    ASSERT_TRUE(world.Until([] {
        const ListUi::TrainingButton* row = RowButton(SUNDAY_TRAINING);
        return row != nullptr && row->GetParts().suspensionImage->ActiveSelf();
    })) << world.Logged();
    world.Host().Step(30);
    // The cost is taken once and is not given back by suspending: 100 with a cost of 12 has to
    // read 88.
    EXPECT_EQ(HeaderTp(), tpBefore - cost);

    // The suspended course asks to resume; the run goes on where it stood.
    ASSERT_TRUE(BringIntoView(world, SUNDAY_TRAINING)) << world.Logged();
    world.Host().Tap(*RowOf(SUNDAY_TRAINING));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA002")) << "stopped at " << world.Scene() << world.Logged();
    // The request's path ends in the course's id, here 504. It is awaited instead of checked at
    // once, since it need not be in the log when the scene is reached.
    ASSERT_TRUE(world.Until([&world] {
        return world.Server().Log().Count("/training/resume/" + std::to_string(SUNDAY_TRAINING)) == 1;
    })) << world.Logged();

    // Retired: the list again, without the mark and without a second start.
    ASSERT_TRUE(PauseTheRun(world)) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::Dialog::TripleButtonDialog>("Window/LeftButton")))
        << world.Logged();
    ASSERT_TRUE(world.AnswerConfirmation(true)) << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA001")) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/training/retire"), 1u);
    ASSERT_TRUE(world.Until([] {
        const ListUi::TrainingButton* row = RowButton(SUNDAY_TRAINING);
        return row != nullptr && !row->GetParts().suspensionImage->ActiveSelf();
    })) << world.Logged();
    // Counted again at the end, because a resume that went through the start request would have
    // raised it to 2.
    EXPECT_EQ(world.Server().Log().Count("/training/start"), 1u);
}

// The list's resume question lies on the overlay, which stays when its screen goes; left by the
// error policy while the question is open, the question goes with the list.
TEST(TrainingListWalkTest, AResumeQuestionOpenWhenTheListIsLeftGoesWithIt) {
    ClientWorld::Setup setup;
    setup.keepAliveSeconds = 30;
    ClientWorld world(setup);
    world.Server().Clock().Fix(SundayNoon());
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    // The run is written into the store before the list is opened, which spares playing one and
    // makes the list come up with the course already marked.
    world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        while (rows.Step()) {
            store.StartRun(rows.GetText(0), DevTools::SampleServer::RunKind::Training,
                           {SUNDAY_TRAINING, "walk", 1, 0});
        }
    });
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Common::HeaderFooterController>("Footer/MainFooter/TrainingButton")))
        << world.Logged();
    ASSERT_TRUE(world.UntilScene("TRA001")) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(CloseTheHowToPlay(world)) << world.Logged();
    // The mark shows that the list knows of the run. On an unmarked course the tap would lead to
    // the team panel instead of the question.
    ASSERT_TRUE(world.Until([] {
        const ListUi::TrainingButton* row = RowButton(SUNDAY_TRAINING);
        return row != nullptr && row->GetParts().suspensionImage->ActiveSelf();
    })) << world.Logged();
    world.Host().Step(30);
    ASSERT_TRUE(BringIntoView(world, SUNDAY_TRAINING)) << world.Logged();
    world.Host().Tap(*RowOf(SUNDAY_TRAINING));
    ASSERT_TRUE(world.Until([] {
        const auto* question = GameObject::FindObjectOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>();
        return question != nullptr && question->GetGameObject().ActiveInHierarchy();
    })) << world.Logged();

    // Started while the question is still open. The task is kept and not waited for here, since
    // the notice has to be answered by the test before its completion is checked below.
    const Platform::Task<bool> failing = UI::Project::SceneRoot::I()->ErrorHandling().ProcError(
        Infrastructure::Response::ResponseSimple::Failure(Domain::System::Handling::Type::Fatal, 99999999,
                                                          "予期しないエラーが発生しました。"));
    ASSERT_TRUE(world.AnswerNotice()) << world.Logged();
    // The title has to be waiting before the searches below mean anything; until then the list
    // could still be on its way out.
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.Until([&failing] { return failing.IsCompleted(); }));
    // The screen and its question are checked separately, because the question does not lie under
    // the list and would not vanish merely by the list being removed.
    EXPECT_EQ(GameObject::FindObjectOfType<UI::Scene::Training::TRA001::SceneManager>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>(), nullptr)
        << "the list's question stayed over the title";
    EXPECT_EQ(world.Trail().Scenes().back(), "TIT001");
}

}  // namespace
}  // namespace VRDA::EndToEnd
