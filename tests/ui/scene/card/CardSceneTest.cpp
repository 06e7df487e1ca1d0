/*
 * Runs the card screen on a headless host: opening a card's detail view, enhancing,
 * limit-breaking, awakening, selling, locking, and going back to the list. A test queues facade
 * replies, starts an operation that returns a task, steps the host until it completes, then reads
 * dialogs, texts, requested sounds and the touch mask. Replies must be queued before the call that
 * takes them: Answer serves one request, AnswerAlways the others, and Hold keeps a reply back so
 * the state in between can be checked. The parameterised fixtures inherit their world and helpers
 * from CardSceneTest, while tests that replay the screen per case build fresh worlds.
 */
#include "ui/scene/card/car001/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/data/card/AwakeningInfoData.h"
#include "infrastructure/data/card/AwakeningResultData.h"
#include "infrastructure/data/card/LimitBreakInfoData.h"
#include "infrastructure/data/card/LimitBreakResultData.h"
#include "infrastructure/data/card/PriceData.h"
#include "infrastructure/data/card/SellPriceData.h"
#include "infrastructure/data/card/SellResultData.h"
#include "infrastructure/data/card/StrengtheningInfoData.h"
#include "infrastructure/data/card/StrengtheningResultData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/ui/scene/card/CardWorld.h"
#include "ui/common/component/button/LongTapDetector.h"
#include "ui/scene/card/car001/CardAwakenProduction00.h"
#include "ui/scene/card/car001/ui/CardAwakenDialog.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"
#include "ui/scene/card/car001/ui/CardLimitBreakDialog.h"
#include "ui/scene/card/car001/ui/CardSellCompleteDialog.h"
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/shell/project/PlayerManager.h"

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

using namespace Testing;
namespace Data = Infrastructure::Data::Card;
using Infrastructure::Data::Item::ItemData;
using Param = Data::StrengtheningInfoData::ParameterData;

// The two skills at the end are the levels after the awakening, 2 for the first skill and 1 for
// the second. By default there are no material cards and no item, and need is the number of items
// one awakening takes.
std::shared_ptr<const Data::AwakeningInfoData> AwakeningInfo(CardList materials = {},
                                                             std::shared_ptr<const ItemData> item = nullptr,
                                                             std::int32_t need = 3) {
    const auto skill = [](std::int32_t level) {
        return std::make_shared<const SkillData>(level, "次", SkillData::Type::AtkUp, true, "skill_icon");
    };
    return std::make_shared<const Data::AwakeningInfoData>(std::move(materials), std::move(item), need,
                                                           skill(2), skill(1));
}

// In a world of its own, the screen on cards with the first one's detail view open and materials
// for its awakening.
bool OpenInWorld(CardWorld& world, const CardList& cards, const CardList& materials) {
    world.facades.Card().OnGetCardDetailData.AnswerAlways(Answer<Data::DetailData>::Success(DetailOf(4)));
    // The info is asked for when the detail view opens and again when the awakening button is
    // pressed, so a reply good for one request would not be enough.
    world.facades.Card().OnGetCardAwakeningInfoData.AnswerAlways(
        Answer<Data::AwakeningInfoData>::Success(AwakeningInfo(materials)));
    if (!world.Enter(cards)) {
        return false;
    }
    Platform::Task<void> opening = CardWorld::Screen()->OpenCardDetail(cards[0]);
    world.Host().RunUntil([&] { return opening.IsCompleted(); }, 300);
    // RunUntil gives up after its frame limit, so the answer comes from the panel being switched
    // on and not from the wait having ended.
    return CardWorld::Screen()->GetParts().cardDetailUIPanel->GetGameObject().ActiveSelf();
}

// Levels 1 to 4 at 100 fight stars a level.
std::shared_ptr<const Data::StrengtheningInfoData> Table(std::int32_t fightStar, std::int32_t from = 1) {
    Infrastructure::Data::List<Param> rows;
    for (std::int32_t level = from; level <= 4; ++level) {
        // A row holds the level, its effect and the total cost counted from level 1: level 1 is 10
        // for 0, level 3 is 30 for 200, level 4 is 40 for 300.
        rows.push_back(std::make_shared<const Param>(level, 10 * level, 100 * (level - 1)));
    }
    return std::make_shared<const Data::StrengtheningInfoData>(std::move(rows), fightStar);
}

std::shared_ptr<const Data::PriceData> Price(std::int32_t star, std::int32_t sr, std::int32_t ssr) {
    return std::make_shared<const Data::PriceData>(star, sr, ssr);
}

class CardSceneTest : public ::testing::Test {
protected:
    // Standing replies for the two requests an opening detail view makes. A test that needs
    // another reply queues its own with Answer, which is served ahead of these, or replaces them
    // with AnswerAlways.
    CardSceneTest() {
        auto& card = w.facades.Card();
        card.OnGetCardDetailData.AnswerAlways(Answer<Data::DetailData>::Success(DetailOf(4)));
        card.OnGetCardAwakeningInfoData.AnswerAlways(
            Answer<Data::AwakeningInfoData>::Success(AwakeningInfo()));
    }

