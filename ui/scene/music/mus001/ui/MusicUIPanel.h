#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/music/MusicData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "ui/scene/music/mus001/data/MusicGroupData.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Music::MUS001::UI {

class MusicGroup;

// The track list and its playback: eight pooled rows over the list, one play state per track,
// and at most one track playing or paused at a time.
class MusicUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    static constexpr std::int32_t MIN_ITEM_COUNT = 8;

    using MusicDataPtr = Infrastructure::Data::Shared<Infrastructure::Data::Music::MusicData>;
    using MusicDataList = Infrastructure::Data::List<Infrastructure::Data::Music::MusicData>;
    using MusicCallback = std::function<Platform::Task<void>(MusicDataPtr)>;

    struct Parts {
        // The registered row template the pooled rows are built from.
        std::string musicGroupTemplate{};
        Platform::Engine::RectTransform* contentTransform = nullptr;
        VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
    };

    explicit MusicUIPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void RegisterClickMusicInfoButtonCallback(MusicCallback callback) {
        m_onMusicInfoButtonCallback = std::move(callback);
    }
    void RegisterClickUnavailableButtonCallback(MusicCallback callback) {
        m_onUnavailableButtonCallback = std::move(callback);
    }

    // The list is the scene manager's own: a listen report's answer replaces its entry there too.
    void Init(std::shared_ptr<MusicDataList> musicDataList);

    Platform::Engine::OwnedTask<void> Play(MusicGroup* musicGroup, std::int32_t index);
    Platform::Engine::OwnedTask<MusicDataPtr> ListenedMusic(MusicDataPtr music, MusicGroup* musicGroup);
    void MusicDisplayUpdate(MusicGroup* musicGroup, std::int32_t index);
    void AllStopMusic();
    // Follows a started track frame by frame until it stops.
    Platform::Engine::Routine PlayMusic(Data::MusicGroupData& musicGroupData);

    // From the start of a fresh play to its end, the clip load after the listen report included.
    bool IsPlayBusy() const noexcept { return m_isPlayBusy; }
    const std::vector<MusicGroup*>& MusicGroupList() const noexcept { return m_musicGroupList; }
    const std::vector<Data::MusicGroupData>& MusicGroupDataList() const noexcept {
        return m_musicGroupDataList;
    }
    const std::shared_ptr<MusicDataList>& MusicDataListPtr() const noexcept { return m_musicDataList; }

private:
    Data::MusicGroupData* FindState(std::int32_t musicId);
    MusicGroup* FindRow(std::int32_t musicId) const;
    void PausePlay(MusicGroup* musicGroup, std::int32_t index);
    Platform::Engine::OwnedTask<void> ForwardRecord(const MusicCallback& callback, std::int32_t index);

    Parts m_parts;
    std::shared_ptr<MusicDataList> m_musicDataList;
    std::vector<MusicGroup*> m_musicGroupList;
    // Made once per list and never resized: the per-frame routines hold on to its entries.
    std::vector<Data::MusicGroupData> m_musicGroupDataList;
    MusicCallback m_onMusicInfoButtonCallback;
    MusicCallback m_onUnavailableButtonCallback;
    bool m_isPlayBusy = false;
};

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
