/*
 * Exercises the dialogs shown after a training result: the player and fighter rank-up dialogs, the
 * list of acquired rewards and the story-open list. Each test builds a dialog from its layout,
 * queues the pictures and sounds it will load, fills it, and steps frames until the returned task
 * completes. Queued answers must be in place before the call that loads them. The dialogs differ
 * in when they hide relative to their close handler, and the tests pin that order down. Reward
 * rows come from a fixed pool, so row checks separate the active rows from the idle ones.
 */
#include <gtest/gtest.h>

#include "infrastructure/data/training/ResultFighterData.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "infrastructure/data/training/ResultRewardData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"

namespace VRDA::UI::Scene::Dialog {
namespace {

namespace Layouts = Layout::Card;
using Infrastructure::Data::Training::ResultFighterData;
using Infrastructure::Data::Training::ResultPlayerData;
using Infrastructure::Data::Training::ResultRewardData;
using Category = ResultRewardData::Category;

class RankUpTest : public UI::Testing::CardWidgetsWorld {
protected:
    // The voice plays through the root's shared source, not one owned by the dialog, so its
    // one-shot counters are read there.
    Platform::Audio::AudioSource& VoiceSource() { return *Root().Sound()->GetReferences().voiceAudioSource; }
};

TEST_F(RankUpTest, ThePlayerDialogRunsItsCloseHandlerWhileStillShownThenHides) {
    auto& dialog = Make<PlayerRankUpDialog>(Layouts::PLAYER_RANK_UP_DIALOG);
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    dialog.Init(ResultPlayerData::Status(9, 0, 0, 0, 120), ResultPlayerData::Status(10, 0, 0, 0, 125));
    EXPECT_EQ(dialog.GetParts().afterTp->GetText(), "125");
    EXPECT_EQ(dialog.GetParts().beforeRank->GetText(), "9");
    // The button stays locked until the opening has finished, so a tap during the animation cannot
    // close the dialog.
    EXPECT_FALSE(dialog.GetParts().button->Interactable());
    NextClip(Sound("se_05_rankup_player"));
    const auto opening = dialog.Open();
    EXPECT_FALSE(opening.IsCompleted());
    Finish(opening);
    EXPECT_TRUE(dialog.GetParts().button->Interactable());
    std::vector<bool> shownAtClose;
    dialog.RegisterCloseCallback([&] {
        // Records the dialog's state at the moment of the call. Comparing the whole vector with
        // one element also proves that the handler ran exactly once.
        shownAtClose.push_back(dialog.GetGameObject().ActiveSelf());
        return Platform::Tasks::CompletedTask();
    });
    Finish(dialog.OnClickButton());
    EXPECT_EQ(shownAtClose, (std::vector<bool>{true}));
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(RankUpTest, TheFighterDialogHidesFirstAndSpeaksOnlyOnceItsBackgroundHasPlayed) {
    auto& dialog = Make<FighterRankUpDialog>(Layouts::FIGHTER_RANK_UP_DIALOG);
    const auto before = ResultFighterData::Status(3, 0, 0, 0, 1200, 300, 40);
    const auto after = ResultFighterData::Status(4, 0, 0, 0, 1250, 310, 41);
    const Clip voice = Sound("voice_rankup", 2);
    const Sprite pose = Picture();
    // Init loads both the picture and the voice, so both answers are queued before it; the clip
    // for the opening is queued separately, just before Open.
    NextPicture(pose);
    NextClip(voice);
    Finish(dialog.Init(before, after, "pose_101", "voice_101"));
    EXPECT_EQ(dialog.GetParts().fighterImage->GetSprite(), pose);
    EXPECT_EQ(dialog.GetParts().afterHp->GetText(), "1250");
    EXPECT_EQ(dialog.GetParts().beforeSpeed->GetText(), "40");

    NextClip(Sound("se_05_rankup_fighter"));
    const auto opening = dialog.Open();
    // Three frames in, the particles are already visible but the background is still playing,
    // which is the moment to prove that the voice has not started.
    Host().Step(3);
    EXPECT_TRUE(dialog.GetParts().particleObject->ActiveSelf());
    EXPECT_EQ(VoiceSource().OneShotsStarted(), 0u);  // not before the background's end
    Finish(opening);
    EXPECT_EQ(VoiceSource().OneShotsStarted(), 1u);
    EXPECT_TRUE(dialog.GetParts().button->Interactable());

    std::vector<bool> shownAtClose;
    dialog.RegisterCloseCallback([&] {
        shownAtClose.push_back(dialog.GetGameObject().ActiveSelf());
        return Platform::Tasks::CompletedTask();
    });
    Finish(dialog.OnClickButton());
    // The reverse of the player dialog: here the dialog is already inactive when the handler runs,
    // so a handler must not rely on it being shown.
    EXPECT_EQ(shownAtClose, (std::vector<bool>{false}));
    EXPECT_FALSE(dialog.GetParts().particleObject->ActiveSelf());
}

TEST_F(RankUpTest, AVoiceThatFailedToLoadIsNotPlayed) {
    auto& dialog = Make<FighterRankUpDialog>(Layouts::FIGHTER_RANK_UP_DIALOG);
    NextPicture(Picture());
    // A null clip stands for a failed load. Opening must still complete and unlock the button, or
    // the player would be stuck on this dialog.
    NextClip(nullptr);
    Finish(dialog.Init(ResultFighterData::Status(1, 0, 0, 0, 1, 1, 1),
                       ResultFighterData::Status(2, 0, 0, 0, 2, 2, 2), "pose", "missing_voice"));
    EXPECT_EQ(dialog.Voice(), nullptr);
    Finish(dialog.Open());
    EXPECT_EQ(VoiceSource().ActiveOneShotCount(), 0u);
    EXPECT_TRUE(dialog.GetParts().button->Interactable());
}

TEST_F(RankUpTest, AStateWithoutDataEndsTheWaitAtItsBoundInsteadOfHoldingTheScreen) {
    auto& dialog = Make<PlayerRankUpDialog>(Layouts::PLAYER_RANK_UP_DIALOG);
    // Without a controller the animator never reaches the state that Open waits for, so only the
    // time limit can end the wait.
    dialog.GetParts().animator->SetController(nullptr);
    const auto opening = dialog.Open();
    const std::int64_t start = Platform::Engine::Time::FrameCount();
    // The limit of 400 frames lies well above the expected 150, so a wait that ends late is still
    // measured, and one that never ends fails the assertion below.
    Finish(opening, 400);
    ASSERT_TRUE(opening.IsCompleted());
    // Five seconds at 30 frames a second, and a frame or two on either side.
    EXPECT_NEAR(static_cast<double>(Platform::Engine::Time::FrameCount() - start), 150, 5);
    EXPECT_TRUE(dialog.GetParts().button->Interactable());
}

class RewardListTest : public UI::Testing::CardWidgetsWorld {
protected:
    RewardListTest() : dialog(Make<ResultItemAcquisitionDialog>(Layouts::RESULT_ITEM_ACQUISITION_DIALOG)) {}

    static std::shared_ptr<const ResultRewardData> Reward(Category category, int quantity, int bonus,
                                                          std::string icon = "item_icon") {
        return std::make_shared<const ResultRewardData>(category, quantity, bonus, std::move(icon));
    }
    // Gives quantities 1 to count and a different icon name to each reward. Equal category and
    // icon would be merged into one row, and the row counts of the tests would no longer match.
    static ResultItemAcquisitionDialog::RewardList Rewards(int count) {
        ResultItemAcquisitionDialog::RewardList list;
        for (int i = 0; i < count; ++i)
            list.push_back(Reward(Category::Item, i + 1, 0, "item_" + std::to_string(i)));
        return list;
    }
    // The argument true includes inactive rows, so this returns the whole pool; callers that want
    // the visible rows filter by ActiveInHierarchy.
    std::vector<Common::AcquisitionItem*> Rows() {
        return dialog.GetListParts()
            .itemScroll->GetGameObject()
            .template GetComponentsInChildren<Common::AcquisitionItem>(true);
    }

    ResultItemAcquisitionDialog& dialog;
};

TEST_F(RewardListTest, ARowShowsQuantityAndBonusAndKeepsItsContentWithoutAPicture) {
    auto& row = Make<Common::AcquisitionItem>(Layouts::ACQUISITION_ITEM);
    const auto& parts = row.GetParts();
    // The bonus is printed beside the quantity and not added to it: 1200 with 300 reads 1,200
    // (300). When it is present the number moves 30 to the left to make room; with a bonus of 0
    // both the brackets and the shift are absent.
    const struct {
        Category category;
        int quantity, bonus;
        std::string text;
        bool bonusShown;
        float x;
    } cases[] = {
        {Category::Item, 1200, 300, "<size=35>1,200</size><size=30>(300)</size>", true, -30},
        {Category::Card, 5, 0, "<size=35>5</size>", false, 0},
        {Category::Item, 0, 0, "<size=35>0</size>", false, 0},
        {Category::Item, 12000, 1500, "<size=35>12,000</size><size=30>(1,500)</size>", true, -30},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh picture and a new icon name for each case, so a sprite left over from the
        // previous case cannot pass the check.
        const Sprite picture = Picture();
        NextPicture(picture);
        Finish(row.Setup(Reward(c.category, c.quantity, c.bonus, "icon_" + std::to_string(++n))));
        EXPECT_EQ(parts.numText->GetText(), c.text);
        EXPECT_EQ(parts.bonus->ActiveSelf(), c.bonusShown) << c.text;
        EXPECT_FLOAT_EQ(parts.numText->GetTransform().LocalPosition().x, c.x) << c.text;
        EXPECT_EQ(parts.iconImage->GetSprite(), picture);
    }
    const Sprite shown = parts.iconImage->GetSprite();
    NextPicture(nullptr);
    Finish(row.Setup(Reward(Category::Item, 77, 7, "missing_icon")));
    // The failed picture holds back the text too: quantity 77 never appears and the row still
    // shows the 12,000 of the last case, so icon and number always belong together.
    EXPECT_EQ(parts.numText->GetText(), cases[3].text);
    EXPECT_EQ(parts.iconImage->GetSprite(), shown);
    const std::size_t asked = PicturesAsked().size();
    Finish(row.Setup(Reward(Category::None, 1, 0)));
    EXPECT_EQ(PicturesAsked().size(), asked);  // no picture for another kind
}

TEST_F(RewardListTest, SetUpWaitsForTheRowsItBindsOnly) {
    const int pool = Layouts::REWARD_ITEMS_IN_LINE * Layouts::REWARD_LINE_COUNT;
    // Covers fewer rewards than rows, more than the pool can show, and none. With pool + 4
    // rewards, Setup waits for the pool's rows only, because the other four have no row yet.
    const struct { int rewards, waitFor; } cases[] = {{3, 3}, {pool + 4, pool}, {0, 0}};
    for (const auto& c : cases) {
        std::vector<
            Tests::Support::UI::HeldAnswer<Infrastructure::Api::IAssetApi::Answer<Platform::Assets::Sprite>>>
            held;
        // Held answers keep the picture loads pending, which makes it visible whether Setup is
        // waiting for them.
        for (int i = 0; i < c.rewards; ++i)
            held.push_back(world.Facades().Asset().OnGetSprite.Hold());
        const auto setup = dialog.Setup(Rewards(c.rewards), c.rewards == 3);
        Host().Step(2);
        EXPECT_EQ(dialog.RowsToWaitFor(), c.waitFor);
        EXPECT_EQ(static_cast<int>(Rows().size()), pool) << c.rewards;
        // With the loads still held, only the empty list may have completed; it has no row to wait
        // for.
        EXPECT_EQ(setup.IsCompleted(), c.rewards == 0) << c.rewards;
        EXPECT_EQ(dialog.GetListParts().noteObj->ActiveSelf(), c.rewards == 3);
        for (auto& answer : held)
            answer.Release(Infrastructure::Response::Response<Sprite>::Success(Picture()));
        Finish(setup);
        EXPECT_TRUE(setup.IsCompleted()) << c.rewards;
        EXPECT_FALSE(dialog.GetListParts().baseItem->ActiveSelf());
        // Drain the asks of rows bound beyond those waited for.
        world.Facades().Asset().OnGetSprite.AnswerAlways(std::nullopt);
        // Runs with the standing answer now installed, so nothing left over from this case reaches
        // the next one's held answers.
        Host().Step(3);
    }
}

TEST_F(RewardListTest, AThingDrawnTwiceIsOneRowWithBothQuantities) {
    world.Facades().Asset().OnGetSprite.AnswerAlways(
        Infrastructure::Response::Response<Sprite>::Success(Picture()));
    // The two item_a rewards of category Item merge into 3 + 3 = 6 with bonus 0 + 1 = 1, at the
    // place of the first. The Card with the same icon name stays apart, so the category is part of
    // what makes two rewards equal.
    Finish(dialog.Setup({Reward(Category::Item, 3, 0, "item_a"), Reward(Category::Item, 1, 0, "item_b"),
                         Reward(Category::Item, 3, 1, "item_a"), Reward(Category::Card, 1, 0, "item_a")},
                        false));
    dialog.Open();
    Host().Step(20);
    std::vector<std::string> shown;
    for (const auto* row : Rows()) {
        if (row->GetGameObject().ActiveInHierarchy())
            shown.push_back(row->GetParts().numText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"<size=35>6</size><size=30>(1)</size>", "<size=35>1</size>",
                                               "<size=35>1</size>"}));
}

// A row's world box as (left, bottom, right, top).
struct Box {
    // WorldBox fills these by position, so the order of the fields must not change.
    float left, bottom, right, top;
};
// Corner 0 is the bottom left and corner 2 the top right, so these two describe the whole box as
// long as the object is not rotated.
Box WorldBox(const Platform::Engine::GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST_F(RewardListTest, TheShownRowsLieInsideTheListAndApartFromEachOther) {
    // Seven rewards: a full first line and two on the second, both lines in view.
    world.Facades().Asset().OnGetSprite.AnswerAlways(
        Infrastructure::Response::Response<Sprite>::Success(Picture()));
    Finish(dialog.Setup(Rewards(7), false));
    dialog.Open();
    // Lets the opening play out, so the boxes are measured at their final place and size.
    Host().Step(20);
    const Box list = WorldBox(dialog.GetListParts().itemScroll->GetGameObject());
    const Box window = WorldBox(*dialog.GetGameObject().Find("Window"));
    std::vector<Box> shown;
    for (const auto* row : Rows()) {
        // Idle pool rows are skipped; their boxes would say nothing about the layout on screen.
        if (row->GetGameObject().ActiveInHierarchy())
            shown.push_back(WorldBox(row->GetGameObject()));
    }
    ASSERT_EQ(shown.size(), 7u);
    for (const Box& box : shown) {
        EXPECT_GE(box.left, list.left);
        EXPECT_LE(box.right, list.right);
        EXPECT_GE(box.bottom, list.bottom);
        EXPECT_LE(box.top, list.top);
        EXPECT_GT(box.left, window.left);
        EXPECT_LT(box.top, window.top);
    }
    int sharingTheFirstLine = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Compares with the first row's top exactly, and counts that row itself, so a full line of
        // five gives 5.
        sharingTheFirstLine += shown[i].top == shown[0].top ? 1 : 0;
        // Starting at i + 1 tests each pair once: 21 pairs for seven rows. Two boxes are apart if
        // one ends before the other begins on either axis; touching edges are allowed.
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            const bool apart = shown[i].right <= shown[k].left || shown[k].right <= shown[i].left ||
                               shown[i].top <= shown[k].bottom || shown[k].top <= shown[i].bottom;
            EXPECT_TRUE(apart) << "rows " << i << " and " << k << " overlap";
        }
    }
    EXPECT_EQ(sharingTheFirstLine, Layouts::REWARD_ITEMS_IN_LINE);
}

TEST_F(RewardListTest, ThePromptPulsesOnceOpenAndEndsWhenTheDialogIsHidden) {
    Finish(dialog.Setup(Rewards(0), false));
    dialog.Open();
    Host().Step(20);
    Platform::UI::Image& prompt = *dialog.GetListParts().tapScreenImage;
    const float first = prompt.GetColor().a;
    Host().Step(5);
    // A changed alpha after five frames shows that the prompt is animating, not merely visible.
    EXPECT_NE(prompt.GetColor().a, first);
    EXPECT_GE(dialog.RunningRoutineCount(), 1u);
    int calls = 0;
    dialog.CloseButtonCallback([&calls] {
        ++calls;
        return Platform::Tasks::CompletedTask();
    });
    Host().Tap(Child(dialog, "CloseArea"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());  // the owner closes it
    // Hides the dialog directly, as its owner would, while the pulse is still running.
    dialog.GetGameObject().SetActive(false);
    Host().Step(70);
    // Shown again on purpose: the pulse must have ended for good and must not resume with the
    // object.
    dialog.GetGameObject().SetActive(true);
    Host().Step(2);
    EXPECT_EQ(dialog.RunningRoutineCount(), 0u);
}

class StoryOpenTest : public UI::Testing::CardWidgetsWorld {};

TEST_F(StoryOpenTest, ShortListsSitLowerAndASecondShorterListHidesTheRestOfTheRows) {
    auto& dialog = Make<Common::StoryOpenDialog>(Layouts::STORY_OPEN_DIALOG);
    const auto titles = [](int count) {
        std::vector<std::string> list;
        for (int i = 0; i < count; ++i)
            list.push_back("第" + std::to_string(i + 1) + "話");
        return list;
    };
    // Reads the texts of the active rows in child order, so a comparison with the titles checks
    // count, order and content at once.
    const auto shown = [&dialog] {
        std::vector<std::string> texts;
        auto& content = dialog.GetListParts().scrollRect->Content()->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            if (content.GetChild(i)->ActiveSelf())
                texts.push_back(
                    content.GetChild(i)->GetComponentInChildren<Platform::UI::Text>(true)->GetText());
        return texts;
    };
    const auto top = [&dialog] { return dialog.GetListParts().verticalLayoutGroup->Padding().top; };
    // Each further title up to three takes 25 off the top padding: 150, 125, 100. Ten titles start
    // at the very top. The last case goes from ten back to two, to catch rows left visible from
    // the longer list.
    const struct {
        int count;
        float padding;
    } cases[] = {{1, 150}, {2, 125}, {3, 100}, {10, 0}, {2, 125}};
    for (const auto& c : cases) {
        dialog.SetStory(titles(c.count));
        EXPECT_FLOAT_EQ(top(), c.padding) << c.count;
        EXPECT_EQ(shown(), titles(c.count));
    }
    // Still ten children after a list of two: surplus rows are hidden and kept, not destroyed.
    EXPECT_EQ(dialog.GetListParts().scrollRect->Content()->GetGameObject().ChildCount(), 10u);
    dialog.SetStory({});
    // The empty list leaves the same padding as the two-title case before it, and no row stays
    // visible.
    EXPECT_FLOAT_EQ(top(), 125);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(dialog.GetListParts().storyTextBase->ActiveSelf());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());  // filling does not open it
}

}  // namespace
}  // namespace VRDA::UI::Scene::Dialog
