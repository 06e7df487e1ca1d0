#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Shop {
namespace UI {
class ShopUIPanel;
}

// The shop screen: its panel opens the crystal shop and the card-frame shop of the scene root's
// shop service; the back button leads home.
class SceneManager final : public SceneBase {
public:
    struct Parts {
        UI::ShopUIPanel* shopUIPanel = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Shop
