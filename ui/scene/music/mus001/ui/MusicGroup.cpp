/*
 * Shows one track in a pooled list row and turns the row's taps into callback calls. The scroll
 * binds the row through UpdateItem, which stores the index and runs the update callback; the
 * panel's callback then fills the row through Init. Taps go through a shared helper that plays the
 * tap sound and hands over the stored index, so the row itself decides nothing about playback.
 */
#include "ui/scene/music/mus001/ui/MusicGroup.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/scene/music/mus001/ui/PlayTimeText.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {

using Infrastructure::Data::Music::MusicData;

// A pooled row still carries its last track, so the badge and the lock button are set both ways,
// on or off. The id kept here is what the panel later matches to find the row of a playing track.
void MusicGroup::Init(const MusicData& musicData) {
    m_musicId = musicData.ID();
    if (m_parts.unavailableButton)
        m_parts.unavailableButton->SetActive(musicData.State() == MusicData::LockState::Locked);
    if (m_parts.newObject)
        m_parts.newObject->SetActive(musicData.State() == MusicData::LockState::NewUnlocked);
    if (m_parts.titleText)
        m_parts.titleText->SetText(musicData.Name());
    SetPlayTime(musicData.PlayTime());
    if (m_parts.thumbnailImage) {
        const Project::SceneRoot* root = Project::SceneRoot::I();
        if (root != nullptr && root->Asset() != nullptr)
            m_parts.thumbnailImage->SetSprite(
                root->Asset()->GetSpriteFromCache(musicData.ThumbnailResourseID()));
    }
}

// A span of 125.9 seconds shows as "2:05". A negative span gives no text, and the old one stays.
void MusicGroup::SetPlayTime(Platform::TimeSpan time) {
    if (!m_parts.playTimeText)
        return;
    if (std::optional<std::string> text = PlayTimeText(time))
        m_parts.playTimeText->SetText(std::move(*text));
}

bool MusicGroup::IsActiveNewBadge() const {
    return m_parts.newObject != nullptr && m_parts.newObject->ActiveSelf();
}

void MusicGroup::HideNewBadge() {
    if (m_parts.newObject)
        m_parts.newObject->SetActive(false);
}

void MusicGroup::ShowPicture(const std::shared_ptr<Platform::Assets::Sprite>& sprite) {
    if (!m_parts.playPauseImage)
        return;
    m_parts.playPauseImage->SetSprite(sprite);
    m_parts.playPauseImage->SetNativeSize();
}

// The callback is taken by value, so its closure lives in this coroutine's frame until the awaited
// run ends, even if another callback is registered meanwhile.
Platform::Engine::OwnedTask<void> MusicGroup::Tap(IndexCallback callback) {
    Common::PlayTapSound();
    if (callback) {
        Platform::Task<void> running = callback(m_index);
        co_await running;
    }
}

// Without a picture part there is nothing to compare, and the tap counts as play.
Platform::Engine::OwnedTask<void> MusicGroup::OnClickPlayButton() {
    // The picture tells what the tap means: the play picture shows while the track is stopped or paused.
    const bool showsPlay =
        m_parts.playPauseImage == nullptr || m_parts.playPauseImage->GetSprite() == m_parts.playSprite;
    Platform::Engine::OwnedTask<void> tap =
        Tap(showsPlay ? m_onClickPlayButtonCallback : m_onClickPauseButtonCallback);
    co_await tap;
}

Platform::Engine::OwnedTask<void> MusicGroup::OnClickPauseButton() {
    Platform::Engine::OwnedTask<void> tap = Tap(m_onClickPauseButtonCallback);
    co_await tap;
}

Platform::Engine::OwnedTask<void> MusicGroup::OnClickMusicInfoButton() {
    Platform::Engine::OwnedTask<void> tap = Tap(m_onMusicInfoButtonCallback);
    co_await tap;
}

Platform::Engine::OwnedTask<void> MusicGroup::OnClickUnavailableButton() {
    Platform::Engine::OwnedTask<void> tap = Tap(m_onUnavailableButtonCallback);
    co_await tap;
}

// The index is stored before the callback runs, so a tap during the update already reports the new
// track.
void MusicGroup::UpdateItem(std::int32_t index) {
    m_index = index;
    if (m_onUpDataCallBack)
        m_update = RunUpdate(m_onUpDataCallBack, index);
}

Platform::Engine::OwnedTask<void> MusicGroup::RunUpdate(IndexCallback callback, std::int32_t index) {
    Platform::Task<void> running = callback(index);
    co_await running;
}

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
