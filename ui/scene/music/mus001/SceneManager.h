#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/music/MusicData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Music::MUS001 {

namespace UI {
class MusicInfoDialog;
class MusicUIPanel;
}  // namespace UI

// The music screen: the track list of the music interface with every thumbnail loaded before it
// starts, the home music stopped once it is up, the back button to the home screen.
class SceneManager : public Scene::SceneBase {
public:
    using MusicDataPtr = Infrastructure::Data::Shared<Infrastructure::Data::Music::MusicData>;
    using MusicDataList = Infrastructure::Data::List<Infrastructure::Data::Music::MusicData>;

    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";

    struct Parts {
        UI::MusicUIPanel* musicUIPanel = nullptr;
        UI::MusicInfoDialog* musicInfoDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept {
        m_musicUIPanel = parts.musicUIPanel;
        m_musicInfoDialog = parts.musicInfoDialog;
    }
    UI::MusicUIPanel* MusicUIPanel() const noexcept { return m_musicUIPanel; }
    UI::MusicInfoDialog* MusicInfoDialog() const noexcept { return m_musicInfoDialog; }
    const std::shared_ptr<MusicDataList>& MusicDataListPtr() const noexcept { return m_musicDataList; }

    // Fills the info dialog and opens it, unless the track's thumbnail is not in the cache.
    Platform::Task<void> OpenMusicInfoDialog(MusicDataPtr musicData);
    // Loads every thumbnail at once; true when none came back empty.
    Platform::Engine::OwnedTask<bool> Preload();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    // A new one-button dialog with the track's unlock condition, per tap.
    static Platform::Task<void> OpenUnavailableDialog(MusicDataPtr music);

    UI::MusicUIPanel* m_musicUIPanel = nullptr;
    UI::MusicInfoDialog* m_musicInfoDialog = nullptr;
    std::shared_ptr<MusicDataList> m_musicDataList = std::make_shared<MusicDataList>();
};

}  // namespace VRDA::UI::Scene::Music::MUS001
