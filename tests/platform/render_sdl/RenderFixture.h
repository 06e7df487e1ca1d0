#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Platform::RenderSdl::Testing {

// A texture of one colour.
inline std::shared_ptr<Assets::Texture2D> SolidTexture(int width, int height, UI::Color32 c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return std::make_shared<Assets::Texture2D>(width, height, std::move(rgba), "solid");
}

// Channel by channel within tolerance.
inline ::testing::AssertionResult Near(UI::Color32 actual, UI::Color32 expected, int tolerance = 3) {
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
    }
    return ::testing::AssertionSuccess();
}

// How many pixels differ between two pictures of one size, in any channel by more than the tolerance.
inline int DifferingPixels(const Screenshot& a, const Screenshot& b, int tolerance = 0) {
    const auto off = [&](int x, int y) { return std::abs(x - y) > tolerance; };
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const UI::Color32 p = a.PixelAt(x, y);
            const UI::Color32 q = b.PixelAt(x, y);
            count += off(p.r, q.r) || off(p.g, q.g) || off(p.b, q.b) || off(p.a, q.a) ? 1 : 0;
        }
    }
    return count;
}

// Builds UI trees on a root canvas under a headless engine and draws them off-screen.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        host.BootEmptyScene();
        canvasObject = Engine::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<UI::Canvas>();
    }

    // A rectangle whose bottom-left corner is at (x, y) in reference units (from the screen's
    // bottom-left), of the size.
    static Engine::GameObject* Rect(const std::string& name, Engine::GameObject* parent, float x, float y,
                                    float w, float h) {
        Engine::GameObject* object = Engine::GameObject::CreateUI(name, parent);
        Engine::RectTransform& rect = *object->GetRectTransform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({w, h});
        return object;
    }
    static UI::Image& Panel(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                            float h, UI::Color color) {
        UI::Image& image = Rect(name, parent, x, y, w, h)->AddComponent<UI::Image>();
        image.SetColor(color);
        return image;
    }

    // Runs a frame and draws it into a target of the size.
    Screenshot Draw(int width = 1920, int height = 1080) {
        host.Step();
        if (!target || target->Width() != width || target->Height() != height) {
            renderer.reset();
            target = std::make_unique<OffscreenTarget>(width, height);
            renderer = std::make_unique<SceneRenderer>(target->Renderer());
        }
        renderer->Draw();
        return Screenshot::Capture(target->Renderer());
    }

    // Pixel (x, y) of the reference screen (origin bottom-left) at 1920x1080.
    static UI::Color32 At(const Screenshot& shot, int x, int y) { return shot.PixelAt(x, 1079 - y); }

    Engine::HeadlessHost host;
    Engine::GameObject* canvasObject = nullptr;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SceneRenderer> renderer;  // after the target: it goes first
};

}  // namespace Platform::RenderSdl::Testing
