/*
 * Shows the player's standing in the event, the next reward, the end date and the intruder
 * countdown, and passes button presses on to stored callbacks. Initialize writes all texts and
 * states first and only then waits for the two images, so the panel is readable while they load.
 * The countdown runs beside it as a separate task, tied to the panel by a cancellation token that
 * a newer countdown or the panel's destruction cancels.
 */
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"

#include <chrono>
#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/Countdown.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

namespace {

using ::VRDA::UI::Utility::StringUtility;

void Write(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

// The event record is a by-value parameter, so the reference taken from it below stays valid
// across both image loads.
Platform::Engine::OwnedTask<void> EventPenetrationPanel::Initialize(
    Callback story, Callback training, Callback penetrationOccurred, Callback ranking, Callback pay,
    Callback howToPlay,
    Infrastructure::Data::Shared<Infrastructure::Data::Event::EventInfoData> eventInfoData) {
    m_onClickTutorialCallBack = std::move(howToPlay);
    m_onClickStoryCallBack = std::move(story);
    m_onClickTrainingCallBack = std::move(training);
    m_onClickPenetrationOccurredCallBack = std::move(penetrationOccurred);
    m_onClickRankingCallBack = std::move(ranking);
    m_onClickPayCallBack = std::move(pay);

    const auto& info = *eventInfoData;
    Write(m_event.rankingText,
          info.IsEntry() ? StringUtility::ConvertNumToCommaSeparatedNum(info.Rank()) : "-");
    Write(m_event.eventPointText,
          info.IsEntry() ? StringUtility::ConvertNumToCommaSeparatedNum(info.EventPoint()) : "-");
    // The text needs an entry and a reward still ahead, whereas the icon, colour and complete mark
    // below depend on the points alone. A player without an entry and with 500 as the next points
    // sees "-" beside the "on" icon.
    Write(m_event.nextRewardText, info.IsEntry() && info.NextEventPoint() != 0
                                      ? StringUtility::ConvertNumToCommaSeparatedNum(info.NextEventPoint())
                                      : "-");
    const bool rewardLeft = info.NextEventPoint() != 0;
    if (m_event.nextIcon != nullptr) {
        m_event.nextIcon->SetSprite(rewardLeft ? m_event.nextOnSprite : m_event.nextOffSprite);
    }
    if (m_event.reWardPanel != nullptr) {
        m_event.reWardPanel->SetColor((rewardLeft ? NEXT_REWARD_COLOR : COMPLETE_COLOR).ToColor());
    }
    if (m_event.complete != nullptr) {
        m_event.complete->SetActive(!rewardLeft);
    }
    Write(m_event.endDateText, info.EndDate().ToString("MM/dd HH:mm") + "まで");

    if (m_event.trespassingFight != nullptr) {
        m_event.trespassingFight->SetActive(info.IsTrespassingFight());
    }
    if (m_event.trespassingFightButton != nullptr) {
        m_event.trespassingFightButton->SetState(info.IsTrespassingFight());
        m_event.trespassingFightButton->SetIntaractable(info.IsTrespassingFight());
    }
    // Cleared in every case, so that without an intruder no time from an earlier fill stays on
    // screen.
    const Common::CountdownTexts texts{m_event.hourText, m_event.minutesText, m_event.secondsText};
    texts.Clear();
    if (info.IsTrespassingFight()) {
        // An earlier countdown is cancelled before its source is replaced, otherwise two loops
        // would write to the same texts.
        if (m_tokenSource) {
            m_tokenSource->Cancel();
        }
        m_tokenSource.emplace();
        // The end time must be set before the countdown starts, because the loop reads it from the
        // member. The task is not awaited, as that would hold back the images until the fight is
        // over.
        m_endTime = info.TrespassingFightEndDate();
        Platform::Task<void> counting = TrespassingFightLimitTime(m_tokenSource->Token());
    }

    Platform::Task<Sprite> icon = Common::Card::Assets().LoadItemIcon(info.NextRewardIconResourceId());
    Sprite iconSprite = co_await icon;

    if (m_event.reWardItemIcon != nullptr) {
        m_event.reWardItemIcon->SetSprite(std::move(iconSprite));
    }
    Platform::Task<Sprite> background = Common::Card::Assets().LoadEventBg(info.EventImageResourceID());
    Sprite backgroundSprite = co_await background;
    if (m_event.bgImage != nullptr) {
        m_event.bgImage->SetSprite(std::move(backgroundSprite));
    }
}

// Goes by rank instead of the entry flag that Initialize uses: rank 0 with 500 points shows "-" in
// both texts, rank 1 shows both numbers.
void EventPenetrationPanel::SetEventEntry(std::int32_t rank, std::int32_t eventPoint) {
    const bool ranked = rank >= 1;
    Write(m_event.rankingText, ranked ? StringUtility::ConvertNumToCommaSeparatedNum(rank) : "-");
    Write(m_event.eventPointText, ranked ? StringUtility::ConvertNumToCommaSeparatedNum(eventPoint) : "-");
}

// Takes the callback by value, so the copy lives in this coroutine until the awaited task ends,
// even if Initialize stores new callbacks meanwhile. An empty callback only plays the tap sound.
Platform::Task<void> EventPenetrationPanel::Press(Callback callback) {
    Common::Card::PlayTapSound();
    if (callback) {
        Platform::Task<void> running = callback();
        co_await running;
    }
}

// The time left is worked out anew from the clock on every pass, so late wake-ups do not add up.
// With 1.5 seconds left it writes 1.5, then about 0.5, and leaves the loop at about -0.5.
Platform::Engine::OwnedTask<void> EventPenetrationPanel::TrespassingFightLimitTime(
    Platform::CancellationToken token) {
    const Common::CountdownTexts texts{m_event.hourText, m_event.minutesText, m_event.secondsText};
    Platform::TimeSpan remaining = m_endTime - Domain::System::Datetime::Now();
    try {
        while (remaining.Ticks() > 0) {
            texts.Write(remaining);
            co_await Platform::Engine::Delay(std::chrono::milliseconds(1000), token);
            remaining = m_endTime - Domain::System::Datetime::Now();
        }
    } catch (const Platform::OperationCanceledException&) {
        // The panel goes: the count ends normally.
    }
    // The last value written in the loop is above zero, so the end of the count has to be written
    // separately.
    texts.WriteZero();
}

// Cancelling makes the pending delay throw, which ends the countdown loop instead of letting it
// tick on for a destroyed panel. There is no source if no intruder fight was ever shown.
void EventPenetrationPanel::OnDestroy() {
    if (m_tokenSource) {
        m_tokenSource->Cancel();
    }
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
