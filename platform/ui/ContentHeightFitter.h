#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// Keeps its rectangle as tall as the layout group on its object wants for its children, and never
// shorter than a minimum: the content of a scroll view then scrolls over its rows and no further,
// however many rows it is given.
class ContentHeightFitter final : public Engine::Component {
public:
    explicit ContentHeightFitter(float minHeight = 0) : m_minHeight(minHeight) {}

    float MinHeight() const noexcept { return m_minHeight; }
    void SetMinHeight(float height) noexcept { m_minHeight = height; }

protected:
    void LateUpdate() override;

private:
    float m_minHeight;
};

}  // namespace Platform::UI
