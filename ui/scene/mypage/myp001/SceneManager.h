#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/mission/ResultData.h"
#include "infrastructure/data/mypage/CautionData.h"
#include "infrastructure/data/mypage/MypageInfoData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}

namespace VRDA::UI::Scene::Mypage::MYP001 {

namespace UI {
class MypagePanel;
class RecieveDialog;
namespace Mission {
class MissionDialog;
}
namespace PresentBox {
class PresentBoxDialog;
}
namespace SNS {
class SnsPanelManager;
}
}  // namespace UI

// Whether the voice lines change between two readings of the game clock: a reading that reaches
// one of the times of day the lines change at (04:00, 12:00, 17:00, 00:00) since the previous
// one, or a later date. A reading that went back (the clock re-based from a server reply)
// crosses nothing.
bool CrossesVoiceBoundary(const Platform::DateTime& previous, const Platform::DateTime& current);

// The home screen: the hub the start-up road ends at and other screens come back to. It fetches
// the header status and the home data, places them in the home panel, routes the panel's side
// buttons and banners, runs the visit's pop-ups and keeps the favourite cards' lines current.
class SceneManager : public Scene::SceneBase {
public:
    using Caution = Infrastructure::Data::Mypage::CautionData::Caution;

    static constexpr const char* PRESENT_CAUTION_TITLE = "プレゼント期限";
    static constexpr const char* PRESENT_CAUTION_MESSAGE =
        "\nあと<color=#ff5d9a>{0}日以内</color>に期限切れになるプレゼントがあります。";
    static constexpr const char* MISSION_NOTICE_MESSAGE = "達成したミッションがあります。";
    static constexpr const char* TO_MISSION_BUTTON_TEXT = "ミッションへ";
    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";
    static constexpr const char* OK_BUTTON_TEXT = "OK";
    static constexpr const char* EXPIRED_TITLE = "プレゼント受け取り";
    static constexpr const char* HAVING_FULL_TITLE = "プレゼント受け取り上限";
    static constexpr const char* REWARD_TITLE = "報酬獲得";
    static constexpr const char* PRESENT_RECIEVE_TITLE = "プレゼント受け取り";
    // Game time between the last notice and the character's first line.
    static constexpr double TALK_DELAY_SECONDS = 0.5;

    struct Parts {
        UI::MypagePanel* mypagePanel = nullptr;
        UI::SNS::SnsPanelManager* snsPanelManager = nullptr;
        UI::Mission::MissionDialog* missionDialog = nullptr;
        UI::RecieveDialog* recieveDialog = nullptr;
        UI::PresentBox::PresentBoxDialog* presentBoxDialog = nullptr;
    };

    using Action = std::function<void()>;

    SceneManager();
    ~SceneManager() override;

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& SceneParts() const noexcept { return m_parts; }

    // The home data of this visit, once the open step has fetched it.
    const Infrastructure::Data::Mypage::MypageInfoData* MypageData() const noexcept {
        return m_mypageData.get();
    }
    // The pop-up sequence has ended with the character's first line.
    bool IsPopupEnded() const noexcept { return m_isPopupEnded; }

    // Fetches the missions and opens their dialog; onClose runs after the player has closed it.
    // Answers whether the dialog opened.
    // toClearedMission: on the tab of the mission the home's notice announced, not the first tab.
    Platform::Engine::OwnedTask<bool> OpenMission(Action onClose, bool toClearedMission = false);
    // The mission dialog's two receive handlers: one mission's reward, and every reward at once.
    Platform::Engine::OwnedTask<void> RecieveMissionReward(std::int32_t missionId);
    Platform::Engine::OwnedTask<void> RecieveMissionRewardAll();
    // Fetches the present box and opens it; onClose runs after the player has closed it. Answers
    // whether the box opened.
    Platform::Engine::OwnedTask<bool> OpenPresentBox(Action onClose);
    // The present box's receive handler: the presents of ids, then the box refreshed.
    Platform::Engine::OwnedTask<void> RecievePresent(std::vector<std::int64_t> ids);

    // Fetches the favourite cards' lines again and hands them to the character.
    Platform::Engine::OwnedTask<void> UpdateVoiceList();
    // Shows the caution dialogs of list one after another; an empty list shows nothing.
    void OpenCautionDialog(std::vector<Caution> list);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;
    void OnDestroy() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    void RegisterHandlers();
    Platform::Engine::Routine Popup(std::shared_ptr<const Infrastructure::Data::Mypage::MypageInfoData> data);
    Platform::Engine::OwnedTask<void> ReadInformation(std::int64_t id);
    Platform::Engine::OwnedTask<void> ReadPresentCaution(Common::Dialog::SingleButtonDialog* dialog);
    Platform::Engine::OwnedTask<void> ReadMissionNotification(bool toMission);
    Platform::Engine::OwnedTask<void> CheckUpdateVoiceList(Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> OnClickMission();
    Platform::Engine::OwnedTask<void> OnClickPresent();
    // Receives one mission's reward, or every one without an id, and applies the result to the
    // badges and the list; none after a failure.
    Platform::Engine::OwnedTask<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>>
    RecieveMissions(std::optional<std::int32_t> missionId);
    template <class Result>
    void ApplyMissionResult(const Result& result);
    // Runs the receipt start makes unless another is on its way, in which case the tap is dropped.
    Platform::Engine::OwnedTask<void> OneReceipt(std::function<Platform::Task<void>()> start);
    Platform::Engine::OwnedTask<void> RecieveOneMission(std::int32_t missionId);
    Platform::Engine::OwnedTask<void> RecieveEveryMission();
    Platform::Engine::OwnedTask<void> RecievePresents(std::vector<std::int64_t> ids);
    void OpenRecieveDialog(const std::string& title, const std::string& message,
                           std::vector<std::pair<std::string, std::int32_t>> items,
                           std::vector<Caution> after);

    Parts m_parts;
    std::shared_ptr<Infrastructure::Data::Mypage::MypageInfoData> m_mypageData;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    // Set while a pop-up's notice is up; the sequence goes on once it is clear.
    bool m_isWaiting = false;
    // Set while a receipt of missions or presents is on its way: the loading animation takes no
    // taps, and a second tap would ask for the same rewards again.
    bool m_isRecieving = false;
    bool m_isPopupEnded = false;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001
