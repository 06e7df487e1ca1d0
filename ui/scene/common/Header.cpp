/*
 * Keeps the gauges and the battery bars current by polling, and slides the status panel and the
 * simple panel in from the side and out again. Initialize fills the texts and starts one loop for
 * the battery and one for each gauge; a loop ends when it finds its token cancelled. Hide cancels
 * the loops and Show does not start them again, so that takes a restart or another Initialize.
 * OpenHeader stores the layout pattern, from which a later Show brings the right panels back.
 */
#include "ui/scene/common/Header.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "infrastructure/api/ISystemApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/HeaderData.h"
#include "infrastructure/data/user/PointData.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/BatteryControl.h"
#include "ui/scene/common/ButtonActiveControl.h"
#include "ui/scene/common/FrameMotion.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/scene/common/HeaderPointController.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common {

namespace {

using Platform::Engine::Vector3;
using PointAnswer =
    Infrastructure::Response::Response<Infrastructure::Data::Shared<Infrastructure::Data::User::PointData>>;
using BatteryAnswer = Infrastructure::Response::Response<std::optional<std::int32_t>>;

// Null without a scene root, and the polling loops take null as their sign to end.
Api::GameApiManager* ApiManager() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Api() : nullptr;
}

// Groups the thousands and keeps a lone zero: 12345 gives 12,345 and 0 gives 0.
std::string Grouped(std::int32_t value) {
    return Platform::Text::Format::ToString(value, "#,0");
}

constexpr float MOVE_TIME = HeaderFooterController::HEADER_FOOTER_MOVE_TIME;

}  // namespace

// The hidden place lies one base width along x, so a slide runs from that width to 0 and back.
Header::Header() : HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION(Defines::GameConfig::BASE_SIZE.x, 0, 0) {}
Header::~Header() = default;

// The status panel must start inactive, because ChangePlayerStatus and Hide take its active state
// to mean that the status is up.
void Header::Awake() {
    for (auto* panel : {m_parts.playerStatusObject, m_parts.simpleObject}) {
        if (panel != nullptr) {
            panel->GetTransform().SetLocalPosition(HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION);
            panel->SetActive(false);
        }
    }
    for (auto* group : {m_parts.playerStatusCanvasGroup, m_parts.simpleCanvasGroup}) {
        if (group != nullptr)
            group->SetAlpha(0);
    }
    m_isPlayerStatusMove = false;
}

void Header::OnDestroy() {
    CancelLoops();
}

// The sources are cancelled but kept. They still hold a value after a hide, which sends the next
// Initialize through the restarts instead of a first start.
void Header::CancelLoops() {
    for (auto* source : {&m_tokenSource, &m_fpTokenSource, &m_tpTokenSource}) {
        if (source->has_value())
            (*source)->Cancel();
    }
}

void Header::Initialize(const Infrastructure::Data::User::HeaderData& headerData) {
    if (m_parts.rank != nullptr)
        m_parts.rank->SetText(std::to_string(headerData.Rank()));
    if (headerData.TpData())
        SetTpData(*headerData.TpData());
    if (headerData.FpData())
        SetFpData(*headerData.FpData());
    SetFightStar(headerData.FightStar());
    // Paid and free crystals are shown as one sum: 300 paid and 50 free read 350.
    SetCrystal(headerData.PaidCrystal() + headerData.FreeCrystal());

    // A second status fetch on the same screen must not leave the first loops running beside
    // the new ones: the stamina loops are restarted, which waits for the running ones to end.
    const bool running = m_fpTokenSource.has_value() || m_tpTokenSource.has_value();
    // The old battery loop is cancelled before its source is replaced, since afterwards nothing
    // here could reach it. Its end is not waited for, unlike that of the gauge loops.
    if (m_tokenSource)
        m_tokenSource->Cancel();
    m_tokenSource.emplace();
    Platform::Task<void> battery = BatteryUpdate(m_tokenSource->Token());
    if (running) {
        Platform::Task<void> fp = ReStartFp();
        Platform::Task<void> tp = ReStartTp();
        return;
    }
    // Outdates a restart that was asked before this first start and is still waiting: it finds its
    // number overtaken and does not start a second loop.
    ++m_fpRestart;
    ++m_tpRestart;
    m_fpTokenSource.emplace();
    m_tpTokenSource.emplace();
    Platform::Task<void> fp = UpdatePoint(Gauge::Fp, m_fpTokenSource->Token());
    Platform::Task<void> tp = UpdatePoint(Gauge::Tp, m_tpTokenSource->Token());
}

