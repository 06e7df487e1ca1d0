#pragma once

#include <map>
#include <string>
#include <utility>

namespace Platform::UI {

// The picture programs a renderer offers for a camera's post-render material.
struct ImageEffectShaders {
    // A warm brown tone of the picture's brightness.
    static constexpr const char* SEPIA = "ImageEffect/Sepia";
    // A soft blur over "_Radius" reference units.
    static constexpr const char* BLUR = "ImageEffect/Blur";
    // A dark haze growing towards the border; "_RatioWidth" and "_RatioHeight" stretch the frame
    // for a screen wider or taller than the reference one.
    static constexpr const char* MIST_FRAME = "ImageEffect/MistFrame";
};

// What a picture is drawn through: the name of the program that draws it and that program's named
// float parameters. A plain value: a copy is a material of its own.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

    const std::string& ShaderName() const noexcept { return m_shaderName; }

    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    // The parameter's value, or fallback when it was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const { return m_floats.contains(name); }

private:
    std::string m_shaderName;
    std::map<std::string, float> m_floats;
};

}  // namespace Platform::UI
