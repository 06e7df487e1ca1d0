#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// Sizes an object states for the layout group above it; a negative value states nothing, so
// the content's own preferred size (text, image, nested group) applies.
class LayoutElement : public Engine::Component {
public:
    bool IgnoreLayout() const noexcept { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) noexcept { m_ignoreLayout = value; }
    float MinWidth() const noexcept { return m_minWidth; }
    void SetMinWidth(float value) noexcept { m_minWidth = value; }
    float MinHeight() const noexcept { return m_minHeight; }
    void SetMinHeight(float value) noexcept { m_minHeight = value; }
    float PreferredWidth() const noexcept { return m_preferredWidth; }
    void SetPreferredWidth(float value) noexcept { m_preferredWidth = value; }
    float PreferredHeight() const noexcept { return m_preferredHeight; }
    void SetPreferredHeight(float value) noexcept { m_preferredHeight = value; }
    float FlexibleWidth() const noexcept { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) noexcept { m_flexibleWidth = value; }
    float FlexibleHeight() const noexcept { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) noexcept { m_flexibleHeight = value; }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
};

}  // namespace Platform::UI