void Header::SetTpData(const Infrastructure::Data::User::PointData& pointData) {
    if (m_parts.tpControl != nullptr)
        m_parts.tpControl->SetData(pointData);
}

void Header::SetFpData(const Infrastructure::Data::User::PointData& pointData) {
    if (m_parts.fpControl != nullptr)
        m_parts.fpControl->SetData(pointData);
}

void Header::SetFightStar(std::int32_t fightStar) {
    if (m_parts.fightStar != nullptr)
        m_parts.fightStar->SetText(Grouped(fightStar));
}

void Header::SetCrystal(std::int32_t crystal) {
    if (m_parts.crystal != nullptr)
        m_parts.crystal->SetText(Grouped(crystal));
}

bool Header::IsTpMax() const {
    return m_parts.tpControl != nullptr && m_parts.tpControl->IsMaxPoint();
}

bool Header::IsFpMax() const {
    return m_parts.fpControl != nullptr && m_parts.fpControl->IsMaxPoint();
}

// Doubles the pause with each failure: 0, 1, 2 and 3 earlier failures give 1, 2, 4 and 8 frames,
// as far as the maximum allows. The early return for 16 and more keeps the shift from growing past
// what an int can hold, and a negative count is taken as 0.
int Header::RetryWaitFrames(int failures) noexcept {
    if (failures >= 16)
        return MAX_RETRY_WAIT_FRAMES;
    return std::min(1 << std::max(failures, 0), MAX_RETRY_WAIT_FRAMES);
}

Platform::Engine::OwnedTask<void> Header::UpdatePoint(Gauge gauge, Platform::CancellationToken token) {
    // This flag is how ReStart learns that the loop has ended. It goes down here and up again
    // after the loop, so the exits inside the loop must be breaks: a co_return there would leave a
    // restart waiting for good.
    bool& cancelled = gauge == Gauge::Tp ? m_isTpUpdataCancel : m_isFpUpdataCancel;
    cancelled = false;
    int failures = 0;
    while (true) {
        Api::GameApiManager* api = ApiManager();
        if (api == nullptr)
            break;
        Platform::Task<PointAnswer> ask =
            gauge == Gauge::Tp ? api->UserApi().GetTP() : api->UserApi().GetFP();
        const PointAnswer reply = co_await ask;
        // A success without data counts as a failure too, so the code below can dereference the
        // data.
        if (!reply.IsSuccess() || reply.Data() == nullptr) {
            // Asking again at once spins the main thread for ever when a failure completes inside
            // the call, and brings endless error dialogs from a failing server: wait, longer after
            // each further failure.
            Platform::Engine::FrameWait wait = Platform::Engine::DelayFrame(RetryWaitFrames(failures++));
            co_await wait;
            // A restart or a hide must not wait for a server that keeps failing.
            if (token.IsCancellationRequested())
                break;
            continue;
        }
        // One good answer brings the next pause back to the shortest one.
        failures = 0;
        // Looked at again after the answer, because the header may have been hidden while the
        // request ran. A late answer is then dropped and not written to the gauge.
        if (token.IsCancellationRequested())
            break;
        if (gauge == Gauge::Tp)
            SetTpData(*reply.Data());
        else
            SetFpData(*reply.Data());
        // At least one frame passes between an answer and the next request, so answers that
        // complete inside the call cannot hold the main thread in this loop.
        Platform::Engine::FrameWait next = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::Update);
        co_await next;
    }
    cancelled = true;
}

