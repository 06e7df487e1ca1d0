#pragma once

#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/AlbumListData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Album::ALB001::UI {

// The album menu: three entries, each with a badge for an album that holds something not yet
// looked at.
class AlbumUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using EntryCallback = std::function<Platform::Task<void>()>;
    using AlbumList = Infrastructure::Data::List<Infrastructure::Data::Album::AlbumListData>;

    struct Parts {
        Platform::Engine::GameObject* newIconStillAlbum = nullptr;
        Platform::Engine::GameObject* newIconCardAlbum = nullptr;
        Platform::Engine::GameObject* newIconVoiceAlbum = nullptr;
    };

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Keeps the entries' handlers and shows a badge for each album whose record says unread; a
    // type without a record keeps its badge hidden.
    void Initialize(EntryCallback still, EntryCallback card, EntryCallback voice, const AlbumList& albums);

    Platform::Engine::OwnedTask<void> OnClickStillAlbum();
    Platform::Engine::OwnedTask<void> OnClickCardAlbum();
    Platform::Engine::OwnedTask<void> OnClickVoiceAlbum();

private:
    Platform::Engine::OwnedTask<void> Enter(EntryCallback callback);

    Parts m_parts;
    EntryCallback m_onClickStillAlbumCallBack;
    EntryCallback m_onClickCardAlbumCallBack;
    EntryCallback m_onClickVoiceAlbumCallBack;
};

}  // namespace VRDA::UI::Scene::Album::ALB001::UI
