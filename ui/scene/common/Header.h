#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/scene/common/HeaderFooterController.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI
namespace VRDA::Infrastructure::Data::User {
class HeaderData;
class PointData;
}  // namespace VRDA::Infrastructure::Data::User

namespace VRDA::UI::Scene::Common {

class BatteryControl;
class ButtonActiveControl;
class HeaderPointController;

// The top bar of a menu screen: rank, the TP and FP gauges, fight stars, crystals, the clock and
// battery, the home and menu buttons. Two panels slide in from the right: the status panel (on
// most screens brought up by the menu button) and the simple panel. While it is up it keeps its
// numbers current itself: the TP and FP are asked once a frame, the battery every 10 seconds.
class Header final : public Platform::Engine::Component {
public:
    using Callback = std::function<Platform::Task<void>()>;
    using HeaderActivePattern = HeaderFooterController::HeaderActivePattern;

    struct Parts {
        Platform::Engine::GameObject* playerStatusObject = nullptr;
        Platform::Engine::GameObject* simpleObject = nullptr;
        BatteryControl* simpleBatteryObject = nullptr;
        BatteryControl* allBatteryObject = nullptr;
        ButtonActiveControl* homeButton = nullptr;
        ButtonActiveControl* menuButton = nullptr;
        Platform::UI::CanvasGroup* playerStatusCanvasGroup = nullptr;
        Platform::UI::CanvasGroup* simpleCanvasGroup = nullptr;
        // Either may be absent.
        HeaderPointController* tpControl = nullptr;
        HeaderPointController* fpControl = nullptr;
        Platform::UI::Text* fightStar = nullptr;
        Platform::UI::Text* crystal = nullptr;
        Platform::UI::Text* rank = nullptr;
    };

    // The longest pause between two asks after failed ones: 10 s at the client's 30 frames a second.
    static constexpr int MAX_RETRY_WAIT_FRAMES = 300;
    static constexpr int BATTERY_INTERVAL_MS = 10000;

    const Platform::Engine::Vector3 HIDE_STATE_RIGHT_ROOT_OBJECT_POSITION;

    Header();
    ~Header() override;

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Initialize(const Infrastructure::Data::User::HeaderData& headerData);
    void SetTpData(const Infrastructure::Data::User::PointData& pointData);
    void SetFpData(const Infrastructure::Data::User::PointData& pointData);
    void SetFightStar(std::int32_t fightStar);
    void SetCrystal(std::int32_t crystal);

    Platform::Task<void> OpenHeader(HeaderActivePattern pattern);
    void ActiveHeadr(HeaderActivePattern pattern);
    HeaderActivePattern ActivePattern() const noexcept { return m_headerActivePattern; }

    void RegisterTpItemListOpenCallBack(Callback callback) { m_tpItemListOpenCallBack = std::move(callback); }
    void RegisterFpItemListOpenCallBack(Callback callback) { m_fpItemListOpenCallBack = std::move(callback); }
    void RegisterShopOpenCallBack(Callback callback) { m_shopOpenCallBack = std::move(callback); }

    Platform::Task<void> ChangePlayerStatus();
    Platform::Task<void> OpenHeaderAsync();
    Platform::Task<void> CloseHeaderAsync();
    Platform::Task<void> CloseHeader();
    bool IsPlayerStatusMove() const noexcept { return m_isPlayerStatusMove; }

    // Bound to the TP, FP and crystal buttons: the tap sound, then the registered callback.
    void OnClickTPButton();
    void OnClickFPButton();
    void OnClickCrystalButton();
    // The last button callback started, for those who wait on it.
    const Platform::Task<void>& LastButtonTask() const noexcept { return m_lastButtonTask; }

    bool IsTpMax() const;
    bool IsFpMax() const;

    Platform::Task<void> ReStartTp();
    Platform::Task<void> ReStartFp();

    Platform::Task<void> Show();
    Platform::Task<void> Hide();
    Platform::Task<void> ShowPlayerStatus();
    Platform::Task<void> HidePlayerStatus();
    // One slide-and-fade of a panel; an inactive panel does not move.
    Platform::Task<void> Move_UI(Platform::Engine::GameObject* baseObject,
                                 Platform::UI::CanvasGroup* canvasGroup, float time,
                                 Platform::Engine::Vector3 basePos, Platform::Engine::Vector3 targetPos,
                                 bool isShow);

    // False while the loop runs; true once it has ended by cancellation.
    bool IsTpUpdataCancel() const noexcept { return m_isTpUpdataCancel; }
    bool IsFpUpdataCancel() const noexcept { return m_isFpUpdataCancel; }

    // The wait after the failures-th failure in a row (from 0): one frame, doubling up to the cap.
    static int RetryWaitFrames(int failures) noexcept;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Gauge { Tp, Fp };

    Platform::Engine::OwnedTask<void> UpdatePoint(Gauge gauge, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> BatteryUpdate(Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> ReStart(Gauge gauge);
    Platform::Engine::OwnedTask<void> ChangePlayerStatusExec();
    Platform::Engine::OwnedTask<void> ShowPlayerStatusExec();
    void CancelLoops();
    void RunButton(const Callback& callback);

    Parts m_parts;
    bool m_isPlayerStatusMove = false;
    HeaderActivePattern m_headerActivePattern = HeaderActivePattern::All;
    Callback m_tpItemListOpenCallBack;
    Callback m_fpItemListOpenCallBack;
    Callback m_shopOpenCallBack;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    std::optional<Platform::CancellationTokenSource> m_fpTokenSource;
    std::optional<Platform::CancellationTokenSource> m_tpTokenSource;
    bool m_isFpUpdataCancel = false;
    bool m_isTpUpdataCancel = false;
    // Counts restarts (and initialisations), so that of restarts asked at once only the last starts a loop.
    std::uint64_t m_fpRestart = 0;
    std::uint64_t m_tpRestart = 0;
    Platform::Task<void> m_lastButtonTask;
};

}  // namespace VRDA::UI::Scene::Common