// Asks for the battery level, writes it to the bars and pauses for BATTERY_INTERVAL_MS before
// asking again. It may leave by co_return from the middle of the loop, because no flag reports its
// end.
Platform::Engine::OwnedTask<void> Header::BatteryUpdate(Platform::CancellationToken token) {
    int failures = 0;
    while (true) {
        Api::GameApiManager* api = ApiManager();
        if (api == nullptr)
            co_return;
        Platform::Task<BatteryAnswer> ask = api->SystemApi().GetBattery();
        const BatteryAnswer reply = co_await ask;
        if (!reply.IsSuccess()) {
            // As for the gauges: a failure is asked again after a growing pause, never at once.
            Platform::Engine::FrameWait wait = Platform::Engine::DelayFrame(RetryWaitFrames(failures++));
            co_await wait;
            if (token.IsCancellationRequested())
                co_return;
            continue;
        }
        failures = 0;
        if (token.IsCancellationRequested())
            co_return;
        // A device without a battery (a desktop) runs on mains: its bars read full.
        const std::int32_t level = reply.Data().value_or(100);
        // Both bars get the level whichever is on screen, so switching between the layouts needs
        // no new reading.
        if (m_parts.simpleBatteryObject != nullptr)
            m_parts.simpleBatteryObject->SetBattery(level);
        if (m_parts.allBatteryObject != nullptr)
            m_parts.allBatteryObject->SetBattery(level);
        bool stopped = false;
        // Cancelling the token cuts the pause short with an exception. It is caught here so that a
        // hide or a new Initialize ends the loop normally instead of with a failed task.
        try {
            Platform::Engine::FrameWait delay = Platform::Engine::Delay(
                std::chrono::milliseconds(BATTERY_INTERVAL_MS), Platform::Engine::DelayType::Scaled, token);
            co_await delay;
        } catch (const Platform::OperationCanceledException&) {
            stopped = true;
        }
        if (stopped)
            co_return;
    }
}

Platform::Task<void> Header::ReStartTp() {
    return ReStart(Gauge::Tp);
}

Platform::Task<void> Header::ReStartFp() {
    return ReStart(Gauge::Fp);
}

// Cancels the gauge's loop, waits until it reports its end and starts a new one. If the loop has
// already ended, as after a hide, the wait is met straight away.
Platform::Engine::OwnedTask<void> Header::ReStart(Gauge gauge) {
    std::optional<Platform::CancellationTokenSource>& source =
        gauge == Gauge::Tp ? m_tpTokenSource : m_fpTokenSource;
    std::uint64_t& restarts = gauge == Gauge::Tp ? m_tpRestart : m_fpRestart;
    // References to the members, so that the wait and the check after it see the current values
    // and not those from the time of the call.
    const bool& ended = gauge == Gauge::Tp ? m_isTpUpdataCancel : m_isFpUpdataCancel;
    // Each restart takes a number. If two are asked while the loop is still ending, say 5 and 6,
    // both wake when it ends, but 5 no longer matches the counter and gives up while 6 starts the
    // loop.
    const std::uint64_t mine = ++restarts;
    if (source)
        source->Cancel();
    Platform::Engine::FrameWait wait = Platform::Engine::WaitUntil([&ended] { return ended; });
    co_await wait;
    // Restarts asked meanwhile: the last one starts the loop, so two never run side by side.
    if (mine != restarts || !ended)
        co_return;
    source.emplace();
    Platform::Task<void> loop = UpdatePoint(gauge, source->Token());
    // The restart's task therefore lasts as long as the new loop. Awaiting it waits for that loop
    // to end, not just for it to start.
    co_await loop;
}

