/*
 * Builds a card icon view and ties it to the recycling list through a hook component, which keeps
 * the update function and so lets the list refill the same view for another card.
 */
#include "ui/scene/common/team/CardIconViews.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"

namespace VRDA::UI::Scene::Common::Team {

Platform::Engine::GameObject& MakeCardIconView(
    const std::string& cardIconTemplate, Platform::Engine::GameObject* parent,
    Platform::Engine::Vector3 scale,
    std::function<void(std::int32_t index, Platform::Engine::GameObject& view)> update) {
    namespace Scroll = ::VRDA::UI::Component::Scroll;
    Platform::Engine::GameObject* view = Platform::Engine::Templates::Instantiate(cardIconTemplate, parent);
    view->GetTransform().SetLocalScale(scale);
    auto* hook = view->GetComponent<Scroll::ItemRecyclingUpDataOutsideComponent>();
    // A hook already on the template is reused, so the callback goes to the component the look-up
    // finds.
    if (hook == nullptr) {
        hook = &view->AddComponent<Scroll::ItemRecyclingUpDataOutsideComponent>();
    }
    hook->RegisterUpDataCallBack(std::move(update));
    return *view;
}

}  // namespace VRDA::UI::Scene::Common::Team
