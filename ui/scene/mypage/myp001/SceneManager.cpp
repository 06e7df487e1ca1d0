/*
 * Runs the home screen from loading to closing. Open fetches the header status and the home
 * record, OnStart connects the buttons, reveals the screen and starts two background runs: the
 * pop-up sequence, which ends with the character talking, and a check each second for hours at
 * which the voice lines change. The pop-ups wait on one shared flag that their close handlers
 * clear. Receiving rewards or presents goes through a single gate, then updates badges and lists,
 * and shows what was received and any cautions one dialog after another.
 */
#include "ui/scene/mypage/myp001/SceneManager.h"

#include <array>
#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "infrastructure/api/IMissionApi.h"
#include "infrastructure/api/IMypageApi.h"
#include "infrastructure/api/IPresentBoxApi.h"
#include "infrastructure/data/mission/ResultData.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Object.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/GachaCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/defines/MypageConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/project/WebViewManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Mypage::MYP001 {

namespace {

namespace Data = Infrastructure::Data::Mypage;
using Defines::MypageConstant;
using Defines::SceneConstant;
using Platform::Engine::OwnedTask;
using Project::SceneRoot;
using SizeType = Project::DialogManager::SizeType;

// Throws instead of returning null, so callers can use the reference without a check; the two
// helpers below do the same for the API manager and the app data.
SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr)
        throw Platform::InvalidOperationException("the home screen needs the scene root");
    return *root;
}

Infrastructure::Api::IMypageApi& MypageApi() {
    Api::GameApiManager* api = Root().Api();
    if (api == nullptr)
        throw Platform::InvalidOperationException("the home screen needs the API manager");
    return api->MypageApi();
}

Project::AppData& App() {
    Project::AppData* app = Root().App();
    if (app == nullptr)
        throw Platform::InvalidOperationException("the home screen needs the app data");
    return *app;
}

constexpr std::array<int, 4> VOICE_BOUNDARY_HOURS{4, 12, 17, 0};

// For handlers that finish at once but must still return a task.
Platform::Task<void> Done() {
    return Platform::Tasks::CompletedTask();
}

// Replaces only the first "{0}", three characters long: "{0} days" with "7" becomes "7 days". A
// text without the mark comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

}  // namespace

// Tells whether a voice hour lies between two readings of the clock. A later date is enough by
// itself, because midnight is one of those hours; on the same date the times of day are compared
// with each hour in turn.
bool CrossesVoiceBoundary(const Platform::DateTime& previous, const Platform::DateTime& current) {
    const Platform::DateTime previousDate = previous.Date();
    const Platform::DateTime currentDate = current.Date();
    if (currentDate.Ticks() > previousDate.Ticks())
        return true;  // the span runs through midnight
    // A clock set back to an earlier date counts as no crossing.
    if (currentDate.Ticks() < previousDate.Ticks())
        return false;
    const std::int64_t from = previous.TimeOfDay().Ticks();
    const std::int64_t to = current.TimeOfDay().Ticks();
    for (const int hour : VOICE_BOUNDARY_HOURS) {
        const std::int64_t boundary = hour * Platform::TimeSpan::TicksPerHour;
        // The start is included and the end is not. From 11:59:59 to 12:00:00 gives false, and the
        // next step from 12:00:00 to 12:00:01 gives true, so noon is noticed once and not twice.
        if (from <= boundary && boundary < to)
            return true;
    }
    return false;
}

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

// Cancelling ends the voice check, which would otherwise go on using the scene. The source exists
// only once OnStart has got that far.
void SceneManager::OnDestroy() {
    if (m_tokenSource)
        m_tokenSource->Cancel();
}

OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), SceneConstant::Type::MyPage,
                                                      SceneConstant::Type::Title);
}

