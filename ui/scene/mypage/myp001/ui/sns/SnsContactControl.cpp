/*
 * Runs the messenger's conversation: one path rebuilds it from the stored history, the other sends
 * a stamp, fetches the answer and plays it out panel by panel. Both ask the API under the busy
 * mask, then add panels to the container that the last rebuild chose, so SetResponseHistory has to
 * come before SendStamp. Cancellation is cooperative: waits carry a token, and a load without one
 * is followed by a check. A rebuild cancels the running playback before it clears the list.
 */
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"

#include <chrono>

#include "infrastructure/api/ISnsApi.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactCharacterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsViews.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

using Platform::Assets::Sprite;
using Platform::Engine::GameObject;
using std::chrono::milliseconds;

namespace {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

void SetFirstText(GameObject& panel, const std::string& text) {
    if (auto* label = panel.GetComponentInChildren<Platform::UI::Text>(true))
        label->SetText(text);
}

}  // namespace

// Only the newest source is kept: CancelContact acts on the token handed out last.
Platform::CancellationToken SnsContactControl::NewTokenSource() {
    m_tokenSource.emplace();
    return m_tokenSource->Token();
}

// The number identifies this step. If a rebuild takes 1 and a stamp then takes 2, the first
// scope's test finds 2 != 1 and reports that the mask has passed on, while the second finds 2 == 2
// and does not. The weak reference lets the test run after the component is gone; it then answers
// false.
BusyScope SnsContactControl::Busy() {
    const std::uint64_t step = ++m_busySteps;
    const Platform::Engine::WeakRef<SnsContactControl> self(this);
    return BusyScope([self, step] {
        const SnsContactControl* control = self.Get();
        return control != nullptr && control->m_busySteps != step;
    });
}

void SnsContactControl::CancelContact() {
    if (m_tokenSource)
        m_tokenSource->Cancel();
}

void SnsContactControl::OnDestroy() {
    CancelContact();
}

SnsContactCharacterPanel* SnsContactControl::AddCharacterPanel() {
    GameObject* object = AddPanel(m_parts.snsContactCharacterTemplate, m_transform);
    return object ? object->GetComponent<SnsContactCharacterPanel>() : nullptr;
}

// Position 0 is the bottom of the list. The short wait comes first so that a new panel is part of
// the layout before the position is set.
Platform::Engine::OwnedTask<void> SnsContactControl::ScrollToNewest(Platform::CancellationToken token) {
    Platform::Engine::FrameWait laidOut = Platform::Engine::Delay(milliseconds(1), token);
    co_await laidOut;
    if (m_scrollRect)
        m_scrollRect->SetVerticalNormalizedPosition(0);
}

Platform::Engine::OwnedTask<void> SnsContactControl::ReportEnd() {
    if (!m_contactEndCallBack)
        co_return;
    // The local copy lives in this coroutine's frame until the awaited task ends, so registering
    // another callback meanwhile does not destroy the function being run.
    const ContactEndCallBack callback = m_contactEndCallBack;
    Platform::Task<void> end = callback();
    co_await end;
}

// Gives false when the request fails, a fighter entry can't be shown or the rebuild is cancelled;
// it does not take back panels added up to then. An empty history gives true and an emptied list.
Platform::Engine::OwnedTask<bool> SnsContactControl::SetResponseHistory(std::int32_t fighterId,
                                                                        std::shared_ptr<Sprite> characterIcon,
                                                                        std::string characterName,
                                                                        bool isDownloadScreen) {
    m_scrollRect =
        ShowView(isDownloadScreen, m_parts.snsContactScrollRect, m_parts.snsContactScrollRect_Download);
    m_transform =
        isDownloadScreen ? m_parts.snsContactListTransform_Download : m_parts.snsContactListTransform;
    // Stops a running playback before the request, so that it adds no further panels while the new
    // history is on its way.
    CancelContact();
    BusyScope busy = Busy();
    auto fetching = SnsApiOf(isDownloadScreen).GetSnsHistoryDataList(fighterId);
    const auto response = co_await fetching;
    if (!response.IsSuccess())
        co_return false;
    if (m_parts.contactFighterIcon)
        m_parts.contactFighterIcon->SetSprite(characterIcon);
    if (m_parts.contactFighterName)
        m_parts.contactFighterName->SetText(characterName);
    // Cleared only after a successful answer: a failed request leaves the earlier panels in place.
    if (m_transform)
        RemovePanels(*m_transform);
    const std::shared_ptr<Sprite> icon =
        m_parts.contactFighterIcon ? m_parts.contactFighterIcon->GetSprite() : std::shared_ptr<Sprite>();
    try {
        for (const auto& entry : response.Data()) {
            const Platform::CancellationToken token = NewTokenSource();
            if (entry->IsPlayer()) {
                Platform::Task<GameObject*> adding =
                    SendMessagePlayer(entry->StampResourceID(), ALREADY_READ, token);
                co_await adding;
                continue;
            }
            SnsContactCharacterPanel* panel = AddCharacterPanel();
            bool shown = false;
            if (panel != nullptr) {
                Platform::Task<bool> filling = panel->SendMessage(
                    entry->Message(), icon, entry->StampResourceID(), false, m_scrollRect, token);
                shown = co_await filling;
            }
            if (!shown)
                co_return false;
        }
    } catch (const Platform::OperationCanceledException&) {
        // Cancelled, or a newer rebuild took the list over (the mask is then its own).
        co_return false;
    }
    // The mask goes down before the last wait. That wait takes no token because it stands outside
    // the try block, where a cancellation would not be caught.
    busy.Lower();
    Platform::Engine::FrameWait laidOut = Platform::Engine::Delay(milliseconds(1));
    co_await laidOut;
    if (m_scrollRect)
        m_scrollRect->SetVerticalNormalizedPosition(0);
    co_return true;
}

