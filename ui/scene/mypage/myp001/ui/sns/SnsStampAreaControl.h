/*
 * Keeps what the stamp area must remember between taps: the screen it serves, the state of its
 * slide, the buttons of the last build and the enlarged stamp. CreateStampList comes first, as it
 * chooses the screen and fills the lists that the tap handlers read. The sending itself belongs to
 * whoever registers the callback; the control only passes on the stamp's id and resource id.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/sns/SnsStampData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI
namespace VRDA::UI::Scene::Mypage::MYP001::UI {
class PagerControl;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

// The stamps the player may send, eight to a page, in an area that slides up from the bottom of
// the messenger; a tapped stamp shows enlarged, and a tap on it sends it.
class SnsStampAreaControl : public Platform::Engine::Component {
public:
    // In and Out tell whether the area is shown or hidden, Wait and Move whether it rests or
    // slides. ResponseWait is hidden too, but follows a send and keeps the in/out button from
    // opening the area.
    enum class StampAreaStatus { InWait = 0, InMove = 1, OutWait = 2, OutMove = 3, ResponseWait = 4 };

    static constexpr Platform::Engine::Vector3 HIDE_STATE_SNS_STAMP_OBJECT_POSITION{0, -440, 0};
    static constexpr Platform::Engine::Vector3 HIDE_STATE_SNS_STAMP_OBJECT_POSITION_DOWNLOAD{0, -374, 0};
    // With the hidden position at -374 the download screen's area travels 432 units; the home
    // screen's travels 440, from -440 to 0.
    static constexpr Platform::Engine::Vector3 SHOW_STATE_SNS_STAMP_OBJECT_POSITION_DOWNLOAD{0, 58, 0};
    static constexpr std::int32_t STAMP_NUM = 8;
    // How many stamps the download screen's messenger lets the player use.
    static constexpr std::int32_t DOWNLOAD_USABLE_STAMP_NUM = 5;

    using SendStampInfoCallBack =
        std::function<Platform::Task<void>(std::int32_t stampId, std::string resourcesId)>;

    // Plain pointers without ownership. Each is checked before use, so a null one only drops the
    // part of the display it stands for.
    struct Parts {
        Platform::UI::CanvasGroup* stampSelectCanvasGroup = nullptr;
        Platform::Engine::GameObject* snsStampAreaObject = nullptr;
        std::string stampTemplate{};
        // A button whose first child's image shows the stamp.
        std::string stampSelectTemplate{};
        // Holds "UpArrow" and "DownArrow".
        Platform::Engine::GameObject* stampAreaArrow = nullptr;
        PagerControl* pagerControl = nullptr;
    };

    explicit SnsStampAreaControl(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Answers false when the fetch fails, a button cannot be made or a picture is missing; the
    // last two can leave a partly built list.
    Platform::Engine::OwnedTask<bool> CreateStampList(bool isDownloadScreen);
    // Replaces the callback registered before; there is one receiver at a time.
    void RegisterSendStampInfoCallBack(SendStampInfoCallBack callback) {
        m_sendStampInfoCallBack = std::move(callback);
    }
    void CancelWait();

    Platform::Engine::OwnedTask<void> OnClickStampInOutButton();
    void OnClickStampFilterButton();
    Platform::Engine::OwnedTask<void> OnClickStampButton(std::int32_t stampId,
                                                         Platform::Engine::Vector3 position);
    Platform::Engine::OwnedTask<void> SetSendStampButton(std::int32_t stampId,
                                                         Platform::Engine::Vector3 position);
    Platform::Engine::OwnedTask<void> OnClickSendStampButton(std::int32_t stampId, std::string resourcesId);
    void ChangeStampGrayOut(bool isOrigin);
    Platform::Engine::OwnedTask<void> ShowStampArea();
    Platform::Engine::OwnedTask<void> HideStampArea(StampAreaStatus nextStatus);

    StampAreaStatus Status() const noexcept { return m_stampAreaStatus; }
    // Changes the state without moving the area, so the caller must pick one that matches where
    // the area is.
    void SetStatus(StampAreaStatus status) noexcept { m_stampAreaStatus = status; }
    const std::vector<Platform::Engine::GameObject*>& StampAreaList() const noexcept {
        return m_stampAreaList;
    }
    // The stamp buttons of the last build, in list order.
    const std::vector<Platform::Engine::GameObject*>& Stamps() const noexcept { return m_stamps; }
    // Null while no stamp is enlarged.
    Platform::Engine::GameObject* StampSelectObject() const { return m_stampSelectObject.Get(); }

protected:
    void Awake() override;

private:
    Platform::Engine::Vector3 HidePosition() const;
    Platform::Engine::Vector3 ShowPosition() const;
    void SetArrows(bool up);
    void CloseSelectLayer();
    static Platform::UI::Image* StampImage(Platform::Engine::GameObject& stamp);

    Parts m_parts;
    StampAreaStatus m_stampAreaStatus = StampAreaStatus::OutWait;
    // Kept after the build because SetSendStampButton looks up the tapped stamp's resource id
    // here.
    Infrastructure::Data::List<Infrastructure::Data::Sns::SnsStampData> m_snsStampDataList;
    std::vector<Platform::Engine::GameObject*> m_stampAreaList;
    // Index i belongs to record i of m_snsStampDataList; the limit on usable stamps relies on this
    // order.
    std::vector<Platform::Engine::GameObject*> m_stamps;
    // Weak, so an enlarged stamp destroyed elsewhere reads as null and is not destroyed twice.
    Platform::Engine::WeakRef<Platform::Engine::GameObject> m_stampSelectObject;
    std::int32_t m_stampId = 0;
    SendStampInfoCallBack m_sendStampInfoCallBack;
    // Set by CreateStampList; selects the slide positions and how many stamps change colour.
    bool m_isDownloadScreen = false;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
