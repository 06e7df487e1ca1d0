/*
 * Declares the scene that owns the flow between the card grid, the sort, filter and detail dialogs
 * and the zoom panel. The base class drives it through OnOpen, OnStart and OnClose, and the
 * private coroutines do the work behind opening and card taps. The last tapped card is kept as two
 * shared records, so that the zoom can be opened from the detail dialog without passing the card
 * along again.
 */
#pragma once

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/CardAlbumData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class CardFilterData;
class CardZoomPanel;
}  // namespace VRDA::UI::Scene::Common
namespace VRDA::UI::Scene::Common::Dialog {
class CardDetailDialog;
class CardFilterDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Album::ALB003 {

namespace UI {
class CardAlbumSortDialog;
class CardAlbumUIPanel;
}  // namespace UI

// The card album: every card of the game with the filter, key and owned-only controls, the detail
// of an owned card and its enlarged picture; the back button to the album menu.
class SceneManager : public Scene::SceneBase {
public:
    // Borrowed pointers, null by default. The scene checks each before use, so a missing part
    // drops its feature and not the whole screen.
    struct Parts {
        UI::CardAlbumUIPanel* cardAlbumUIPanel = nullptr;
        Common::CardZoomPanel* cardZoomPanel = nullptr;
        UI::CardAlbumSortDialog* cardAlbumSortDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        Common::Dialog::CardFilterDialog* cardFilterDialog = nullptr;
    };

    // Must come before opening: Open registers its callbacks on the parts it finds at that time,
    // and parts set later would have none.
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    void OnClickFilterOk(const Common::CardFilterData& filterData);
    void OnClickCardSortOkButton(bool isFighter);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    // Both records are taken by value because the coroutine outlives the call that starts it.
    Platform::Engine::OwnedTask<void> OpenDetail(
        Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData> detail,
        Infrastructure::Data::Shared<Infrastructure::Data::Album::CardAlbumData> card, bool isAwakening);
    Platform::Engine::OwnedTask<void> OpenZoom();

    Parts m_parts;
    // Set together with m_albumData by OpenDetail and read by OpenZoom. Either may be null, so
    // they are checked before use.
    Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData> m_detailData;
    Infrastructure::Data::Shared<Infrastructure::Data::Album::CardAlbumData> m_albumData;
};

}  // namespace VRDA::UI::Scene::Album::ALB003
