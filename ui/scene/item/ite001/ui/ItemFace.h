#pragma once

#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/item/ItemData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"

namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Item::ITE001::UI {

// Where item icons come from; unset, the scene root's asset loader.
using ItemIconLoader = std::function<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>(std::string)>;

// The icon, the name and the time left of one item, as a list row and a detail dialog show them.
struct ItemFace {
    Common::Item::ItemIcon* icon = nullptr;
    Platform::UI::Text* nameText = nullptr;
    Platform::UI::Text* limitText = nullptr;
};

Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> LoadItemIcon(const ItemIconLoader& loader,
                                                                       const std::string& thumbnailId);

// The picture with the plain quantity at scale, the name, and limitPrefix before the time left by the
// game clock (an empty limit text for an item without an end date). Absent parts are skipped.
void ShowItemFace(const ItemFace& face, std::shared_ptr<Platform::Assets::Sprite> picture,
                  const Infrastructure::Data::Item::ItemData& item, Platform::Engine::Vector3 scale,
                  const std::string& limitPrefix);

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
