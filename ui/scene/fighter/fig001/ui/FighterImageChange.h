#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class RectTransform;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// A fighter's full-size picture: a pose with a face layer over it and the area that takes taps on
// the fighter, placed per fighter and orientation from the placement table and the novel player's
// face positions. The interaction screen loads its default pose and face, switches faces and resets.
class FighterImageChange final : public Platform::Engine::Component {
public:
    static constexpr const char* POSITION_TABLE = "character_position_offset";

    struct Parts {
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Image* fighterFaceImage = nullptr;
        Platform::Engine::RectTransform* touchArea = nullptr;
    };

    explicit FighterImageChange(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False, the pictures as they were, when the default pose or face cannot be had.
    Platform::Engine::OwnedTask<bool> Initialize(std::int32_t fighterId, std::string defaultPoseId,
                                                 std::string defaultFaceId, bool isPortrait);
    Platform::Engine::OwnedTask<void> ChangeFace(std::string resourceId);
    void ResetPose();
    Platform::Engine::OwnedTask<void> SetCharacterPosition(std::int32_t fighterId, bool isPortrait);
    // Places the parts from the table's text: the first row of the fighter wins; a row whose
    // columns 2 to 13 are not all whole numbers is skipped (logged).
    void ApplyCharacterPosition(std::string_view table, std::int32_t fighterId, bool isPortrait);

private:
    Parts m_parts;
    std::shared_ptr<Platform::Assets::Sprite> m_defaultPose;
    std::shared_ptr<Platform::Assets::Sprite> m_defaultFace;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
