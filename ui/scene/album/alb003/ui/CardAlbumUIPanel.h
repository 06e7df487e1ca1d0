/*
 * Declares the card grid panel: its scene parts, the state behind its grid and the entry points
 * its buttons use. The parts come in through the constructor and the cards through Initialize.
 * Taps that lead outside the panel go through three stored callbacks, while key, direction and the
 * owned-only switch live together in one view value that the small getters read. Two card lists of
 * the same type are kept side by side, and only the sorted one is exposed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/CardAlbumData.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/album/alb003/ui/CardAlbumOrder.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
// The types declared ahead here appear below only behind pointers or references, so their headers
// are not needed. Code that calls into them has to include the headers itself.
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Scene::Common {
class CardFilterData;
}
namespace VRDA::UI::Scene::Common::Card {
class SimpleCardIcon;
}

namespace VRDA::UI::Scene::Album::ALB003::UI {

// Every card of the game over 42 pooled icons: owned cards with their icon and a tap that opens the
// detail, the others empty and untappable; filters, a fighter or rarity key, its direction and an
// owned-only switch, each recomputing the grid from the whole album.
class CardAlbumUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using Rarity = Infrastructure::Data::Card::CardData::Rarity;
    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Album::CardAlbumData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using FilterCallback = std::function<Platform::Task<void>(
        std::vector<Attribute>, std::vector<std::int32_t>, std::vector<Rarity>)>;
    using SortCallback = std::function<Platform::Task<void>()>;
    using CardIconCallback = std::function<Platform::Task<void>(DetailRecord, CardRecord, bool)>;

    static constexpr std::int32_t SCROLL_OBJECT_NUM = 42;
    static constexpr std::int32_t SYNCHRONOUS_LOAD_IMAGE = 20;
    static constexpr float ICON_SCALE = 0.75f;

    // The raw pointers are borrowed and start as null, so whoever fills this must keep the objects
    // alive as long as the panel uses them. The two arrow sprites are shared and stay alive with
    // the panel.
    struct Parts {
        std::string cardIconTemplate{};
        Platform::Engine::GameObject* scrollViewTransform = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* infinityScroll = nullptr;
        ::VRDA::UI::Component::Button::ToggleButton* possessionToggle = nullptr;
        Platform::UI::Image* orderImage = nullptr;
        SpritePtr orderArrowUpButton{};
        SpritePtr orderArrowDownButton{};
    };

    // Taken by value and moved, so the template name and the sprites change hands without a second
    // copy. The class has no setter for the parts, so they should be complete at this point.
    explicit CardAlbumUIPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Initialize(CardAlbumList cardAlbumDatas);
    Platform::Engine::OwnedTask<void> ResourceLoad(CardAlbumList cards);

    // Holds one callback: registering again replaces the earlier one, and an empty function clears
    // it. The same goes for the two registrations below.
    void RegisterClickFilterCallback(FilterCallback callback) {
        m_onClickFilterCallback = std::move(callback);
    }
    void RegisterClickSortCallback(SortCallback callback) { m_onClickSortCallback = std::move(callback); }
    void RegisterClickCardIconCallback(CardIconCallback callback) {
        m_onClickCardIconCallback = std::move(callback);
    }

    Platform::Engine::OwnedTask<void> OnClickFilterButton();
    Platform::Engine::OwnedTask<void> OnClickSortButton();
    void OnClickOrderButton();
    void OnClickPossessionButton();
    void SetFilter(const Common::CardFilterData& filterData);
    // Confirming a key also sets its direction: ascending for fighter, descending for rarity.
    void SetSort(bool isFighter);

    // Key and direction come from the arguments, and the method is const, so asking for an order
    // changes neither the stored view nor the lists. The result is a list of its own that the
    // caller can pass on.
    CardAlbumList SortAlbumData(bool isFighter, bool ascending) const;
    void SortCardIcon(CardAlbumList list);
    void UpDataCardIcon(std::int32_t index, Platform::Engine::GameObject& item);
    Platform::Engine::OwnedTask<void> CardAlbumCheck(std::int32_t id, DetailRecord detail,
                                                     Common::Card::SimpleCardIcon* icon, std::int32_t index);

    // A reference to the panel's own list, not a copy: later changes show through it, and it must
    // not outlive the panel.
    const CardAlbumList& CardAlbumSortList() const noexcept { return m_cardAlbumSortList; }
    const std::map<std::int32_t, SpritePtr>& CardAlbumSpriteDic() const noexcept {
        return m_cardAlbumSpriteDic;
    }
    bool IsFighterIdSort() const noexcept { return m_view.isFighterIdSort; }
    bool IsAscendingOrder() const noexcept { return m_view.isAscendingOrder; }
    bool IsPossession() const noexcept { return m_view.isPossession; }
    const std::vector<Common::Card::SimpleCardIcon*>& Icons() const noexcept { return m_icons; }

protected:
    // The pooled icons wake with the panel's first showing, their new marks hidden as they do:
    // bound again, the grid shows the marks.
    void OnFinishShow() override;

private:
    void Resort();
    void ShowDirection();

    Parts m_parts;
    FilterCallback m_onClickFilterCallback;
    SortCallback m_onClickSortCallback;
    CardIconCallback m_onClickCardIconCallback;
    // The filters, key, direction and owned-only switch.
    CardAlbumView m_view;
    std::vector<std::int32_t> m_fighterIdList;
    std::vector<Rarity> m_rarityList;
    CardAlbumList m_cardAlbumList;
    CardAlbumList m_cardAlbumSortList;
    // Read with find where a key may be missing: operator[] would add the key with false, and in
    // the sprite map below with a null sprite.
    std::map<std::int32_t, bool> m_cardAlbumUnreadDic;
    std::map<std::int32_t, SpritePtr> m_cardAlbumSpriteDic;
    // Plain pointers that own nothing: an entry is valid only as long as its icon object exists.
    std::vector<Common::Card::SimpleCardIcon*> m_icons;
};

}  // namespace VRDA::UI::Scene::Album::ALB003::UI
