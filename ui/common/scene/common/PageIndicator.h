#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Common {

// A row of page dots, the current page's dot shown with the on sprite.
class PageIndicator : public Platform::Engine::Component {
public:
    // What the scene sets. The dot object must not sit under the parent, whose children Clear
    // destroys; its copies are built from the registered template.
    struct Parts {
        Platform::Engine::GameObject* pageBaseObj = nullptr;
        std::string pageBaseTemplate{};
        Platform::Engine::GameObject* parentTransForm = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> onSprite{};
        std::shared_ptr<Platform::Assets::Sprite> offSprite{};
    };

    explicit PageIndicator(Parts parts) : m_parts(std::move(parts)) {}

    // Adds pageNum dots, none of them current; call Clear first to rebuild.
    void Initialize(std::int32_t pageNum);
    // Destroys every child of the parent at the end of the frame.
    void Clear();
    // Throws ArgumentOutOfRangeException for an index outside the dots.
    void SetPage(std::int32_t pageIdx);

    const std::vector<Platform::UI::Image*>& PageImages() const noexcept { return m_pageImageList; }
    std::int32_t PageIdx() const noexcept { return m_pageIdx; }

private:
    Parts m_parts;
    std::int32_t m_pageIdx = 0;
    std::vector<Platform::UI::Image*> m_pageImageList;
};

}  // namespace VRDA::UI::Scene::Common
