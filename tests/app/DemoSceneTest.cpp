#include <gtest/gtest.h>

#include "app/demo/DemoScene.h"
#include "app/demo/TapCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/InputRouter.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"

namespace Vrda::App {
namespace {

using namespace Platform;

TEST(DemoScene, DrawsItsPartsCountsTapsAndScrollsItsListByTheWheel) {
    Engine::HeadlessHost host;
    UI::HeadlessUi ui(host);
    DemoScene::Register();
    host.Boot(DemoScene::NAME);
    RenderSdl::OffscreenTarget target(1920, 1080);
    RenderSdl::SceneRenderer renderer(target.Renderer());
    renderer.SetSpriteResolver(DemoScene::PartSprite);
    host.Step(2);

    ui.Tap("Canvas/Button");
    ui.Tap("Canvas/Button");
    auto& counter = *UI::HeadlessUi::Find("Canvas/Button").GetComponent<TapCounter>();
    EXPECT_EQ(counter.Count(), 2);
    EXPECT_NE(UI::HeadlessUi::Find("Canvas/Button/Label").GetComponent<UI::Text>()->GetText().find(">2<"),
              std::string::npos);

    // The wheel over the list: the mouse's last position picks the view.
    RenderSdl::InputRouter input;
    input.SetSizes(1920, 1080, 1920, 1080);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = 1580;
    event.motion.y = 1080 - 500;
    input.Handle(event);
    event = {};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.y = -3;
    event.wheel.preciseY = -3;
    input.Handle(event);
    host.Step(3);
    EXPECT_GT(UI::HeadlessUi::Find("Canvas/List/Content").GetRectTransform()->AnchoredPosition().y, 0);

    renderer.Draw();
    const auto shot = RenderSdl::Screenshot::Capture(target.Renderer());
    const auto at = [&](int x, int y) { return shot.PixelAt(x, 1079 - y); };
    EXPECT_EQ(at(5, 5), (UI::Color32{28, 33, 48, 255}));                        // the backdrop
    EXPECT_EQ(at(DemoScene::BUTTON_X - 200, DemoScene::BUTTON_Y + 50).b, 230);  // the button's blue
    EXPECT_EQ(at(765, 565), (UI::Color{0.8f, 0.35f, 0.2f, 1}.ToColor32()));     // the 9-slice rim
}

}  // namespace
}  // namespace Vrda::App
