/*
 * Holds the state of a still browser: a list of rows for each of three tabs, the current tab, an
 * owned-only flag, a list of fighter ids and the pictures loaded so far. The operations behind
 * buttons, tabs and tiles are coroutines returning OwnedTask, so they can wait on further work,
 * while the per-tile update is a plain synchronous call. Tiles are StillPanel components, whose
 * click callback carries the same id and resource string that OnClickStill takes. Scene objects
 * are reached through raw pointers that this class borrows and does not release.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/StillAlbumData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/album/alb002/ui/StillAlbumRows.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Album::ALB002::UI {

class StillPanel;

// The still album: the main, fighter and event tabs over one grid of 18 pooled tiles, the owned-only
// toggle, the fighter filter of the fighter tab and the full-screen view of an opened still.
class StillAlbumUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using TabType = StillTab;
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using FighterFilterCallback = std::function<Platform::Task<void>(std::vector<std::int32_t>)>;
    using MainList = Infrastructure::Data::List<Infrastructure::Data::Album::MainStillAlbumData>;
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Album::FighterStillAlbumData>;
    using EventList = Infrastructure::Data::List<Infrastructure::Data::Album::EventStillAlbumData>;

    static constexpr std::int32_t SCROLL_ITEM_MAKE = 18;

    // The raw pointers start as null and are not owned here; destroying the panel leaves their
    // objects alone. The sprite is shared, so holding it here is enough to keep it alive.
    struct Parts {
        std::string stillPanelTemplate{};
        Platform::Engine::GameObject* scrollViewTransform = nullptr;
        Platform::Engine::GameObject* stillViewTransform = nullptr;
        Platform::Engine::GameObject* fighterFilterObject = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* possessionToggle = nullptr;
        SpritePtr noDataSprite{};
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* infinityScroll = nullptr;
        Platform::Engine::GameObject* emptyMessage = nullptr;
    };

    explicit StillAlbumUIPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Initialize(MainList mainStills, FighterList fighterStills,
                                                 EventList eventStills);
    // Replaces an earlier callback. The ids go to it by value, so a callback that edits its list
    // does not change m_fighterIgnoreList.
    void RegisterClickFighterFilterCallback(FighterFilterCallback callback) {
        m_onClickFighterFilterCallback = std::move(callback);
    }
    Platform::Engine::OwnedTask<void> SetFighterFilter(std::vector<std::int32_t> fighters);

    Platform::Engine::OwnedTask<void> OnClickFighterFilterButton();
    Platform::Engine::OwnedTask<void> OnClickPossessionButton();
    Platform::Engine::OwnedTask<void> OnClickTab(TabType type);
    Platform::Engine::OwnedTask<void> ChangeStillAlbum(TabType type);
    Platform::Engine::OwnedTask<void> LoadResource(TabType type);
    // Synchronous, unlike the click handlers: the tile is passed by reference for this one index,
    // and a pooled tile can later be given another.
    void UpDataStillAlbum(std::int32_t index, Platform::Engine::GameObject& tile);
    Platform::Engine::OwnedTask<void> OnClickStill(std::int32_t id, std::string fullScreenResourcesId);
    Platform::Engine::OwnedTask<void> CallConfirmationInterface(std::int32_t id,
                                                                std::string fullScreenResourcesId);

    // The current tab's list after the filters, as the grid shows it.
    std::vector<StillRow> ShownList() const;
    TabType NowTabType() const noexcept { return m_nowTabType; }
    bool IsPossession() const noexcept { return m_isPossession; }
    const std::vector<std::int32_t>& FighterIgnoreList() const noexcept { return m_fighterIgnoreList; }
    const std::vector<StillPanel*>& Tiles() const noexcept { return m_tiles; }
    // The full-screen view while it is open.
    StillPanel* FullScreenView() const;

private:
    // The tab's enum value is the index into m_rows and operator[] does not check it, so tab
    // values have to stay within 0 to 2. A fourth tab needs a longer array first.
    const std::vector<StillRow>& Rows(TabType type) const { return m_rows[static_cast<std::size_t>(type)]; }
    void SetPossessionToggle();

    Parts m_parts;
    std::vector<std::int32_t> m_fighterIgnoreList;
    bool m_isPossession = false;
    FighterFilterCallback m_onClickFighterFilterCallback;
    // One row type serves the three tabs although Initialize takes three differently typed lists,
    // so code reading the rows needs no branch per tab.
    std::array<std::vector<StillRow>, 3> m_rows{};
    TabType m_nowTabType = TabType::Main;
    std::vector<StillRow> m_shown;
    // A thumbnail id once tried stays, a failed load as an empty picture: a tab loads once a visit.
    std::map<std::string, SpritePtr> m_stillSpriteDic;
    std::map<std::string, bool> m_stillReadDic;
    // Borrowed pointers to the tiles. The full-screen view has no field here: it destroys its own
    // object on a tap, so a pointer from FullScreenView must not be kept past that tap.
    std::vector<StillPanel*> m_tiles;
};

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
