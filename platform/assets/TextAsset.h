#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Assets {

// A text or binary file as a package holds it, byte for byte.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    const std::string& Name() const noexcept { return m_name; }
    // The bytes read as UTF-8 text.
    std::string_view Text() const noexcept { return m_bytes; }
    const std::string& Bytes() const noexcept { return m_bytes; }

private:
    std::string m_name;
    std::string m_bytes;
};

// An object template that a package names: instantiate it through the engine's registry. A packaged
// template also carries the text of its skeleton and of its animator states (PackagedTemplate.h),
// empty when it has none; the animation layer builds them onto the instance.
class TemplateReference {
public:
    TemplateReference(std::string name, std::string templateName, std::string skeletonJson = {},
                      std::string animatorJson = {})
        : m_name(std::move(name)),
          m_templateName(std::move(templateName)),
          m_skeletonJson(std::move(skeletonJson)),
          m_animatorJson(std::move(animatorJson)) {}
    const std::string& Name() const noexcept { return m_name; }
    const std::string& TemplateName() const noexcept { return m_templateName; }
    const std::string& SkeletonJson() const noexcept { return m_skeletonJson; }
    const std::string& AnimatorJson() const noexcept { return m_animatorJson; }

private:
    std::string m_name;
    std::string m_templateName;
    std::string m_skeletonJson;
    std::string m_animatorJson;
};

// A scene that a package names: load it through the engine's scene manager.
class SceneReference {
public:
    SceneReference(std::string name, std::string sceneName)
        : m_name(std::move(name)), m_sceneName(std::move(sceneName)) {}
    const std::string& Name() const noexcept { return m_name; }
    const std::string& SceneName() const noexcept { return m_sceneName; }

private:
    std::string m_name;
    std::string m_sceneName;
};

}  // namespace Platform::Assets
