/*
 * Runs the download manager against a scripted download facade and checks both halves of its work:
 * asking whether to fetch, and fetching behind a progress window. A test scripts the facade's
 * answer first, starts the manager's task, steps the host so that dialogs appear, taps a button or
 * drives the progress, and then runs the task to its end. Errors pass through a scripted policy
 * whose answer decides whether the manager tries again. Dialogs need frames to open and close, so
 * the number of steps between actions matters.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "infrastructure/data/download/DownloadData.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/shell/project/ServicesWorld.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/DownloadDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/VoiceDownloadDialog.h"

namespace VRDA::UI::Project {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Infrastructure::Api::IDownloadApi;
using Infrastructure::Data::Download::DownloadData;
using Infrastructure::Progress::DownloadProgress;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::DownloadDialog;
using Scene::Common::Dialog::TripleButtonDialog;
using Scene::Common::Dialog::VoiceDownloadDialog;
using Info = DownloadManager::DownloadInfo;
using Answer = Response<Infrastructure::Data::Shared<DownloadData>>;

// 12.5 * 1024 * 1024 bytes, which the manager shows as "12.5MB".
constexpr std::int64_t SIZE_12_5_MB = 13107200;

Answer Size(bool required, std::int64_t bytes, std::int32_t files) {
    return Answer::Success(std::make_shared<const DownloadData>(required, bytes, files));
}
// The code is looked for again in the call to the error policy, which shows that the failure
// arrives there unchanged.
Answer FailedCheck() {
    return Answer::Failure(HandlingType::Retry, 10000001, "network");
}

// Turns the answer into a tuple that can be compared in one go. An empty answer stays empty, so a
// failed check is not mistaken for "nothing to fetch", which is (false, "", 0).
std::optional<std::tuple<bool, std::string, std::int32_t>> Fields(const std::optional<Info>& info) {
    if (!info)
        return std::nullopt;
    return std::make_tuple(info->IsDownload(), info->DownloadSize(), info->FileCount());
}

class DownloadManagerTest : public VRDA::UI::Testing::ServicesWorld {
protected:
    DownloadManagerTest() : manager(Ensure<DownloadManager>(Layout::Services::DOWNLOAD_MANAGER)) {}

    template <class T>
    const T& Finish(const Platform::Task<T>& task) {
        Host().RunUntilCompleted(task);
        return task.Result();
    }

    // The facade's checks by kind, and the manager's confirm steps over them.
    enum class Kind { Game, Voice, Music, StoryInfo };
    // Only these two checks take no argument and so share a type. Any kind other than Game gets
    // the voice check, so callers pass just Game or Voice.
    Tests::Support::UI::FakeOperation<IDownloadApi::DownloadAnswer()>* NoArgCheck(Kind kind) {
        return kind == Kind::Game ? &facades.Download().OnCheckGameAssetDownload
                                  : &facades.Download().OnCheckVoiceDownload;
    }
    void ScriptCheck(Kind kind, Answer answer) {
        switch (kind) {
            case Kind::Game:
            case Kind::Voice:
                NoArgCheck(kind)->Answer(std::move(answer));
                break;
            case Kind::Music:
                facades.Download().OnCheckMusicDownload.Answer(std::move(answer));
                break;
            case Kind::StoryInfo:
                // The full voice question reads this same check, so tests of
                // ConfirmDownloadFullVoice script it directly.
                facades.Download().OnCheckStoryVoiceDownload.Answer(std::move(answer));
                break;
        }
    }
    // Starts the step without running frames, so a caller can look at the open dialog before
    // finishing the task. The ids are samples; 7 is looked for later in the facade's last call.
    // StoryInfo only fetches the information, so it is left out of the test that taps through the
    // questions.
    Platform::Task<std::optional<Info>> Confirm(Kind kind) {
        switch (kind) {
            case Kind::Game:
                return manager.ConfirmDownloadGameAsset();
            case Kind::Voice:
                return manager.ConfirmDownloadVoice();
            case Kind::Music:
                return manager.ConfirmDownloadMusic(7);
            case Kind::StoryInfo:
                return manager.GetStoryVoiceDownloadInfo(3);
        }
        // Every kind returns above, so this is reached only by a value outside the enumeration.
        throw std::logic_error("kind");
    }

    DownloadManager& manager;
};

TEST_F(DownloadManagerTest, NothingToFetchAnswersWithoutADialog) {
    for (const Kind kind : {Kind::Game, Kind::Voice, Kind::Music, Kind::StoryInfo}) {
        ScriptCheck(kind, Size(false, 0, 0));
        EXPECT_EQ(Fields(Finish(Confirm(kind))), std::make_tuple(false, std::string(), 0));
    }
    facades.Download().OnCheckStoryVoiceDownload.Answer(Size(false, 0, 0));
    const auto voices = manager.ConfirmDownloadFullVoice(3);
    // The first flag is true for playing with voices and the second for going on at all. With
    // nothing to fetch both are true without a question.
    EXPECT_EQ(Finish(voices), (DownloadManager::PlayVoiceInfo{true, true}));
    EXPECT_THAT(Dialogs<Common::DialogBase>(), IsEmpty());
    EXPECT_EQ(facades.Download().OnCheckMusicDownload.LastCall(), std::make_tuple(7));
}

TEST_F(DownloadManagerTest, TheConfirmationSaysWhatAndHowMuchAndTheAnswerKeepsSizeAndCount) {
    const struct {
        Kind kind;
        // The music question has no title: its title object must be inactive, and the title text
        // is then not compared.
        bool titled;
        const char* title;
        const char* message;
    } cases[] = {
        {Kind::Game, true, "ダウンロード",
         "ゲームデータのダウンロードを行います。\nよろしいですか？【約12.5MB】"},
        {Kind::Voice, true, "ボイスダウンロード確認",
         "全ボイスデータのダウンロードを行います。\nよろしいですか？【約12.5MB】"},
        {Kind::Music, false, "", "楽曲をダウンロードしますか？\n(12.5MB)"},
    };
    for (const auto& c : cases) {
        for (const bool agree : {false, true}) {
            // Scripted anew for each pass, because every round makes its own check: three kinds
            // with two answers each give six.
            ScriptCheck(c.kind, Size(true, SIZE_12_5_MB, 3));
            const auto confirm = Confirm(c.kind);
            Host().Step();
            auto& dialog = OnlyDialog<DoubleButtonDialog>();
            const auto& parts = dialog.DialogParts();
            EXPECT_EQ(parts.message->GetText(), c.message);
            EXPECT_EQ(parts.titleObject->ActiveSelf(), c.titled);
            if (c.titled) {
                EXPECT_EQ(parts.title->GetText(), c.title);
            }
            EXPECT_EQ(dialog.GetButtonParts().leftButtonText->GetText(), "いいえ");
            EXPECT_EQ(dialog.GetButtonParts().rightButtonText->GetText(), "はい");
            FinishOpening();
            // An open dialog alone must not finish the task; only the tap below does.
            EXPECT_FALSE(confirm.IsCompleted());
            Tap(dialog, agree ? "Window/RightButton" : "Window/LeftButton");
            // Declined: still the size and a count above 0, so callers tell it from "nothing to fetch".
            EXPECT_EQ(Fields(Finish(confirm)), std::make_tuple(agree, std::string("12.5MB"), 3));
            // Lets the closing run out, so that OnlyDialog in the next pass finds a single dialog.
            Host().Step(30);
            EXPECT_THAT(Dialogs<DoubleButtonDialog>(), IsEmpty());
        }
    }
}

TEST_F(DownloadManagerTest, AFullVoiceEpisodeAsksWithThreeButtons) {
    const struct {
        const char* button;
        // The left button closes, giving (false, false). The centre one goes on without voices,
        // (false, true), and the right one with them, (true, true). The second flag is what
        // separates "closed" from "no voices".
        DownloadManager::PlayVoiceInfo answer;
    } cases[] = {
        {"Window/LeftButton", {false, false}},
        {"Window/CenterButton", {false, true}},
        {"Window/RightButton", {true, true}},
    };
    for (const auto& c : cases) {
        facades.Download().OnCheckStoryVoiceDownload.Answer(Size(true, SIZE_12_5_MB, 4));
        const auto confirm = manager.ConfirmDownloadFullVoice(3);
        // The buttons are tapped only after the opening has finished.
        FinishOpening();
        auto& dialog = OnlyDialog<TripleButtonDialog>();
        EXPECT_EQ(dialog.DialogParts().title->GetText(), "ボイスダウンロード確認");
        EXPECT_EQ(dialog.DialogParts().message->GetText(),
                  "フルボイスストーリーです。\nボイスを再生しますか？");
        const auto& buttons = dialog.GetButtonParts();
        EXPECT_EQ(buttons.leftButtonText->GetText(), "閉じる");
        EXPECT_EQ(buttons.centerButtonText->GetText(), "ボイスなし");
        EXPECT_EQ(buttons.rightButtonText->GetText(), "ボイスあり");
        Tap(dialog, c.button);
        EXPECT_EQ(Finish(confirm), c.answer) << c.button;
        Host().Step(30);
    }
}

// The questions lie on the overlay and end with the screen that asked them: unanswered, as declined
// and as closed.
TEST_F(DownloadManagerTest, AQuestionOpenWhenItsScreenGoesEndsUnanswered) {
    ScriptCheck(Kind::Music, Size(true, SIZE_12_5_MB, 3));
    const auto music = Confirm(Kind::Music);
    facades.Download().OnCheckStoryVoiceDownload.Answer(Size(true, SIZE_12_5_MB, 4));
    // The second question is asked while the first is still open, so one scene change has to end
    // two waiting tasks.
    const auto voices = manager.ConfirmDownloadFullVoice(3);
    FinishOpening();
    ASSERT_TRUE(world.Finish(Root().ChangeScene("SPL001")).Result());
    // Same as a tap on "no": the size and the count of 3 are kept, and only the first field is
    // false.
    EXPECT_EQ(Fields(Finish(music)), std::make_tuple(false, std::string("12.5MB"), 3));
    EXPECT_EQ(Finish(voices), (DownloadManager::PlayVoiceInfo{false, false}));
    EXPECT_THAT(Dialogs<Common::DialogBase>(), IsEmpty());
}

TEST_F(DownloadManagerTest, AFailedCheckShowsTheErrorOnceAndAnswersNone) {
    for (const Kind kind : {Kind::Game, Kind::Voice, Kind::Music, Kind::StoryInfo}) {
        // The error count grows over the whole test, so each kind is measured against the count
        // before it.
        const std::size_t before = ErrorsShown();
        ScriptCheck(kind, FailedCheck());
        EXPECT_EQ(Fields(Finish(Confirm(kind))), std::nullopt);
        ASSERT_EQ(ErrorsShown(), before + 1);
        EXPECT_EQ(std::get<0>(links.Policy().OnProcError.LastCall()).ErrorCode(), 10000001);
    }
    facades.Download().OnCheckStoryVoiceDownload.Answer(FailedCheck());
    EXPECT_EQ(Finish(manager.ConfirmDownloadFullVoice(3)), std::nullopt);
    // A policy that asks for a repeat gets one.
    links.Policy().OnProcError.Answer(true);
    // Answers are used in order: the first check fails, the policy asks for a repeat, and the
    // second finds nothing to fetch.
    facades.Download().OnCheckVoiceDownload.Answer(FailedCheck());
    facades.Download().OnCheckVoiceDownload.Answer(Size(false, 0, 0));
    EXPECT_EQ(Fields(Finish(manager.ConfirmDownloadVoice())), std::make_tuple(false, std::string(), 0));
    // One call from the Voice pass of the loop above plus the two made here.
    EXPECT_EQ(facades.Download().OnCheckVoiceDownload.CallCount(), 3u);
    EXPECT_THAT(Dialogs<Common::DialogBase>(), IsEmpty());
}

TEST_F(DownloadManagerTest, EachFileFillsTheBarFromNothingAndTheFullBarStays200Milliseconds) {
    // Keeping the facade's call open leaves the window up, so the progress can be driven by hand
    // and read after each step.
    auto held = facades.Download().OnDownloadGameAsset.Hold();
    const auto download = manager.DownloadGameAsset(Info(true, "12.5MB", 3));
    // Found without a frame in between, so the window must be there as soon as the call returns.
    DownloadDialog* window = Platform::Engine::GameObject::FindObjectOfType<DownloadDialog>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetGameObject().Parent(), Root().OverlayCanvas()->DownloadDialogRoot());
    auto* slider = window->GetGameObject().GetComponentInChildren<Platform::UI::Slider>();
    EXPECT_EQ(
        window->GetGameObject().Find("Window/DownloadSize")->GetComponent<Platform::UI::Text>()->GetText(),
        "ダウンロード中...【12.5MB】");

    // The progress object the manager handed to the facade; calling its functions does what a real
    // download would do.
    const DownloadProgress progress = std::get<0>(facades.Download().OnDownloadGameAsset.LastCall());
    std::vector<float> bar;
    for (int file = 0; file < 3; ++file) {
        for (const float step : {0.5f, 1.0f}) {
            progress.ApplyProgress()(step);
            bar.push_back(slider->Value());
        }
        // Ending a file sets the bar back to zero, so each of the three files gives 0.5, 1, 0.
        // After the last one the bar reads 0 as well.
        progress.IncrementDownloadFileCount()();
        bar.push_back(slider->Value());
    }
    EXPECT_THAT(bar, ElementsAre(0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f));

    held.Release(ResponseSimple::Success());
    // A frame lasts a thirtieth of a second, so five frames are about 167 ms and the wait of 200
    // ms is not yet over.
    Host().Step(5);  // 5 of the 6 frames of 200 ms
    EXPECT_FALSE(download.IsCompleted());
    EXPECT_NE(Platform::Engine::GameObject::FindObjectOfType<DownloadDialog>(), nullptr);
    EXPECT_TRUE(Finish(download));
    // The window goes only with the frame after the task has ended.
    Host().Step();
    EXPECT_EQ(Platform::Engine::GameObject::FindObjectOfType<DownloadDialog>(), nullptr);
    EXPECT_EQ(ErrorsShown(), 0u);
}

TEST_F(DownloadManagerTest, AFailedDownloadShowsTheErrorOnceRemovesTheWindowAndAnswersFalse) {
    const auto failure = ResponseSimple::Failure(HandlingType::Retry, 10000001, "network");
    // The two downloads use different windows, the plain one for music and a dialog for all
    // voices, so removal is checked for both.
    facades.Download().OnDownloadMusic.Answer(failure);
    EXPECT_FALSE(Finish(manager.DownloadMusic(9, Info(true, "1MB", 1))));
    EXPECT_EQ(std::get<0>(facades.Download().OnDownloadMusic.LastCall()), 9);
    facades.Download().OnDownloadVoice.Answer(failure);
    EXPECT_FALSE(Finish(manager.DownloadVoice(Info(true, "1MB", 1))));
    // One error for each of the two failed downloads.
    EXPECT_EQ(ErrorsShown(), 2u);
    // The voice dialog needs frames to close, so both windows are looked for only after thirty.
    Host().Step(30);
    EXPECT_EQ(Platform::Engine::GameObject::FindObjectOfType<DownloadDialog>(), nullptr);
    EXPECT_THAT(Dialogs<VoiceDownloadDialog>(), IsEmpty());

    // Asked to repeat, the same window and progress go again.
    links.Policy().OnProcError.Answer(true);
    facades.Download().OnDownloadStoryVoice.Answer(failure);
    facades.Download().OnDownloadStoryVoice.Answer(ResponseSimple::Success());
    // The answer is that of the last attempt: true, although the first one failed.
    EXPECT_TRUE(Finish(manager.DownloadStoryVoice(3, Info(true, "1MB", 1))));
    EXPECT_EQ(facades.Download().OnDownloadStoryVoice.CallCount(), 2u);
}

TEST_F(DownloadManagerTest, TheAllVoicesDialogGrowsItsBarInWidthAndShowsNoDigitForNothing) {
    auto held = facades.Download().OnDownloadVoice.Hold();
    const auto download = manager.DownloadVoice(Info(true, "200MB", 10));
    FinishOpening();
    auto& dialog = OnlyDialog<VoiceDownloadDialog>();
    EXPECT_EQ(dialog.DialogParts().title->GetText(), "ボイスダウンロード");
    EXPECT_EQ(dialog.DialogParts().message->GetText(),
              "ボイスデータをダウンロード中です。\nしばらくお待ちください。");
    // This bar is not a slider: its progress is the width of the meter's rectangle, so width and
    // height are read directly.
    auto* meter = dialog.GetGameObject().Find("Window/Gauge/Meter")->GetRectTransform();
    auto* percent = dialog.GetGameObject().Find("Window/Progress")->GetComponent<Platform::UI::Text>();
    const float full = 800;
    const struct {
        float progress;
        const char* text;
        float width;
    } cases[] = {
        {0.0f, "%", 0.0f}, {0.5f, "50%", full / 2}, {0.257f, "26%", full * 0.257f}, {1.5f, "100%", full}};
    const DownloadProgress progress = std::get<0>(facades.Download().OnDownloadVoice.LastCall());
    for (const auto& c : cases) {
        progress.ApplyProgress()(c.progress);
        EXPECT_EQ(percent->GetText(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(meter->SizeDelta().x, c.width) << c.progress;
        // The height has to stay at 40 whatever the progress, since the bar grows in width only.
        EXPECT_FLOAT_EQ(meter->SizeDelta().y, 40) << c.progress;
    }
    held.Release(ResponseSimple::Success());
    EXPECT_TRUE(Finish(download));
    Host().Step(30);
    EXPECT_THAT(Dialogs<VoiceDownloadDialog>(), IsEmpty());
}

}  // namespace
}  // namespace VRDA::UI::Project
