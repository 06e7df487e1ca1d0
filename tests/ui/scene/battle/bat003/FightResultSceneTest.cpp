/*
 * Drives the fight's result screen from entry to the scene it leads back to. FightResultWorld
 * enters it with an ordinary or an intruder fight; the tests then step through the entry
 * animation, the voice, the dialogs shown before the tap, the tap itself and the dialogs after it.
 * ResultDialogLog runs inside the stepping loop, notes a dialog once per opening and closes it,
 * which lets the show go on. TapEnabled marks the point between the two groups of dialogs. Other
 * tests check the emptied caches, missing pictures and sounds, the fading outcome sound and the
 * reward list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "infrastructure/data/event/RewardData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/battle/bat003/FightResultWorld.h"
#include "ui/scene/battle/bat003/ui/AchievedRewardDialog.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/event/eve001/ui/PointReward.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT003::Testing {
namespace {

using Platform::Engine::GameObject;
using Type = Defines::SceneConstant::Type;
using PointRewardData = Infrastructure::Data::Event::EventRewardData::PointRewardData;

// A null component counts as not shown, and so does an active object under a hidden parent.
bool ResultShown(const Platform::Engine::Component* component) {
    return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

bool FullyOpen(const VRDA::UI::Common::DialogBase* dialog) {
    // A root scale of exactly 1 is taken as the end of the opening, so a dialog still growing is
    // not reported open.
    return ResultShown(dialog) && dialog->DialogParts().dialogRootTransform != nullptr &&
           dialog->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
}

// The tap offered once the result has played (the button is usable from the start, for the skip).
bool TapEnabled() {
    // The screen can be null once the scene has changed; the answer is then false and no part of
    // the screen is read.
    const auto* screen = FightResultWorld::Screen();
    return screen != nullptr && screen->IsFinishedAnim() &&
           screen->GetSceneParts().resultPanel->GetParts().fullScreenButton->Interactable();
}

// What the screen showed, in order, each dialog closed by its button once it stood open; a fighter's
// rank-up is named by its new rank. at holds the game time each was seen.
struct ResultDialogLog {
    std::vector<std::string> order;
    std::vector<double> at;
    std::map<const void*, bool> handled;

    // Steps until done holds, closing what opens.
    bool Until(FightResultWorld& w, const std::function<bool()>& done, int frames = 30 * 40) {
        // Step runs before done, so the condition already sees a dialog logged in the same frame.
        // The default limit of 1200 frames is 40 s at thirty frames a second.
        return w.Until(
            [&] {
                Step();
                return done();
            },
            frames);
    }

    void Step() {
        const auto* screen = FightResultWorld::Screen();
        // Stepping goes on after the screen is left, when there are no dialogs to look at.
        if (screen == nullptr)
            return;
        const auto& parts = screen->GetSceneParts();
        // Rank-up dialogs count as ready when their button can be pressed, the others when they
        // have opened to full scale; pressing sooner would act on a dialog still in its entry.
        Note(
            parts.playerRankUpDialog,
            ResultShown(parts.playerRankUpDialog) &&
                parts.playerRankUpDialog->GetParts().button->IsInteractable(),
            [&] { return std::string("player"); }, [&] { (void)parts.playerRankUpDialog->OnClickButton(); });
        Note(
            parts.characterRankUpDialog,
            ResultShown(parts.characterRankUpDialog) &&
                parts.characterRankUpDialog->GetParts().button->IsInteractable(),
            [&] { return "fighter " + parts.characterRankUpDialog->GetParts().afterRank->GetText(); },
            [&] { (void)parts.characterRankUpDialog->OnClickButton(); });
        Note(
            parts.storyOpenDialog, FullyOpen(parts.storyOpenDialog), [] { return std::string("story"); },
            [&] { parts.storyOpenDialog->GetButtonParts().button->OnClick().Invoke(); });
        Note(
            parts.pointDialog, FullyOpen(parts.pointDialog), [] { return std::string("points"); },
            [&] { parts.pointDialog->GetButtonParts().button->OnClick().Invoke(); });
        Note(
            parts.achievedRewardDialog, FullyOpen(parts.achievedRewardDialog),
            [] { return std::string("achieved"); },
            [&] { parts.achievedRewardDialog->GetButtonParts().button->OnClick().Invoke(); });
        Note(
            parts.itemDialog, FullyOpen(parts.itemDialog), [] { return std::string("items"); },
            [&] { (void)parts.itemDialog->OnCloseButton(); });
    }

    // Takes the name and the closing action as functions, so a dialog's text is read only at the
    // moment it is logged; one rank-up dialog serves several fighters in turn, with a new text
    // each time.
    void Note(const Platform::Engine::Component* dialog, bool ready, const std::function<std::string()>& name,
              const std::function<void()>& close) {
        if (dialog == nullptr)
            return;
        // Hiding re-arms the entry, so a dialog that opens twice is logged twice, as with two
        // fighters ranking up in a row.
        if (!ResultShown(dialog)) {
            handled[dialog] = false;
            return;
        }
        if (!ready || handled[dialog])
            return;
        // Marked before closing, so that the frames the dialog takes to disappear neither log it
        // nor press it again.
        handled[dialog] = true;
        order.push_back(name());
        at.push_back(Platform::Engine::Time::ScaledTime());
        close();
    }
};

TEST(FightResultSceneTest, TheShowWaitsForTheVoiceOnlyBeforeRankUpsAndStoriesAndOpensTheirDialogsInOrder) {
    struct Case {
        const char* name;
        FightResultShape shape;
        std::vector<std::string> dialogs;
        bool waitsForVoice;
    };
    // Fighters are announced in the order given: 103 reaches rank 5 and 101 rank 4. Two opened
    // stories share one dialog, so the last case expects a single story entry.
    const std::vector<Case> cases{
        {"nothing to announce", {}, {}, false},
        {"the player ranks up", {.playerRankUp = true}, {"player"}, true},
        {"two fighters rank up", {.rankingUp = {103, 101}}, {"fighter 5", "fighter 4"}, true},
        {"a story opens", {.stories = {"第3話"}}, {"story"}, true},
        {"everything at once",
         {.playerRankUp = true, .rankingUp = {102}, .stories = {"第3話", "第4話"}},
         {"player", "fighter 4", "story"},
         true},
    };
    // Long enough that a dialog which did not wait for the voice would open before the limit
    // checked below.
    constexpr double VOICE = 12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightResultWorld w(VOICE);
        w.EnterOrdinary(c.shape);
        ASSERT_TRUE(w.UntilOpened());
        ASSERT_TRUE(w.Until([] { return FightResultWorld::Screen()->IsFinishedAnim(); }, 300));
        // Taken when the entry animation is over, which is where the voice's time is counted from;
        // 0.1 s of slack covers the frames between the two.
        const double voiceFrom = Platform::Engine::Time::ScaledTime();
        ResultDialogLog log;
        // The closeness plays before the story dialog: its sound is asked for by then.
        std::size_t closenessAsked = 0;
        ASSERT_TRUE(log.Until(w, [&] {
            if (closenessAsked == 0 && log.order.size() < c.dialogs.size() && !log.order.empty() &&
                log.order.back() == "story")
                closenessAsked = w.Asset().OnGetAudioClip.CallCount();
            return TapEnabled();
        }));
        EXPECT_EQ(log.order, c.dialogs);
        if (!log.at.empty()) {
            EXPECT_GE(log.at.front() - voiceFrom, VOICE - 0.1)
                << "the first dialog came before the voice ended";
        }
        // Without anything to announce the tap is offered while the voice still speaks.
        EXPECT_EQ(FightResultWorld::Screen()->IsEndVoice(), c.waitsForVoice);
        bool closenessBeforeStory = true;
        // Cases without stories pass as they are; the others need one clip request whose name
        // contains the closeness sound.
        if (!c.shape.stories.empty()) {
            closenessBeforeStory = false;
            for (const auto& call : w.Asset().OnGetAudioClip.Calls())
                closenessBeforeStory = closenessBeforeStory ||
                                       std::get<0>(call).find("se_07_favoritepoint") != std::string::npos;
        }
        EXPECT_TRUE(closenessBeforeStory);
    }
}

TEST(FightResultSceneTest, TheTapLeadsBackByTheKindOfFightAfterTheDialogsThatApply) {
    struct Case {
        const char* name;
        bool trespassing;
        bool win;
        Type returnScene;
        std::int32_t rewards;
        std::vector<std::string> dialogs;
        const char* next;
    };
    // An ordinary fight leads to BAT001 even if a return scene is still stored. An intruder fight
    // follows the return scene only when won: the lost case stores Event, which would give EVE001
    // after a win, yet ends in EVE002. Points and achieved rewards follow both outcomes of an
    // intruder fight, the items dialog only a reward count above 0.
    const std::vector<Case> cases{
        {"ordinary won", false, true, Type::None, 1, {"items"}, "BAT001"},
        {"ordinary lost without rewards", false, false, Type::None, 0, {}, "BAT001"},
        {"ordinary with a stale return scene", false, true, Type::Event, 0, {}, "BAT001"},
        {"intruder won from the training run",
         true,
         true,
         Type::TrainingMain,
         2,
         {"points", "achieved", "items"},
         "TRA002"},
        {"intruder won from the training list",
         true,
         true,
         Type::TrainingTop,
         0,
         {"points", "achieved"},
         "TRA001"},
        {"intruder won from the event top",
         true,
         true,
         Type::Event,
         1,
         {"points", "achieved", "items"},
         "EVE001"},
        {"intruder won with no return scene", true, true, Type::None, 0, {"points", "achieved"}, "EVE002"},
        {"intruder lost", true, false, Type::Event, 0, {"points", "achieved"}, "EVE002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightResultWorld w;
        const FightResultShape shape{.win = c.win, .rewards = c.rewards};
        if (c.trespassing) {
            w.EnterTrespassing(shape, c.returnScene);
        } else {
            // Leaves a return scene behind in the intruder cache, which the ordinary fight entered
            // next has to ignore.
            if (c.returnScene == Type::Event)
                w.App().TrespassingFightCache().SaveEventTop();
            w.EnterOrdinary(shape);
        }
        ResultDialogLog log;
        ASSERT_TRUE(log.Until(w, TapEnabled));
        // The shapes hold no rank-ups or stories, so a dialog logged before the tap would belong
        // to the wrong group.
        ASSERT_TRUE(log.order.empty());
        const auto tap = FightResultWorld::Panel()->OnClickFullScreenButton();
        // The log keeps closing the dialogs here; left open, they would hold up the way back.
        ASSERT_TRUE(log.Until(w, [&] { return w.In(c.next); }))
            << "stopped in " << w.world.Root().CurrentSceneName();
        EXPECT_EQ(log.order, c.dialogs);
    }
}

TEST(FightResultSceneTest, ATapDuringTheEntryOnlySkipsItAndLaterTapsWaitForTheHint) {
    FightResultWorld w(2.0);
    w.EnterOrdinary({.playerRankUp = true, .rewards = 1});
    ASSERT_TRUE(w.UntilOpened());
    auto& panel = *FightResultWorld::Panel();
    // The wait ends once the first picture root has moved right of x -1920, so the entry is
    // visibly under way when the tap comes.
    ASSERT_TRUE(w.Until(
        [&] { return panel.GetParts().fighterImageRoots[0]->GetTransform().LocalPosition().x > -1920; },
        120));
    // After a finished entry the tap would no longer be the one that skips.
    ASSERT_FALSE(FightResultWorld::Screen()->IsFinishedAnim());
    const auto skip = panel.OnClickFullScreenButton();
    w.world.Host().Step(2);
    EXPECT_TRUE(panel.IsSkipped());
    for (auto* root : panel.GetParts().fighterImageRoots)
        EXPECT_EQ(root->GetTransform().LocalPosition(), Platform::Engine::Vector3::Zero());

    // Until the hint blinks, taps on the screen reach nothing: no dialog of the tap, no scene change.
    ResultDialogLog log;
    ASSERT_TRUE(log.Until(w, [&] {
        // Taps go through the host to the button's object, like a player's, in the frames before
        // the hint; TapEnabled is asked first so that none lands once the tap is offered.
        if (!TapEnabled())
            w.world.Host().Tap(panel.GetParts().fullScreenButton->GetGameObject());
        return TapEnabled();
    }));
    // The reward gives an items dialog after the real tap; its absence here shows that the early
    // taps did nothing.
    EXPECT_EQ(log.order, (std::vector<std::string>{"player"}));
    EXPECT_TRUE(w.In("BAT003"));
    w.world.Host().Tap(panel.GetParts().fullScreenButton->GetGameObject());
    ASSERT_TRUE(log.Until(w, [&] { return w.In("BAT001"); }));
    EXPECT_EQ(log.order, (std::vector<std::string>{"player", "items"}));
}

TEST(FightResultSceneTest, TheHandOverIsEmptiedAtOpenAndAMissingPictureNeverStopsTheResult) {
    struct Case {
        const char* name;
        bool backgroundLoads;
        bool fightersLoad;
    };
    for (const Case& c : {Case{"everything loads", true, true}, Case{"no background", false, true},
                          Case{"no fighter pictures", true, false}}) {
        SCOPED_TRACE(c.name);
        FightResultWorld w;
        auto& sprites = w.Asset().OnGetSprite;
        const std::optional<ResultAnswer<Platform::Assets::Sprite>> picture =
            ResultAnswer<Platform::Assets::Sprite>::Success(
                Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(4, 4)));
        const std::optional<ResultAnswer<Platform::Assets::Sprite>> none;
        // Answers are queued in the order of the requests, so the background's comes first and the
        // three for the fighters follow.
        sprites.Answer(c.backgroundLoads ? picture : none);
        for (int k = 0; k < 3; ++k)
            sprites.Answer(c.fightersLoad ? picture : none);
        w.EnterTrespassing({.fighters = {101, 102, 101}}, Type::Event);
        ASSERT_TRUE(w.UntilOpened());
        // The caches are empty while the result still shows, so a later fight cannot pick up this
        // one's data.
        const auto& fights = w.App().FightCache();
        EXPECT_FALSE(fights.ExistsCache());
        EXPECT_EQ(fights.FightData(), nullptr);
        EXPECT_FALSE(fights.FightReward().has_value());
        EXPECT_EQ(fights.TrespassingFightReward(), nullptr);
        EXPECT_FALSE(fights.IsTrespassingFight());
        EXPECT_EQ(w.App().TrespassingFightCache().ReturnScene(), Type::None);
        // What was read stays with the screen.
        const auto& screen = *FightResultWorld::Screen();
        EXPECT_TRUE(screen.IsTrespassingFight());
        EXPECT_EQ(screen.ReturnScene(), Type::Event);
        // Fighter 101 is given twice and kept once, hence two pictures for three entries.
        EXPECT_EQ(screen.FighterImageList().size(), c.fightersLoad ? 2u : 0u);
        EXPECT_EQ(screen.GetSceneParts().bgImage->GetSprite() != nullptr, c.backgroundLoads);
        EXPECT_TRUE(screen.GetSceneParts().resultPanel->GetParts().winImage->GetGameObject().ActiveSelf());
        EXPECT_TRUE(w.Until(TapEnabled, 30 * 30));
    }
}

TEST(FightResultSceneTest, NothingHandedOverLeadsStraightBack) {
    for (const bool trespassing : {false, true}) {
        SCOPED_TRACE(trespassing ? "intruder" : "ordinary");
        FightResultWorld w;
        // Saves the fight but no reward, then enters the scene directly; the kind of fight alone
        // picks the way back.
        w.App().FightCache().SaveFightData(trespassing, FightDataWithBackground("bg"));
        w.entry = w.world.Root().ChangeScene("BAT003");
        EXPECT_TRUE(w.UntilIn(trespassing ? "EVE002" : "BAT001"));
    }
}

TEST(FightResultSceneTest, TheOutcomeSoundPlaysOnAChannelAndFadesWhenTheVoiceStarts) {
    struct Case {
        const char* name;
        bool win;
        bool soundLoads;
        const char* sound;
    };
    for (const Case& c :
         {Case{"won", true, true, "se_11_result_win"}, Case{"lost", false, true, "se_11_result_lose"},
          Case{"won, the sound missing", true, false, "se_11_result_win"}}) {
        SCOPED_TRACE(c.name);
        FightResultWorld w(8.0);
        // Queued before entry, so that it answers the first clip request, which is the one for the
        // outcome sound.
        if (!c.soundLoads)
            w.Asset().OnGetAudioClip.Answer(std::nullopt);
        w.EnterOrdinary({.win = c.win});
        ASSERT_TRUE(w.UntilOpened());
        const auto& screen = *FightResultWorld::Screen();
        EXPECT_EQ(screen.GetSceneParts().bgMask->ActiveSelf(), !c.win);
        ASSERT_TRUE(w.Until([&] { return screen.IsFinishedAnim(); }, 300));
        const auto& calls = w.Asset().OnGetAudioClip.Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(std::get<0>(calls.front()).find(c.sound), std::string::npos) << std::get<0>(calls.front());
        auto& sound = *w.world.Root().Sound();
        const int channel = screen.ResultSeChannel();
        if (!c.soundLoads) {
            // -1 says that no channel plays the sound; the fade then has nothing to lower.
            EXPECT_EQ(channel, -1);
        } else {
            ASSERT_GE(channel, 0);
            ASSERT_NE(sound.SeChannel(channel)->Clip(), nullptr);
        }
        // Read before the voice starts, because the fade begins with it and would spoil the values
        // to compare with.
        std::vector<float> before;
        for (int k = 0; k < 4; ++k)
            before.push_back(sound.SeChannel(k)->Volume());
        // The fade runs over two seconds from the voice's start, and only on the sound's own channel.
        auto* voice = sound.GetReferences().voiceAudioSource;
        ASSERT_NE(voice, nullptr);
        ASSERT_TRUE(w.Until([&] { return voice->OneShotsStarted() > 0; }, 60));
        // At thirty frames a second this is one second, half of the fade, so the volume lies
        // between 0 and where it started.
        w.world.Host().Step(30);
        if (c.soundLoads) {
            EXPECT_GT(sound.SeChannel(channel)->Volume(), 0.0f);
            EXPECT_LT(sound.SeChannel(channel)->Volume(), before[static_cast<std::size_t>(channel)]);
        }
        // The 70 frames in all pass the 60 that two seconds take. With channel -1 no index
        // matches, so all four have to keep their volume.
        w.world.Host().Step(40);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(sound.SeChannel(k)->Volume(),
                            k == channel ? 0.0f : before[static_cast<std::size_t>(k)])
                << k;
        ASSERT_TRUE(w.Until(TapEnabled, 30 * 10));
        EXPECT_GT(voice->OneShotsStarted(), 0u);
        // With nothing to announce, the tap is offered without waiting for the voice to end, so
        // leaving the screen has to silence it.
        const auto tap = FightResultWorld::Panel()->OnClickFullScreenButton();
        ASSERT_TRUE(w.UntilIn("BAT001"));
        EXPECT_EQ(voice->ActiveOneShotCount(), 0u) << "the voice goes with the screen";
    }
}

TEST(FightResultSceneTest, ThePointDialogWritesPlainNumbersAndTheRewardRowsGroupTheirThresholds) {
    FightResultWorld w;
    Infrastructure::Data::List<PointRewardData> rewards;
    // The first obtained threshold is 80,000 at index 6, far enough down the list that 500 at
    // index 0 is out of view when the list starts there.
    for (const auto& [points, obtained] : std::vector<std::pair<std::int32_t, bool>>{{500, false},
                                                                                     {1000, false},
                                                                                     {2500, false},
                                                                                     {12000, false},
                                                                                     {30000, false},
                                                                                     {50000, false},
                                                                                     {80000, true},
                                                                                     {120000, false},
                                                                                     {150000, false},
                                                                                     {200000, false}})
        rewards.push_back(std::make_shared<const PointRewardData>(
            std::make_shared<const Infrastructure::Data::Event::RewardData>("ジュエル", 50, "icon_jewel"),
            points, obtained));
    w.EnterTrespassing({}, Type::Event, rewards, 1234, 1234567);
    ResultDialogLog log;
    ASSERT_TRUE(log.Until(w, TapEnabled));
    const auto tap = FightResultWorld::Panel()->OnClickFullScreenButton();
    const auto& parts = FightResultWorld::Screen()->GetSceneParts();
    // Stepped without the log from here on, since the log would press the dialogs' buttons before
    // their texts are read.
    ASSERT_TRUE(w.Until([&] { return FullyOpen(parts.pointDialog); }, 120));
    // The point dialog writes 1234567 without separators, while the reward rows below write 80,000
    // with one.
    EXPECT_EQ(parts.pointDialog->GetPointParts().pointText->GetText(), "1234");
    EXPECT_EQ(parts.pointDialog->GetPointParts().totalText->GetText(), "1234567");
    EXPECT_EQ(parts.pointDialog->DialogParts().title->GetText(), "取得したポイント");
    EXPECT_EQ(parts.pointDialog->GetButtonParts().buttonText->GetText(), "閉じる");
    parts.pointDialog->GetButtonParts().button->OnClick().Invoke();
    ASSERT_TRUE(w.Until([&] { return FullyOpen(parts.achievedRewardDialog); }, 120));
    // A few frames for the list to settle before its rows are read.
    w.world.Host().Step(3);
    EXPECT_EQ(parts.achievedRewardDialog->DialogParts().title->GetText(), "達成報酬");
    // The first reward reached is in view, the list starting at it.
    std::vector<std::string> shown;
    // The false leaves inactive rows out, so only rows on display are collected.
    for (auto* row : parts.achievedRewardDialog->GetListParts()
                         .rowParent->GetComponentsInChildren<Event::EVE001::UI::PointReward>(false))
        shown.push_back(row->GetParts().eventPointText->GetText());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "80,000"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "500"), shown.end());
}

TEST(FightResultSceneTest, TheAchievedRewardListFocusesTheFirstRewardReached) {
    const auto reward = [](bool obtained) {
        return std::make_shared<const PointRewardData>(
            std::make_shared<const Infrastructure::Data::Event::RewardData>("x", 1, "i"), 10, obtained);
    };
    struct Case {
        const char* name;
        UI::AchievedRewardDialog::PointRewardList list;
        std::int32_t focus;
    };
    // The focus is the index of the first obtained reward, so false, false, true, true gives 2;
    // with none obtained, or no rewards at all, it falls back to 0.
    for (const Case& c :
         {Case{"none reached", {reward(false), reward(false)}, 0},
          Case{"the third reached first", {reward(false), reward(false), reward(true), reward(true)}, 2},
          Case{"an empty list", {}, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UI::AchievedRewardDialog::FocusIndex(c.list), c.focus);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT003::Testing
