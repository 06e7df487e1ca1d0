#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

class PagerScroll;

// Pages of equal width in a pager scroll view, with a row of page dots and left and right arrows;
// whoever asks for the pages fills them.
class PagerControl : public Platform::Engine::Component {
public:
    struct Parts {
        PagerScroll* pagerScroll = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> activeSprite{};
        std::shared_ptr<Platform::Assets::Sprite> deActiveSprite{};
        Platform::Engine::GameObject* rubyTransfrom = nullptr;
        Platform::Engine::GameObject* leftButton = nullptr;
        Platform::Engine::GameObject* rightButton = nullptr;
        // The first page; the others are made from pageTemplate, the registered template of an
        // empty page.
        Platform::Engine::GameObject* pageContent = nullptr;
        std::string pageTemplate{};
        Platform::Engine::Vector2 dotSize{24, 24};
    };

    explicit PagerControl(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // The page containers, the first page first; activePage counts from 1.
    Platform::Engine::OwnedTask<std::vector<Platform::Engine::GameObject*>> CreatePage(
        std::int32_t page, std::int32_t activePage);
    void ChangePage(std::int32_t page);
    void ChangePageScroll(std::int32_t page) { ChangePage(page); }
    void OnClickLeftArrowButton();
    void OnClickRightArrowButton();

    std::int32_t PrePage() const noexcept { return m_prePage; }
    std::int32_t PageMax() const noexcept { return m_pageMax; }
    // The dots, the first page's first.
    const std::vector<Platform::Engine::GameObject*>& Dots() const noexcept { return m_dots; }

private:
    void MarkDot(std::int32_t page, bool active);
    void SetArrows(std::int32_t page);

    Parts m_parts;
    std::vector<Platform::Engine::GameObject*> m_dots;
    std::int32_t m_prePage = 1;
    std::int32_t m_pageMax = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI
