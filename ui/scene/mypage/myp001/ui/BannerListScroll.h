/*
 * Declares a banner strip that is built up in a fixed order: Init, one Add per banner, then
 * InitPage or HidePage. The strip works on parts handed to it at construction and creates none of
 * them itself.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
}
namespace VRDA::UI::Component::Scroll {
class AutoMoveInfiniteScroll;
}
namespace VRDA::UI::Scene::Common {
class PageIndicator;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// One banner strip: a carousel that moves on by itself, with page dots while it holds two
// banners or more.
class BannerListScroll : public Platform::Engine::Component {
public:
    // The raw pointers are borrowed and may be null; the two frame sprites are held by shared
    // ownership, so they stay loaded while the strip exists.
    struct Parts {
        VRDA::UI::Component::Scroll::AutoMoveInfiniteScroll* autoMoveInfiniteScroll = nullptr;
        Common::PageIndicator* pageIndicator = nullptr;
        Platform::UI::Image* frameImage = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> hidePageFrame{};
        std::shared_ptr<Platform::Assets::Sprite> showPageFrame{};
    };

    explicit BannerListScroll(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init(float scrollDuration);
    void Add(Platform::Engine::GameObject* banner);
    void InitPage(std::int32_t pageNum);
    void HidePage();
    bool IsPagerHide() const noexcept { return m_isPagerHide; }

protected:
    void Update() override;

private:
    Parts m_parts;
    // Set by HidePage and read by Update; while false, Update keeps the dots in step with the
    // carousel.
    bool m_isPagerHide = false;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
