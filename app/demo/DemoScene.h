#pragma once

#include <memory>
#include <string>

namespace Platform::Assets {
class Sprite;
}

namespace Vrda::App {

// The demo scene the app opens until the client's own start-up exists: an image, a 9-slice
// panel, Japanese rich text, a button counting taps (with a tone), a scrolling list, a skeleton,
// particles and a logo clip, all on one canvas.
class DemoScene {
public:
    static constexpr const char* NAME = "Demo";
    // Where the tap button's middle is, in reference units.
    static constexpr float BUTTON_X = 1000;
    static constexpr float BUTTON_Y = 470;

    // Registers the scene under NAME (again: the same builder).
    static void Register();
    // The sprites the skeleton's parts are drawn with, by part image name; null for others.
    static std::shared_ptr<Platform::Assets::Sprite> PartSprite(const std::string& name);
};

}  // namespace Vrda::App
