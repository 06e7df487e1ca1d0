/*
 * Fills the voice panel for one fighter, plays a voice when its row is tapped and slides the
 * character out and in when the fighter changes. Initialize and ChangeCharacter_Show both go
 * through LoadResource, which rebuilds the rows from the list it is given. Each row's button leads
 * to ListenVoice, which looks the voice up again by id in that same stored list. The scene steers
 * the arrows and the lock message through callbacks, and is expected to let ChangeCharacter_Hide
 * finish before it calls ChangeCharacter_Show.
 */
#include "ui/scene/album/alb004/ui/VoiceListenUIPanel.h"

#include <algorithm>
#include <utility>

#include "infrastructure/api/IAlbumApi.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB004::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using SE = Project::SoundManager::SE;
using Response = Infrastructure::Api::IAlbumApi::ResponseSimple;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// The normalized position runs from 0 at the bottom to 1 at the top.
void ScrollToTop(Platform::UI::ScrollRect* scroll) {
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace

Platform::Engine::OwnedTask<void> VoiceListenUIPanel::Initialize(std::string fighterResourceId,
                                                                 VoiceList voiceAlbumDataList,
                                                                 std::string fighterName) {
    Platform::Engine::OwnedTask<void> loading =
        LoadResource(std::move(fighterResourceId), std::move(voiceAlbumDataList), std::move(fighterName));
    co_await loading;
    const auto wire = [this](Platform::UI::Button* arrow, bool isAddIndex) {
        if (arrow == nullptr)
            return;
        // Initialize runs at every entry to the voice view on the same two buttons. Without the
        // removal the listeners would pile up, and one tap would step several fighters.
        arrow->OnClick().RemoveAllListeners();
        arrow->OnClick().AddListener([this, isAddIndex] {
            // Looked up at the tap, not at the wiring, so a callback registered or replaced later
            // still takes effect.
            if (m_characterChangeCallBack) {
                Platform::Task<void> changing = m_characterChangeCallBack(isAddIndex);
            }
        });
    };
    wire(m_parts.leftArrow, false);
    wire(m_parts.rightArrow, true);
}

Platform::Engine::OwnedTask<void> VoiceListenUIPanel::LoadResource(std::string fighterResourceId,
                                                                   VoiceList voiceAlbumDataList,
                                                                   std::string fighterName) {
    m_voiceAlbumDataList = std::move(voiceAlbumDataList);
    // Off the list at once, not at the end of the frame: the new rows take their places now.
    if (GameObject* content = m_parts.scrollViewContent) {
        // Taking the row off its parent is what lowers ChildCount and ends this loop; Destroy
        // alone would leave the row counted until later.
        while (content->ChildCount() > 0) {
            GameObject* row = content->GetChild(content->ChildCount() - 1);
            row->SetActive(false);
            row->SetParent(nullptr);
            Platform::Engine::Destroy(row);
        }
    }
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText(fighterName);
    const auto count = static_cast<std::int32_t>(m_voiceAlbumDataList.size());
    // A list this short cannot be dragged, as the end of this method shows, so one left scrolled
    // down by the fighter before could not be brought back up.
    if (count < SCROLL_NUM)
        ScrollToTop(m_parts.scrollArea);
    // A fighter without voices has no first entry to take the id from: it starts at the top and
    // the last fighter's id stays.
    if (!m_voiceAlbumDataList.empty() && m_voiceAlbumDataList.front()->FighterID() != m_fighterId) {
        ScrollToTop(m_parts.scrollArea);
        m_fighterId = m_voiceAlbumDataList.front()->FighterID();
    }
    for (const auto& voice : m_voiceAlbumDataList) {
        GameObject* row =
            Platform::Engine::Templates::Instantiate(m_parts.voicePanelTemplate, m_parts.scrollViewContent);
        row->GetTransform().SetLocalScale({1, 1, 1});
        // Found by name in the row template: a renamed child gives no error, its mark simply stops
        // following the voice.
        if (GameObject* lock = row->Find("Lock"))
            lock->SetActive(!voice->IsOpen());
        GameObject* newIcon = row->Find("New");
        if (newIcon)
            newIcon->SetActive(voice->IsNew());
        // The rows are often built while the panel is still hidden: inactive children count.
        if (auto* button = row->GetComponentInChildren<Platform::UI::Button>(true)) {
            const std::int32_t id = voice->ID();
            // The id is captured instead of the record, and the row's own mark goes along so that
            // ListenVoice can hide it without searching for the row.
            button->OnClick().AddListener([this, id, newIcon] { ListenVoice(id, newIcon); });
        }
        if (auto* text = row->GetComponentInChildren<Platform::UI::Text>(true))
            text->SetText(voice->VoiceName());
    }
    // Names and rows are already in place while the picture loads; only the picture and the drag
    // setting wait for it.
    Platform::Task<SpritePtr> picture =
        Root().Asset()->LoadCharacterBattleUpBodyShadowImage(fighterResourceId);
    SpritePtr sprite = co_await picture;
    if (m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(std::move(sprite));
    // The counterpart of the check above: a count of exactly SCROLL_NUM can be dragged, one less
    // cannot.
    if (m_parts.scrollArea)
        m_parts.scrollArea->SetVertical(count >= SCROLL_NUM);
}

void VoiceListenUIPanel::SetCharacter(SpritePtr sprite) {
    if (m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(std::move(sprite));
}

Platform::Engine::OwnedTask<void> VoiceListenUIPanel::ListenVoice(std::int32_t voiceId, GameObject* newIcon) {
    const auto found = std::find_if(m_voiceAlbumDataList.begin(), m_voiceAlbumDataList.end(),
                                    [voiceId](const auto& voice) { return voice->ID() == voiceId; });
    if (found == m_voiceAlbumDataList.end())
        co_return;
    // Copied out of the list, because a reload during the waits below replaces the list and would
    // leave the iterator dangling.
    const auto voice = *found;
    Project::SceneRoot& root = Root();
    if (!voice->IsOpen()) {
        root.Sound()->PlaySe(SE::ButtonTap_Common);
        if (m_voiceLockCallBack) {
            // The local copy keeps the function alive until its task has finished, even if another
            // callback is registered meanwhile.
            const VoiceLockCallback callback = m_voiceLockCallBack;
            Platform::Task<void> telling =
                callback(LOCK_TITLE, voice->VoiceUnlockMessage(), LOCK_BUTTON_TEXT);
            co_await telling;
        }
        co_return;
    }
    // Touch is blocked only for a new voice, and the matching check after the answer lifts it
    // again. Both read the same record, so clearing its new flag in between would leave touch off.
    if (voice->IsNew()) {
        root.SetActiveLoadingAnime(true);
        root.SetEnableTouch(false);
    }
    // Sent at every tap of an open voice, new or not.
    Platform::Task<Response> confirming = root.Api()->AlbumApi().SetVoiceAlbumConfirmation(voiceId);
    const Response response = co_await confirming;
    if (voice->IsNew()) {
        root.SetActiveLoadingAnime(false);
        root.SetEnableTouch(true);
    }
    // Without a confirmed answer the new mark stays and nothing is played, so the user can tap
    // again.
    if (!response.IsSuccess())
        co_return;
    if (newIcon)
        newIcon->SetActive(false);
    // Stops the running voice before the next one loads, so the two never overlap; until the clip
    // arrives there is silence. A clip that fails to load leaves it silent.
    root.Sound()->StopVoice();
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        root.Asset()->LoadVoice(voice->VoiceResourcesID());
    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
    if (clip)
        root.Sound()->PlayVoice(std::move(clip), false);
}

Platform::Engine::OwnedTask<void> VoiceListenUIPanel::ChangeCharacter_Hide() {
    Platform::Engine::OwnedTask<void> sliding = Slide(false);
    co_await sliding;
}

// Rows, name and picture are all in place before the slide starts, so the old fighter's picture
// does not come in with it.
Platform::Engine::OwnedTask<void> VoiceListenUIPanel::ChangeCharacter_Show(std::string fighterResourceId,
                                                                           VoiceList voiceAlbumDataList,
                                                                           std::string fighterName) {
    Platform::Engine::OwnedTask<void> loading =
        LoadResource(std::move(fighterResourceId), std::move(voiceAlbumDataList), std::move(fighterName));
    co_await loading;
    Platform::Engine::OwnedTask<void> sliding = Slide(true);
    co_await sliding;
}

// Hiding is showing run backwards: at t 0.25 the alpha is 0.25 when showing and 0.75 when hiding.
// The clamp takes up the overshoot of the last frame, so 1.04 counts as 1 and ends at alpha 1 or
// 0.
void VoiceListenUIPanel::PlaceCharacter(float t, bool show) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    const Vector3 rest{0, 0, 0};
    const Vector3 hidden = HIDE_STATE_LEFT_ROOT_OBJECT_POSITION;
    if (m_parts.characterRoot) {
        m_parts.characterRoot->GetTransform().SetLocalPosition(show ? Vector3::Slerp(hidden, rest, clamped)
                                                                    : Vector3::Slerp(rest, hidden, clamped));
    }
    if (m_parts.characterRootAlphaGroup)
        m_parts.characterRootAlphaGroup->SetAlpha(show ? clamped : 1 - clamped);
}

// The time is added before placing, so the last round always reaches t 1 or more and lands on the
// end pose. At nine tenths of CHANGE_TIME the loop goes round once more instead of stopping short.
// The speed follows frame time, not the number of frames.
Platform::Engine::OwnedTask<void> VoiceListenUIPanel::Slide(bool show) {
    float elapsed = 0;
    while (elapsed < CHANGE_TIME) {
        elapsed += Platform::Engine::Time::DeltaTime();
        PlaceCharacter(elapsed / CHANGE_TIME, show);
        auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
        co_await frame;
    }
}

}  // namespace VRDA::UI::Scene::Album::ALB004::UI