// Each failed request turns the loading animation off and returns false. On success the animation
// stays on, and OnStart takes it down just before the opening transition.
OwnedTask<bool> SceneManager::Open() {
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    auto* frame = static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    if (frame != nullptr) {
        Platform::Task<bool> status = frame->CallInterface();
        if (!co_await status) {
            root.SetActiveLoadingAnime(false);
            co_return false;
        }
    }
    using Answer = Infrastructure::Response::Response<std::shared_ptr<const Data::MypageInfoData>>;
    Platform::Task<Answer> fetch = MypageApi().GetMypageInfo();
    const Answer info = co_await fetch;
    if (!info.IsSuccess() || info.Data() == nullptr) {
        root.SetActiveLoadingAnime(false);
        co_return false;
    }
    // The record is shared as const; the voice refresh changes this visit's own copy.
    m_mypageData = std::make_shared<Data::MypageInfoData>(*info.Data());
    if (m_parts.mypagePanel != nullptr) {
        OwnedTask<void> init = m_parts.mypagePanel->Init(m_mypageData);
        co_await init;
    }
    if (m_parts.recieveDialog != nullptr)
        m_parts.recieveDialog->Init();
    co_return true;
}

// Needs the record that Open stored, since the news button reads its address from there. Without a
// panel nothing is connected, the handlers of the two dialogs included.
void SceneManager::RegisterHandlers() {
    UI::MypagePanel* panel = m_parts.mypagePanel;
    if (panel == nullptr)
        return;
    panel->RegisterClickInfomationSideButtonCallback([this] {
        if (Project::WebViewManager* web = Root().WebView())
            web->OpenNews(m_mypageData->InformationURL(), [] {});
        return Done();
    });
    // The return type is written out in these lambdas because the methods return an OwnedTask
    // while the callback is to return a Task; the conversion happens at the return.
    panel->RegisterClickMissionSideButtonCallback(
        [this]() -> Platform::Task<void> { return OnClickMission(); });
    if (m_parts.missionDialog != nullptr) {
        m_parts.missionDialog->RegisterRewardRecieveCallback(
            [this](std::int32_t id) -> Platform::Task<void> { return RecieveMissionReward(id); });
        m_parts.missionDialog->RegisterClickRightButtonCallback(
            [this]() -> Platform::Task<void> { return RecieveMissionRewardAll(); });
    }
    panel->RegisterClickPresentSideButtonCallback(
        [this]() -> Platform::Task<void> { return OnClickPresent(); });
    if (m_parts.presentBoxDialog != nullptr)
        m_parts.presentBoxDialog->RegisterPresentRecieveCallback(
            [this](std::vector<std::int64_t> ids) -> Platform::Task<void> {
                return RecievePresent(std::move(ids));
            });
    panel->RegisterClickSnsSideButtonCallback([this]() -> Platform::Task<void> {
        if (m_parts.snsPanelManager == nullptr)
            return Done();
        return m_parts.snsPanelManager->OpenSns(false);
    });
    UI::BannerController* banners = panel->BannerController();
    if (banners == nullptr)
        return;
    // The banner's place is stored before the scene change is asked for, so it is already in the
    // cache when the next screen opens. The drop and intrusion banners keep the same order with
    // their event ids.
    banners->RegisterClickGachaBannerCallback([this](std::shared_ptr<const Data::GachaBannerData> banner) {
        App().GachaCache().SaveResultData(nullptr, banner->PlaceID(), false);
        return ChangeScene(SceneConstant::Type::Gacha);
    });
    banners->RegisterClickCampaignBannerCallback([](std::shared_ptr<const Data::CampaignBannerData> banner) {
        if (Project::WebViewManager* web = Root().WebView())
            web->OpenURL(banner->PageUrl());
        return Done();
    });
    banners->RegisterClickDropEventBannerCallback(
        [this](std::shared_ptr<const Data::DropEventBannerData> banner) {
            App().ExchangeCache().SaveEventID(banner->PlaceID());
            return ChangeScene(SceneConstant::Type::Exchange);
        });
    banners->RegisterClickIntrusionEventBannerCallback(
        [this](std::shared_ptr<const Data::IntrusionEventBannerData> banner) {
            App().TrespassingEventCache().SaveEventID(banner->PlaceID());
            return ChangeScene(SceneConstant::Type::Event);
        });
}

