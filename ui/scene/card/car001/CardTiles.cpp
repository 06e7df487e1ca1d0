/*
 * Fetches the icon picture of each owned card and builds the tiles that show cards in a recycling
 * scroll. LoadIcons starts the loads, waits for them together and files the pictures under the
 * cards' UIDs. RebuildTiles replaces a set of tiles and wires each new one to the pool's refresh,
 * click and hold handlers. The two share no state: the picture map and the tile vector belong to
 * the caller.
 */
#include "ui/scene/card/car001/CardTiles.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Card::CAR001 {

using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

const std::string& IconIdOf(const Infrastructure::Data::Card::CardData& card) {
    return card.IsAwaken() ? card.AwakeningAfterIconResourceID() : card.AwakeningBeforeIconResourceID();
}

Platform::Engine::OwnedTask<bool> LoadIcons(
    Platform::Engine::Component& owner,
    Infrastructure::Data::List<Infrastructure::Data::Card::CardData> cards, CardPictures& pictures) {
    (void)owner;
    // One load per card in list order, so loaded[i] belongs to cards[i]; the pairing by index
    // further down relies on it.
    std::vector<Platform::Task<Sprite>> loads;
    loads.reserve(cards.size());
    for (const auto& card : cards) {
        loads.push_back(Common::Card::Assets().LoadCardIcon(IconIdOf(*card)));
    }
    Platform::Task<std::vector<Sprite>> all = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<Sprite> loaded = co_await all;
    // Emptied only after the wait, so the old pictures stay in the map while the new ones load.
    // The map is a reference and must outlive the task.
    pictures.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!loaded[i]) {
            co_return false;
        }
        pictures[cards[i]->UID()] = loaded[i];
    }
    co_return true;
}

std::vector<Platform::Engine::RectTransform*> RebuildTiles(
    const TilePool& pool, std::vector<Platform::Engine::GameObject*>& tiles) {
    for (Platform::Engine::GameObject* old : tiles) {
        Platform::Engine::Destroy(old);
    }
    tiles.clear();
    std::vector<Platform::Engine::RectTransform*> rects;
    for (std::int32_t k = 0; k < pool.count; ++k) {
        Platform::Engine::GameObject* tile =
            Platform::Engine::Templates::Instantiate(pool.tileTemplate, pool.parent);
        tile->GetTransform().SetLocalScale({pool.scale, pool.scale, 1});
        tile->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>()
            .RegisterUpDataCallBack(pool.refresh);
        // A template without this component still gives a tile that scrolls and refreshes, only
        // without click and hold.
        if (auto* icon = tile->GetComponent<Common::Card::FullCardIcon>()) {
            icon->RegisterClickEvent(pool.click);
            icon->RegisterHoldEvent(pool.hold);
        }
        tiles.push_back(tile);
        rects.push_back(&tile->UseRectTransform());
    }
    return rects;
}

}  // namespace VRDA::UI::Scene::Card::CAR001
