#include "platform/ui/Material.h"

namespace Platform::UI {

// Looks the name up with find, so reading an unset parameter adds no entry.
float Material::GetFloat(const std::string& name, float fallback) const {
    const auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

}  // namespace Platform::UI