// The handlers are connected before the screen is revealed, so no visible button is without its
// action.
OwnedTask<void> SceneManager::OnStart() {
    SceneRoot& root = Root();
    RegisterHandlers();
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> transition = root.OpenTransition();
    co_await transition;
    std::vector<Platform::Task<void>> showing;
    if (auto* frame = static_cast<Common::HeaderFooterController*>(m_headerFooterController))
        showing.push_back(frame->Active(SceneConstant::Type::MyPage));
    if (m_parts.mypagePanel != nullptr)
        showing.push_back(m_parts.mypagePanel->Show());
    // Header and panel appear side by side, and the code below waits for both, so no pop-up opens
    // over a half-shown screen.
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
    // Coming from a screen that already plays it, the music goes on.
    if (Project::SoundManager* sound = root.Sound())
        sound->PlayBgm(Project::SoundManager::BGM::Common, true);
    StartCoroutine(Popup(m_mypageData));
    m_tokenSource.emplace();
    CheckUpdateVoiceList(m_tokenSource->Token());
}

// The loading animation comes on only after the closing transition has finished. Voices are
// stopped here, while the background music is left running for the next screen.
OwnedTask<void> SceneManager::OnClose() {
    SceneRoot& root = Root();
    Platform::Task<void> transition = root.CloseTransition();
    co_await transition;
    root.SetActiveLoadingAnime(true);
    if (Project::SoundManager* sound = root.Sound())
        sound->StopVoice();
}

// --- the pop-ups ---------------------------------------------------------------------------------

Platform::Engine::Routine SceneManager::Popup(std::shared_ptr<const Data::MypageInfoData> data) {
    // The flag is the gate between pop-ups: it goes up before a dialog opens, the dialog's handler
    // takes it down, and the routine sleeps until then. This way at most one of them is on screen
    // at a time.
    m_isWaiting = false;
    const auto clear = [this] { return !m_isWaiting; };
    for (const auto& [id, url] : data->PopupInformationList()) {
        // Raised before the page opens; raised afterwards, it could overwrite the release of a
        // page that closed at once and leave the routine waiting.
        m_isWaiting = true;
        Project::WebViewManager* web = Root().WebView();
        if (web == nullptr) {
            m_isWaiting = false;
            continue;
        }
        // The close action may run after this scene is gone, so it holds a weak reference and does
        // nothing if the scene no longer exists.
        const Platform::Engine::WeakRef<SceneManager> self(this);
        const std::int64_t page = id;
        const bool opened = web->OpenNews(url, [self, page] {
            if (SceneManager* scene = self.Get())
                scene->ReadInformation(page);
        });
        // A page the web view refused never closes: the rest goes on as after a closed page. It
        // is not recorded as read, since the player never saw it.
        if (!opened) {
            m_isWaiting = false;
            continue;
        }
        co_yield Platform::Engine::Wait::Until(clear);
    }
    if (data->IsDisplayPresentCaution()) {
        m_isWaiting = true;
        auto* dialog = Root().Dialog()->CreateSingleButtonDialogToOverlay(SizeType::Small);
        dialog->SetTitle(PRESENT_CAUTION_TITLE);
        dialog->SetTitleActive(true);
        // The limit from the record takes the place of the mark in the message.
        dialog->SetMessage(Fill(PRESENT_CAUTION_MESSAGE, std::to_string(data->PresentRecieveLimit())));
        dialog->SetButtonText(CLOSE_BUTTON_TEXT);
        dialog->RegisterClickButtonCallback(
            [this, dialog]() -> Platform::Task<void> { return ReadPresentCaution(dialog); });
        dialog->Open();
        co_yield Platform::Engine::Wait::Until(clear);
    }
    if (data->IsJustCleardMission()) {
        m_isWaiting = true;
        auto* dialog = Root().Dialog()->CreateDoubleButtonDialogToOverlay(SizeType::Small);
        dialog->SetTitleActive(false);
        dialog->SetMessage(MISSION_NOTICE_MESSAGE);
        dialog->SetLeftButtonText(CLOSE_BUTTON_TEXT);
        dialog->SetRightButtonText(TO_MISSION_BUTTON_TEXT);
        // Both buttons close the notice before the record is sent; they differ only in whether the
        // mission dialog follows.
        dialog->RegisterClickLeftButtonCallback([this, dialog]() -> Platform::Task<void> {
            dialog->Close();
            return ReadMissionNotification(false);
        });
        dialog->RegisterClickRightButtonCallback([this, dialog]() -> Platform::Task<void> {
            dialog->Close();
            return ReadMissionNotification(true);
        });
        dialog->Open();
        co_yield Platform::Engine::Wait::Until(clear);
    }
    // Reached only after every notice is dealt with, so the character does not talk over a dialog.
    // The ended flag is set last.
    co_yield Platform::Engine::Wait::Seconds(TALK_DELAY_SECONDS);
    if (m_parts.mypagePanel != nullptr)
        m_parts.mypagePanel->StartTalkCharacter();
    m_isPopupEnded = true;
}