Platform::Task<void> Header::OpenHeader(HeaderActivePattern pattern) {
    // With the All pattern the menu and home buttons are shown as inactive and take no taps. The
    // other patterns leave both buttons as they are.
    if (pattern == HeaderActivePattern::All) {
        for (auto* button : {m_parts.menuButton, m_parts.homeButton}) {
            if (button != nullptr) {
                button->SetInteractable(false);
                button->ChangeActive(false);
            }
        }
    }
    ActiveHeadr(pattern);
    // Must be stored before Show runs, because Show activates the panels of the stored pattern and
    // would otherwise bring back the previous layout.
    m_headerActivePattern = pattern;
    BatteryControl* battery =
        pattern == HeaderActivePattern::Simple ? m_parts.simpleBatteryObject : m_parts.allBatteryObject;
    if (battery == nullptr)
        return Show();
    return Platform::Tasks::WhenAll(battery->Show(), Show());
}

// Sets which panels are active and so which ones slide, as Move_UI passes over inactive ones:
// under Simple the status panel is turned off and only the simple panel moves. Show calls this
// too, so showing an All header again also disables the menu button again.
void Header::ActiveHeadr(HeaderActivePattern pattern) {
    const auto set = [](Platform::Engine::GameObject* object, bool active) {
        if (object != nullptr)
            object->SetActive(active);
    };
    switch (pattern) {
        case HeaderActivePattern::All:
            set(m_parts.playerStatusObject, true);
            set(m_parts.simpleObject, true);
            if (m_parts.menuButton != nullptr) {
                m_parts.menuButton->SetInteractable(false);
                m_parts.menuButton->ChangeActive(false);
            }
            break;
        case HeaderActivePattern::All_SelectButton:
            set(m_parts.playerStatusObject, true);
            set(m_parts.simpleObject, true);
            break;
        case HeaderActivePattern::Simple:
            set(m_parts.playerStatusObject, false);
            set(m_parts.simpleObject, true);
            break;
        default:
            break;
    }
}

Platform::Task<void> Header::Move_UI(Platform::Engine::GameObject* baseObject,
                                     Platform::UI::CanvasGroup* canvasGroup, float time, Vector3 basePos,
                                     Vector3 targetPos, bool isShow) {
    // Lets Show and Hide name both panels without asking which layout is up. A panel that is
    // already hidden is not slid a second time.
    if (baseObject == nullptr || !baseObject->ActiveSelf())
        return Platform::Tasks::CompletedTask();
    return SlidePanel(*this, *baseObject, canvasGroup, time, basePos, targetPos, isShow);
}

Platform::Task<void> Header::Show() {
    // A hide deactivates the panels, and a slide leaves an inactive panel where it is: without this
    // a header hidden within a screen would never come back. The panels of the last layout return.
    ActiveHeadr(m_headerActivePattern);
    return Platform::Tasks::WhenAll(
        Move_UI(m_parts.playerStatusObject, m_parts.playerStatusCanvasGroup, MOVE_TIME,
                HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, Vector3::Zero(), true),
        Move_UI(m_parts.simpleObject, m_parts.simpleCanvasGroup, MOVE_TIME,
                HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, Vector3::Zero(), true));
}

Platform::Task<void> Header::Hide() {
    // Hidden, the header asks nothing: only a restart or a new screen starts the loops again.
    CancelLoops();
    // Read before the slides start: a finished hide turns the status panel off, and the choice
    // would then fall on the simple battery although the full one was showing.
    const bool statusUp = m_parts.playerStatusObject != nullptr && m_parts.playerStatusObject->ActiveSelf();
    BatteryControl* battery = statusUp ? m_parts.allBatteryObject : m_parts.simpleBatteryObject;
    // Collected in a list because the battery's own hide joins the two slides only where there is
    // a battery.
    std::vector<Platform::Task<void>> moves{
        Move_UI(m_parts.playerStatusObject, m_parts.playerStatusCanvasGroup, MOVE_TIME, Vector3::Zero(),
                HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, false),
        Move_UI(m_parts.simpleObject, m_parts.simpleCanvasGroup, MOVE_TIME, Vector3::Zero(),
                HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, false)};
    if (battery != nullptr)
        moves.push_back(battery->Hide());
    return Platform::Tasks::WhenAll(std::move(moves));
}

Platform::Task<void> Header::CloseHeader() {
    return Hide();
}

