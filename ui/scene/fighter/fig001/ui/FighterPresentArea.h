#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// The fighter's present drop area: tells its layout when the pointer comes over it and leaves it.
class FighterPresentArea final : public Platform::Engine::Component,
                                 public Platform::Engine::IPointerEnterHandler,
                                 public Platform::Engine::IPointerExitHandler {
public:
    FighterPresentArea(std::function<void()> onEnter, std::function<void()> onExit)
        : m_onEnter(std::move(onEnter)), m_onExit(std::move(onExit)) {}

    void OnPointerEnter(Platform::Engine::PointerEventData&) override {
        if (m_onEnter)
            m_onEnter();
    }
    void OnPointerExit(Platform::Engine::PointerEventData&) override {
        if (m_onExit)
            m_onExit();
    }

private:
    std::function<void()> m_onEnter;
    std::function<void()> m_onExit;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
