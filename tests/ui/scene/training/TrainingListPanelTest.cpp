/*
 * Checks what the training list panel shows for a given server answer: row marks, costs, the
 * intruder countdown, the campaign mark and the banner strip. A test builds a TrainingListWorld,
 * replaces the list answer where the default does not fit, and only then calls Enter, since the
 * panel is filled on the way in. Afterwards it reads the panel's parts directly or lets time and
 * taps change them. Table tests build a new world per case, so nothing shown for one case reaches
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/ui/scene/training/TrainingListWorld.h"
#include "ui/scene/training/tra001/ui/EventBanner.h"

namespace VRDA::Testing::TrainingList {
namespace {

using Platform::Engine::GameObject;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using State = Course::ClearState;

// Reads the texts themselves, whether or not they are visible, so a hidden countdown can be
// compared as well.
std::vector<std::string> Countdown() {
    const auto& parts = TrainingListWorld::ListPanel().GetListParts();
    return {TextOf(parts.hourText), TextOf(parts.minutesText), TextOf(parts.secondsText)};
}

TEST(TrainingListPanelTest, ARowShowsItsCourseMarksAndSeparatedCost) {
    struct Case {
        CourseRow course;
        // New and Cleared each bring their own mark and NoLabel brings neither; a suspended course
        // hides its name and shows the suspension image instead.
        bool newMark;
        bool clearMark;
        bool nameShown;
        const char* cost;
    };
    const std::vector<Case> cases{
        {{101, "新しいコース", 0, false, false, State::New}, true, false, true, "0"},
        {{102, "済んだコース", 1200, false, false, State::Cleared}, false, true, true, "1,200"},
        {{103, "印なしコース", 30, false, false, State::NoLabel}, false, false, true, "30"},
        {{104, "中断コース", 30, true, false, State::NoLabel}, false, false, false, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course.name);
        TrainingListWorld world;
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List({.daily = {c.course}}));
        ASSERT_TRUE(world.Enter());
        // The suspended row is found by name too: its name object is inactive, but the text in it
        // is still filled in.
        const Row* row = TrainingListWorld::RowNamed(c.course.name);
        ASSERT_NE(row, nullptr);
        const auto& parts = row->GetParts();
        EXPECT_EQ(parts.newImage->ActiveSelf(), c.newMark);
        EXPECT_EQ(parts.clearImage->ActiveSelf(), c.clearMark);
        EXPECT_EQ(parts.suspensionImage->ActiveSelf(), c.course.suspended);
        EXPECT_EQ(parts.teamText->GetGameObject().ActiveSelf(), c.nameShown);
        EXPECT_EQ(TextOf(parts.tpText), c.cost);
        EXPECT_EQ(TrainingListWorld::ListPanel().ExistsSuspend(), c.course.suspended);
    }
}

TEST(TrainingListPanelTest, ASuspendedCourseOnTheOtherTabStillMarksEveryTap) {
    TrainingListWorld world;
    world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
        List({.daily = {{101, "朝の走り込み"}}, .limited = {{201, "特別合宿", 10, true}}}));
    ASSERT_TRUE(world.Enter());
    // The panel opens on the daily tab, where course 101 is not suspended, so the true can only
    // come from course 201 in the limited list.
    EXPECT_TRUE(TrainingListWorld::ListPanel().ExistsSuspend());
}

TEST(TrainingListPanelTest, TheCountdownShowsHoursOfTheDayMinutesAndSeconds) {
    struct Case {
        Platform::TimeSpan left;
        // The hours are the part within a day, not the total: 25 h is one day and 1 h and reads
        // "01".
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {Platform::TimeSpan(1, 2, 3), {"01", "02", "03"}},
        {Platform::TimeSpan(25, 0, 0), {"01", "00", "00"}},
    };
    for (const Case& c : cases) {
        TrainingListWorld world;
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
            List({.banners = {{Banner::Event::ChallengerEvent, 1}}, .intruderLeft = c.left}));
        ASSERT_TRUE(world.Enter());
        EXPECT_EQ(Countdown(), c.shown);
    }
}

TEST(TrainingListPanelTest, AnEndPassingWhileOpenZeroesTheCountHidesTheMarkAndStopsTheButton) {
    TrainingListWorld world;
    world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List(
        {.banners = {{Banner::Event::ChallengerEvent, 1}}, .intruderLeft = Platform::TimeSpan(0, 0, 3)}));
    ASSERT_TRUE(world.Enter());
    const auto& parts = TrainingListWorld::ListPanel().GetListParts();
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"00", "00", "03"}));
    // Rewritten from the game clock once a second.
    world.Pass(1.5);
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"00", "00", "02"}));
    EXPECT_TRUE(parts.trespassingFight->ActiveSelf());
    // 4.5 s have now passed against an end at 3 s: the count has to stop at zero and not run on
    // below it.
    world.Pass(3);
    EXPECT_EQ(Countdown(), (std::vector<std::string>{"00", "00", "00"}));
    EXPECT_FALSE(parts.trespassingFight->ActiveSelf());
    EXPECT_FALSE(parts.trespassingButton->Interactable());
}

TEST(TrainingListPanelTest, APanelGoneMidCountLeavesNothingRunning) {
    TrainingListWorld world;
    world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List(
        {.banners = {{Banner::Event::ChallengerEvent, 1}}, .intruderLeft = Platform::TimeSpan(0, 10, 0)}));
    ASSERT_TRUE(world.Enter());
    // Ten minutes are left on the count when the scene is exchanged, so the countdown is cut off
    // and does not end by itself.
    Platform::Task<bool> away = world.Root().ChangeScene("MYP001");
    ASSERT_TRUE(world.Until([&] { return world.In("MYP001"); }, 120));
    // Three more seconds give a once-a-second update that outlived its panel several chances to
    // run.
    world.Pass(3);
    EXPECT_EQ(TrainingListWorld::Scene(), nullptr);
}

TEST(TrainingListPanelTest, TheCampaignMarkShowsTheSingleKindOrTheComposite) {
    using Campaign = ListInfo::Campaign;
    struct Case {
        std::vector<Campaign> campaigns;
        bool shown;
        // A function and not a sprite, because the sprites to compare with belong to a panel that
        // exists only after Enter; null where the mark is hidden and no sprite is checked.
        Platform::Assets::Sprite* (*expected)(const ListUI::ListParts&);
    };
    const std::vector<Case> cases{
        {{}, false, nullptr},
        {{Campaign::Exp}, true, [](const ListUI::ListParts& p) { return p.campaignExp.get(); }},
        {{Campaign::LimitBreakMaterial},
         true,
         [](const ListUI::ListParts& p) { return p.campaignDumbbell.get(); }},
        {{Campaign::Exp, Campaign::FightStar},
         true,
         [](const ListUI::ListParts& p) { return p.campaignComposite.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaigns.size());
        TrainingListWorld world;
        world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(List({.campaigns = c.campaigns}));
        ASSERT_TRUE(world.Enter());
        const auto& parts = TrainingListWorld::ListPanel().GetListParts();
        EXPECT_EQ(parts.campaignImage->GetGameObject().ActiveSelf(), c.shown);
        if (c.expected != nullptr) {
            EXPECT_EQ(parts.campaignImage->GetSprite().get(), c.expected(parts));
        }
    }
}

TEST(TrainingListPanelTest, BannersStandOncePerEntryAfterARebuildAndAnEmptyListHidesTheStrip) {
    TrainingListWorld world;
    world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
        List({.banners = {{Banner::Event::ChallengerEvent, 1}, {Banner::Event::DropEvent, 2}}}));
    ASSERT_TRUE(world.Enter());
    // Counts live banner objects in the scene, so banners left over from an earlier build would
    // show up as 4 in place of 2.
    const auto banners = [] {
        return GameObject::FindObjectsOfType<UI::Scene::Training::TRA001::UI::EventBanner>().size();
    };
    EXPECT_EQ(banners(), 2u);
    // The team choice cancelled rebuilds the panel.
    world.TapRow("朝の走り込み");
    TrainingListWorld::Team().GetTeamParts().cancelButton->OnClick().Invoke();
    // Enough frames for the list to come back and for the old banners to be gone before they are
    // counted again.
    world.world.Host().Step(90);
    EXPECT_EQ(banners(), 2u);

    // The default answer carries no banners, which makes this the empty case.
    TrainingListWorld empty;
    ASSERT_TRUE(empty.Enter());
    EXPECT_FALSE(TrainingListWorld::ListPanel().GetListParts().bannerScroll->ActiveSelf());
}

TEST(TrainingListPanelTest, ALockedCoursesCoverTakesTheTap) {
    TrainingListWorld world;
    world.facades.Training().OnGetTrainingListInfoData.AnswerAlways(
        List({.daily = {{101, "閉じたコース", 10, false, true}, {102, "開いたコース"}}}));
    ASSERT_TRUE(world.Enter());
    for (const char* name : {"閉じたコース", "開いたコース"}) {
        // A pointer tap on the row's object, unlike TapRow, which invokes the button's click event
        // directly and would pass by a cover lying over it.
        world.world.Host().Tap(TrainingListWorld::RowNamed(name)->GetGameObject());
        world.world.Host().Step(60);
    }
    // Only the open course reached the scene.
    ASSERT_NE(TrainingListWorld::Scene()->TappedCourse(), nullptr);
    EXPECT_EQ(TrainingListWorld::Scene()->TappedCourse()->TrainingID(), 102);
}

TEST(TrainingListPanelTest, AFailedHowToPlayRequestStillOpensTheListAndItsTaps) {
    TrainingListWorld world;
    // Replaces the successful default for this one request; the list answer stays valid, so the
    // failure alone decides the outcome.
    world.facades.Tutorial().OnGetTutorialHowToPlayData.AnswerAlways(
        Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>::Failure(HandlingType::Retry,
                                                                                        10000001, "network"));
    ASSERT_TRUE(world.Enter());
    world.TapRow("昼の筋トレ");
    EXPECT_TRUE(TrainingListWorld::Shown(TrainingListWorld::Team()));
}

}  // namespace
}  // namespace VRDA::Testing::TrainingList
