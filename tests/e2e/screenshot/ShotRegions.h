#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"

// Regions of a shot and what is drawn in them, and the suites' fixture, for the screenshot suites.
namespace VRDA::EndToEnd::Shots {

// A suite of shots: without a display it fails rather than skips.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// The window is the reference screen's size: world units are window pixels, upside down.
inline Box BoxOf(const Platform::Engine::GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(1080 - corners[2].y),
            static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[2].y - corners[0].y)};
}

// A point of an object's rectangle, as fractions of it from its top-left, in window pixels.
struct Point {
    int x = 0;
    int y = 0;
};

inline Point At(const Platform::Engine::GameObject& object, float fx, float fy) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    return {static_cast<int>(corners[0].x + width * fx),
            static_cast<int>(1080 - (corners[2].y - height * fy))};
}

// A picture's place on screen and the name of the placeholder put there.
struct Placed {
    Box box;
    std::string picture;
};

inline Placed PlacedOf(const Platform::UI::Image& image) {
    const auto& sprite = image.GetSprite();
    return {BoxOf(image.GetGameObject()), sprite != nullptr ? sprite->Name() : std::string()};
}

inline bool Near(Platform::UI::Color32 pixel, const std::array<unsigned char, 3>& colour, int tolerance = 8) {
    return std::abs(pixel.r - colour[0]) <= tolerance && std::abs(pixel.g - colour[1]) <= tolerance &&
           std::abs(pixel.b - colour[2]) <= tolerance;
}

inline bool Near(Platform::UI::Color32 pixel, Platform::UI::Color colour) {
    const Platform::UI::Color32 want = colour.ToColor32();
    return Near(pixel, std::array<unsigned char, 3>{want.r, want.g, want.b});
}

inline bool Near(Platform::UI::Color32 pixel, Platform::UI::Color32 want, int tolerance) {
    return Near(pixel, std::array<unsigned char, 3>{want.r, want.g, want.b}, tolerance);
}

// The window box between two world corners (lowest and highest).
inline Box WindowBox(Platform::Engine::Vector3 low, Platform::Engine::Vector3 high) {
    return {static_cast<int>(low.x), static_cast<int>(1080 - high.y), static_cast<int>(high.x - low.x),
            static_cast<int>(high.y - low.y)};
}

inline std::string Describe(Platform::UI::Color32 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// Just inside a button's left edge, clear of its rim and of the label in its middle.
inline Platform::UI::Color32 FaceOf(const Platform::RenderSdl::Screenshot& shot, const Box& box) {
    return shot.PixelAt(box.left + 14, box.top + box.height / 2);
}

// A placeholder picture stretched to its box: well inside its rim, below its label.
inline Platform::UI::Color32 PictureOf(const Platform::RenderSdl::Screenshot& shot, const Box& box) {
    return shot.PixelAt(box.left + box.width / 4, box.top + box.height * 4 / 5);
}

// The pixels of box (clipped to the window) that pass.
template <class Pass>
int Count(const Platform::RenderSdl::Screenshot& shot, const Box& box, Pass pass) {
    int count = 0;
    for (int y = std::max(0, box.top); y < std::min(1080, box.top + box.height); ++y) {
        for (int x = std::max(0, box.left); x < std::min(1920, box.left + box.width); ++x) {
            count += pass(shot.PixelAt(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The pixels of box near one colour: what a text or a picture of that colour drew.
inline int PixelsNear(const Platform::RenderSdl::Screenshot& shot, const Box& box, Platform::UI::Color32 want,
                      int tolerance) {
    return Count(shot, box, [&](Platform::UI::Color32 p) { return Near(p, want, tolerance); });
}

// The pixels of box darker than below in every channel (dark text), or lighter than above (light
// text) when above is set.
inline int PixelsBeyond(const Platform::RenderSdl::Screenshot& shot, const Box& box, int below,
                        int above = 256) {
    return Count(shot, box, [&](Platform::UI::Color32 p) {
        const bool dark = p.r < below && p.g < below && p.b < below;
        const bool light = p.r > above && p.g > above && p.b > above;
        return dark || light;
    });
}

inline int DarkPixels(const Platform::RenderSdl::Screenshot& shot, const Box& box, int below = 110) {
    return PixelsBeyond(shot, box, below);
}

inline int LightPixels(const Platform::RenderSdl::Screenshot& shot, const Box& box, int above = 230) {
    return PixelsBeyond(shot, box, -1, above);
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// The bar of the frame's navigation line (back button, page name and hint) on the screen now shown.
inline Box NavigationBar() {
    using Frame = UI::Scene::Common::HeaderFooterController;
    for (const Frame* frame : Platform::Engine::GameObject::FindObjectsOfType<Frame>()) {
        const auto* navigation = frame->GetParts().navigation;
        const auto* bar =
            navigation != nullptr ? navigation->GetParts().rootObjcet->FindChild("Bar") : nullptr;
        if (frame->GetGameObject().ActiveInHierarchy() && bar != nullptr)
            return BoxOf(*bar);
    }
    return {};
}

}  // namespace VRDA::EndToEnd::Shots
