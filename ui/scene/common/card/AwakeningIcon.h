#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Common::Card {

// The awakening stage of a card tile: one picture per stage, hidden before the first awakening.
class AwakeningIcon final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* icon = nullptr;
        // Indexed by awakening count, stage 0 first.
        std::vector<std::shared_ptr<Platform::Assets::Sprite>> awakeningSprites;
    };

    explicit AwakeningIcon(Parts parts) : m_parts(std::move(parts)) {}

    // The count comes from the server; one beyond the pictures shows the last picture rather than
    // reading past them, and one below 0 the first.
    void SetAwakeningCount(std::int32_t count);

    const Parts& GetParts() const noexcept { return m_parts; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
