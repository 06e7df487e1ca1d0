#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "infrastructure/data/download/DownloadData.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/ui/scene/story/sto006/NovelWorld.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/EndPanel.h"

namespace VRDA::UI::Scene::Story::STO006::Testing {
namespace {

using Infrastructure::Data::Story::RewardData;
using ::testing::ElementsAre;
using SceneType = Defines::SceneConstant::Type;

using NovelSceneTest = NovelWorldTest;

TEST_F(NovelSceneTest, ThreeLinesPageAsTwoAndOneAndTheBacklogKeepsTheFirstTwo) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {"10"}, "一行目\n二行目\n三行目", "", "ハヤト"}, {"37", {"0"}}});
    UI::SpeechPanel& speech = Ui().Speech();
    novel.RunToRead(speech);
    EXPECT_EQ(speech.SpeechText1(), "一行目");
    EXPECT_EQ(speech.SpeechText2(), "二行目");
    EXPECT_EQ(speech.CharacterName(), "ハヤト");
    novel.Read(speech);
    Host().Step(2);
    novel.RunToRead(speech);
    EXPECT_EQ(speech.SpeechText1(), "三行目");
    EXPECT_EQ(speech.SpeechText2(), "");
    EXPECT_TRUE(speech.GetParts().characterNameWindowObject->ActiveSelf()) << "the line's later page";
    EXPECT_TRUE(novel.Backlog().empty());
    novel.Read(speech);
    Host().Step(2);
    EXPECT_THAT(novel.Backlog(), ElementsAre(ElementsAre("一行目", "二行目")));
}

// A character entering between two lines enters under an empty window: the line read, its
// speaker's plate goes with its text.
TEST_F(NovelSceneTest, ACharacterEnteringBetweenTwoLinesFindsTheWindowEmptyWithoutAPlate) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {"10"}, "こんにちは", "", "ハヤト"},
                 {"5", {"10", "0", "1", "1", "106", "1", "2"}},
                 {"1", {}, "次の行"}});
    UI::SpeechPanel& speech = Ui().Speech();
    const Platform::Engine::GameObject& plate = *speech.GetParts().characterNameWindowObject;
    novel.RunToRead(speech);
    ASSERT_TRUE(plate.ActiveSelf());
    novel.Read(speech);
    Host().RunUntil([&] { return Ui().CharacterPanel().ConfirmSameCharacterID(10) != nullptr; }, 300);
    ASSERT_EQ(novel.CurrentId(), 2);
    EXPECT_TRUE(speech.IsShowWindow());
    EXPECT_EQ(speech.SpeechText1(), "");
    EXPECT_FALSE(plate.ActiveSelf()) << speech.CharacterName();
    novel.RunToRead(speech);
    EXPECT_EQ(speech.SpeechText1(), "次の行");
    EXPECT_FALSE(plate.ActiveSelf()) << "a line without a name";
}

TEST_F(NovelSceneTest, ThePlayerSpeaksUnderTheirFullNameAndANameWithoutANumberIsDropped) {
    const struct {
        Row row;
        std::string plate;
    } cases[] = {
        {{"1", {"100"}, "はい"}, "ミズキ ユウ"},
        {{"1", {"100"}, "はい", "", "名乗り"}, "名乗り"},
        {{"1", {"x", "", "", "", "", "", "", "", "", "控え"}, "はい"}, ""},
        {{"1", {"10", "", "", "", "", "", "", "", "", "控え"}, "はい"}, "控え"},
    };
    for (const auto& c : cases) {
        NovelWorld& world = Fresh();
        world.Enter({c.row});
        UI::SpeechPanel& speech = world.Ui().Speech();
        world.RunToRead(speech);
        const bool plateShown = speech.GetParts().characterNameWindowObject->ActiveSelf();
        EXPECT_EQ(plateShown, !c.plate.empty()) << c.plate;
        if (plateShown) {
            EXPECT_EQ(speech.CharacterName(), c.plate);
        }
    }
}

TEST_F(NovelSceneTest, ATextSkipCompletesThePageAndACancelledTokenWritesEveryLineAtOnce) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {"10"}, "あいうえおかきくけこ\nさしすせそ\nたちつてと"}});
    UI::SpeechPanel& speech = Ui().Speech();
    Host().Step(3);
    ASSERT_LT(speech.SpeechText1().size(), std::string("あいうえおかきくけこ").size());
    Host().Tap(speech.GetParts().sendTextSkipButton->GetGameObject());
    Host().Step(2);
    EXPECT_EQ(speech.SpeechText1(), "あいうえおかきくけこ");
    EXPECT_EQ(speech.SpeechText2(), "さしすせそ");

    // A skip with no target still cancels nothing; a cancelled token is what a skip hands over.
    Platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    Data::NovelCommand row;
    row.SetCommand("1");
    row.SetLineSentences(std::vector<std::string>{"一", "二", "三"});
    Data::CommandFactory factory;
    auto command = factory.CreateCommand("1");
    command->SetCommandInfo(row);
    const Platform::Task<void> run = command->Run(Ui(), {}, cancelled.Token());
    Host().Step(1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(speech.SpeechText1(), "一");
    EXPECT_EQ(speech.SpeechText2(), "三");
}

TEST_F(NovelSceneTest, TypingKeepsASurrogatePairWhole) {
    EXPECT_THAT(Data::Command::CommandSupport::SplitCharacters("a𠮷b"), ElementsAre("a", "𠮷", "b"));
}

TEST_F(NovelSceneTest, FullScreenPagesFillTenLinesAndTheSixthStartsClear) {
    NovelWorld& novel = Fresh();
    std::vector<Row> rows;
    for (int i = 1; i <= 6; ++i) {
        rows.push_back({"2", {}, "行" + std::to_string(2 * i - 1) + "\n行" + std::to_string(2 * i)});
    }
    rows.push_back({"2", {"", "", "1"}, "中央"});
    rows.push_back({"2", {}, "後"});
    novel.Enter(rows);
    UI::FullSpeechPanel& screen = Ui().FullSpeech();
    const auto readOn = [&] {
        Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
        Host().Tap(screen.GetParts().readButton->GetGameObject());
        Host().Step(2);
    };
    for (int page = 0; page < 4; ++page) {
        readOn();
    }
    Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
    for (int line = 0; line < 10; ++line) {
        EXPECT_EQ(screen.LineText(line), "行" + std::to_string(line + 1)) << line;
    }
    readOn();
    Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
    EXPECT_EQ(screen.LineText(0), "行11");
    EXPECT_EQ(screen.LineText(2), "");
    readOn();
    Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
    EXPECT_EQ(screen.LineText(0, true), "中央");
    EXPECT_EQ(screen.LineText(0), "");
    readOn();
    Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
    EXPECT_FALSE(screen.IsCentering());
    EXPECT_EQ(screen.LineText(0, true), "");
    EXPECT_EQ(screen.LineText(0), "後");
    EXPECT_EQ(novel.Backlog().size(), 7u);
}

TEST_F(NovelSceneTest, TheFullScreenTextSkipWorksOnTheFirstPageOnly) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"2", {}, "一\n二\n三"}});
    UI::FullSpeechPanel& screen = Ui().FullSpeech();
    EXPECT_TRUE(NovelWorld::IsShown(screen.GetParts().sendTextSkipButton));
    Host().RunUntil([&] { return NovelWorld::IsShown(screen.GetParts().readButton); }, 600);
    Host().Tap(screen.GetParts().readButton->GetGameObject());
    Host().Step(2);
    EXPECT_FALSE(NovelWorld::IsShown(screen.GetParts().sendTextSkipButton));
}

struct SkipCase {
    const char* name;
    std::vector<Row> rows;
    // The rows whose backlog entries exist once the skip has settled, the row it settles on, and
    // whether the screen is still covered there.
    std::vector<std::vector<std::string>> backlog;
    std::int32_t settledRow;
    bool covered;
    // Whether the rows there still get the cancelled token.
    bool skipping;
};

TEST_F(NovelSceneTest, SkipsEndAtTheirTarget) {
    const SkipCase cases[] = {
        {"to a choice",
         {{"1", {}, "あ"},
          {"1", {}, "い"},
          {"21", {"L1", "1"}, "右"},
          {"21", {"L2", "1"}, "左"},
          {"22", {"", "1"}},
          {"1", {}, "う", "L1"},
          {"1", {}, "え", "L2"}},
         {{"あ", ""}, {"い", ""}},
         5,
         false,
         false},
        {"to an end",
         {{"1", {}, "あ"}, {"1", {}, "い"}, {"37", {"5"}}, {"12", {"2"}}, {"1", {}, "後"}},
         {{"あ", ""}},
         4,
         true,
         false},
        // The target is found in row order: a jump over it keeps the skip going.
        {"past the target by a jump",
         {{"1", {}, "あ"},
          {"33", {"L"}},
          {"22", {"", "1"}},
          {"37", {"5"}, "", "L"},
          {"1", {}, "後"},
          {"12", {"1"}}},
         {{"あ", ""}, {"後", ""}},
         6,
         true,
         true},
    };
    for (const SkipCase& c : cases) {
        NovelWorld& world = Fresh();
        world.Enter(c.rows);
        UI::UiContainer& ui = world.Ui();
        world.RunToRead(ui.Speech());
        ui.Menu().OnClickSkipButton();
        Common::Dialog::DoubleButtonDialog* dialog = world.Screen()->SkipDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        world.Answer(*dialog, true);
        world.RunToRow(c.settledRow);
        world.Host().Step(20);
        EXPECT_EQ(world.Backlog(), c.backlog) << c.name;
        EXPECT_EQ(ui.SkipFade().GetGameObject().ActiveSelf(), c.covered) << c.name;
        EXPECT_EQ(world.Screen()->SkipToken().IsCancellationRequested(), c.skipping) << c.name;
    }
}

TEST_F(NovelSceneTest, ASkipWithoutTargetOrOnItsTargetDoesNothingAndTheAnswerDecidesAuto) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {}, "あ"}, {"1", {}, "い"}});
    UI::UiContainer& ui = Ui();
    novel.RunToRead(ui.Speech());
    ui.Menu().ActiveAutoMode();
    ui.Menu().OnClickSkipButton();
    EXPECT_FALSE(ui.Menu().IsAuto());
    novel.Answer(*novel.Screen()->SkipDialog(), false);
    EXPECT_TRUE(ui.Menu().IsAuto());
    ui.Menu().InactiveAutoMode();
    ui.Menu().OnClickSkipButton();
    novel.Answer(*novel.Screen()->SkipDialog(), true);
    EXPECT_FALSE(ui.SkipFade().GetGameObject().ActiveSelf());
    EXPECT_FALSE(novel.Screen()->SkipToken().IsCancellationRequested());

    NovelWorld& onTarget = Fresh();
    onTarget.Enter({{"21", {"L", "1"}, "ひとつ"}, {"22", {"", "1"}}, {"1", {}, "後", "L"}});
    onTarget.RunToRow(2);
    onTarget.Host().Step(5);
    onTarget.Ui().Menu().OnClickSkipButton();
    onTarget.Answer(*onTarget.Screen()->SkipDialog(), true);
    EXPECT_FALSE(onTarget.Ui().SkipFade().GetGameObject().ActiveSelf());
    EXPECT_FALSE(onTarget.Screen()->SkipToken().IsCancellationRequested());
}

TEST_F(NovelSceneTest, HiddenModeHoldsTheNextRowUntilItsButtonIsTapped) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"37", {"0.5"}}, {"1", {}, "あ"}});
    UI::UiContainer& ui = Ui();
    ui.Menu().OnClickHiddenButton();
    EXPECT_TRUE(ui.ScreenButton().IsHidden());
    Host().Step(60);
    EXPECT_EQ(novel.CurrentId(), 2);
    EXPECT_FALSE(ui.Speech().IsShowWindow());
    Host().Tap(ui.ScreenButton().GetParts().menuHiddenEndButton->GetGameObject());
    Host().Step(3);
    EXPECT_FALSE(ui.ScreenButton().IsHidden());
    EXPECT_TRUE(ui.Speech().IsShowWindow());
}

TEST_F(NovelSceneTest, ChoicesSitByTheirCountAndTheTakenOneIsRecordedAndLogged) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"21", {"A", "1"}, "一つ目"},
                 {"21", {"B", "1"}, "二つ目"},
                 {"21", {"C", "1"}, "三つ目"},
                 {"21", {"X", "2"}, "別の一つ目"},
                 {"22", {"", "1"}},
                 {"1", {}, "A", "A"},
                 {"1", {}, "B", "B"},
                 {"22", {"", "2"}},
                 {"1", {}, "X", "X"}});
    UI::UiContainer& ui = Ui();
    novel.RunToRow(5);
    Host().Step(5);
    UI::SelectPanel& select = ui.Select();
    ASSERT_TRUE(select.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(select.GetParts().scrollList->AnchoredPosition().y, -9.0f);
    EXPECT_FALSE(ui.Menu().GetParts().skipButton->Interactable());
    EXPECT_TRUE(ui.Menu().GetParts().logButton->Interactable());
    const auto& group = select.SelectButtonDictionary().at(1);
    ASSERT_EQ(group.size(), 3u);
    Host().Tap(group[1]->GetGameObject());
    Host().Step(3);
    EXPECT_FALSE(select.GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui.Menu().GetParts().skipButton->Interactable());
    novel.Read(ui.Speech());
    novel.RunToRow(8);
    Host().Step(5);
    const auto& second = select.SelectButtonDictionary().at(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->SelectId(), 1);
    EXPECT_FLOAT_EQ(select.GetParts().scrollList->AnchoredPosition().y, -248.0f);
    Host().Tap(second[0]->GetGameObject());
    Host().Step(3);
    const auto& choices = ui.Data().ChoiceDataList();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].GroupIndex(), 1);
    EXPECT_EQ(choices[0].ChoiceIndex(), 2);
    EXPECT_EQ(choices[1].GroupIndex(), 2);
    EXPECT_EQ(choices[1].ChoiceIndex(), 1);
    EXPECT_EQ(novel.Backlog()[0][0], "二つ目");
    EXPECT_EQ(novel.Backlog()[1][0], "B");
}

// Auto mode goes on 1.5 s after a complete page (a voice still playing holds it longer: the test
// clip has no sound to play); with voices off the row's voice is not even loaded.
TEST_F(NovelSceneTest, AutoGoesOnAfterAPauseAndVoicesOffLoadNothing) {
    for (const bool voices : {true, false}) {
        NovelWorld& world = Fresh();
        world.Enter({{"37", {"1"}}, {"1", {"10", "voice_x"}, "あ"}, {"37", {"30"}}},
                    Defines::SceneConstant::Type::MainStory, voices);
        world.Ui().Menu().ActiveAutoMode();
        world.RunToRow(2);
        world.Host().RunUntil([&] { return world.Ui().Speech().SpeechText1() == "あ"; }, 60);
        const int frames = world.Host().RunUntil([&] { return world.CurrentId() == 3; }, 300);
        EXPECT_NEAR(frames, 45, 4) << voices;
        std::vector<std::string> clips;
        for (const auto& call : world.Facades().Asset().OnGetAudioClip.Calls()) {
            clips.push_back(std::get<0>(call));
        }
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "voice_x") > 0, voices);
        const std::vector<UI::NovelLog*> logs = world.Screen()->StoryLogDialog()->Logs();
        ASSERT_EQ(logs.size(), 1u);
        // The plain row has no replay button at all.
        const Platform::UI::Button* replay = logs[0]->GetParts().voiceButton;
        EXPECT_EQ(replay != nullptr && replay->GetGameObject().ActiveSelf(), voices);
    }
}

