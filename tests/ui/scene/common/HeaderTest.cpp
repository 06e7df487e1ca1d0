/*
 * Drives the scene header through simulated frames and checks what it shows and how often it asks
 * its facades for FP, TP and battery. Most tests enter a screen, note a call counter, step the
 * host and compare the difference, because entering a screen already makes asks of its own. Frames
 * run at 30 a second, so step counts stand for seconds of waiting. Facade answers that must affect
 * the first asks have to be installed before Enter.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/scene/common/BatteryControl.h"

namespace VRDA::UI::Scene::Common {
namespace {

using namespace Testing;

class HeaderTest : public ::testing::Test, protected FrameWorld {
protected:
    std::size_t FpAsks() { return facades.User().OnGetFP.CallCount(); }
    std::size_t TpAsks() { return facades.User().OnGetTP.CallCount(); }
    std::size_t BatteryAsks() { return facades.System().OnGetBattery.CallCount(); }
    // Neither lookup is checked, so the path has to name an existing object that carries a Text.
    const std::string& TextOf(const char* path) {
        return Frame().GetGameObject().Find(path)->GetComponent<Platform::UI::Text>()->GetText();
    }
    // Counts the active bars among Bar0 to Bar3, so the result runs from 0 to 4.
    int BarsShown(BatteryControl* battery) {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            shown += battery->GetGameObject().Find("Clock/Bar" + std::to_string(i))->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(HeaderTest, TheStatusFetchShowsTheNumbersWithGroupSeparators) {
    Enter("MUS001");
    EXPECT_EQ(TextOf("Header/PlayerStatus/RankButton/Rank"), "12");
    EXPECT_EQ(TextOf("Header/PlayerStatus/Wallet/Crystal"), "1,234");
    EXPECT_EQ(TextOf("Header/PlayerStatus/Wallet/FightStar"), "0");
    EXPECT_EQ(TextOf("Header/PlayerStatus/TpGauge/Point"), "35/50");
    EXPECT_EQ(TextOf("Header/PlayerStatus/FpGauge/Point"), "8/10");
}

TEST_F(HeaderTest, EachGaugeIsAskedOnceAFrame) {
    Enter("MUS001");
    // The counters are cumulative; without this baseline the asks made during Enter would be
    // counted too.
    const std::size_t fp = FpAsks();
    const std::size_t tp = TpAsks();
    Host().Step(30);
    EXPECT_EQ(FpAsks() - fp, 30u);
    EXPECT_EQ(TpAsks() - tp, 30u);
}

TEST_F(HeaderTest, FailedAsksBackOffUpToTenSecondsAndASuccessResetsThePace) {
    // Each failure completes inside the call: asking again at once would never give the frame back.
    facades.User().OnGetFP.AnswerAlways(PointFailure());
    Enter("MUS001");
    // Entering the screen has already used up the shortest waits, so the count depends on where
    // the doubling stands. If a 16-frame wait begins here, asks fall at frames 16, 48, 112, 240
    // and 496: five in 600 frames, inside the band of 4 to 7.
    const std::size_t start = FpAsks();
    Host().Step(600);
    // Waits of 1, 2, 4, ... 256 frames, then 300: a handful of asks in 20 s instead of 600.
    EXPECT_GE(FpAsks() - start, 4u);
    EXPECT_LE(FpAsks() - start, 7u);
    // Every FP ask has failed so far, so this figure comes from elsewhere and the failures must
    // leave it alone.
    EXPECT_EQ(TextOf("Header/PlayerStatus/FpGauge/Point"), "2/10");

    facades.User().OnGetFP.AnswerAlways(PointAnswer::Success(Points(9, 10)));
    // The pending wait can be 300 frames long, so 301 is enough to reach the next ask whatever
    // point the loop is at.
    Host().RunUntil([&] { return TextOf("Header/PlayerStatus/FpGauge/Point") == "9/10"; }, 301);
    const std::size_t recovered = FpAsks();
    Host().Step(10);
    // Ten asks in ten frames show that the wait is back to one frame, not still at the long one.
    EXPECT_EQ(FpAsks() - recovered, 10u);
}

TEST_F(HeaderTest, RestartsAskedTogetherLeaveOneLoopRunning) {
    Enter("MUS001");
    Platform::Task<void> first = HeaderOf().ReStartFp();
    Platform::Task<void> second = HeaderOf().ReStartFp();
    Frame().SetFP(*Points(1));
    // Lets both restarts settle before the baseline is taken; a second surviving loop would then
    // show as 60 asks in 30 frames.
    Host().Step(5);
    EXPECT_FALSE(HeaderOf().IsFpUpdataCancel());
    const std::size_t fp = FpAsks();
    Host().Step(30);
    EXPECT_EQ(FpAsks() - fp, 30u);
}

TEST_F(HeaderTest, HidingStopsEveryLoopAndShowingDoesNotStartThemAgain) {
    Enter("MUS001");
    Platform::Task<void> hide = HeaderOf().Hide();
    world.Finish(hide, 30);
    // Gives the loops a couple of frames to notice the cancel, so that no late ask falls after the
    // baseline.
    Host().Step(2);
    EXPECT_TRUE(HeaderOf().IsFpUpdataCancel());
    EXPECT_TRUE(HeaderOf().IsTpUpdataCancel());
    const std::size_t fp = FpAsks(), tp = TpAsks(), battery = BatteryAsks();
    Platform::Task<void> show = HeaderOf().OpenHeaderAsync();
    world.Finish(show, 30);
    // Longer than the 300 frames between two battery asks, so a battery loop that had been started
    // again would be caught as well.
    Host().Step(400);
    EXPECT_EQ(FpAsks(), fp);
    EXPECT_EQ(TpAsks(), tp);
    EXPECT_EQ(BatteryAsks(), battery);
    EXPECT_TRUE(HeaderOf().GetParts().simpleObject->ActiveSelf());
}

TEST_F(HeaderTest, TheBatteryIsAskedEveryTenSecondsOfGameTimeAndNoBatteryReadsFull) {
    // Has to be queued before Enter, since the battery reading checked first is the one fetched on
    // entering. A charge of 11 lights one bar of four.
    facades.System().OnGetBattery.Answer(BatteryAnswer::Success(11));
    Enter("MUS001");
    EXPECT_EQ(BarsShown(HeaderOf().GetParts().simpleBatteryObject), 1);
    EXPECT_EQ(BarsShown(HeaderOf().GetParts().allBatteryObject), 1);
    const std::size_t asked = BatteryAsks();
    // The desktop's answer from then on: no battery at all.
    Host().Step(301);
    EXPECT_EQ(BatteryAsks() - asked, 1u);
    EXPECT_EQ(BarsShown(HeaderOf().GetParts().simpleBatteryObject), 4);
    // At half speed ten seconds of game time take twenty.
    Platform::Engine::Time::SetTimeScale(0.5f);
    Host().Step(301);
    // At half speed 301 frames are only about five seconds of game time; the 300 that follow bring
    // the total to 601, just past the ten seconds.
    EXPECT_EQ(BatteryAsks() - asked, 1u);
    Host().Step(300);
    EXPECT_EQ(BatteryAsks() - asked, 2u);
    // The time scale is static, so a value left at one half would slow whatever test runs next in
    // this process.
    Platform::Engine::Time::SetTimeScale(1);
}

TEST_F(HeaderTest, TheStatusPanelToggleIsRefusedWithBothPanelsUpOrWhileItMoves) {
    Enter("BAT001");
    Platform::Task<void> refused = HeaderOf().ChangePlayerStatus();
    // A refused toggle returns a task that is already complete and leaves the panel as it was.
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_TRUE(HeaderOf().GetParts().playerStatusObject->ActiveSelf());

    Enter("MUS001");
    EXPECT_FALSE(HeaderOf().GetParts().playerStatusObject->ActiveSelf());
    Platform::Task<void> open = HeaderOf().ChangePlayerStatus();
    // Steps until the move is really under way; a second toggle made earlier would not exercise
    // the refusal during movement.
    Host().RunUntil([&] { return HeaderOf().IsPlayerStatusMove(); }, 30);
    Platform::Task<void> during = HeaderOf().ChangePlayerStatus();
    EXPECT_TRUE(during.IsCompleted());
    world.Finish(open, 30);
    EXPECT_TRUE(HeaderOf().GetParts().playerStatusObject->ActiveSelf());
    Platform::Task<void> close = HeaderOf().ChangePlayerStatus();
    world.Finish(close, 30);
    EXPECT_FALSE(HeaderOf().GetParts().playerStatusObject->ActiveSelf());
}

TEST_F(HeaderTest, AHeaderGoneWithItsScreenAsksNoMore) {
    Enter("MUS001");
    Platform::Task<bool> away = Root().ChangeScene(BOOT_SCENE);
    world.Finish(away);
    // Leaves the loops two frames to end before the baseline; after that, even one ask in 30
    // frames fails the test.
    Host().Step(2);
    const std::size_t fp = FpAsks(), tp = TpAsks();
    Host().Step(30);
    EXPECT_EQ(FpAsks(), fp);
    EXPECT_EQ(TpAsks(), tp);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
