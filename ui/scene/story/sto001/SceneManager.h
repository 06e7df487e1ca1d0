#pragma once

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto001/ui/ChapterSelectPanel.h"
#include "ui/scene/story/sto001/ui/EpisodeSelectPanel.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}

namespace VRDA::UI::Scene::Story::STO001 {

// The main story: the chapter list, then a chapter's episodes over its background. An episode that is
// not locked is handed to the novel player, whose return reopens the same chapter on that episode.
class SceneManager : public Scene::SceneBase {
public:
    enum class State : std::int32_t { ChapterSelect = 0, EpisodeSelect = 1 };

    static constexpr std::int32_t MAIN_STORY_PART_ID = 1;

    struct Parts {
        Platform::UI::Image* background = nullptr;
        UI::ChapterSelectPanel* chapterSelectPanel = nullptr;
        UI::EpisodeSelectPanel* episodeSelectPanel = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    State GetState() const noexcept { return m_state; }

    // Stores the hand-over and changes to the novel player.
    Platform::Engine::OwnedTask<void> GoNextScene(UI::MainStoryPtr episode, bool isPlayVoice,
                                                  bool isPlayPartVoice);
    // Every chapter's row picture into the asset cache, all at once.
    Platform::Engine::OwnedTask<void> Preload(UI::ChapterList chapters);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Common::HeaderFooterController& Frame() const;
    Platform::Engine::OwnedTask<bool> Open();
    // The return from the novel player: the played chapter's episodes. False on a failure that stops
    // the screen; true with m_returning unset when the played entry is gone and the list opens instead.
    Platform::Engine::OwnedTask<bool> Reopen();
    Platform::Engine::OwnedTask<void> OnClickBack();
    Platform::Engine::OwnedTask<void> OnClickChapter(UI::ChapterPtr chapter);
    Platform::Engine::OwnedTask<void> OnClickUnlockedEpisode(UI::MainStoryPtr episode);

    Parts m_parts;
    State m_state = State::ChapterSelect;
    // The open step found the hand-over's chapter and prepared its episode list.
    bool m_returning = false;
};

}  // namespace VRDA::UI::Scene::Story::STO001