TEST_F(NovelSceneTest, APressHeldPastTwoSecondsCompletesEachLineAndEndsTheReadWait) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"37", {"3"}}, {"1", {}, "あいうえおかきくけこ\nさしすせそたちつてと"}, {"37", {"30"}}});
    Platform::Engine::PointerInput::Down(0, {960, 540});
    novel.RunToRow(2);
    ASSERT_TRUE(Ui().LongTap().IsLongTap());
    // Each line whole 50 ms after the one before, and no tap wanted.
    const int frames = Host().RunUntil([&] { return novel.CurrentId() == 3; }, 60);
    Platform::Engine::PointerInput::Up(0, {960, 540});
    EXPECT_LE(frames, 8);
    EXPECT_THAT(novel.Backlog(), ElementsAre(ElementsAre("あいうえおかきくけこ", "さしすせそたちつてと")));
}

TEST_F(NovelSceneTest, TheTitleBandRunsAThirdAsLongUnderTheFastForwardAndWaitsShorten) {
    const struct {
        Row row;
        bool fast;
        int frames;
    } cases[] = {
        // 0.3 s + 3 s + 0.4 s at 30 frames a second, and a third of it.
        {{"11", {}, "第一話", "", "", "1"}, false, 111},
        {{"11", {}, "第一話", "", "", "1"}, true, 37},
        {{"37", {"1.5"}}, false, 45},
        {{"37", {"1.5"}}, true, 15},
        {{"37", {"x"}}, false, 0},
    };
    for (const auto& c : cases) {
        NovelWorld& world = Fresh();
        // A first pause long enough for a press held from its start to become the fast forward.
        world.Enter({{"37", {"3"}}, c.row, {"1", {}, "後"}});
        if (c.fast) {
            Platform::Engine::PointerInput::Down(0, {960, 540});
        }
        world.RunToRow(2);
        EXPECT_EQ(world.Ui().LongTap().IsLongTap(), c.fast);
        const int frames = world.Host().RunUntil([&] { return world.CurrentId() == 3; }, 300);
        Platform::Engine::PointerInput::Up(0, {960, 540});
        world.Host().Step(2);
        EXPECT_NEAR(frames, c.frames, 4) << c.row.command << " " << c.fast;
    }
}

TEST_F(NovelSceneTest, TheLongPressCountsFromTheFirstFramePastTwoSecondsAndNeverOnTheBars) {
    NovelWorld& novel = Fresh();
    UI::LongTapPanel panel;
    panel.SetRange(2400, 1080);
    EXPECT_FALSE(panel.IsTouchRange({239, 500}));
    EXPECT_TRUE(panel.IsTouchRange({240, 500}));
    EXPECT_TRUE(panel.IsTouchRange({2160, 1080}));
    EXPECT_FALSE(panel.IsTouchRange({2161, 500}));

    novel.Enter({{"37", {"30"}}});
    UI::LongTapPanel& longTap = Ui().LongTap();
    Platform::Engine::PointerInput::Down(0, {960, 540});
    // 60 frames of 1/30 s are exactly two seconds: not yet long.
    Host().Step(61);
    EXPECT_FALSE(longTap.IsLongTap());
    Host().Step(2);
    EXPECT_TRUE(longTap.IsLongTap());
    longTap.DisableTap();
    Host().Step(1);
    EXPECT_FALSE(longTap.IsLongTap());
    Platform::Engine::PointerInput::Up(0, {960, 540});
}

