#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/scene/common/card/CardIconBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

// The card screen's grids of owned cards: their icon pictures by owned card and their pooled tiles.
namespace VRDA::UI::Scene::Card::CAR001 {

using CardPictures = std::unordered_map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>>;

// The after-awakening icon once a card is awakened, else the one before.
const std::string& IconIdOf(const Infrastructure::Data::Card::CardData& card);

// Loads every card's icon at once into pictures (emptied first), in card order; false at the first
// missing one, the pictures before it kept.
Platform::Engine::OwnedTask<bool> LoadIcons(
    Platform::Engine::Component& owner,
    Infrastructure::Data::List<Infrastructure::Data::Card::CardData> cards, CardPictures& pictures);

struct TilePool {
    std::string tileTemplate;
    Platform::Engine::GameObject* parent = nullptr;
    std::int32_t count = 0;
    float scale = 1;
    ::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent::UpDataCallBack refresh;
    Common::Card::CardIconBase::ClickEvent click;
    Common::Card::CardIconBase::HoldEvent hold;
};

// Destroys the tiles in tiles and makes the pool's afresh into it; answers their rectangles for the
// recycling scroll. The scale keeps z at 1, so that a tile stays hit-testable.
std::vector<Platform::Engine::RectTransform*> RebuildTiles(const TilePool& pool,
                                                           std::vector<Platform::Engine::GameObject*>& tiles);

}  // namespace VRDA::UI::Scene::Card::CAR001
