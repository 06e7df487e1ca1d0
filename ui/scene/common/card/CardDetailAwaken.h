#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Card {

// The awakening marks of the card detail: the mark of each stage reached is lit. The first image
// is the row's base and never changes.
class CardDetailAwaken final : public Platform::Engine::Component {
public:
    struct Parts {
        std::shared_ptr<Platform::Assets::Sprite> awakenEnableSprite;
        std::shared_ptr<Platform::Assets::Sprite> awakenDesableSprite;
        std::vector<Platform::UI::Image*> awakenImageList;
    };

    explicit CardDetailAwaken(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetAwakenCount(std::int32_t count) {
        for (std::size_t i = 1; i < m_parts.awakenImageList.size(); ++i) {
            if (Platform::UI::Image* image = m_parts.awakenImageList[i]) {
                image->SetSprite(static_cast<std::int32_t>(i) <= count ? m_parts.awakenEnableSprite
                                                                       : m_parts.awakenDesableSprite);
            }
        }
    }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Card
