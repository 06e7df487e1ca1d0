#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

class GameObject;

// Fills a new template instance: adds components, children and further templates, and wires
// the references between them that the scene logic reads. The root arrives empty (a plain
// transform; UseRectTransform() turns it into a UI object) and inactive in the hierarchy until
// the builder returns, so no hook runs before the whole tree exists.
using TemplateBuilder = std::function<void(GameObject& root)>;

// The registry of named object templates (the layouts of screens and widgets).
class Templates {
public:
    // Throws ArgumentException when the name is taken.
    static void Register(std::string name, TemplateBuilder builder);
    static bool Contains(std::string_view name);
    // Every registered name, in name order.
    static std::vector<std::string> Names();

    // Builds an instance named "<name>(Clone)" under parent (or at the root of the active scene),
    // then awakens it. keepWorldPosition keeps the built position, rotation and scale as world
    // values; otherwise they stay local values under the parent. Throws KeyNotFoundException for
    // an unknown name; an exception of the builder is raised here and nothing is added.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr,
                                   bool keepWorldPosition = false);
};

namespace detail {
struct TemplateRegistry {
    std::map<std::string, TemplateBuilder, std::less<>> builders;
};
}  // namespace detail

}  // namespace Platform::Engine
