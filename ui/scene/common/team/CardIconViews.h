#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace VRDA::UI::Scene::Common::Team {

// One pooled view of a card picker's recycling list: an instance of the icon template under parent at the
// given scale, whose binding to the card at an index of the list runs update.
Platform::Engine::GameObject& MakeCardIconView(
    const std::string& cardIconTemplate, Platform::Engine::GameObject* parent,
    Platform::Engine::Vector3 scale,
    std::function<void(std::int32_t index, Platform::Engine::GameObject& view)> update);

}  // namespace VRDA::UI::Scene::Common::Team