    SceneManager& Screen() { return *CardWorld::Screen(); }
    UI::CardDetailUIPanel& Detail() { return *Screen().GetParts().cardDetailUIPanel; }
    // The view counts as shown only once the touch mask is gone too, that is when the player can
    // use it.
    bool DetailShown() { return Detail().GetGameObject().ActiveInHierarchy() && !w.Masked(); }
    bool ListShown() { return CardWorld::Panel().GetGameObject().ActiveInHierarchy(); }
    // Steps one frame at a time, so it stops in the frame the task ends and a test can look at the
    // state right then. After the given number of frames it returns false, so an operation that
    // hangs fails its test instead of blocking the run.
    template <class T>
    bool Done(const Platform::Task<T>& task, int frames = 300) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) {
            w.Host().Step(1);
        }
        return task.IsCompleted();
    }
    bool OpenDetail(const CardRecord& card) {
        Platform::Task<void> opening = Screen().OpenCardDetail(card);
        // Both conditions are needed: when a fetch fails the screen stays on the list, and this
        // returns false.
        return Done(opening) && DetailShown();
    }
    // The enhancement dialog of the first of two plain cards, over a table of 1 to 4 at fightStar held.
    bool OpenEnhanceDialog(std::int32_t fightStar) {
        const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
        if (!w.Enter(cards) || !OpenDetail(cards[0])) {
            return false;
        }
        // The table is fetched when the button is pressed, so the reply is queued after the detail
        // view is open and just before the press.
        w.facades.Card().OnGetCardStrengtheningInfoData.Answer(
            Answer<Data::StrengtheningInfoData>::Success(Table(fightStar)));
        Platform::Task<void> press = Detail().OnClickEnhanceButton();
        return Done(press) && Screen().GetParts().enhanceDialog->GetGameObject().ActiveSelf();
    }
    Platform::Audio::AudioSource& Voice() { return *w.Root().Sound()->GetReferences().voiceAudioSource; }
    std::vector<std::string> ClipsAsked() {
        std::vector<std::string> ids;
        for (const auto& call : w.facades.Asset().OnGetAudioClip.Calls()) {
            // The first argument of the request is the clip's id.
            ids.push_back(std::get<0>(call));
        }
        return ids;
    }
    // Matches part of an id, so a caller can give the bare clip name whatever the id puts around
    // it.
    bool Asked(const std::string& fragment) {
        for (const auto& id : ClipsAsked()) {
            if (id.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    CardWorld w;
};

TEST_F(CardSceneTest, TheDetailViewComesOnlyAfterBothRepliesAndASecondAfterTheListHid) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    // The detail data is answered at once and the awakening info is held, so for the next 60
    // frames just one of the two replies is there. The list must stay visible under the mask all
    // that time.
    auto held = w.facades.Card().OnGetCardAwakeningInfoData.Hold();
    Platform::Task<void> opening = Screen().OpenCardDetail(cards[0]);
    w.Host().Step(60);
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(Detail().GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.Masked());
    held.Release(Answer<Data::AwakeningInfoData>::Success(AwakeningInfo()));
    w.Host().RunUntil([&] { return !ListShown(); }, 60);
    ASSERT_FALSE(ListShown());
    // The host runs 30 frames to the second. 27 frames after the list hid is still short of the
    // wait, with three frames to spare for the one in which the hiding was noticed.
    w.Host().Step(27);
    EXPECT_FALSE(Detail().GetGameObject().ActiveSelf()) << "before the second has passed";
    ASSERT_TRUE(Done(opening));
    EXPECT_TRUE(DetailShown());
    EXPECT_EQ(Screen().ShownCard(), cards[0]);
}

TEST_F(CardSceneTest, AFailedDetailFetchStaysOnTheListWithTouchesBack) {
    Tests::Support::UI::FakeApiLinks links;
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    // Served ahead of the fixture's standing reply, so this one opening fails and later ones would
    // succeed again.
    w.facades.Card().OnGetCardDetailData.Answer(
        Answer<Data::DetailData>::Failure(HandlingType::Retry, 10000001, "network"));
    EXPECT_FALSE(OpenDetail(cards[1]));
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(w.Masked());
}

TEST_F(CardSceneTest, ASecondOpeningActsOnTheSecondCardOnce) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    w.facades.Card().OnGetCardListInfoData.Answer(ListOf(cards));
    Platform::Task<void> back = Screen().BackCardList();
    ASSERT_TRUE(Done(back));
    EXPECT_TRUE(ListShown());
    ASSERT_TRUE(OpenDetail(cards[1]));
    w.facades.Card().OnGetCardStrengtheningInfoData.Answer(
        Answer<Data::StrengtheningInfoData>::Success(Table(500)));
    Platform::Task<void> press = Detail().OnClickEnhanceButton();
    ASSERT_TRUE(Done(press));
    const auto& calls = w.facades.Card().OnGetCardStrengtheningInfoData.Calls();
    // The detail view is opened twice before the press. A handler left from the first opening
    // would show up as a second request, or as one for uid 1 instead of 2.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<0>(calls[0]), 2);
}

TEST_F(CardSceneTest, TheHeldCardsSpEffectsGoToTheListsDialogUntilADetailViewOpened) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    auto& dialog = *Screen().GetParts().cardDetailDialog;
    // Holds down card 1 in the list, which fills the card dialog, then presses that dialog's
    // special-effect button. Which of the two effect dialogs opens is what the test compares.
    const auto press = [&] {
        Platform::Task<void> holding = Screen().CardLongTap(cards[0]);
        ASSERT_TRUE(Done(holding));
        Platform::Task<void> effects = dialog.OnClickSpecialEffectButton();
        ASSERT_TRUE(Done(effects));
    };
    press();
    EXPECT_TRUE(Screen().GetParts().cardBuySpEffectDialog->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Screen().GetParts().cardSpEffectDialog->GetGameObject().ActiveSelf());
    // Both dialogs are closed and given 30 frames before the detail view opens, so that the second
    // round starts from none of them showing.
    Screen().GetParts().cardBuySpEffectDialog->Close();
    dialog.Close();
    w.Host().Step(30);
    // The detail view opened is card 2's while the held card is still 1, so what switches the
    // dialog is that a detail view has been opened, not which card it showed.
    ASSERT_TRUE(OpenDetail(cards[1]));
    press();
    EXPECT_TRUE(Screen().GetParts().cardSpEffectDialog->GetGameObject().ActiveSelf());
}

struct EnhanceCase {
    std::string name;
    std::int32_t level;
    std::int32_t maxLevel;
    std::int32_t fightStar;
    // Whether the plus button can be pressed right after opening, which takes both a level left to
    // reach and enough fight stars for it.
    bool plus;
    // A dash when the card is at its maximum; otherwise the card's present level, since no step
    // has been taken yet.
    std::string afterLevel;
    std::string afterEffect;
};

// CardSceneTest is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CardEnhanceTest : public CardSceneTest, public ::testing::WithParamInterface<EnhanceCase> {};