OwnedTask<void> SceneManager::ReadInformation(std::int64_t id) {
    // A failed record was reported by the policy; the page may come again on a later visit.
    Platform::Task<Infrastructure::Response::ResponseSimple> read = MypageApi().ReadInfomation(id);
    co_await read;
    // Taken down after the answer, whether it succeeded or not, so a failed record does not hold
    // back the next pop-up.
    m_isWaiting = false;
}

OwnedTask<void> SceneManager::ReadPresentCaution(Common::Dialog::SingleButtonDialog* dialog) {
    Platform::Task<Infrastructure::Response::ResponseSimple> read = MypageApi().ReadPresentCaution();
    co_await read;
    // The gate opens before the dialog closes, but the dialog itself stays up until the record has
    // been answered.
    m_isWaiting = false;
    dialog->Close();
}

OwnedTask<void> SceneManager::ReadMissionNotification(bool toMission) {
    SceneRoot& root = Root();
    // Touch stays locked through the request and, when the player goes on to the missions, through
    // the opening of their dialog.
    root.SetEnableTouch(false);
    Platform::Task<Infrastructure::Response::ResponseSimple> read = MypageApi().ReadMissionNotification();
    co_await read;
    if (toMission) {
        // Here the flag is taken down by the mission dialog's close button, so the character keeps
        // waiting while the player looks through the missions. The second argument selects the tab
        // of cleared missions.
        OwnedTask<bool> opening = OpenMission([this] { m_isWaiting = false; }, true);
        // A mission dialog that did not open would never run its close action, and the character
        // would wait for it all visit.
        if (!co_await opening)
            m_isWaiting = false;
    } else {
        m_isWaiting = false;
    }
    root.SetEnableTouch(true);
}

// --- missions ------------------------------------------------------------------------------------

