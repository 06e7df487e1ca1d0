/*
 * Checks how an experience gain turns into a gauge movement, first as plain numbers and then as an
 * animation on a widget. The table test hands before and after states to GaugePlan::Make and
 * compares fills, total travel and duration. The fixture builds the widget's texts, groups and
 * images by hand; its tests call Init, start PlayGaugeAnimation and run the headless host until
 * the returned task completes. Durations are measured by counting frames, so a changed time scale
 * must not outlive its test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/training/tra003/ui/GaugeStatus.h"
#include "ui/scene/training/tra003/ui/RankGauge.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {
namespace {

using Platform::Engine::GameObject;

// The arithmetic of the rank widget, case by case.
struct PlanCase {
    const char* name;
    // The four numbers act as rank, experience still missing, rank start and rank end: {5, 40,
    // 100, 200} is filled to 1 - 40 / (200 - 100) = 0.6.
    GaugeStatus before;
    GaugeStatus after;
    std::int32_t rankMax;
    float startFill;
    float finalFill;
    float addGauge;
    // True in this table exactly where finalFill is 0: at the limit, on an exact rank start and
    // for a rank without span.
    bool isSetNewLevelZero;
    // One second per full bar of travel plus 0.2 s per rank gained: 1.8 + 2 * 0.2 = 2.2 for two
    // ranks, 0.5 + 0.2 = 0.7 for one.
    float countUpTime;
};

TEST(GaugePlanTest, TheFillsAmountsAndCountUpTimeOfEachCase) {
    const PlanCase cases[] = {
        // Worked example: 0.6 to the end of rank 5, all of rank 6, 0.4 of rank 7.
        {"two ranks", {5, 40, 100, 200}, {7, 90, 300, 450}, 200, 0.6f, 0.4f, 1.8f, false, 2.2f},
        {"both at the limit", {200, 0, 9000, 9000}, {200, 0, 9000, 9000}, 200, 0, 0, 0, true, 0},
        {"reaching the limit", {199, 500, 8000, 9000}, {200, 0, 9000, 9000}, 200, 0.5f, 0, 0.5f, true, 0.7f},
        {"an exact rank start", {3, 50, 0, 100}, {4, 100, 100, 200}, 200, 0.5f, 0, 0.5f, true, 0.7f},
        {"no gain", {3, 30, 0, 100}, {3, 30, 0, 100}, 200, 0.7f, 0.7f, 0, false, 0},
        {"within a rank", {3, 60, 0, 100}, {3, 20, 0, 100}, 200, 0.4f, 0.8f, 0.4f, false, 0.4f},
        // A rank without span would divide by zero and flash a rank-up nobody made.
        {"zero span", {3, 0, 100, 100}, {3, 0, 100, 100}, 200, 0, 0, 0, true, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GaugePlan plan = GaugePlan::Make(c.before, c.after, c.rankMax);
        EXPECT_FLOAT_EQ(plan.startFill, c.startFill);
        EXPECT_FLOAT_EQ(plan.finalFill, c.finalFill);
        // The travel adds up several fractions and gathers rounding error, hence a fixed
        // tolerance.
        EXPECT_NEAR(plan.addGauge, c.addGauge, 1e-6);
        EXPECT_EQ(plan.isSetNewLevelZero, c.isSetNewLevelZero);
        EXPECT_NEAR(plan.CountUpTime(), c.countUpTime, 1e-6);
        EXPECT_FALSE(std::isnan(plan.addGauge));
    }
}

// One rank widget with every group, on a headless loop.
class ResultRankTest : public ::testing::Test {
protected:
    ResultRankTest() {
        host.BootEmptyScene();
        GameObject* root = GameObject::CreateUI("Rank");
        auto text = [&](const char* name) {
            return &GameObject::CreateUI(name, root)->AddComponent<Platform::UI::Text>();
        };
        auto group = [&](const char* name) {
            return &GameObject::CreateUI(name, root)->AddComponent<Platform::UI::CanvasGroup>();
        };
        auto image = [&](const char* name) {
            return &GameObject::CreateUI(name, root)->AddComponent<Platform::UI::Image>();
        };
        GameObject* bar = GameObject::CreateUI("Bar", root);
        gauge = &bar->AddComponent<RankGauge>();
        // Kept apart from the parts because the tests read its alpha to see that the flash has
        // faded.
        overlay = group("Max");
        gauge->SetParts({.gaugeImage = image("Fill"), .gaugeMax = overlay});
        rank = &root->AddComponent<ResultRank>();
        ResultRank::Parts parts{.rankText = text("RankText"),
                                .addExpText = text("AddExp"),
                                .bonusExpText = text("Bonus"),
                                .nextExpText = text("Next"),
                                .expGroup = group("Exp"),
                                .nextExpGroup = group("NextGroup"),
                                .rankUpImage = image("Badge"),
                                .bonusIconImage = image("BonusIcon"),
                                .rankGauge = gauge,
                                .effectRoot = nullptr,
                                .effectPrefab = {}};
        rank->SetParts(parts);
        // Notes the rank on show at the moment of the call, so the list proves the number of
        // rank-ups, their order and that ShownRank has already moved on by then.
        rank->RegisterRankUpCallback([this] { rankUps.push_back(rank->ShownRank()); });
    }
    // The time scale is static and would carry over into the next test; the destructor restores it
    // even when an ASSERT leaves a test early.
    ~ResultRankTest() override { Platform::Engine::Time::SetTimeScale(1); }

    const ResultRank::Parts& Parts() const { return rank->GetParts(); }

    Platform::Engine::HeadlessHost host;
    RankGauge* gauge = nullptr;
    Platform::UI::CanvasGroup* overlay = nullptr;
    ResultRank* rank = nullptr;
    std::vector<std::int32_t> rankUps;
};

TEST_F(ResultRankTest, TheWorkedExampleClimbsTwoRanksInItsTimeAndCountsTheGainUp) {
    // Rank and fill start from the before state, while the text for the next rank already shows
    // the 90 missing in the after state.
    rank->Init({5, 40, 100, 200}, {7, 90, 300, 450}, 200, 1234, 1234);
    EXPECT_EQ(Parts().rankText->GetText(), "5");
    EXPECT_FLOAT_EQ(gauge->Value(), 0.6f);
    EXPECT_EQ(Parts().addExpText->GetText(), "＋0");
    EXPECT_EQ(Parts().bonusExpText->GetText(), "(1,234)");
    EXPECT_EQ(Parts().nextExpText->GetText(), "90");
    EXPECT_TRUE(Parts().bonusIconImage->GetGameObject().ActiveSelf());

    const auto playing = rank->PlayGaugeAnimation();
    // The experience group and the bonus icon take 0.2 s each before the bar moves.
    const double frame = host.FrameSeconds();
    // An exact comparison works because the bar rests on its start value until the first frame
    // that moves it.
    const int started = host.RunUntil([&] { return gauge->Value() != 0.6f; }, 60);
    EXPECT_NEAR(started * frame, 0.4, 2 * frame);
    const int filled = host.RunUntilCompleted(playing, 300);
    ASSERT_TRUE(playing.IsCompleted());
    // 2.2 s of bar and the next group's 0.2 s fade.
    EXPECT_NEAR(filled * frame, 2.2 + 0.2, 4 * frame);
    EXPECT_EQ(rankUps, (std::vector<std::int32_t>{6, 7}));
    EXPECT_EQ(Parts().rankText->GetText(), "7");
    EXPECT_NEAR(gauge->Value(), 0.4f, 1e-5);
    EXPECT_EQ(Parts().addExpText->GetText(), "＋1,234");
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0);
    EXPECT_FLOAT_EQ(Parts().nextExpGroup->Alpha(), 1);
}

TEST_F(ResultRankTest, TheLimitShowsMaxAndAnExactRankStartEndsEmptyAfterItsFlash) {
    rank->Init({199, 500, 8000, 9000}, {200, 0, 9000, 9000}, 200, 500, 0);
    EXPECT_EQ(Parts().nextExpText->GetText(), "MAX");
    EXPECT_EQ(Parts().bonusExpText->GetText(), "");
    EXPECT_FALSE(Parts().bonusIconImage->GetGameObject().ActiveSelf());
    const auto reaching = rank->PlayGaugeAnimation();
    host.RunUntilCompleted(reaching, 300);
    EXPECT_EQ(rankUps, (std::vector<std::int32_t>{200}));
    EXPECT_FLOAT_EQ(gauge->Value(), 0);

    rankUps.clear();
    // Set up a second time, the same widget must drop its earlier state: the fill goes from 0 to 1
    // - 30 / 100 = 0.7 and no rank-up follows.
    rank->Init({3, 30, 0, 100}, {3, 30, 0, 100}, 200, 0, 0);
    const auto still = rank->PlayGaugeAnimation();
    host.RunUntilCompleted(still, 300);
    EXPECT_TRUE(rankUps.empty());
    EXPECT_FLOAT_EQ(gauge->Value(), 0.7f);
    EXPECT_EQ(Parts().addExpText->GetText(), "＋0");
}

TEST_F(ResultRankTest, AtDoubleSpeedTheBarTakesHalfAsLongAndAtTimeScaleZeroItStands) {
    rank->Init({5, 40, 100, 200}, {7, 90, 300, 450}, 200, 100, 0);
    // Stopped before the animation starts, so even the opening fades stand still and the 60 frames
    // use up none of its 2.8 s.
    Platform::Engine::Time::SetTimeScale(0);
    const auto playing = rank->PlayGaugeAnimation();
    host.Step(60);
    EXPECT_FALSE(playing.IsCompleted());
    EXPECT_FLOAT_EQ(gauge->Value(), 0.6f);
    Platform::Engine::Time::SetTimeScale(2);
    const int frames = host.RunUntilCompleted(playing, 300);
    // At scale 2 the whole 2.8 s pass in 1.4 s of frames.
    EXPECT_NEAR(frames * host.FrameSeconds(), (0.4 + 2.2 + 0.2) / 2, 4 * host.FrameSeconds());
}

}  // namespace
}  // namespace VRDA::UI::Scene::Training::TRA003::UI
