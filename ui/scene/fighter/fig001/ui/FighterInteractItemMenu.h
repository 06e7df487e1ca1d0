#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterInteractItemMenuPageScroll;

// The present menu's holder: its paged list and the item template, wired by the layout.
class FighterInteractItemMenu final : public Platform::Engine::Component {
public:
    FighterInteractItemMenu(FighterInteractItemMenuPageScroll* pageScroll, std::string itemTemplate)
        : m_fighterInteractItemMenuPageScroll(pageScroll), m_itemTemplate(std::move(itemTemplate)) {}

    FighterInteractItemMenuPageScroll* PageScroll() const noexcept {
        return m_fighterInteractItemMenuPageScroll;
    }
    const std::string& ItemTemplate() const noexcept { return m_itemTemplate; }

private:
    FighterInteractItemMenuPageScroll* m_fighterInteractItemMenuPageScroll;
    std::string m_itemTemplate;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
