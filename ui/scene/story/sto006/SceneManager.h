#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::Infrastructure::Data::Story {
class ResultData;
class RewardData;
}  // namespace VRDA::Infrastructure::Data::Story
namespace VRDA::UI::Common {
class DialogBase;
}
namespace VRDA::UI::Cache {
class StoryCache;
}
namespace VRDA::UI::Scene::Common {
class StoryOpenDialog;
}
namespace VRDA::UI::Scene::Common::Dialog {
class DoubleButtonDialog;
class SingleButtonDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Story::STO006 {

namespace Data {
class NovelCommandManager;
}
namespace UI {
class StoryLogDialog;
class UiContainer;
}  // namespace UI

// The novel player: prepares an episode (voices, profile, define table, script, preload), plays its
// rows one by one with the menu's skip, auto, backlog and hide acting on the running loop, then
// reports the reading, shows its rewards and unlocked stories and goes back to the list the episode
// came from (after the tutorial, to the download or the title).
class SceneManager : public Scene::SceneBase {
public:
    static constexpr float SKIP_FADE_TIME = 0.3f;
    static constexpr float DEFAULT_BGM_SCALE = 1.0f;

    static constexpr const char* SKIP_DIALOG_TITLE = "スキップ";
    static constexpr const char* SKIP_DIALOG_MESSAGE = "ストーリーをスキップしますか？";
    static constexpr const char* SKIP_DIALOG_NO = "いいえ";
    static constexpr const char* SKIP_DIALOG_YES = "はい";
    static constexpr const char* LOG_CLOSE_BUTTON_TEXT = "閉じる";
    static constexpr const char* REWARD_DIALOG_TITLE = "報酬";
    static constexpr const char* REWARD_DIALOG_BUTTON = "閉じる";
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_READ_NOVEL =
        "読了報酬のクリスタルを\n{0}個取得しました";
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_CHAPTER_CLEAR =
        "{0}\nクリア報酬のクリスタルを\n{1}個取得しました";
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_ENDING_CLEAR =
        "メインストーリークリア報酬の\nクリスタルを{0}個取得しました";
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_EPILOGUE_CLEAR =
        DIALOG_READ_REWARD_MESSAGE_CHAPTER_CLEAR;
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_CARD_STORY_CLEAR =
        DIALOG_READ_REWARD_MESSAGE_CHAPTER_CLEAR;
    static constexpr const char* DIALOG_READ_REWARD_MESSAGE_EVENT_CLEAR =
        DIALOG_READ_REWARD_MESSAGE_CHAPTER_CLEAR;
    // The report of a finished reading that did not go through.
    static constexpr const char* FINISH_RETRY_MESSAGE = "読了の送信に失敗しました。";
    static constexpr const char* FINISH_RETRY_BUTTON = "もう一度試す";
    static constexpr const char* FINISH_BACK_BUTTON = "戻る";

    struct Parts {
        UI::UiContainer* uiContainer = nullptr;
        UI::StoryLogDialog* storyLogDialog = nullptr;
        // The template of the unlocked-stories dialog, made in the scene when it opens.
        std::string storyOpenDialogTemplate;
    };

    SceneManager();
    ~SceneManager() override;

    // Called by the template builder before the scene awakens.
    void SetSceneParts(Parts parts) {
        m_uiContainer = parts.uiContainer;
        m_storyLogDialog = parts.storyLogDialog;
        m_storyOpenDialogTemplate = std::move(parts.storyOpenDialogTemplate);
    }

    // The jump of every row's command: the row carrying the label plays next.
    void ChangeCurrentIdFromLabelId(const std::string& label);
    // At the end of the tutorial: true once the game has gone to the download screen.
    Platform::Engine::OwnedTask<bool> CheckDownload();

    // The message of a reward; a type outside the table gets the chapter's.
    static std::string RewardMessage(const Infrastructure::Data::Story::RewardData& reward);

    UI::UiContainer* GetUiContainer() const noexcept { return m_uiContainer; }
    UI::StoryLogDialog* StoryLogDialog() const noexcept { return m_storyLogDialog; }
    const Data::NovelCommandManager* CommandManager() const noexcept { return m_novelCommandManager.get(); }
    Common::Dialog::DoubleButtonDialog* SkipDialog() const noexcept { return m_doubleButtonDialog.Get(); }
    Common::Dialog::SingleButtonDialog* RewardDialog() const noexcept { return m_singleButtonDialog.Get(); }
    Common::StoryOpenDialog* StoryOpenDialog() const noexcept { return m_storyOpenDialog.Get(); }
    Common::Dialog::DoubleButtonDialog* RetryDialog() const noexcept { return m_retryDialog.Get(); }
    // The token the next row would get.
    Platform::CancellationToken SkipToken() const { return m_skipButtonCancellationTokenSource.Token(); }
    // True from the first row on.
    bool IsPlaying() const noexcept { return m_isPlaying; }
    // True once the episode has been read to its end, reported, and its notices closed.
    bool IsFinished() const noexcept { return m_isFinished; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    // False when a step stopped the set-up.
    Platform::Engine::OwnedTask<bool> SetUp();
    Platform::Engine::OwnedTask<void> PlayLoop();
    Platform::Engine::OwnedTask<void> EndEpisode();
    // The report of the reading, asked again while the player chooses to; none when the player left.
    Platform::Engine::OwnedTask<std::shared_ptr<const Infrastructure::Data::Story::ResultData>> Finish();
    // True to send again, false to leave; none when the dialog went unanswered.
    Platform::Engine::OwnedTask<std::optional<bool>> AskFinishRetry();
    // Leaves the player on what the set-up or the script stopped at with a way out.
    Platform::Engine::OwnedTask<void> Stall();
    Platform::Engine::OwnedTask<void> WaitClosed(VRDA::UI::Common::DialogBase* dialog);

    void RegisterMenuCallbacks();
    Platform::Engine::OwnedTask<void> OnSkip();
    Platform::Engine::OwnedTask<void> OnSkipYes(bool wasAuto);
    void OnSkipNo(bool wasAuto);
    void OnAuto();
    void OnLog();
    void OnLogClose(bool wasAuto);
    void OnHidden();
    void OnHiddenEnd(bool speechShown, bool stillSpeechShown);

    UI::UiContainer* m_uiContainer = nullptr;
    UI::StoryLogDialog* m_storyLogDialog = nullptr;
    std::string m_storyOpenDialogTemplate;
    Platform::Engine::WeakRef<Common::Dialog::DoubleButtonDialog> m_doubleButtonDialog;
    Platform::Engine::WeakRef<Common::Dialog::SingleButtonDialog> m_singleButtonDialog;
    Platform::Engine::WeakRef<Common::StoryOpenDialog> m_storyOpenDialog;
    Platform::Engine::WeakRef<Common::Dialog::DoubleButtonDialog> m_retryDialog;
    // Shared with the script reads and the preload, which may outlive the screen.
    std::shared_ptr<Data::NovelCommandManager> m_novelCommandManager;
    Data::CommandFactory m_commandFactory;
    Platform::CancellationTokenSource m_skipButtonCancellationTokenSource;
    Platform::CancellationTokenSource m_skipFadeCancellationTokenSource;
    bool m_isTutorial = false;
    bool m_isPlaying = false;
    bool m_isFinished = false;
};

}  // namespace VRDA::UI::Scene::Story::STO006