TEST_P(CardEnhanceTest, TheDialogOpensWithWhatThePlayerCanDo) {
    const EnhanceCase& c = GetParam();
    const CardList cards = MakeCards({{.uid = 1, .level = c.level}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    w.facades.Card().OnGetCardDetailData.Answer(Answer<Data::DetailData>::Success(DetailOf(c.maxLevel)));
    ASSERT_TRUE(OpenDetail(cards[0]));
    w.facades.Card().OnGetCardStrengtheningInfoData.Answer(
        Answer<Data::StrengtheningInfoData>::Success(Table(c.fightStar)));
    Platform::Task<void> press = Detail().OnClickEnhanceButton();
    ASSERT_TRUE(Done(press));
    auto& dialog = *Screen().GetParts().enhanceDialog;
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    const auto& parts = dialog.GetParts();
    EXPECT_EQ(parts.plusButton->Interactable(), c.plus);
    // The dialog opens with the target at the card's own level, so there is nothing to step back
    // from and nothing to confirm, in whichever case.
    EXPECT_FALSE(parts.minusButton->Interactable());
    EXPECT_FALSE(dialog.GetButtonParts().rightButton->Interactable());
    EXPECT_EQ(parts.afterLevelText->GetText(), c.afterLevel);
    EXPECT_EQ(parts.afterEffectValueText->GetText(), c.afterEffect);
    EXPECT_EQ(parts.requiredText->GetText(), "0");
    // The stars held come with the table's reply and are handed on to the player's data, not just
    // shown in the dialog.
    EXPECT_EQ(w.Root().Player()->FightStar(), c.fightStar);
}

// Level 2 costs 100, so with 99 stars plus is off although levels remain, and the after side still
// shows level 1 and 10%. At level 4 of 4 there is no next level, and 1000 stars don't help.
INSTANTIATE_TEST_SUITE_P(Openings, CardEnhanceTest,
                         ::testing::Values(EnhanceCase{"MaximumLevel", 4, 4, 1000, false, "-", "-%"},
                                           EnhanceCase{"TooFewFightStars", 1, 4, 99, false, "1", "10%"},
                                           EnhanceCase{"RoomToGrow", 1, 4, 1000, true, "1", "10%"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CardSceneTest, HoldingPlusStepsAfterOneAndAHalfSecondsThenEveryTenthUntilUnaffordable) {
    // Levels 2 and 3 affordable, 4 not.
    ASSERT_TRUE(OpenEnhanceDialog(250));
    auto& dialog = *Screen().GetParts().enhanceDialog;
    w.Host().Step(20);
    auto& plus = dialog.GetParts().plusButton->GetGameObject();
    Platform::Engine::PointerInput::Down(0, Platform::Engine::HeadlessHost::CenterOf(plus));
    // Counts the frames until the dialog reaches the level and gives up at 90, three seconds, so a
    // step that doesn't come shows as 90 and fails the bounds below.
    const auto framesUntil = [&](std::int32_t level) {
        int frames = 0;
        while (dialog.SettingLevel() != level && frames < 90) {
            w.Host().Step(1);
            ++frames;
        }
        return frames;
    };
    w.Host().Step(40);  // 1.33 s
    EXPECT_EQ(dialog.SettingLevel(), 1);
    // The first step is due at frame 45 of the hold and 40 have gone by, so about five more are
    // expected; eight leaves a little slack.
    EXPECT_LE(framesUntil(2), 8);  // at 1.5 s
    const int repeat = framesUntil(3);
    // A tenth of a second is three frames, and one either way is allowed.
    EXPECT_GE(repeat, 2);  // 0.1 s later
    EXPECT_LE(repeat, 4);
    // Another 15 frames of holding would be time for five more steps, but level 4 costs 300 and
    // 250 are held, so the level stops at 3 and plus goes off under the finger.
    w.Host().Step(15);
    EXPECT_EQ(dialog.SettingLevel(), 3);
    EXPECT_FALSE(dialog.GetParts().plusButton->Interactable());
    EXPECT_TRUE(dialog.GetButtonParts().rightButton->Interactable());
    EXPECT_EQ(dialog.GetParts().requiredText->GetText(), "200");
    // 250 held less the 200 that level 3 costs.
    EXPECT_EQ(dialog.GetParts().afterHaveText->GetText(), "50");
    Platform::Engine::PointerInput::Up(0, Platform::Engine::HeadlessHost::CenterOf(plus));

    // Cancel during a hold of minus stops the repeat.
    auto& minus = dialog.GetParts().minusButton->GetGameObject();
    Platform::Engine::PointerInput::Down(0, Platform::Engine::HeadlessHost::CenterOf(minus));
    // Ten frames is a third of a second, well before the hold's first step. The 60 frames after
    // the cancel run past the 1.5 second mark with the finger still down, so a repeat that was not
    // stopped would lower the level.
    w.Host().Step(10);
    dialog.LongTouchCancel();
    w.Host().Step(60);
    EXPECT_EQ(dialog.SettingLevel(), 3);
    Platform::Engine::PointerInput::Up(0, Platform::Engine::HeadlessHost::CenterOf(minus));
}

// The strength keeps the tenth the card's skill text shows, unchanged or not.
TEST_F(CardSceneTest, AnEffectValueTheTargetLevelSharesIsNotColouredAsAChange) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    // Levels 1 and 2 share 110.5 and only level 3 differs, so one press changes the level alone
    // and a second changes the effect too.
    Infrastructure::Data::List<Param> rows{std::make_shared<const Param>(1, 110.5F, 0),
                                           std::make_shared<const Param>(2, 110.5F, 100),
                                           std::make_shared<const Param>(3, 120, 200)};
    w.facades.Card().OnGetCardStrengtheningInfoData.Answer(Answer<Data::StrengtheningInfoData>::Success(
        std::make_shared<const Data::StrengtheningInfoData>(std::move(rows), 1000)));
    Platform::Task<void> press = Detail().OnClickEnhanceButton();
    ASSERT_TRUE(Done(press));
    auto& dialog = *Screen().GetParts().enhanceDialog;
    const auto& parts = dialog.GetParts();
    EXPECT_EQ(parts.beforeEffectValueText->GetText(), "110.5%");
    dialog.OnClickAddLevelButton();
    EXPECT_EQ(parts.afterEffectValueText->GetText(), "110.5%");
    // Level and effect are coloured separately: the level has risen and turns red while the equal
    // effect keeps the default colour.
    EXPECT_EQ(parts.afterEffectValueText->GetColor(), parts.defaultTextColor);
    EXPECT_EQ(parts.afterLevelText->GetColor(), parts.redTextColor);
    dialog.OnClickAddLevelButton();
    // A whole value is written without a decimal, while 110.5 keeps its tenth.
    EXPECT_EQ(parts.afterEffectValueText->GetText(), "120%");
    EXPECT_EQ(parts.afterEffectValueText->GetColor(), parts.redTextColor);
}

TEST_F(CardSceneTest, AnEnhancementTakesTheReplyPlaysItsVoiceAndWordingAndLetsGo) {
    ASSERT_TRUE(OpenEnhanceDialog(500));
    auto& dialog = *Screen().GetParts().enhanceDialog;
    dialog.OnClickAddLevelButton();
    const CardRecord raised = MakeCard({.uid = 1, .level = 2});
    w.facades.Card().OnStrengthening.Answer(Answer<Data::StrengtheningResultData>::Success(
        std::make_shared<const Data::StrengtheningResultData>(raised, DetailOf(4), "voice_levelup", 400)));
    Platform::Task<void> confirm = Screen().EnhanceDialogOnClickButton();
    ASSERT_TRUE(Done(confirm));
    // The request's second argument is the target level chosen in the dialog, not the number of
    // steps.
    EXPECT_EQ(std::get<1>(w.facades.Card().OnStrengthening.LastCall()), 2);
    EXPECT_EQ(Screen().ShownCard(), raised);
    // The new level comes from the card in the reply and the maximum from the detail data beside
    // it, so the view is refilled without another fetch.
    EXPECT_EQ(Detail().GetParts().levelText->GetText(), "2/4");
    EXPECT_TRUE(Asked("voice_levelup"));
    EXPECT_TRUE(Asked(SceneManager::ENHANCE_SE));
    EXPECT_TRUE(Voice().IsPlaying());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.Masked());
    // 500 held less 100 for level 2. The reply carries the 400 that must end up in the player's
    // data.
    EXPECT_EQ(w.Root().Player()->FightStar(), 400);
}

TEST_F(CardSceneTest, AMissingVoiceAfterAnAcceptedEnhancementStillLetsThePlayerOn) {
    ASSERT_TRUE(OpenEnhanceDialog(500));
    Screen().GetParts().enhanceDialog->OnClickAddLevelButton();
    w.facades.Card().OnStrengthening.Answer(
        Answer<Data::StrengtheningResultData>::Success(std::make_shared<const Data::StrengtheningResultData>(
            MakeCard({.uid = 1, .level = 2}), DetailOf(4), "gone", 400)));
    // Leaves the voice, the first clip the sequence asks for, without a result.
    w.facades.Asset().OnGetAudioClip.Answer(std::nullopt);
    Platform::Task<void> confirm = Screen().EnhanceDialogOnClickButton();
    ASSERT_TRUE(Done(confirm));
    w.Host().Step(30);
    EXPECT_FALSE(w.Masked());
    EXPECT_FALSE(Screen().GetParts().enhanceDialog->GetGameObject().ActiveSelf());
    // The server has already raised the card when the voice turns out to be absent, so the new
    // level must show all the same and the dialog and mask must go.
    EXPECT_EQ(Detail().GetParts().levelText->GetText(), "2/4");
    // The voice is loaded before the enhancement's own sound, and its absence ends the sequence
    // there, so the second clip is not asked for.
    EXPECT_FALSE(Asked(SceneManager::ENHANCE_SE));
}

struct LimitCase {
    std::string name;
    std::int32_t remain;
    std::int32_t held;
    // RED stands for the dialog's own red, which the test reads from the opened dialog and puts in
    // before comparing.
    std::string count;
    std::string afterLevel;
    std::string afterHave;
    bool enabled;
};

class CardLimitBreakTest : public CardSceneTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CardLimitBreakTest, TheDialogShowsTheBreaksLeftAndTheMaterial) {
    const LimitCase& c = GetParam();
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    // The info gives the maximum level after a break, 60, the breaks left, the item with the
    // number held, and the 5 items one break takes.
    w.facades.Card().OnGetCardLimitBreakInfoData.Answer(
        Answer<Data::LimitBreakInfoData>::Success(std::make_shared<const Data::LimitBreakInfoData>(
            60, c.remain, std::make_shared<const ItemData>(7, "素材", "", c.held, "item_7"), 5)));
    Platform::Task<void> press = Detail().OnClickLimitBreakButton();
    ASSERT_TRUE(Done(press));
    auto& dialog = *Screen().GetParts().limitBreakDialog;
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    const auto& parts = dialog.GetParts();
    const std::string red = UI::CardLimitBreakDialog::HexOf(parts.redTextColor);
    std::string count = c.count;
    // FullyBroken has no coloured number and so no RED in its text; find then returns npos and the
    // text is compared as it stands.
    if (const auto at = count.find("RED"); at != std::string::npos) {
        count.replace(at, 3, red);
    }
    EXPECT_EQ(parts.limitBreakCountText->GetText(), count);
    EXPECT_EQ(parts.afterLevelText->GetText(), c.afterLevel);
    EXPECT_EQ(parts.afterHaveText->GetText(), c.afterHave);
    // This is the level limit before the break, 4 from the detail data, and not the card's level
    // of 1.
    EXPECT_EQ(parts.beforeLevelText->GetText(), "4");
    EXPECT_EQ(dialog.GetButtonParts().rightButton->Interactable(), c.enabled);
}

// What is left is the number held less 5, but not below zero: 4 gives 0 with the button off, 5
// gives 0 with it on, and 1234 gives 1,229 with a separator. With no breaks left nothing is spent,
// so the 9 stays and the after level is a dash.
INSTANTIATE_TEST_SUITE_P(
    Openings, CardLimitBreakTest,
    ::testing::Values(
        LimitCase{"FullyBroken", 0, 9, "最大まで上限突破済", "-", "9", false},
        LimitCase{"TooFewItems", 2, 4, "あと<color=RED>2</color>回上限突破可能", "60", "0", false},
        LimitCase{"ExactlyEnough", 1, 5, "あと<color=RED>1</color>回上限突破可能", "60", "0", true},
        LimitCase{"Plenty", 1, 1234, "あと<color=RED>1</color>回上限突破可能", "60", "1,229", true}),
    [](const auto& info) { return info.param.name; });

struct CardOperationTileCase {
    std::string name;
    // Chooses the dialog to open: limit break when true, enhancement when false. Both have a tile
    // of their own for the same card.
    bool limitBreak;
    std::int32_t awakening;
};

class CardOperationTileTest : public CardSceneTest,
                              public ::testing::WithParamInterface<CardOperationTileCase> {};

// The dialogs' tile shows the stage the card list shows: none before the first awakening, else
// the stage's own mark.
TEST_P(CardOperationTileTest, TheTileShowsTheCardsAwakeningStage) {
    const CardOperationTileCase& c = GetParam();
    const CardList cards = MakeCards({{.uid = 1, .awakening = c.awakening}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    Common::Card::StrengthenCardIcon* tile = nullptr;
    Platform::Task<void> press;
    if (c.limitBreak) {
        w.facades.Card().OnGetCardLimitBreakInfoData.Answer(
            Answer<Data::LimitBreakInfoData>::Success(std::make_shared<const Data::LimitBreakInfoData>(
                60, 1, std::make_shared<const ItemData>(7, "素材", "", 9, "item_7"), 5)));
        press = Detail().OnClickLimitBreakButton();
        tile = Screen().GetParts().limitBreakDialog->GetParts().cardIcon;
    } else {
        w.facades.Card().OnGetCardStrengtheningInfoData.Answer(
            Answer<Data::StrengtheningInfoData>::Success(Table(1000)));
        press = Detail().OnClickEnhanceButton();
        tile = Screen().GetParts().enhanceDialog->GetParts().cardIcon;
    }
    ASSERT_TRUE(Done(press));
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->GetGameObject().ActiveInHierarchy());
    const auto& stage = tile->GetParts().awakeningIcon->GetParts();
    EXPECT_EQ(stage.icon->GetGameObject().ActiveInHierarchy(), c.awakening > 0);
    // The sprite is indexed by the stage itself, 0 included: before the first awakening the icon's
    // object is off, but its sprite is still entry 0.
    EXPECT_EQ(stage.icon->GetSprite(), stage.awakeningSprites[static_cast<std::size_t>(c.awakening)]);
}

INSTANTIATE_TEST_SUITE_P(Stages, CardOperationTileTest,
                         ::testing::Values(CardOperationTileCase{"EnhanceNeverAwakened", false, 0},
                                           CardOperationTileCase{"EnhanceAwakenedOnce", false, 1},
                                           CardOperationTileCase{"EnhanceFullyAwakened", false, 3},
                                           CardOperationTileCase{"LimitBreakNeverAwakened", true, 0},
                                           CardOperationTileCase{"LimitBreakAwakenedOnce", true, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CardSceneTest, ABreakThatUnlocksStoriesListsThemOverTheRefilledDetail) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    // The maximum in this reply is 60, not the 4 the view opened with, so the 1/60 below shows
    // that the view was filled again from the reply. The story title in it is what makes the story
    // dialog open.
    w.facades.Card().OnLimitBreak.Answer(
        Answer<Data::LimitBreakResultData>::Success(std::make_shared<const Data::LimitBreakResultData>(
            MakeCard({.uid = 1, .limitBreak = 1}), DetailOf(60), "voice",
            std::vector<std::string>{"第1話"})));
    // The confirm handler is called directly, without opening the limit break dialog first, so no
    // limit break info is needed.
    Platform::Task<void> confirm = Screen().LimitBreakDialogOnClickButton();
    ASSERT_TRUE(Done(confirm));
    EXPECT_TRUE(Screen().GetParts().storyOpenDialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(Detail().GetParts().levelText->GetText(), "1/60");
    EXPECT_TRUE(Asked(SceneManager::LIMITBREAK_SE));
    EXPECT_FALSE(w.Masked());
}

TEST_F(CardSceneTest, TheAwakeningDialogOrdersAndGuardsItsMaterials) {
    const CardList materials = MakeCards({{.uid = 11, .level = 1, .awakening = 1},
                                          {.uid = 12, .limitBreak = 2},
                                          {.uid = 13, .level = 10},
                                          {.uid = 14, .level = 5},
                                          {.uid = 15, .level = 5, .lock = true}});
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    // Replaces the fixture's standing reply, since the opening and the press both ask for it and
    // the dialog needs these materials.
    w.facades.Card().OnGetCardAwakeningInfoData.AnswerAlways(
        Answer<Data::AwakeningInfoData>::Success(AwakeningInfo(materials)));
    ASSERT_TRUE(OpenDetail(cards[0]));
    Platform::Task<void> press = Detail().OnClickAwakeningButton();
    ASSERT_TRUE(Done(press));
    auto& dialog = *Screen().GetParts().awakenDialog;
    ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
    // The least developed cards come first: by awakening, then limit break, then level. So 14 and
    // 15 at level 5 lead 13 at level 10, 12 follows for its limit breaks, and 11 is last for its
    // awakening although its level is 1. 14 and 15 keep the order they came in.
    EXPECT_EQ(UidsOf(dialog.MaterialCards()), (std::vector<std::int64_t>{14, 15, 13, 12, 11}));
    EXPECT_EQ(dialog.GetParts().nameText->GetText(), "[春]\nカード");
    EXPECT_FALSE(dialog.GetButtonParts().rightButton->Interactable());

    dialog.OnTapMaterial(materials[4]);  // locked
    EXPECT_EQ(dialog.SelectCardMaterial(), nullptr);
    dialog.OnTapMaterial(materials[3]);
    // The info has no item here, so the button depends on the chosen card alone: one tap turns it
    // on, and a second tap on the same card turns it off again.
    EXPECT_TRUE(dialog.GetButtonParts().rightButton->Interactable());
    EXPECT_EQ(dialog.GetParts().afterAwakenCount->GetText(), "1/3");
    dialog.OnTapMaterial(materials[3]);
    EXPECT_FALSE(dialog.GetButtonParts().rightButton->Interactable());

    // Locking the chosen material from its detail unchooses it; unlocking frees a card.
    dialog.OnTapMaterial(materials[2]);
    // The update is a new record with the uid of the chosen card. The choice has to be dropped by
    // uid, because the record object is not the one that was tapped.
    dialog.UpdateCardMaterialLock(MakeCard({.uid = 13, .level = 10, .lock = true}));
    EXPECT_EQ(dialog.SelectCardMaterial(), nullptr);
    EXPECT_FALSE(dialog.GetButtonParts().rightButton->Interactable());
    const CardRecord freed = MakeCard({.uid = 15, .level = 5});
    dialog.UpdateCardMaterialLock(freed);
    dialog.OnTapMaterial(freed);
    // The dialog must now work with the record from the update; the locked one it started with for
    // uid 15 would still refuse the tap.
    EXPECT_EQ(dialog.SelectCardMaterial(), freed);
}

// The name breaking is a static function, so this needs no screen. A name without a bracket has to
// come back unchanged, and one with two pairs gets two breaks.
TEST(CardAwakenDialogName, TheCrownNameBreaksAfterEveryClosingBracketOfEitherWidth) {
    using Dialog = UI::CardAwakenDialog;
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case c : {Case{"[春]カード", "[春]\nカード"},
                         Case{"［疾風の構え］天城 ハヤト", "［疾風の構え］\n天城 ハヤト"},
                         Case{"[一]［二］三", "[一]\n［二］\n三"}, Case{"天城 ハヤト", "天城 ハヤト"}}) {
        EXPECT_EQ(Dialog::BrokenName(c.name), c.shown);
    }
}

// Whether a label draws every character of its text inside its box, as it stands now.
bool DrawnWhole(Platform::UI::Text& label) {
    // Lays the text out now, so that the glyphs and the box read below belong to the label's
    // present text and size.
    label.Mesh();
    std::size_t drawable = 0;
    for (const char byte : label.GetText()) {
        const auto unit = static_cast<unsigned char>(byte);
        // Counts characters in UTF-8 by skipping continuation bytes, whose top two bits are 10. So
        // 未解放 is nine bytes but counts three, and Lv.1 counts four. Spaces and line breaks are
        // left out because they have no glyph.
        drawable += (unit & 0xC0) != 0x80 && unit != ' ' && unit != '\n' ? 1 : 0;
    }
    // Fewer glyphs than characters means that some were dropped for lack of room. A label with
    // nothing to draw fails too, so an empty text can't pass as drawn whole.
    if (drawable == 0 || label.Glyphs().size() != drawable) {
        return false;
    }
    const Platform::Engine::Rect box = label.LastRect();
    for (const Platform::UI::GlyphPlacement& glyph : label.Glyphs()) {
        // Half a unit of overhang is allowed on each side before a glyph counts as outside the
        // box.
        if (glyph.rect.x < box.x - 0.5f || glyph.rect.x + glyph.rect.width > box.x + box.width + 0.5f ||
            glyph.rect.y < box.y - 0.5f || glyph.rect.y + glyph.rect.height > box.y + box.height + 0.5f) {
            return false;
        }
    }
    return true;
}

// The dialog writes an active skill's level larger than a locked one's "未解放": all four levels draw
// whole at the size the dialog gives them, the first awakening's as well as a later one's, and the
// after levels that rise are red.
TEST_F(CardSceneTest, TheAwakeningDialogDrawsTheFourSkillLevelsWhole) {
    struct Case {
        const char* name;
        std::int32_t stage;
        // Whether the second skill is already unlocked before this awakening.
        bool secondActive;
        std::vector<std::string> levels;  // skill 1 before and after, skill 2 before and after
        bool secondRises;
    };
    const auto skill = [](std::int32_t level, bool active) {
        return std::make_shared<const SkillData>(level, "効果", SkillData::Type::AtkUp, active, "skill_icon");
    };
    // On the first awakening skill 2 goes from 未解放 to Lv.1, which is an unlock and not a rise, so
    // it keeps the default colour. On the second it goes from 1 to 2 and turns red. Skill 1 rises
    // in both.
    for (const Case& c : {Case{"first", 0, false, {"Lv.1", "Lv.2", "未解放", "Lv.1"}, false},
                          Case{"second", 1, true, {"Lv.1", "Lv.2", "Lv.1", "Lv.2"}, true}}) {
        SCOPED_TRACE(c.name);
        // The fixture's own world exists as well, but it is this one that enters the screen, and
        // the static CardWorld calls below read its screen.
        CardWorld fresh;
        const CardList cards = MakeCards({{.uid = 1, .awakening = c.stage}, {.uid = 2}});
        fresh.facades.Card().OnGetCardDetailData.AnswerAlways(
            Answer<Data::DetailData>::Success(std::make_shared<const Data::DetailData>(
                "[春]カード", 50, skill(1, true), skill(1, c.secondActive),
                std::make_shared<const SpSkill>("必殺", "説明"), SpEffectList{}, "thumb_before",
                "thumb_after", "image_before", "image_after")));
        fresh.facades.Card().OnGetCardAwakeningInfoData.AnswerAlways(
            Answer<Data::AwakeningInfoData>::Success(std::make_shared<const Data::AwakeningInfoData>(
                MakeCards({{.uid = 11}}), nullptr, 3, skill(2, true), skill(c.secondActive ? 2 : 1, true))));
        ASSERT_TRUE(fresh.Enter(cards));
        Platform::Task<void> opening = CardWorld::Screen()->OpenCardDetail(cards[0]);
        fresh.Host().RunUntil([&] { return opening.IsCompleted(); }, 300);
        Platform::Task<void> press =
            CardWorld::Screen()->GetParts().cardDetailUIPanel->OnClickAwakeningButton();
        fresh.Host().RunUntil([&] { return press.IsCompleted(); }, 300);
        fresh.Host().Step(30);
        const auto& parts = CardWorld::Screen()->GetParts().awakenDialog->GetParts();
        ASSERT_TRUE(parts.beforeSkill1Level->GetGameObject().ActiveInHierarchy());
        const std::vector<Platform::UI::Text*> labels{parts.beforeSkill1Level, parts.afterSkill1Level,
                                                      parts.beforeSkill2Level, parts.afterSkill2Level};
        // Labels and expected texts are paired by index, so the two lists must stay in the same
        // order: skill 1 before and after, then skill 2 before and after.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(labels[i]->GetGameObject().Name());
            EXPECT_EQ(labels[i]->GetText(), c.levels[i]);
            EXPECT_TRUE(DrawnWhole(*labels[i])) << "at size " << labels[i]->FontSize();
        }
        EXPECT_EQ(parts.afterSkill1Level->GetColor(), parts.redTextColor);
        EXPECT_EQ(parts.afterSkill2Level->GetColor(),
                  c.secondRises ? parts.redTextColor : parts.defaultTextColor);
    }
}

TEST_F(CardSceneTest, TheAwakeningDialogWritesTheItemCountsAsPlainNumbers) {
    struct Case {
        std::int32_t held;
        const char* before;
        const char* after;
    };
    // An awakening takes 3 items: 1500 leaves 1497, written without the separator the limit break
    // dialog uses, and 2 leaves 0 and not a negative number.
    for (const Case c : {Case{1500, "1500", "1497"}, Case{2, "2", "0"}}) {
        SCOPED_TRACE(c.held);
        CardWorld fresh;
        const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
        fresh.facades.Card().OnGetCardDetailData.AnswerAlways(Answer<Data::DetailData>::Success(DetailOf(4)));
        fresh.facades.Card().OnGetCardAwakeningInfoData.AnswerAlways(Answer<Data::AwakeningInfoData>::Success(
            AwakeningInfo({}, std::make_shared<const ItemData>(9, "覚醒石", "", c.held, "item_9"), 3)));
        ASSERT_TRUE(fresh.Enter(cards));
        Platform::Task<void> opening = CardWorld::Screen()->OpenCardDetail(cards[0]);
        fresh.Host().RunUntil([&] { return opening.IsCompleted(); }, 300);
        Platform::Task<void> press =
            CardWorld::Screen()->GetParts().cardDetailUIPanel->OnClickAwakeningButton();
        fresh.Host().RunUntil([&] { return press.IsCompleted(); }, 300);
        const auto& parts = CardWorld::Screen()->GetParts().awakenDialog->GetParts();
        EXPECT_EQ(parts.beforeHaveText->GetText(), c.before);
        EXPECT_EQ(parts.afterHaveText->GetText(), c.after);
    }
}

TEST_F(CardSceneTest, AtStageThreeNothingCanBeChosen) {
    const CardList cards = MakeCards({{.uid = 1, .awakening = 3}, {.uid = 2}});
    const CardList materials = MakeCards({{.uid = 11}});
    ASSERT_TRUE(w.Enter(cards));
    // An unlocked material and ten items for a need of three are both at hand, so the stage is the
    // only thing that can refuse the choice.
    w.facades.Card().OnGetCardAwakeningInfoData.AnswerAlways(Answer<Data::AwakeningInfoData>::Success(
        AwakeningInfo(materials, std::make_shared<const ItemData>(9, "覚醒石", "", 10, "item_9"), 3)));
    ASSERT_TRUE(OpenDetail(cards[0]));
    Platform::Task<void> press = Detail().OnClickAwakeningButton();
    ASSERT_TRUE(Done(press));
    auto& dialog = *Screen().GetParts().awakenDialog;
    dialog.OnTapMaterial(materials[0]);
    EXPECT_EQ(dialog.SelectCardMaterial(), nullptr);
    EXPECT_EQ(dialog.GetParts().itemRequiredText->GetText(), "-");
    // The count stays at the third of three stages and doesn't go on to a fourth.
    EXPECT_EQ(dialog.GetParts().afterAwakenCount->GetText(), "3/3");
    EXPECT_FALSE(dialog.GetButtonParts().rightButton->Interactable());
}

// The after icon at stage 3 is the card's after art under the maximum-awakening text, with this
// card's level and stage even after another card's preview; below stage 3 without a material it
// is an empty slot, its marks hidden and only the empty picture in its frame.
TEST_F(CardSceneTest, TheAfterIconIsTheMaximumAtStageThreeAndAnEmptySlotWithoutMaterial) {
    const CardList cards = MakeCards({{.uid = 1, .level = 7, .entry = true},
                                      {.uid = 2, .level = 40, .awakening = 3},
                                      {.uid = 3, .level = 20, .awakening = 1, .entry = true}});
    ASSERT_TRUE(w.Enter(cards));
    const auto awakenDialogOf = [&](const CardRecord& card, const CardList& materials) {
        // One for the detail's opening, one for the press.
        for (int i = 0; i < 2; ++i) {
            w.facades.Card().OnGetCardAwakeningInfoData.Answer(
                Answer<Data::AwakeningInfoData>::Success(AwakeningInfo(materials)));
        }
        if (!OpenDetail(card)) {
            return false;
        }
        Platform::Task<void> press = Detail().OnClickAwakeningButton();
        return Done(press) && Screen().GetParts().awakenDialog->GetGameObject().ActiveSelf();
    };
    auto& dialog = *Screen().GetParts().awakenDialog;
    // The dialog uses this one icon for each card it opens on, so what an earlier preview drew
    // stays there unless it is overwritten or hidden.
    const Common::Card::StrengthenCardIcon& after = *dialog.GetParts().afterCardIcon;
    const auto& marks = after.GetParts();
    const auto& stage = marks.awakeningIcon->GetParts();
    const auto picture = [&] { return after.GetBaseParts().icon->GetSprite(); };

    // A preview first draws the other card on the after icon.
    ASSERT_TRUE(awakenDialogOf(cards[0], MakeCards({{.uid = 11}})));
    // Makes sure the preview did draw: card 1's level 7 and team mark are now on the icon for the
    // later openings to clear away.
    ASSERT_EQ(marks.levelDisplay->GetParts().levelText->GetText(), "7");
    dialog.Close();
    w.Host().Step(20);

    ASSERT_TRUE(awakenDialogOf(cards[1], MakeCards({{.uid = 12}})));
    EXPECT_TRUE(marks.maxAwakenText->Enabled());
    EXPECT_TRUE(marks.maxAwakenText->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(picture(), nullptr);
    // The maximum shows a real picture, so the sprite must be neither absent nor the one for an
    // empty slot.
    EXPECT_NE(picture(), after.GetBaseParts().emptySprite);
    EXPECT_TRUE(marks.bgImage->Enabled());
    EXPECT_EQ(marks.levelDisplay->GetParts().levelText->GetText(), "40");
    EXPECT_TRUE(stage.icon->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(stage.icon->GetSprite(), stage.awakeningSprites[3]);
    // Card 2 is in no team, so a mark showing here would be left over from card 1's preview.
    EXPECT_FALSE(marks.entryIcon->GetParts().icon->GetGameObject().ActiveInHierarchy());
    dialog.Close();
    w.Host().Step(20);

    ASSERT_TRUE(awakenDialogOf(cards[2], {}));
    // Without a material the count is not raised: it shows card 3's own stage 1, where a chosen
    // material would make it 2/3.
    EXPECT_EQ(dialog.GetParts().afterAwakenCount->GetText(), "1/3");
    EXPECT_EQ(picture(), after.GetBaseParts().emptySprite);
    EXPECT_FALSE(marks.bgImage->Enabled());
    // Card 3 is itself in a team, so the mark is hidden because the slot is empty and not because
    // the card lacks it.
    EXPECT_FALSE(marks.entryIcon->GetParts().icon->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(marks.levelDisplay->GetParts().displayObject->ActiveInHierarchy());
    EXPECT_FALSE(stage.icon->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(marks.maxAwakenText->Enabled());
}

TEST_F(CardSceneTest, OnlyTheFirstAwakeningPlaysThePresentationAndItsOwnSound) {
    struct Case {
        std::int32_t from;
        const char* sound;
    };
    // Going from stage 0 to 1 runs the presentation with one sound, and from 1 to 2 skips it and
    // uses another.
    for (const Case c : {Case{0, SceneManager::AWAKEN_SE}, Case{1, SceneManager::AWAKEN_CHANGE_SE}}) {
        SCOPED_TRACE(c.from);
        CardWorld fresh;
        const CardList cards = MakeCards({{.uid = 1, .awakening = c.from}, {.uid = 2}});
        const CardList materials = MakeCards({{.uid = 11}});
        ASSERT_TRUE(OpenInWorld(fresh, cards, materials));
        SceneManager& screen = *CardWorld::Screen();
        Platform::Task<void> press = screen.GetParts().cardDetailUIPanel->OnClickAwakeningButton();
        fresh.Host().RunUntil([&] { return press.IsCompleted(); }, 300);
        screen.GetParts().awakenDialog->OnTapMaterial(materials[0]);
        fresh.facades.Card().OnAwakeningByCard.Answer(
            Answer<Data::AwakeningResultData>::Success(std::make_shared<const Data::AwakeningResultData>(
                MakeCard({.uid = 1, .awakening = c.from + 1}), DetailOf(4), "voice", "before", "after")));
        Platform::Task<void> awaken = screen.AwakenDialogOnClickButton();
        // Two seconds are allowed before looking, enough for the presentation's tap area to appear
        // when there is one.
        fresh.Host().Step(60);
        const bool presenting = screen.GetParts().productionTapImage->ActiveSelf();
        EXPECT_EQ(presenting, c.from == 0);
        // The presentation waits for the player. Two taps, 45 frames or a second and a half apart,
        // take it to its end; without them the awakening's task would not complete.
        if (presenting) {
            screen.OnClickAwakenProduction();
            fresh.Host().Step(45);
            screen.OnClickAwakenProduction();
        }
        fresh.Host().RunUntil([&] { return awaken.IsCompleted(); }, 300);
        ASSERT_TRUE(awaken.IsCompleted());
        // The request's second argument is the uid of the material card that was chosen.
        EXPECT_EQ(std::get<1>(fresh.facades.Card().OnAwakeningByCard.LastCall()), 11);
        bool asked = false;
        for (const auto& call : fresh.facades.Asset().OnGetAudioClip.Calls()) {
            // The clip's name has to stand at the end of the id, a stricter match than the
            // substring search in Asked.
            asked = asked || std::get<0>(call).ends_with(c.sound);
        }
        EXPECT_TRUE(asked);
        // Whichever way it went, the tap area, the tap state and the mask have to be back at rest,
        // or the player could not go on.
        EXPECT_FALSE(screen.GetParts().productionTapImage->ActiveSelf());
        EXPECT_FALSE(screen.GetParts().cardChangeProduction00->IsTap());
        EXPECT_FALSE(fresh.Masked());
    }
}

TEST_F(CardSceneTest, TheSaleShowsItsNoticesAndASecondOkSendsNoSecondSale) {
    // Card 1 is enhanced and gets sold, which brings up the notice for enhanced cards. Card 3 is
    // awakened but not selected, so it must not bring up a notice.
    const CardList cards =
        MakeCards({{.uid = 1, .level = 2}, {.uid = 2}, {.uid = 3, .awakening = 1}, {.uid = 4}});
    ASSERT_TRUE(w.Enter(cards));
    w.Mode(CardListUIPanel::SelectType::SELL);
    w.TapCard(1);
    w.TapCard(2);
    auto& confirm = *Screen().GetParts().cardSellConfirmDialog;
    w.facades.Card().OnGetSellPrice.Answer(Answer<Data::SellPriceData>::Success(
        std::make_shared<const Data::SellPriceData>(Price(1000, 2, 0), Price(1200, 2, 0))));
    Platform::Task<void> pricing = CardWorld::Panel().OnClickSellConfirmButton();
    ASSERT_TRUE(Done(pricing));
    ASSERT_TRUE(confirm.GetGameObject().ActiveSelf());
    const auto& parts = confirm.GetParts();
    EXPECT_EQ(parts.sellNumText->GetText(), "2");
    EXPECT_EQ(parts.maxSellNumText->GetText(), "20");
    EXPECT_TRUE(parts.enhancedCardObj->ActiveSelf());
    EXPECT_FALSE(parts.rareCardObj->ActiveSelf());
    EXPECT_EQ(parts.price.fightStarBeforeText->GetText(), "1,000");
    // A balance that rises is coloured differently from one that stays: fight stars go from 1,000
    // to 1,200 in the first colour, and the SR material stays at 2 in grey.
    EXPECT_EQ(parts.price.fightStarAfterText->GetText(), "<color=#BC4FA1FF>1,200</color>");
    EXPECT_EQ(parts.price.srMaterialAfterText->GetText(), "<color=#606060FF>2</color>");
    // The icons fill from the front, so with two cards selected the second is on and the third is
    // off.
    EXPECT_TRUE(confirm.Icons()[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(confirm.Icons()[2]->GetGameObject().ActiveSelf());

    // Holding the reply keeps the first sale under way when the second OK arrives. With an
    // immediate reply the two presses would not overlap.
    auto held = w.facades.Card().OnSell.Hold();
    Platform::Task<void> first = Screen().OnClickSellConfirmDialogButton();
    Platform::Task<void> second = Screen().OnClickSellConfirmDialogButton();
    w.Host().Step(5);
    held.Release(Answer<Data::SellResultData>::Success(std::make_shared<const Data::SellResultData>(
        CardList{cards[2], cards[3]},
        std::make_shared<const Data::SellPriceData>(Price(1000, 2, 0), Price(1200, 2, 0)), true)));
    ASSERT_TRUE(Done(first));
    EXPECT_EQ(w.facades.Card().OnSell.CallCount(), 1u);
    EXPECT_EQ(std::get<0>(w.facades.Card().OnSell.LastCall()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(CardWorld::Panel().SellCardList().empty());
    // The remaining cards are taken from the sale's reply, which holds 3 and 4, against the
    // capacity of 200.
    EXPECT_EQ(CardWorld::Panel().GetParts().cardNumText->GetText(), "2/200");
    auto& complete = *Screen().GetParts().cardSellCompleteDialog;
    EXPECT_TRUE(complete.GetGameObject().ActiveSelf());
    EXPECT_TRUE(complete.GetParts().noteObj->ActiveSelf());
    EXPECT_FALSE(w.Masked());
}

TEST_F(CardSceneTest, AMemorialCardShowsButCannotBeRaised) {
    const CardList cards = MakeCards(
        {{.uid = 1, .category = CardData::Category::Memorial}, {.uid = 2}, {.uid = 3, .awakening = 1}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    for (auto* button : {Detail().GetParts().enhanceButton, Detail().GetParts().limitBreakButton,
                         Detail().GetParts().awakenButton}) {
        EXPECT_FALSE(button->Interactable());
    }
    // The memorial card is unawakened and counts as before its awakening, even though the button
    // for it is off.
    EXPECT_EQ(Detail().GetAwakenState(), UI::CardDetailUIPanel::AwakenState::Before);
    // Opened straight from the other card's detail view, so the buttons switched off for the
    // memorial card must be set again for this one.
    ASSERT_TRUE(OpenDetail(cards[2]));
    EXPECT_TRUE(Detail().GetParts().enhanceButton->Interactable());
    EXPECT_EQ(Detail().GetAwakenState(), UI::CardDetailUIPanel::AwakenState::After);
}

TEST_F(CardSceneTest, ARefusedLockPutsTheMarkBack) {
    Tests::Support::UI::FakeApiLinks links;
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    auto* lock = Detail().GetParts().cardDetailLockIcon;
    w.facades.Card().OnLock.Answer(Answer<Data::CardData>::Failure(HandlingType::Retry, 10000001, "network"));
    Platform::Task<void> toggling = Detail().ChangeCardLock();
    ASSERT_TRUE(Done(toggling));
    // The refused request must leave the icon unlocked, as the server still has it; the second try
    // is accepted and the icon stays locked.
    EXPECT_FALSE(lock->IsLock());
    w.facades.Card().OnLock.Answer(Answer<Data::CardData>::Success(MakeCard({.uid = 1, .lock = true})));
    Platform::Task<void> again = Detail().ChangeCardLock();
    ASSERT_TRUE(Done(again));
    EXPECT_TRUE(lock->IsLock());
    EXPECT_EQ(w.facades.Card().OnGetCardListInfoData.CallCount(), 1u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Card::CAR001

namespace VRDA::UI::Scene::Card::CAR001 {
namespace {

TEST_F(CardSceneTest, BackToTheListWaitsASecondAfterTheDetailHid) {
    const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
    ASSERT_TRUE(w.Enter(cards));
    ASSERT_TRUE(OpenDetail(cards[0]));
    w.facades.Card().OnGetCardListInfoData.Answer(ListOf(cards));
    Platform::Task<void> back = Screen().BackCardList();
    w.Host().RunUntil([&] { return !Detail().GetGameObject().ActiveSelf(); }, 60);
    ASSERT_FALSE(Detail().GetGameObject().ActiveSelf());
    // 27 of the 30 frames that make the second, so the list must still be hidden.
    w.Host().Step(27);
    EXPECT_FALSE(ListShown()) << "before the second has passed";
    ASSERT_TRUE(Done(back));
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(w.Masked());
}

TEST_F(CardSceneTest, AStepFailingAfterAnAcceptedOperationLeavesThePlayerFree) {
    using Clip = std::shared_ptr<Platform::Assets::AudioClip>;
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    struct Case {
        const char* name;
        bool awakening;
    };
    for (const Case c : {Case{"the limit break's sound missing", false},
                         Case{"the first awakening's picture missing", true}}) {
        SCOPED_TRACE(c.name);
        CardWorld fresh;
        const CardList cards = MakeCards({{.uid = 1}, {.uid = 2}});
        const CardList materials = MakeCards({{.uid = 11}});
        ASSERT_TRUE(OpenInWorld(fresh, cards, materials));
        SceneManager& screen = *CardWorld::Screen();
        VRDA::UI::Common::DialogBase* dialog = nullptr;
        Platform::Task<void> operation;
        if (c.awakening) {
            Platform::Task<void> press = screen.GetParts().cardDetailUIPanel->OnClickAwakeningButton();
            fresh.Host().RunUntil([&] { return press.IsCompleted(); }, 300);
            dialog = screen.GetParts().awakenDialog;
            screen.GetParts().awakenDialog->OnTapMaterial(materials[0]);
            fresh.facades.Card().OnAwakeningByCard.Answer(
                Answer<Data::AwakeningResultData>::Success(std::make_shared<const Data::AwakeningResultData>(
                    MakeCard({.uid = 1, .awakening = 1}), DetailOf(4), "voice", "before", "after")));
            // The presentation needs two pictures. The first request gets a small one and the
            // second gets none, so the sequence breaks off with half its pictures loaded.
            fresh.facades.Asset().OnGetSprite.Answer(Response<Sprite>::Success(
                Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8))));
            fresh.facades.Asset().OnGetSprite.Answer(std::nullopt);
            operation = screen.AwakenDialogOnClickButton();
        } else {
            dialog = screen.GetParts().limitBreakDialog;
            // Opened directly, which needs no limit break info; it has to be open so that the
            // check below can show it was closed.
            dialog->Open();
            fresh.facades.Card().OnLimitBreak.Answer(Answer<Data::LimitBreakResultData>::Success(
                std::make_shared<const Data::LimitBreakResultData>(MakeCard({.uid = 1, .limitBreak = 1}),
                                                                   DetailOf(60), "voice",
                                                                   std::vector<std::string>{"第1話"})));
            // The voice arrives, a tone of 0.3 seconds, and the clip asked for after it does not.
            // So the failure comes one step later than in the enhancement test, where the voice
            // itself is absent.
            fresh.facades.Asset().OnGetAudioClip.Answer(Response<Clip>::Success(
                std::make_shared<Platform::Assets::AudioClip>("voice", Project::Testing::Tone(0.3), 0.3)));
            fresh.facades.Asset().OnGetAudioClip.Answer(std::nullopt);
            operation = screen.LimitBreakDialogOnClickButton();
        }
        fresh.Host().RunUntil([&] { return operation.IsCompleted(); }, 300);
        fresh.Host().Step(30);
        // The failure comes after the server has accepted, so the screen has to clear up as after
        // a success: no mask, no loading, the dialog closed and no tap area left over.
        EXPECT_FALSE(fresh.Masked());
        EXPECT_FALSE(fresh.Loading());
        EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
        EXPECT_FALSE(screen.GetParts().productionTapImage->ActiveSelf());
        EXPECT_FALSE(screen.GetParts().cardChangeProduction00->IsTap());
        // The limit break's reply does name a story, but its dialog belongs to a step after the
        // one that failed, so it doesn't open.
        EXPECT_FALSE(screen.GetParts().storyOpenDialog->GetGameObject().ActiveSelf());
        EXPECT_EQ(screen.ShownCard()->UID(), 1);
        // The shown card is already the one from the reply, awakened or with one limit break,
        // because it is taken over before the sounds and pictures are loaded.
        EXPECT_TRUE(c.awakening ? screen.ShownCard()->IsAwaken()
                                : screen.ShownCard()->LimitBreakCount() == 1);
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Card::CAR001
