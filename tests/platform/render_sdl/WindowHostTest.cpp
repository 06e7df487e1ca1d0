/*
 * Runs WindowHost against a real SDL window, on whatever display VirtualDisplay can get, and skips
 * the test when there is none. Each test registers a scene, boots it on a RealTimeHost and hands
 * control to WindowHost::Run, which returns only once the loop is told to end. From then on the
 * after-draw callback is the script: it counts frames, captures pixels, pushes SDL events and asks
 * for the end. What it gathered in the test's locals is checked after Run returns, so those locals
 * must outlive the loop.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/render_sdl/RenderFixture.h"
#include "tests/platform/render_sdl/VirtualDisplay.h"

namespace Platform::RenderSdl::Testing {
namespace {

using Engine::GameObject;
using UI::Color32;

// Counts the quit hook through a pointer to the test's own counter, which can still be read after
// the loop has ended.
class QuitProbe : public Engine::Component {
public:
    // Must be set right after AddComponent: the hook dereferences it without a null check.
    int* quits = nullptr;

protected:
    void OnApplicationQuit() override { ++*quits; }
};

// Adds a solid rectangle whose lower left corner lies at (x, y) from the parent's lower left
// corner. Anchors and pivot at zero make the position count from that corner with y upwards, while
// window pixels count y downwards.
GameObject* Place(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                  UI::Color color) {
    GameObject* object = GameObject::CreateUI(name, parent);
    Engine::RectTransform& rect = *object->GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    object->AddComponent<UI::Image>().SetColor(color);
    return object;
}

SDL_Event MouseButton(Uint32 type, Uint32 window, int x, int y) {
    SDL_Event event{};
    // The members of the SDL_Event union all begin with the type, so this sets event.type as well.
    event.button.type = type;
    event.button.windowID = window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST(WindowHostTest, ARealWindowShowsTheTreeLetterboxedTakesAClickAndClosesAfterTheQuitHooks) {
    VirtualDisplay display;
    if (!display.Available()) {
        GTEST_SKIP() << "No display can be had: " << display.Problem();
    }
    int clicks = 0;
    int quits = 0;
    Engine::RealTimeHost host;
    Engine::SceneManager::RegisterScene("Window", [&] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<QuitProbe>().quits = &quits;
        Place("Backdrop", canvas, 0, 0, 1920, 1080, UI::Color::White());
        Place("Button", canvas, 1500, 850, 200, 100, UI::Color::Red())
            ->AddComponent<UI::Button>()
            .OnClick()
            .AddListener([&] { ++clicks; });
    });
    host.Loop().Boot("Window");

    // The 1920x1080 canvas fits 800 pixels of width at 800/1920, which makes it 450 high; the 150
    // pixels left over become two bars of 75.
    WindowHost window(host, {"window test", 800, 600, true});
    const Uint32 id = SDL_GetWindowID(window.Window());
    int frames = 0;
    std::optional<Screenshot> shot;
    window.SetAfterDraw([&](SDL_Renderer* renderer) {
        ++frames;
        if (frames == 3) {
            shot = Screenshot::Capture(renderer);
            // The button's middle: (1600, 900) units at 800/1920, below the 75-pixel bar.
            SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, id, 1600 * 800 / 1920, 75 + 180 * 800 / 1920);
            // In integers, x is 1600 * 800 / 1920 = 666. The middle lies 1080 - 900 = 180 units
            // below the canvas top, which is 75 pixels, so y is 75 + 75 = 150.
            SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, id, 1600 * 800 / 1920, 75 + 180 * 800 / 1920);
            SDL_PushEvent(&down);
            SDL_PushEvent(&up);
        }
        // The close request comes five frames after the click, so the click has frames to be
        // handled in before the loop ends.
        if (frames == 8) {
            SDL_Event close{};
            close.window.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = id;
            SDL_PushEvent(&close);
        }
        if (frames > 300) {
            host.RequestQuit();  // never hang the suite
        }
    });
    window.Run();

    EXPECT_TRUE(window.CloseRequested());
    // The close request is pushed at frame 8; a count under 20 shows that it ended the loop, not
    // the fallback beyond 300.
    EXPECT_LT(frames, 20);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 800);
    ASSERT_EQ(shot->Height(), 600);
    EXPECT_TRUE(Near(shot->PixelAt(400, 30), {0, 0, 0, 255}));  // the bar
    // Pixel row 500 is above the lower bar, which starts at 525, and column 100 is left of the
    // button, so only the backdrop shows.
    EXPECT_TRUE(Near(shot->PixelAt(100, 500), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot->PixelAt(666, 150), {255, 0, 0, 255}));
}

TEST(WindowHostTest, AFrameTheDrawFilterLeavesOutKeepsTheLastPictureUntilTheTreeIsDrawnAgain) {
    VirtualDisplay display;
    if (!display.Available()) {
        GTEST_SKIP() << "No display can be had: " << display.Problem();
    }
    Engine::RealTimeHost host(Engine::RealTimeHost::Pacing::BackToBack);
    UI::Image* backdrop = nullptr;
    Engine::SceneManager::RegisterScene("Window", [&] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        backdrop = Place("Backdrop", canvas, 0, 0, 1920, 1080, UI::Color::White())->GetComponent<UI::Image>();
    });
    host.Loop().Boot("Window");

    // 192x108 has the canvas's own proportions, so there are no bars and (96, 54) is the
    // backdrop's middle.
    WindowHost window(host, {"window test", 192, 108, true});
    int frames = 0;
    // Refuses only the second frame: the counter is raised at the end of the after-draw callback,
    // so it still holds the index of the frame being decided on.
    window.SetDrawFilter([&] { return frames != 1; });
    std::vector<Color32> middles;
    window.SetAfterDraw([&](SDL_Renderer* renderer) {
        middles.push_back(Screenshot::Capture(renderer).PixelAt(96, 54));
        if (frames == 1) {
            // On demand: a frame left out can still be shot.
            window.Scene().Draw();
            middles.push_back(Screenshot::Capture(renderer).PixelAt(96, 54));
        }
        if (frames == 2) {
            host.RequestQuit();
        }
        // What the window shows changes only by drawing from here.
        backdrop->SetColor(frames == 0 ? UI::Color::Red() : UI::Color::Blue());
        ++frames;
    });
    window.Run();

    const Color32 white{255, 255, 255, 255};
    // Frames 0 and 2 give one picture each and frame 1 gives two. The after-draw callback
    // therefore has to run for the frame left out as well, or only two would be here.
    ASSERT_EQ(middles.size(), 4u);
    EXPECT_TRUE(Near(middles[0], white));
    EXPECT_TRUE(Near(middles[1], white)) << "the frame left out shows the last picture";
    EXPECT_TRUE(Near(middles[2], {255, 0, 0, 255})) << "drawn on demand";
    EXPECT_TRUE(Near(middles[3], {0, 0, 255, 255}));
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
