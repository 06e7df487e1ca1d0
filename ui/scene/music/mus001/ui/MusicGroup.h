#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "infrastructure/data/music/MusicData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/common/component/scroll/IRecyclableScrollItem.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Music::MUS001::UI {

// One row of the track list. The scroll view re-binds the row to other indexes; every handler
// answers with the index the row shows at the time of the tap.
class MusicGroup final : public Platform::Engine::Component,
                         public VRDA::UI::Component::Scroll::IRecyclableScrollItem {
public:
    using IndexCallback = std::function<Platform::Task<void>(std::int32_t index)>;

    struct Parts {
        Platform::UI::Image* thumbnailImage = nullptr;
        Platform::UI::Text* titleText = nullptr;
        // May be absent: the row then shows no time.
        Platform::UI::Text* playTimeText = nullptr;
        Platform::UI::Image* playPauseImage = nullptr;
        Platform::Engine::GameObject* newObject = nullptr;
        Platform::Engine::GameObject* unavailableButton = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> playSprite;
        std::shared_ptr<Platform::Assets::Sprite> pauseSprite;
    };

    explicit MusicGroup(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(const Infrastructure::Data::Music::MusicData& musicData);
    void SetPlayTime(Platform::TimeSpan time);

    // The play/pause picture: the pause picture while the track plays, the play picture otherwise.
    void Play() { ShowPicture(m_parts.pauseSprite); }
    void Resume() { ShowPicture(m_parts.pauseSprite); }
    void Pause() { ShowPicture(m_parts.playSprite); }
    void Stop() { ShowPicture(m_parts.playSprite); }

    bool IsActiveNewBadge() const;
    void HideNewBadge();

    Platform::Engine::OwnedTask<void> OnClickPlayButton();
    Platform::Engine::OwnedTask<void> OnClickPauseButton();
    Platform::Engine::OwnedTask<void> OnClickMusicInfoButton();
    Platform::Engine::OwnedTask<void> OnClickUnavailableButton();

    void UpdateItem(std::int32_t index) override;
    // The panel hands the records through its own callbacks; the row keeps no list.
    void SetDataList(const VRDA::UI::Component::Scroll::DataListPtr&) override {}

    void RegisterClickPlayButtonCallback(IndexCallback callback) {
        m_onClickPlayButtonCallback = std::move(callback);
    }
    void RegisterClickPauseButtonCallback(IndexCallback callback) {
        m_onClickPauseButtonCallback = std::move(callback);
    }
    void RegisterClickMusicInfoButtonCallback(IndexCallback callback) {
        m_onMusicInfoButtonCallback = std::move(callback);
    }
    void RegisterClickUnavailableButtonCallback(IndexCallback callback) {
        m_onUnavailableButtonCallback = std::move(callback);
    }
    void RegisterUpDataCallBack(IndexCallback callback) { m_onUpDataCallBack = std::move(callback); }

    std::int32_t Index() const noexcept { return m_index; }
    // The track the row last showed.
    std::int32_t MusicID() const noexcept { return m_musicId; }

private:
    void ShowPicture(const std::shared_ptr<Platform::Assets::Sprite>& sprite);
    Platform::Engine::OwnedTask<void> Tap(IndexCallback callback);
    Platform::Engine::OwnedTask<void> RunUpdate(IndexCallback callback, std::int32_t index);

    Parts m_parts;
    std::int32_t m_index = 0;
    std::int32_t m_musicId = 0;
    IndexCallback m_onClickPlayButtonCallback;
    IndexCallback m_onClickPauseButtonCallback;
    IndexCallback m_onMusicInfoButtonCallback;
    IndexCallback m_onUnavailableButtonCallback;
    IndexCallback m_onUpDataCallBack;
    // The update callback's last run, held so that the row owns it.
    Platform::Engine::OwnedTask<void> m_update;
};

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
