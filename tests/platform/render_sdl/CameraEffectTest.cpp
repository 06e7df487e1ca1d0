#include <memory>

#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CameraPostRender.h"
#include "platform/ui/Material.h"
#include "tests/platform/render_sdl/RenderFixture.h"

namespace Platform::RenderSdl::Testing {
namespace {

using Engine::GameObject;
using UI::Color;
using UI::Color32;

constexpr Color32 OPAQUE_WHITE{255, 255, 255, 255};
constexpr Color32 OPAQUE_BLACK{0, 0, 0, 255};
constexpr Color32 OPAQUE_GREEN{0, 255, 0, 255};

// A layer of the tree drawn by a camera of its own at the reference screen's centre, that camera's
// object carrying a post-render hook.
class CameraEffectTest : public RenderTest {
protected:
    GameObject* Layer(const char* cameraName, UI::CameraPostRender** hook = nullptr) {
        GameObject* cameraObject = GameObject::Create(cameraName);
        cameraObject->GetTransform().SetPosition({960, 540, 0});
        auto& camera = cameraObject->AddComponent<UI::Camera>();
        auto& render = cameraObject->AddComponent<UI::CameraPostRender>();
        render.SetEnabled(false);
        if (hook != nullptr) {
            *hook = &render;
        }
        cameras.push_back(&camera);
        GameObject* layer = Rect(std::string(cameraName) + "Layer", canvasObject, 0, 0, 1920, 1080);
        layer->AddComponent<UI::Canvas>().SetWorldCamera(&camera);
        return layer;
    }

    static std::shared_ptr<const UI::Material> MaterialOf(const char* shader) {
        return std::make_shared<const UI::Material>(shader);
    }

    std::vector<UI::Camera*> cameras;
};

TEST_F(CameraEffectTest, SepiaTonesWhatItsCameraDrewAndLeavesWhatLaterCamerasDraw) {
    UI::CameraPostRender* hook = nullptr;
    GameObject* characters = Layer("CharacterCamera", &hook);
    Panel("Blue", characters, 0, 0, 960, 1080, Color::Blue());
    Panel("White", characters, 960, 0, 960, 1080, Color::White());
    GameObject* windows = Layer("MainCamera");
    Panel("Window", windows, 100, 100, 200, 200, Color::Green());
    hook->SetMaterial(MaterialOf(UI::ImageEffectShaders::SEPIA));
    hook->SetEnabled(true);

    const Screenshot shot = Draw();
    EXPECT_TRUE(Near(At(shot, 500, 500), {48, 43, 33, 255}));
    EXPECT_TRUE(Near(At(shot, 1500, 500), {255, 255, 239, 255}));
    EXPECT_TRUE(Near(At(shot, 150, 150), OPAQUE_GREEN));
    // Switched off, the picture is drawn as it stands.
    hook->SetEnabled(false);
    EXPECT_TRUE(Near(At(Draw(), 500, 500), Color::Blue().ToColor32()));
}

TEST_F(CameraEffectTest, BlurSmoothsAnEdgeOnlyNearIt) {
    UI::CameraPostRender* hook = nullptr;
    GameObject* characters = Layer("CharacterCamera", &hook);
    Panel("White", characters, 0, 0, 960, 1080, Color::White());
    Panel("Black", characters, 960, 0, 960, 1080, Color::Black());
    hook->SetMaterial(MaterialOf(UI::ImageEffectShaders::BLUR));
    hook->SetEnabled(true);

    const Screenshot shot = Draw();
    const Color32 inside = At(shot, 958, 540);
    const Color32 outside = At(shot, 961, 540);
    EXPECT_LT(inside.r, 250);
    EXPECT_GT(inside.r, 128);
    EXPECT_GT(outside.r, 5);
    EXPECT_LT(outside.r, 128);
    EXPECT_TRUE(Near(At(shot, 600, 540), OPAQUE_WHITE));
    EXPECT_TRUE(Near(At(shot, 1300, 540), OPAQUE_BLACK));
}

TEST_F(CameraEffectTest, TheMistFrameDarkensTheBorderAndLeavesTheCentre) {
    UI::CameraPostRender* hook = nullptr;
    GameObject* characters = Layer("CharacterCamera", &hook);
    Panel("White", characters, 0, 0, 1920, 1080, Color::White());
    auto mist = std::make_shared<UI::Material>(UI::ImageEffectShaders::MIST_FRAME);
    mist->SetFloat("_RatioWidth", 1);
    mist->SetFloat("_RatioHeight", 1);
    hook->SetMaterial(mist);
    hook->SetEnabled(true);

    const Screenshot shot = Draw();
    EXPECT_TRUE(Near(At(shot, 960, 540), OPAQUE_WHITE));
    EXPECT_LT(At(shot, 5, 5).r, 60);
    EXPECT_LT(At(shot, 5, 540).r, At(shot, 480, 540).r);
}

TEST_F(CameraEffectTest, AHookWithoutMaterialLeavesThePictureAndSwitchesItselfOff) {
    UI::CameraPostRender* hook = nullptr;
    GameObject* characters = Layer("CharacterCamera", &hook);
    Panel("Blue", characters, 0, 0, 1920, 1080, Color::Blue());
    hook->SetEnabled(true);
    EXPECT_TRUE(Near(At(Draw(), 500, 500), Color::Blue().ToColor32()));
    EXPECT_FALSE(hook->Enabled());
}

TEST_F(CameraEffectTest, ARolledCameraTurnsItsCanvasAboutTheCentre) {
    GameObject* layer = Layer("RolledCamera");
    Panel("Right", layer, 1260, 490, 100, 100, Color::Green());
    cameras.front()->SetRoll(90);
    EXPECT_EQ(UI::Camera::Find("RolledCamera"), cameras.front());
    EXPECT_EQ(UI::Canvas::CameraOf(*layer), cameras.front());

    // A view rolled a quarter turn anticlockwise shows what lies right of the centre below it.
    const Screenshot shot = Draw();
    EXPECT_TRUE(Near(At(shot, 960, 190), OPAQUE_GREEN));
    EXPECT_TRUE(Near(At(shot, 1310, 540), OPAQUE_BLACK));
}

}  // namespace
}  // namespace Platform::RenderSdl::Testing