// History entries pass the read mark as time; a stamp just sent passes an empty text and gets its
// mark later. The strings are taken by value so that they outlive the suspension. If the picture
// fails to load, the panel is still added and returned, with neither picture nor text set.
Platform::Engine::OwnedTask<GameObject*> SnsContactControl::SendMessagePlayer(
    std::string resourceId, std::string time, Platform::CancellationToken token) {
    Platform::Task<std::shared_ptr<Sprite>> loading = Root().Asset()->LoadSnsStamp(resourceId);
    std::shared_ptr<Sprite> stamp = co_await loading;
    // The load takes no token: a conversation rebuilt meanwhile gets no panel of this one.
    token.ThrowIfCancellationRequested();
    GameObject* panel = AddPanel(m_parts.snsContactPlayerTemplate, m_transform);
    if (panel != nullptr && stamp) {
        if (auto* image = panel->GetComponentInChildren<Platform::UI::Image>(true))
            image->SetSprite(stamp);
        SetFirstText(*panel, time);
    }
    co_return panel;
}

Platform::Engine::OwnedTask<void> SnsContactControl::SendStamp(std::int32_t fighterId, std::int32_t stampId,
                                                               std::string stampResourceId,
                                                               bool isDownloadScreen) {
    const Platform::CancellationToken token = NewTokenSource();
    Platform::Task<bool> exchange =
        ResponseMessage(fighterId, stampId, std::move(stampResourceId), token, isDownloadScreen);
    co_await exchange;
}

// For three entries, the player's stamp appears, its read mark follows after 500 ms, the first
// reply with a typing indicator 1000 ms later, and the second reply without one another 1000 ms
// after that, load and layout times aside. No pause follows the last entry. A failed request and a
// cancellation also give true.
Platform::Engine::OwnedTask<bool> SnsContactControl::ResponseMessage(std::int32_t fighterId,
                                                                     std::int32_t stampId,
                                                                     std::string stampResourceId,
                                                                     Platform::CancellationToken token,
                                                                     bool isDownloadScreen) {
    BusyScope busy = Busy();
    auto asking = SnsApiOf(isDownloadScreen).GetSnsResponseCharacterDataList(fighterId, stampId);
    const auto response = co_await asking;
    busy.Lower();
    if (response.IsSuccess()) {
        try {
            const auto& entries = response.Data();
            const std::shared_ptr<Sprite> icon = m_parts.contactFighterIcon
                                                     ? m_parts.contactFighterIcon->GetSprite()
                                                     : std::shared_ptr<Sprite>();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // At 50 panels the first child makes room, so the count goes 50, 49, 50. Detaching
                // it lowers ChildCount at once, whatever the moment at which Destroy takes effect.
                if (m_transform && m_transform->ChildCount() == CONTACT_HISTORY_MAX) {
                    GameObject* oldest = m_transform->GetChild(0);
                    oldest->SetActive(false);
                    oldest->SetParent(nullptr, false);
                    Platform::Engine::Destroy(oldest);
                }
                // Entry 0 stands for the stamp just sent: its panel is built from the
                // stampResourceId argument, and the entry's own fields are not read.
                if (i == 0) {
                    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> sounding =
                        Root().Asset()->LoadSe(Project::SoundManager::SNS_STAMP_SEND_ID);
                    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await sounding;
                    token.ThrowIfCancellationRequested();
                    if (!clip)
                        co_return false;
                    if (Root().Sound())
                        Root().Sound()->PlaySe(clip, false);
                    Platform::Task<GameObject*> adding = SendMessagePlayer(stampResourceId, "", token);
                    GameObject* panel = co_await adding;
                    Platform::Task<void> scrolling = ScrollToNewest(token);
                    co_await scrolling;
                    // The panel pointer is used again after this wait. A rebuild cancels the token
                    // before it removes the panels, so the wait throws and the old pointer is not
                    // touched.
                    Platform::Engine::FrameWait reading =
                        Platform::Engine::Delay(milliseconds(CONTACT_ALREADYREAD_TIME), token);
                    co_await reading;
                    if (panel)
                        SetFirstText(*panel, ALREADY_READ);
                } else {
                    if (SnsContactCharacterPanel* panel = AddCharacterPanel()) {
                        Platform::Task<bool> filling =
                            panel->SendMessage(entries[i]->Message(), icon, entries[i]->StampResourceID(),
                                               i == 1, m_scrollRect, token);
                        co_await filling;
                    }
                    Platform::Task<void> scrolling = ScrollToNewest(token);
                    co_await scrolling;
                }
                if (i + 1 < entries.size()) {
                    Platform::Engine::FrameWait next =
                        Platform::Engine::Delay(milliseconds(CONTACT_CONTINUITY_TIME), token);
                    co_await next;
                }
            }
        } catch (const Platform::OperationCanceledException&) {
            // Cancelled: the exchange still reports its end below.
        }
    }
    // Reached after a full playback, a failed request and a cancellation alike.
    Platform::Task<void> end = ReportEnd();
    co_await end;
    co_return true;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