TEST_F(NovelSceneTest, TheMenuOpensOnceForADoubleClick) {
    NovelWorld& novel = Fresh();
    novel.Enter({{"1", {}, "あ"}});
    UI::MenuPanel& menu = Ui().Menu();
    menu.OnClickOpenButton();
    menu.OnClickOpenButton();
    Host().Step(10);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_FLOAT_EQ(menu.GetParts().menuRect->AnchoredPosition().x, 0.0f);
}

TEST_F(NovelSceneTest, EndWaitsForTheTapWhateverItsTypeAndASkipDoesNotEndIt) {
    const struct {
        const char* type;
        bool continued;
        bool ended;
    } cases[] = {{"1", true, false}, {"2", false, true}, {"", false, false}};
    for (const auto& c : cases) {
        NovelWorld& world = Fresh();
        world.Enter({{"12", {c.type}}});
        UI::UiContainer& ui = world.Ui();
        world.Host().Step(30);
        EXPECT_EQ(ui.End().GetParts().continueImage->GetGameObject().ActiveSelf(), c.continued) << c.type;
        EXPECT_EQ(ui.End().GetParts().endImage->GetGameObject().ActiveSelf(), c.ended) << c.type;
        EXPECT_FALSE(world.Screen()->IsFinished());
        world.Host().Tap(ui.ScreenButton().GetParts().endNextButton->GetGameObject());
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "STO001"; }, 300);
        EXPECT_EQ(world.Root().CurrentSceneName(), "STO001") << c.type;
    }
}

TEST_F(NovelSceneTest, EpisodesReturnToTheirListAndRewardsOpenOneAfterAnother) {
    const struct {
        SceneType from;
        const char* back;
        int rewards;
    } cases[] = {{SceneType::MainStory, "STO001", 0},
                 {SceneType::SideStory, "STO002", 3},
                 {SceneType::CardStory, "STO003", 0}};
    for (const auto& c : cases) {
        NovelWorld& world = Fresh();
        if (c.rewards > 0) {
            Infrastructure::Data::List<RewardData> rewards;
            rewards.push_back(std::make_shared<const RewardData>(RewardData::RewardType::ReadNovel, 5, ""));
            rewards.push_back(
                std::make_shared<const RewardData>(RewardData::RewardType::EpilogueClear, 50, "外伝"));
            rewards.push_back(
                std::make_shared<const RewardData>(static_cast<RewardData::RewardType>(9), 1, "謎"));
            world.Facades().Story().OnFinishNovel.Answer(NovelWorld::FinishAnswer::Success(
                std::make_shared<const Infrastructure::Data::Story::ResultData>(std::move(rewards),
                                                                                std::vector<std::string>{})));
        }
        world.Enter({{"37", {"0"}}}, c.from);
        std::vector<std::string> messages;
        for (int i = 0; i < c.rewards; ++i) {
            world.Host().RunUntil([&] {
                auto* dialog = world.Screen()->RewardDialog();
                return dialog != nullptr && dialog->GetGameObject().ActiveSelf();
            });
            world.Host().Step(20);
            Common::Dialog::SingleButtonDialog* dialog = world.Screen()->RewardDialog();
            messages.push_back(dialog->DialogParts().message->GetText());
            world.Host().Tap(*dialog->GetGameObject().Find("Window/Button"));
            world.Host().Step(20);
        }
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == c.back; }, 300);
        EXPECT_EQ(world.Root().CurrentSceneName(), c.back);
        if (c.rewards > 0) {
            EXPECT_THAT(messages, ElementsAre("読了報酬のクリスタルを\n5個取得しました",
                                              "外伝\nクリア報酬のクリスタルを\n50個取得しました",
                                              "謎\nクリア報酬のクリスタルを\n1個取得しました"));
        }
        ASSERT_EQ(world.Facades().Story().OnFinishNovel.CallCount(), 1u);
        EXPECT_EQ(std::get<0>(world.Facades().Story().OnFinishNovel.LastCall()),
                  world.Root().App()->StoryCache().StoryID());
    }
}