Platform::Task<void> Header::CloseHeaderAsync() {
    if (m_parts.simpleBatteryObject == nullptr)
        return Hide();
    return Platform::Tasks::WhenAll(Hide(), m_parts.simpleBatteryObject->Hide());
}

Platform::Task<void> Header::OpenHeaderAsync() {
    if (m_parts.simpleBatteryObject == nullptr)
        return Show();
    return Platform::Tasks::WhenAll(Show(), m_parts.simpleBatteryObject->Show());
}

Platform::Task<void> Header::ChangePlayerStatus() {
    // A tap during a slide is dropped, not kept for later, and the All_SelectButton layout does
    // not let the status be toggled.
    if (m_isPlayerStatusMove || m_headerActivePattern == HeaderActivePattern::All_SelectButton)
        return Platform::Tasks::CompletedTask();
    return ChangePlayerStatusExec();
}

Platform::Engine::OwnedTask<void> Header::ChangePlayerStatusExec() {
    const bool statusUp = m_parts.playerStatusObject != nullptr && m_parts.playerStatusObject->ActiveSelf();
    if (statusUp) {
        // Raised here because HidePlayerStatus does not touch the flag itself. It stays up until
        // the simple battery is back, so a tap between the two steps is dropped as well.
        m_isPlayerStatusMove = true;
        Platform::Task<void> hide =
            m_parts.allBatteryObject != nullptr
                ? Platform::Tasks::WhenAll(m_parts.allBatteryObject->Hide(), HidePlayerStatus())
                : HidePlayerStatus();
        // The full battery leaves together with the status panel, and only then does the simple
        // battery come in. The simple panel itself is not moved.
        co_await hide;
        if (m_parts.simpleBatteryObject != nullptr) {
            Platform::Task<void> show = m_parts.simpleBatteryObject->Show();
            co_await show;
        }
        m_isPlayerStatusMove = false;
        co_return;
    }
    // The reverse order of closing: the simple battery has left before the full one arrives with
    // the status panel.
    if (m_parts.simpleBatteryObject != nullptr) {
        Platform::Task<void> hide = m_parts.simpleBatteryObject->Hide();
        co_await hide;
    }
    Platform::Task<void> show =
        m_parts.allBatteryObject != nullptr
            ? Platform::Tasks::WhenAll(m_parts.allBatteryObject->Show(), ShowPlayerStatus())
            : ShowPlayerStatus();
    co_await show;
}

Platform::Task<void> Header::ShowPlayerStatus() {
    return ShowPlayerStatusExec();
}

Platform::Engine::OwnedTask<void> Header::ShowPlayerStatusExec() {
    if (m_parts.playerStatusObject == nullptr)
        co_return;
    // Must come before Move_UI, which would take the still inactive panel as nothing to move and
    // complete at once.
    m_parts.playerStatusObject->SetActive(true);
    m_isPlayerStatusMove = true;
    Platform::Task<void> move =
        Move_UI(m_parts.playerStatusObject, m_parts.playerStatusCanvasGroup, MOVE_TIME,
                HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, Vector3::Zero(), true);
    co_await move;
    m_isPlayerStatusMove = false;
}

Platform::Task<void> Header::HidePlayerStatus() {
    return Move_UI(m_parts.playerStatusObject, m_parts.playerStatusCanvasGroup, MOVE_TIME, Vector3::Zero(),
                   HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION, false);
}

// The sound plays even when no callback is registered. The callback's task is kept in
// m_lastButtonTask until the next tap with a callback replaces it, and is not awaited here.
void Header::RunButton(const Callback& callback) {
    PlayTapSound();
    if (callback)
        m_lastButtonTask = callback();
}

void Header::OnClickTPButton() {
    RunButton(m_tpItemListOpenCallBack);
}

void Header::OnClickFPButton() {
    RunButton(m_fpItemListOpenCallBack);
}

void Header::OnClickCrystalButton() {
    RunButton(m_shopOpenCallBack);
}

}  // namespace VRDA::UI::Scene::Common