OwnedTask<bool> SceneManager::OpenMission(Action onClose, bool toClearedMission) {
    // Returns true only once the dialog has been opened, which tells the caller whether the close
    // action can ever run. The guide data is fetched before the list, and both must succeed.
    SceneRoot& root = Root();
    UI::Mission::MissionDialog* dialog = m_parts.missionDialog;
    if (dialog == nullptr || root.Tutorial() == nullptr)
        co_return false;
    root.SetActiveLoadingAnime(true);
    Platform::Task<Project::TutorialManager::HowToPlayResponse> help =
        root.Tutorial()->GetMissionHowToPlayData();
    const Project::TutorialManager::HowToPlayResponse howToPlay = co_await help;
    if (!howToPlay.IsSuccess())
        co_return false;
    using Answer = Infrastructure::Response::Response<UI::Mission::MissionDialog::MissionList>;
    Platform::Task<Answer> fetch = root.Api()->MissionApi().GetMissionList();
    const Answer missions = co_await fetch;
    root.SetActiveLoadingAnime(false);
    if (!missions.IsSuccess())
        co_return false;
    OwnedTask<void> init = dialog->Init(missions.Data());
    co_await init;
    // The tab is chosen after Init has filled the list and before the dialog becomes visible.
    if (toClearedMission)
        dialog->ShowTabOfClearedMission();
    // The close action is moved into the handler and may be empty, as it is when the player opens
    // the missions from the side button.
    dialog->RegisterClickLeftButtonCallback([dialog, onClose = std::move(onClose)] {
        dialog->Close();
        if (onClose)
            onClose();
        return Done();
    });
    dialog->Open();
    // The guide opens on top of the dialog, and only on a first visit; a successful answer without
    // data skips it.
    if (howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = root.Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    co_return true;
}

OwnedTask<void> SceneManager::OnClickMission() {
    OwnedTask<bool> opening = OpenMission(nullptr);
    co_await opening;
}

template <class Result>
void SceneManager::ApplyMissionResult(const Result& result) {
    // The mission result says only whether presents are waiting, not how many, so the present
    // badge becomes 1 or 0. The exact count comes with the answer of RecievePresents.
    if (m_parts.mypagePanel != nullptr) {
        m_parts.mypagePanel->SetMissionBadge(result.MissionBadgeCount());
        m_parts.mypagePanel->SetPresentBadge(result.IsPresentBoxs() ? 1 : 0);
    }
    if (m_parts.missionDialog != nullptr)
        m_parts.missionDialog->UpdateMissionList(result.MissionList());
}

void SceneManager::OpenRecieveDialog(const std::string& title, const std::string& message,
                                     std::vector<std::pair<std::string, std::int32_t>> items,
                                     std::vector<Caution> after) {
    UI::RecieveDialog* dialog = m_parts.recieveDialog;
    // Without the dialog the received items cannot be shown, but the cautions still are.
    if (dialog == nullptr) {
        OpenCautionDialog(std::move(after));
        return;
    }
    dialog->SetButtonText(CLOSE_BUTTON_TEXT);
    dialog->SetTitle(title);
    dialog->SetTitleActive(true);
    dialog->SetMessage(message);
    dialog->SetRecieveItem(std::move(items));
    // The cautions wait inside the handler, so the first of them opens only after the player has
    // closed the list of received items.
    dialog->RegisterClickButtonCallback([this, dialog, after = std::move(after)] {
        dialog->Close();
        OpenCautionDialog(after);
        return Done();
    });
    dialog->Open();
}

OwnedTask<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>> SceneManager::RecieveMissions(
    std::optional<std::int32_t> missionId) {
    // Serves both kinds of receipt: an id asks for one mission's reward, no id for all of them.
    // The result is null when the request failed, and callers then show nothing.
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    using Answer =
        Infrastructure::Response::Response<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>>;
    Infrastructure::Api::IMissionApi& missions = root.Api()->MissionApi();
    Platform::Task<Answer> receive =
        missionId ? missions.RecieveMissionReward(*missionId) : missions.RecieveMissionRewardAll();
    const Answer result = co_await receive;
    // The lines follow the rewards (a fighter's friendship may have grown), success or not.
    OwnedTask<void> voices = UpdateVoiceList();
    co_await voices;
    root.SetActiveLoadingAnime(false);
    if (!result.IsSuccess() || result.Data() == nullptr)
        co_return nullptr;
    // Badges and list are brought up to date before the caller opens any result dialog.
    ApplyMissionResult(*result.Data());
    co_return result.Data();
}

// Lets one receipt run at a time. The single, the collective and the present receipts share the
// flag, so a double tap sends one request, and "receive all" tapped while a single reward is under
// way is dropped without a message. The start function is held by value, which keeps its captured
// ids alive until the receipt ends.
OwnedTask<void> SceneManager::OneReceipt(std::function<Platform::Task<void>()> start) {
    if (m_isRecieving)
        co_return;
    m_isRecieving = true;
    // Cleared on every way out but the scene's end, after which nothing reads it.
    std::exception_ptr failure;
    try {
        Platform::Task<void> receipt = start();
        co_await receipt;
    } catch (...) {
        // The exception is kept and thrown again after the flag is down, so a failed receipt still
        // reaches the caller but does not block the next one.
        failure = std::current_exception();
    }
    m_isRecieving = false;
    if (failure)
        std::rethrow_exception(failure);
}

OwnedTask<void> SceneManager::RecieveMissionReward(std::int32_t missionId) {
    return OneReceipt([this, missionId] { return Platform::Task<void>(RecieveOneMission(missionId)); });
}

OwnedTask<void> SceneManager::RecieveMissionRewardAll() {
    return OneReceipt([this] { return Platform::Task<void>(RecieveEveryMission()); });
}

OwnedTask<void> SceneManager::RecievePresent(std::vector<std::int64_t> ids) {
    return OneReceipt([this, ids = std::move(ids)] { return Platform::Task<void>(RecievePresents(ids)); });
}

OwnedTask<void> SceneManager::RecieveOneMission(std::int32_t missionId) {
    OwnedTask<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>> receiving =
        RecieveMissions(missionId);
    const auto result = co_await receiving;
    if (result == nullptr)
        co_return;
    // For a single mission a caution takes the place of the received dialog; the two are not shown
    // in a row as they are for a collective receipt.
    if (result->CautionType() != Caution::None) {
        OpenCautionDialog({result->CautionType()});
        co_return;
    }
    OpenRecieveDialog(REWARD_TITLE, std::string(MypageConstant::MISSION_RECIEVE), result->ReceivedItems(),
                      {});
}

OwnedTask<void> SceneManager::RecieveEveryMission() {
    OwnedTask<std::shared_ptr<const Infrastructure::Data::Mission::ResultData>> receiving =
        RecieveMissions(std::nullopt);
    const auto result = co_await receiving;
    if (result == nullptr)
        co_return;
    std::vector<Caution> cautions;
    // None is left out on purpose of the list, because OpenCautionDialog would show it with the
    // text for a full inventory.
    if (result->CautionType() != Caution::None)
        cautions.push_back(result->CautionType());
    if (result->ReceivedItems().empty()) {
        // Nothing received yet something dropped (a full box): the player is told rather than
        // left with nothing on screen.
        OpenCautionDialog(std::move(cautions));
        co_return;
    }
    // The items come first and the caution, if there is one, follows when that dialog is closed.
    OpenRecieveDialog(REWARD_TITLE, std::string(MypageConstant::MISSION_RECIEVE), result->ReceivedItems(),
                      std::move(cautions));
}

// --- the present box -----------------------------------------------------------------------------

OwnedTask<bool> SceneManager::OpenPresentBox(Action onClose) {
    // Works like OpenMission: true means the dialog is open and its button will run the close
    // action.
    SceneRoot& root = Root();
    UI::PresentBox::PresentBoxDialog* dialog = m_parts.presentBoxDialog;
    if (dialog == nullptr)
        co_return false;
    root.SetActiveLoadingAnime(true);
    using Answer = Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::PresentBox::PresentBoxInfoData>>;
    Platform::Task<Answer> fetch = root.Api()->PresentBoxApi().GetPresentBoxInfo();
    const Answer box = co_await fetch;
    if (!box.IsSuccess())
        co_return false;
    // The contents are filled in while the loading animation still covers the screen, and the
    // dialog opens after it has gone.
    OwnedTask<void> init = dialog->Init(box.Data());
    co_await init;
    root.SetActiveLoadingAnime(false);
    dialog->RegisterClickButtonCallback([dialog, onClose = std::move(onClose)] {
        dialog->Close();
        if (onClose)
            onClose();
        return Done();
    });
    dialog->Open();
    co_return true;
}

OwnedTask<void> SceneManager::OnClickPresent() {
    OwnedTask<bool> opening = OpenPresentBox(nullptr);
    co_await opening;
}

OwnedTask<void> SceneManager::RecievePresents(std::vector<std::int64_t> ids) {
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    using Answer = Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::PresentBox::ResultData>>;
    Platform::Task<Answer> receive = root.Api()->PresentBoxApi().RecievePresent(std::move(ids));
    const Answer answer = co_await receive;
    if (!answer.IsSuccess() || answer.Data() == nullptr)
        co_return;
    const std::shared_ptr<const Infrastructure::Data::PresentBox::ResultData> result = answer.Data();
    if (m_parts.mypagePanel != nullptr)
        m_parts.mypagePanel->SetPresentBadge(result->PresentBadgeCount());
    if (m_parts.presentBoxDialog != nullptr) {
        // The receipt's answer already carries the new present and history lists, so the open box
        // is refreshed from it without a second request.
        OwnedTask<void> update = m_parts.presentBoxDialog->UpdatePresentList(
            std::make_shared<const Infrastructure::Data::PresentBox::PresentBoxInfoData>(
                result->PresentList(), result->HistoryList(), result->IsPresentOverflow(),
                result->IsLimitPresentOverflow()));
        co_await update;
    }
    root.SetActiveLoadingAnime(false);
    // With nothing received only the cautions are shown, and an empty caution list then opens
    // nothing at all.
    if (result->RecievedItems().empty()) {
        OpenCautionDialog(result->CautionList());
        co_return;
    }
    OpenRecieveDialog(PRESENT_RECIEVE_TITLE, std::string(MypageConstant::PRESENTBOX_RECIEVE),
                      result->RecievedItems(), result->CautionList());
}

// Shows the first caution and leaves the others to its close button. For Expired and HavingFull,
// the expired notice opens, its button closes it and calls this again with HavingFull alone, and
// the last call gets an empty list and stops.
void SceneManager::OpenCautionDialog(std::vector<Caution> list) {
    if (list.empty())
        return;
    const Caution first = list.front();
    list.erase(list.begin());
    auto* dialog = Root().Dialog()->CreateSingleButtonDialogToOverlay(SizeType::Small);
    switch (first) {
        case Caution::Expired:
            dialog->SetTitle(EXPIRED_TITLE);
            dialog->SetTitleActive(true);
            dialog->SetMessage(std::string(MypageConstant::PRESENTBOX_EXPIRED));
            dialog->SetButtonText(OK_BUTTON_TEXT);
            break;
        case Caution::SendToPresentBox:
            dialog->SetTitleActive(false);
            dialog->SetMessage(std::string(MypageConstant::SEND_PRESENTBOX));
            dialog->SetButtonText(CLOSE_BUTTON_TEXT);
            break;
        // None shares this text, so a caller that means "no caution" has to pass an empty list.
        case Caution::HavingFull:
        case Caution::None:
            dialog->SetTitle(HAVING_FULL_TITLE);
            dialog->SetTitleActive(true);
            dialog->SetMessage(std::string(MypageConstant::ITEM_HAVING_FULL));
            dialog->SetButtonText(CLOSE_BUTTON_TEXT);
            break;
    }
    // The lambda is mutable so that the remaining cautions can be moved on to the next call
    // instead of copied.
    dialog->RegisterClickButtonCallback([this, dialog, rest = std::move(list)]() mutable {
        dialog->Close();
        OpenCautionDialog(std::move(rest));
        return Done();
    });
    dialog->Open();
}

// --- the voice lines -----------------------------------------------------------------------------

OwnedTask<void> SceneManager::UpdateVoiceList() {
    // Touch is off during the request. A failed answer keeps the present lines, and touch returns
    // either way.
    SceneRoot& root = Root();
    root.SetEnableTouch(false);
    using Answer = Infrastructure::Response::Response<Infrastructure::Data::List<Data::FavoriteCardData>>;
    Platform::Task<Answer> fetch = MypageApi().GetFavoriteCardList();
    const Answer cards = co_await fetch;
    if (cards.IsSuccess() && m_mypageData != nullptr) {
        // The record is changed first, because the panel is then given the fighters out of it.
        m_mypageData->UpdateVoiceList(cards.Data());
        if (m_parts.mypagePanel != nullptr)
            m_parts.mypagePanel->UpdateCharacterVoiceList(m_mypageData->FighterList());
    }
    root.SetEnableTouch(true);
}

// Compares the clock with its last reading about once a second and fetches new lines when a voice
// hour lies between them. Comparing spans instead of testing for an exact time means a late pass
// misses nothing: 16:59:58 followed by 17:00:03 still counts.
OwnedTask<void> SceneManager::CheckUpdateVoiceList(Platform::CancellationToken token) {
    Platform::DateTime previous = Domain::System::Datetime::Now();
    while (!token.IsCancellationRequested()) {
        const Platform::DateTime current = Domain::System::Datetime::Now();
        if (CrossesVoiceBoundary(previous, current)) {
            OwnedTask<void> refresh = UpdateVoiceList();
            co_await refresh;
            // The scene may have ended during the request, so the token is asked again before the
            // loop goes on.
            if (token.IsCancellationRequested())
                break;
        }
        // This is the reading taken before the refresh, so an hour that passes while the request
        // runs is still found on the next pass.
        previous = current;
        try {
            co_await Platform::Engine::Delay(std::chrono::milliseconds(1000), token);
        } catch (const Platform::OperationCanceledException&) {
            // Cancelling interrupts the wait with this exception; it is the normal end of the loop
            // and not an error.
            break;
        }
    }
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001