TEST_F(NovelSceneTest, AFailedReportOffersToSendItAgainOrToGoBack) {
    using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
    for (const bool retry : {true, false}) {
        NovelWorld& world = Fresh();
        // The error policy has shown its notice and keeps the player on the screen.
        const Tests::Support::UI::FakeApiLinks links;
        world.Facades().Story().OnFinishNovel.Answer(
            NovelWorld::FinishAnswer::Failure(HandlingType::Retry, 10000001, "network"));
        world.Enter({{"37", {"0"}}});
        world.Host().RunUntil([&] {
            auto* dialog = world.Screen()->RetryDialog();
            return dialog != nullptr && dialog->GetGameObject().ActiveSelf();
        });
        world.Answer(*world.Screen()->RetryDialog(), retry);
        world.Host().RunUntil([&] { return world.Root().CurrentSceneName() == "STO001"; }, 300);
        EXPECT_EQ(world.Root().CurrentSceneName(), "STO001");
        EXPECT_EQ(world.Facades().Story().OnFinishNovel.CallCount(), retry ? 2u : 1u);
    }
}

// The tutorial's own ending plays from the built-in script (the walk plays it); its download check
// is this: no game data to fetch answers false for the title, an accepted download enters it.
TEST_F(NovelSceneTest, TheDownloadCheckEntersTheDownloadOnlyWhenTheGameDataIsMissing) {
    for (const bool download : {false, true}) {
        NovelWorld& world = Fresh();
        using SizeAnswer = Infrastructure::Response::Response<
            Infrastructure::Data::Shared<Infrastructure::Data::Download::DownloadData>>;
        world.Facades().Download().OnCheckGameAssetDownload.AnswerAlways(SizeAnswer::Success(
            std::make_shared<const Infrastructure::Data::Download::DownloadData>(download, 1024 * 1024, 3)));
        world.Enter({{"37", {"30"}}});
        const Platform::Task<bool> check = world.Screen()->CheckDownload();
        if (download) {
            // The download manager asks first, on the overlay.
            Common::Dialog::DoubleButtonDialog* question = nullptr;
            world.Host().RunUntil([&] {
                question =
                    Platform::Engine::GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
                return question != nullptr;
            });
            world.Answer(*question, true);
        }
        world.Host().RunUntil([&] { return check.IsCompleted(); }, 600);
        // Past the change the answer ends with the scene that asked.
        if (!download) {
            EXPECT_FALSE(check.Result());
        }
        world.Host().RunUntil([&] { return !world.Root().IsChangeScene(); }, 300);
        EXPECT_EQ(world.Root().CurrentSceneName(), download ? "DOW001" : "STO006");
    }
}

TEST_F(NovelSceneTest, AMissingScriptLeavesTheStalledScreenDialog) {
    NovelWorld& novel = Fresh();
    auto& asset = novel.Facades().Asset();
    asset.OnGetTextAsset.Answer(
        NovelWorld::TextAnswer::Success(std::make_shared<Platform::Assets::TextAsset>("define", DEFINE)));
    novel.Root().App()->StoryCache().SaveMainStory(1, 1, 76, false, "", false);
    static_cast<void>(novel.Root().ChangeScene("STO006"));
    Common::Dialog::DoubleButtonDialog* stalled = nullptr;
    novel.Host().RunUntil([&stalled] {
        stalled = Platform::Engine::GameObject::FindObjectOfType<Common::Dialog::DoubleButtonDialog>();
        return stalled != nullptr;
    });
    EXPECT_EQ(stalled->DialogParts().message->GetText(), Common::StalledScreenDialog::MESSAGE);
    EXPECT_EQ(novel.Root().CurrentSceneName(), "STO006");
    EXPECT_FALSE(novel.Screen()->IsFinished());
    EXPECT_EQ(novel.Facades().Story().OnFinishNovel.CallCount(), 0u);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Testing
