#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "infrastructure/data/fighter/RelationshipInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterInteractUI;
class FighterIntimacyUp;

// The interaction screen: two full layouts of the same controls, landscape (the default) and
// portrait, the portrait one seen through the main and tap-effect cameras rolled by -90 degrees.
class FighterInteractUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    enum class Orientation { Landscape = 0, Portrait = 1 };
    using BackCallback = std::function<Platform::Task<void>(std::int32_t fighterId)>;

    static constexpr float PORTRAIT_ROLL = -90;

    struct Parts {
        FighterInteractUI* fighterInteractLandscapeUI = nullptr;
        FighterInteractUI* fighterInteractPortraitUI = nullptr;
        std::vector<Platform::Engine::GameObject*> landscapeObjectList{};
        std::vector<Platform::Engine::GameObject*> portraitObjectList{};
        FighterIntimacyUp* fighterIntimacyUp = nullptr;
        Platform::Engine::Transform* mainCameraTransform = nullptr;
        Platform::Engine::GameObject* bgParticle = nullptr;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when a layout cannot be set up (its background is missing).
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
        std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> Show();
    Platform::Engine::OwnedTask<void> Hide();
    void RegisterClickBackButtonCallback(BackCallback callback) {
        m_onClickBackButtonCallback = std::move(callback);
    }
    Platform::Engine::OwnedTask<void> OnClickBackButton();
    Platform::Engine::OwnedTask<void> OnClickChangeScreenButton();

    Orientation GetOrientation() const noexcept { return m_orientation; }
    std::int32_t FighterId() const noexcept { return m_fighterId; }

private:
    // The roll of both cameras about the view axis, their other angles kept.
    void Roll(float z);

    Parts m_parts;
    Orientation m_orientation = Orientation::Landscape;
    BackCallback m_onClickBackButtonCallback;
    std::int32_t m_fighterId = 0;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
