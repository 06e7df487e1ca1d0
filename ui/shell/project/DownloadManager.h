#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "infrastructure/net/progress/DownloadProgress.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "ui/shell/project/DownloadInfo.h"

namespace VRDA::UI::Scene::Common::Dialog {
class DownloadDialog;
}

namespace VRDA::UI::Project {

// Every download the player confirms or watches: the game data, one story episode's voices, all
// voices and one music track. A confirm step asks the download facade how much is to be fetched and
// the player whether to fetch it; a download step shows the progress while the facade downloads.
// Nothing is kept between calls: screens chain the two steps themselves.
class DownloadManager : public Platform::Engine::Component {
public:
    using DownloadInfo = ::VRDA::UI::Project::DownloadInfo;

    struct PlayVoiceInfo {
        // Play the episode with its voices.
        bool IsPlayVoice = false;
        // Go on to the episode; false when the player closed the dialog.
        bool IsNextScene = false;
        bool operator==(const PlayVoiceInfo&) const = default;
    };

    // The five dialog templates, by name, as the scene root's template sets them.
    struct Prefabs {
        std::string downloadSnsDialogPrefab{};
        std::string downloadDialogPrefab{};
        std::string voiceDownloadDialogPrefab{};
        std::string voiceDownloadConfirmationDialogPrefab{};
        std::string fullVoiceDownloadConfirmationDialogPrefab{};
    };

    explicit DownloadManager(Prefabs prefabs) : m_prefabs(std::move(prefabs)) {}

    // None when the size query failed and the error policy did not ask for a repeat.
    Platform::Task<std::optional<DownloadInfo>> ConfirmDownloadGameAsset();
    Platform::Task<bool> DownloadGameAsset(DownloadInfo info);
    // The size without asking the player.
    Platform::Task<std::optional<DownloadInfo>> GetStoryVoiceDownloadInfo(std::int32_t storyId);
    Platform::Task<bool> DownloadStoryVoice(std::int32_t storyId, DownloadInfo info);
    Platform::Task<std::optional<DownloadInfo>> ConfirmDownloadVoice();
    Platform::Task<bool> DownloadVoice(DownloadInfo info);
    Platform::Task<std::optional<DownloadInfo>> ConfirmDownloadMusic(std::int32_t musicId);
    Platform::Task<bool> DownloadMusic(std::int32_t musicId, DownloadInfo info);
    Platform::Task<std::optional<PlayVoiceInfo>> ConfirmDownloadFullVoice(std::int32_t storyId);

    // A progress window under the overlay's download dialog root.
    Scene::Common::Dialog::DownloadDialog* InstantiateDownloadSnsDialog();
    Scene::Common::Dialog::DownloadDialog* InstantiateDownloadDialog();

    const Prefabs& GetPrefabs() const noexcept { return m_prefabs; }

private:
    enum class Kind { GameAsset, StoryVoice, Voice, Music };
    // The progress window of one download step, whichever its kind.
    struct ProgressView {
        std::function<void(float progress, std::int32_t fileNum, std::int32_t fileMax)> setProgress;
        std::function<void()> remove;
    };
    using Download = std::function<Platform::Task<Infrastructure::Response::ResponseSimple>(
        Infrastructure::Progress::DownloadProgress)>;

    struct SizeAnswer {
        bool isRequired = false;
        std::int64_t size = 0;
        std::int32_t fileCount = 0;
    };
    static Platform::Task<std::optional<SizeAnswer>> QuerySize(Kind kind, std::int32_t id);
    Platform::Task<std::optional<DownloadInfo>> Confirm(Kind kind, std::int32_t id);
    static Platform::Task<bool> RunDownload(ProgressView view, Download download, std::int32_t fileCount);
    Scene::Common::Dialog::DownloadDialog* InstantiateProgressWindow(const std::string& prefab);
    ProgressView WindowView(Scene::Common::Dialog::DownloadDialog* window);

    Prefabs m_prefabs;
};

}  // namespace VRDA::UI::Project
