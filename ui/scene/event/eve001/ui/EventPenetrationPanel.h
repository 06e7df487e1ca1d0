/*
 * Declares the main panel of the event top, which displays an event record and forwards its
 * buttons. The widgets come in through SetEventParts and must be there before Initialize, which
 * fills them and stores the six callbacks. Each button method hands its own callback to Press.
 * SetEventEntry can later rewrite rank and points alone, without reloading images or touching the
 * countdown.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/event/EventInfoData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButton;
}

namespace VRDA::UI::Scene::Event::EVE001::UI {

// The body of the event top: the player's rank and points, the next point reward, the event's end, the
// background, and while an intruder runs its countdown. Its six buttons only report to the scene.
class EventPenetrationPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    using Callback = std::function<Platform::Task<void>()>;
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

    // Tint of the reward panel while a point reward is still ahead, that is while the next event
    // points are not 0.
    static constexpr Platform::UI::Color32 NEXT_REWARD_COLOR{119, 98, 156, 255};
    // Tint of the reward panel once the next event points are 0; the complete mark is shown in the
    // same case.
    static constexpr Platform::UI::Color32 COMPLETE_COLOR{63, 63, 63, 255};

    // The raw pointers are borrowed widgets that the panel never frees. A null one is skipped by
    // the fill, so a layout may leave parts out.
    struct EventParts {
        Platform::UI::Image* bgImage = nullptr;
        Platform::UI::Text* rankingText = nullptr;
        Platform::UI::Text* eventPointText = nullptr;
        Platform::UI::Text* nextRewardText = nullptr;
        Platform::UI::Text* endDateText = nullptr;
        Platform::Engine::GameObject* trespassingFight = nullptr;
        Platform::UI::Image* reWardItemIcon = nullptr;
        Platform::Engine::GameObject* complete = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* trespassingFightButton = nullptr;
        Platform::UI::Text* hourText = nullptr;
        Platform::UI::Text* minutesText = nullptr;
        Platform::UI::Text* secondsText = nullptr;
        Platform::UI::Image* nextIcon = nullptr;
        // Shared handles, because the panel swaps between the two on every fill and must keep the
        // unused one loaded.
        Sprite nextOnSprite;
        Sprite nextOffSprite;
        Platform::UI::Image* reWardPanel = nullptr;
    };

    void SetEventParts(EventParts parts) { m_event = std::move(parts); }
    const EventParts& GetEventParts() const noexcept { return m_event; }

    // May be called again with fresh data: the callbacks are replaced, and a running countdown
    // gives way to the new one when the record has an intruder fight. The record must not be null.
    // The task ends once both images are in place.
    Platform::Engine::OwnedTask<void> Initialize(
        Callback story, Callback training, Callback penetrationOccurred, Callback ranking, Callback pay,
        Callback howToPlay,
        Infrastructure::Data::Shared<Infrastructure::Data::Event::EventInfoData> eventInfoData);
    // Points show only for a ranked player.
    void SetEventEntry(std::int32_t rank, std::int32_t eventPoint);

    // The member is copied into Press, so a press under way does not depend on the stored
    // callback.
    Platform::Task<void> OnClickTutorialButton() { return Press(m_onClickTutorialCallBack); }
    Platform::Task<void> OnClickStoryButton() { return Press(m_onClickStoryCallBack); }
    Platform::Task<void> OnClickTrainingButton() { return Press(m_onClickTrainingCallBack); }
    Platform::Task<void> OnClickPenetrationOccurredButton() {
        return Press(m_onClickPenetrationOccurredCallBack);
    }
    Platform::Task<void> OnClickRankingButton() { return Press(m_onClickRankingCallBack); }
    Platform::Task<void> OnClickPayButton() { return Press(m_onClickPayCallBack); }

protected:
    void OnDestroy() override;

private:
    // Static, so a press waiting on its callback does not use the panel itself.
    static Platform::Task<void> Press(Callback callback);
    Platform::Engine::OwnedTask<void> TrespassingFightLimitTime(Platform::CancellationToken token);

    EventParts m_event;
    Callback m_onClickTutorialCallBack;
    Callback m_onClickStoryCallBack;
    Callback m_onClickTrainingCallBack;
    Callback m_onClickPenetrationOccurredCallBack;
    Callback m_onClickRankingCallBack;
    Callback m_onClickPayCallBack;
    // Read again on each pass of the countdown, and set only when the record has an intruder
    // fight.
    Platform::DateTime m_endTime;
    // Empty until the first intruder fight is shown. Each countdown gets a new source, since one
    // that was cancelled stays cancelled.
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
};

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
