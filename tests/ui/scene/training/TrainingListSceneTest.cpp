/*
 * Follows a player's path through the training list scene: tapping a course, answering the
 * question about a suspended run, choosing a team, starting, and leaving by a banner or the
 * intruder button. Facade answers are set before the request they serve, taps are sent through the
 * world's helpers, and frames are run until panels or scenes have changed. Results are read in
 * three places: the screen, the calls the fake facades recorded, and the caches that carry data to
 * the next scene. Single-path tests use the fixture's world, while table tests build one per case
 * so that dialogs, caches and recorded calls start empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/data/training/TrainingStartData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/training/TrainingListWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/training/tra001/ui/EventBanner.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::Testing::TrainingList {
namespace {

using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Navi = UI::Scene::Common::Navigation;
using StartAnswer = Response<std::shared_ptr<const Data::Training::TrainingStartData>>;
using SceneType = UI::Defines::SceneConstant::Type;

constexpr const char* RESUME = "中断したトレーニングを再開します。\nよろしいですか？";
constexpr const char* ABANDON =
    "中断したトレーニングを中止し、新しいトレーニングを開始します。\n（アイテムは獲得できません）\nよろしいで"
    "すか？";

// Null when no dialog is open, which the tests use as the sign that nothing was asked.
UI::Scene::Common::Dialog::DoubleButtonDialog* Question() {
    return GameObject::FindObjectOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>();
}

std::string QuestionText() {
    auto* dialog = Question();
    // An empty string stands for "no question", so a table can hold the expected text for both
    // outcomes.
    return dialog != nullptr ? dialog->DialogParts().message->GetText() : "";
}

std::string PageName() {
    // Needs the header and footer on screen, so it is of use only after the scene has been
    // entered.
    auto* frame = GameObject::FindObjectOfType<UI::Scene::Common::HeaderFooterController>();
    return frame->GetParts().navigation->GetParts().pageNameText->GetText();
}

class TrainingListSceneTest : public ::testing::Test {
protected:
    void Answer(bool agree) {
        // Being inside a helper, a failed ASSERT ends Answer alone; the calling test goes on to
        // its own checks.
        ASSERT_NE(Question(), nullptr);
        (agree ? Question()->GetButtonParts().rightButton : Question()->GetButtonParts().leftButton)
            ->OnClick()
            .Invoke();
        // Gives the dialog time to close and the step behind the chosen button time to finish.
        w.world.Host().Step(60);
    }

    // Has to stand before cache, whose initialiser goes through this world's root; members are
    // built in the order of their declaration.
    TrainingListWorld w;
    UI::Cache::TrainingCache& cache = w.Root().App()->TrainingCache();
};

TEST_F(TrainingListSceneTest, ACourseTapAsksWhatASuspendedRunNeedsAndOpensTheTeamChoiceOtherwise) {
    struct Case {
        const char* name;
        bool suspended;
        const char* tapped;
        // Compared with the dialog's whole text, line breaks included; empty means the team choice
        // must open at once.
        const char* question;
    };
    const std::vector<Case> cases{
        {"no suspended run", false, "昼の筋トレ", ""},
        {"the suspended course", true, "朝の走り込み", RESUME},
        {"another course", true, "昼の筋トレ", ABANDON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainingListWorld world;
        // The two costs differ, 10 and 30, so the start button's "-30" proves that it took the
        // cost of the tapped course and not that of the first one.
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
            List({.daily = {{101, "朝の走り込み", 10, c.suspended}, {102, "昼の筋トレ", 30}}}));
        ASSERT_TRUE(world.Enter());
        world.TapRow(c.tapped);
        EXPECT_EQ(QuestionText(), c.question);
        EXPECT_EQ(TrainingListWorld::Shown(TrainingListWorld::Team()), std::string(c.question).empty());
        if (std::string(c.question).empty()) {
            // The direct way keeps the Training page name; the way through the abandon question
            // shows TrainingOrganization instead.
            EXPECT_EQ(PageName(), Navi::GetPageName(Navi::PageType::Training));
            EXPECT_EQ(TextOf(TrainingListWorld::Team().GetTeamParts().trainingStartButton->GetParts().point),
                      "-30");
        }
    }
}

TEST_F(TrainingListSceneTest, YesToTheResumeQuestionHandsTheSuspendedCourseOverWithoutStartData) {
    w.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
        List({.daily = {{101, "朝の走り込み", 10, true}, {102, "昼の筋トレ"}}}));
    ASSERT_TRUE(w.Enter());
    w.TapRow("朝の走り込み");
    Answer(true);
    // The result of the wait is left unused because the next line makes the same check and reports
    // it.
    w.Until([&] { return w.In("TRA002"); }, 300);
    EXPECT_TRUE(w.In("TRA002"));
    EXPECT_EQ(cache.TrainingID(), 101);
    EXPECT_TRUE(cache.IsResume());
    // Resuming sends no start request, so there is no start data to hand over; the next scene has
    // the course id and the resume flag to go by.
    EXPECT_EQ(cache.StartData(), nullptr);
    EXPECT_TRUE(w.facades.Training().OnStartTraining.Calls().empty());
}

TEST_F(TrainingListSceneTest, TheAbandonQuestionsNoOnlyClosesItAndYesOpensTheTeamChoiceWithItsOwnNavigation) {
    w.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
        List({.daily = {{101, "朝の走り込み", 10, true}, {102, "昼の筋トレ"}}}));
    ASSERT_TRUE(w.Enter());
    w.TapRow("昼の筋トレ");
    // After No the list must still answer to taps, which the second tap on the same row shows by
    // raising the question again.
    Answer(false);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_FALSE(TrainingListWorld::Shown(TrainingListWorld::Team()));
    w.TapRow("昼の筋トレ");
    Answer(true);
    EXPECT_TRUE(TrainingListWorld::Shown(TrainingListWorld::Team()));
    EXPECT_EQ(PageName(), Navi::GetPageName(Navi::PageType::TrainingOrganization));
    // No request for the suspended run: the ordinary start follows.
    EXPECT_TRUE(w.facades.Training().OnRetireTraining.Calls().empty());
}

TEST_F(TrainingListSceneTest, TpEqualToTheCostStartsOnceForATapMeanwhileAndOneLessOpensTheTpItems) {
    struct Case {
        std::int32_t tp;
        bool starts;
    };
    // The course costs the default 10 TP, so 10 is the smallest amount that starts and 9 falls one
    // short.
    for (const Case& c : std::vector<Case>{{10, true}, {9, false}}) {
        SCOPED_TRACE(c.tp);
        TrainingListWorld world;
        world.facades.Training().OnStartTraining.AnswerAlways(
            StartAnswer::Success(std::make_shared<const Data::Training::TrainingStartData>(
                Data::List<Data::Training::TrainingStartData::FighterData>{}, 10, 0, 0, nullptr, "bg")));
        ASSERT_TRUE(world.Enter());
        world.TapRow("朝の走り込み");
        // The second tap comes while the first still waits for the TP.
        auto held = world.facades.User().OnGetTP.Hold();
        world.TapStart();
        // Lets the first tap get as far as its TP request before the second one arrives.
        world.world.Host().Step(2);
        world.TapStart();
        held.Release(
            UI::Scene::Common::Testing::PointAnswer::Success(UI::Scene::Common::Testing::Points(c.tp)));
        world.world.Host().Step(30);
        // With 9 TP no scene change is expected and the frames simply run out; the check below
        // then expects the scene not to have changed.
        world.Until([&] { return world.In("TRA002"); }, 200);
        EXPECT_EQ(world.In("TRA002"), c.starts);
        // One call after two taps shows that the second was dropped. It is an ASSERT because
        // Calls()[0] is read below and needs an entry.
        ASSERT_EQ(world.facades.Training().OnStartTraining.Calls().size(), c.starts ? 1u : 0u);
        EXPECT_EQ(world.facades.Item().OnGetTpRecoveryItemInfo.Calls().size(), c.starts ? 0u : 1u);
        if (c.starts) {
            EXPECT_EQ(std::get<0>(world.facades.Training().OnStartTraining.Calls()[0]), 101);
            EXPECT_EQ(std::get<1>(world.facades.Training().OnStartTraining.Calls()[0]), 1);
            EXPECT_EQ(world.Root().App()->TrainingCache().TrainingID(), 101);
            EXPECT_NE(world.Root().App()->TrainingCache().StartData(), nullptr);
        }
    }
}

TEST_F(TrainingListSceneTest, TheTabIsRememberedOnceAcrossScenesAndForgottenByACancel) {
    // The event top's flag opens Limited once, and the open empties the cache.
    cache.SaveTab(true);
    ASSERT_TRUE(w.Enter());
    EXPECT_EQ(TrainingListWorld::ListPanel().CurrentTab(), ListUI::Tab::Limited);
    EXPECT_FALSE(cache.ExistsCache());

    // A course of the shown tab, cancelled: the list comes again on that tab and the cache stays empty.
    cache.SaveTab(true);
    w.TapRow("特別合宿");
    TrainingListWorld::Team().GetTeamParts().cancelButton->OnClick().Invoke();
    w.world.Host().Step(90);
    EXPECT_TRUE(TrainingListWorld::Shown(TrainingListWorld::ListPanel()));
    EXPECT_EQ(TrainingListWorld::ListPanel().CurrentTab(), ListUI::Tab::Limited);
    EXPECT_FALSE(cache.ExistsCache());

    // A run from Limited leaves the flag for the way back.
    w.facades.Training().OnStartTraining.AnswerAlways(StartAnswer::Success(nullptr));
    w.TapRow("特別合宿");
    w.TapStart();
    w.Until([&] { return w.In("TRA002"); }, 200);
    EXPECT_TRUE(cache.IsReturnLimitedTab());
}

TEST_F(TrainingListSceneTest, AnEntryWithoutAFlagOpensOnDailyAndATabTapShowsTheOtherList) {
    ASSERT_TRUE(w.Enter());
    EXPECT_EQ(TrainingListWorld::ListPanel().CurrentTab(), ListUI::Tab::Daily);
    // Two daily courses and one limited course come from the defaults of ListRows, so the counts
    // tell the two lists apart.
    ASSERT_EQ(TrainingListWorld::ListPanel().ShownCourses().size(), 2u);
    w.TapTab(1);
    EXPECT_EQ(TrainingListWorld::ListPanel().CurrentTab(), ListUI::Tab::Limited);
    ASSERT_EQ(TrainingListWorld::ListPanel().ShownCourses().size(), 1u);
    EXPECT_NE(TrainingListWorld::RowNamed("特別合宿"), nullptr);
}

TEST_F(TrainingListSceneTest, WithoutALimitedCourseTheEventTopsFlagOpensDailyAndTheEmptyTabSaysSo) {
    // The empty list must be written out, since leaving it off would bring in the default limited
    // course.
    w.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List({.limited = {}}));
    cache.SaveTab(true);
    ASSERT_TRUE(w.Enter());
    const auto& panel = TrainingListWorld::ListPanel();
    const auto* empty = panel.GetListParts().emptyText;
    ASSERT_NE(empty, nullptr);
    // The event top asked for the limited tab: with none running, the list opens where courses are.
    EXPECT_EQ(panel.CurrentTab(), ListUI::Tab::Daily);
    EXPECT_EQ(panel.ShownCourses().size(), 2u);
    // Checked in the hierarchy and not on the object alone, so a message inside a hidden parent
    // counts as hidden.
    EXPECT_FALSE(empty->GetGameObject().ActiveInHierarchy());
    w.TapTab(1);
    EXPECT_EQ(panel.CurrentTab(), ListUI::Tab::Limited);
    EXPECT_TRUE(empty->GetGameObject().ActiveInHierarchy()) << "an empty tab without a word";
    EXPECT_EQ(empty->GetText(), ListUI::NO_LIMITED_TRAINING_TEXT);
    w.TapTab(0);
    EXPECT_FALSE(empty->GetGameObject().ActiveInHierarchy());
}

TEST_F(TrainingListSceneTest, AChosenFighterWhoStandsInAnotherSlotSwapsWithTheTappedSlot) {
    using Data::Team::TrainingEditData;
    // The answer holds the swapped line-up, matching what the request is expected to ask for.
    w.facades.Team().OnUpdateTrainingTeam.AnswerAlways(
        Response<std::shared_ptr<const TrainingEditData>>::Success(TrainingTeams({3, 2, 1})));
    ASSERT_TRUE(w.Enter());
    w.TapRow("朝の走り込み");
    auto* group = TrainingListWorld::Team().GetTeamParts().teamEditTrainingGroup;
    // The first slot of team 1 (fighter 1) tapped, fighter 3 chosen from the picker.
    Platform::Task<void> tap = group->SlotWidget(1, 1)->OnClickSlot();
    w.world.Host().Step(30);
    auto* picker = TrainingListWorld::Scene()->GetSceneParts().trainingFighterSelectDialog;
    EXPECT_TRUE(picker->GetGameObject().ActiveInHierarchy());
    // Hands fighter 3 to the scene directly instead of tapping an entry in the picker.
    Platform::Task<void> choice = TrainingListWorld::Scene()->OnChooseFighter(3);
    w.world.Host().Step(60);
    ASSERT_EQ(w.facades.Team().OnUpdateTrainingTeam.Calls().size(), 1u);
    const auto& call = w.facades.Team().OnUpdateTrainingTeam.Calls()[0];
    // Team number first, then the three slots. Fighter 3 moves to the first slot and fighter 1
    // takes the third, giving 3, 2, 1; a plain replacement would send 3, 2, 3 and have one fighter
    // standing twice.
    EXPECT_EQ(std::get<0>(call), 1);
    EXPECT_EQ(std::get<1>(call), 3);
    EXPECT_EQ(std::get<2>(call), 2);
    EXPECT_EQ(std::get<3>(call), 1);
    EXPECT_FALSE(picker->GetGameObject().ActiveInHierarchy());
}

TEST_F(TrainingListSceneTest, ATeamWithAnEmptySlotCannotBeStarted) {
    // Id 0 marks the empty slot. The other two slots are filled, so a single gap is enough to
    // block the start.
    w.facades.Team().OnGetTeamEditInfo.AnswerAlways(Teams({1, 0, 3}));
    ASSERT_TRUE(w.Enter());
    w.TapRow("朝の走り込み");
    const auto& start = TrainingListWorld::Team().GetTeamParts().trainingStartButton->GetParts();
    EXPECT_TRUE(start.filter->ActiveSelf());
    EXPECT_TRUE(start.waring->ActiveSelf());
    EXPECT_FALSE(start.button->Interactable());
}

TEST_F(TrainingListSceneTest, EachBannerKindLeadsToItsScreenWithItsEventInItsCache) {
    struct Case {
        Banner::Event kind;
        const char* scene;
    };
    for (const Case& c : std::vector<Case>{{Banner::Event::ChallengerEvent, "EVE001"},
                                           {Banner::Event::DropEvent, "KOU001"},
                                           {Banner::Event::None, "TRA001"}}) {
        SCOPED_TRACE(c.scene);
        TrainingListWorld world;
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List({.banners = {{c.kind, 7}}}));
        ASSERT_TRUE(world.Enter());
        auto* banner = GameObject::FindObjectOfType<UI::Scene::Training::TRA001::UI::EventBanner>();
        ASSERT_NE(banner, nullptr);
        // Calls the banner's handler directly and keeps its task for as long as the case runs.
        Platform::Task<void> tap = banner->OnClickButton();
        // For the kind None no scene change comes and all 120 frames pass, so a late change would
        // still be noticed; Until's false is expected there and not asserted.
        world.Until([&] { return !world.In("TRA001"); }, 120);
        EXPECT_TRUE(world.In(c.scene));
        auto& app = *world.Root().App();
        // The id goes into the cache that belongs to the banner's kind and the other one stays at
        // 0, so a mix-up fails on both lines.
        EXPECT_EQ(app.TrespassingEventCache().EventID(), c.kind == Banner::Event::ChallengerEvent ? 7 : 0);
        EXPECT_EQ(app.ExchangeCache().EventID(), c.kind == Banner::Event::DropEvent ? 7 : 0);
    }
}

TEST_F(TrainingListSceneTest, TheIntruderButtonFollowsTheChallengerBannerAndTheIntrudersEnd) {
    struct Case {
        const char* name;
        bool challenger;
        bool active;
        bool visible;
        bool pressable;
    };
    for (const Case& c : std::vector<Case>{{"challenger, intruder here", true, true, true, true},
                                           {"challenger, intruder gone", true, false, true, false},
                                           {"no challenger", false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        TrainingListWorld world;
        ListRows shape{
            .banners = {{c.challenger ? Banner::Event::ChallengerEvent : Banner::Event::DropEvent, 5}}};
        // Left unset, the intruder's end becomes the smallest date, which has long passed on the
        // game clock.
        if (c.active)
            shape.intruderLeft = Platform::TimeSpan(1, 0, 0);
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List(shape));
        ASSERT_TRUE(world.Enter());
        const auto& parts = TrainingListWorld::ListPanel().GetListParts();
        // The mark follows the intruder's end alone: in the third case it is active although the
        // button is hidden for want of a challenger banner.
        EXPECT_EQ(parts.trespassingFight->ActiveSelf(), c.active);
        EXPECT_EQ(parts.trespassingButton->GetGameObject().ActiveSelf(), c.visible);
        // A hidden button counts as not pressable whatever its own state is, so the table makes no
        // claim about that state.
        EXPECT_EQ(c.visible && parts.trespassingButton->Interactable(), c.pressable);
        if (c.pressable) {
            Platform::Task<void> tap = TrainingListWorld::ListPanel().OnClickTrespassingButton();
            world.Until([&] { return world.In("EVE002"); }, 120);
            EXPECT_TRUE(world.In("EVE002"));
            // The 5 is the id of the challenger banner, the one place in this answer where it
            // occurs.
            EXPECT_EQ(world.Root().App()->TrespassingEventCache().EventID(), 5);
            EXPECT_EQ(world.Root().App()->TrespassingFightCache().ReturnScene(), SceneType::TrainingTop);
        }
    }
}

}  // namespace
}  // namespace VRDA::Testing::TrainingList
