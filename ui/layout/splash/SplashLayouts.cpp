/*
 * Builds the two opening scenes, the logo splash and the caution notice, and registers each under
 * its scene code if that code is still free. Both use a white canvas and a scene manager object
 * created beside it. The splash prepares its video players first, because its manager takes them
 * as constructor parts.
 */
#include "ui/layout/splash/SplashLayouts.h"

#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/VideoClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/splash/LogoImage.h"
#include "ui/scene/splash/spl001/SceneManager.h"
#include "ui/scene/splash/spl002/SceneManager.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Layout::Splash {

namespace {

using Defines::SceneConstant;
using Platform::Engine::GameObject;
using Platform::UI::Color;

GameObject& AddCanvas(Color background) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    AddImage(*canvas, "Background", Place::Fill(), background);
    return *canvas;
}

// A logo: its player, and the image that shows its frames, centred at the clip's own size.
Platform::Video::VideoPlayer* AddLogo(GameObject& canvas, std::string name, const char* clip) {
    // Both logos share this centred 1280 by 720 place, so they overlap and are meant to show one
    // at a time.
    Platform::UI::Image& image = AddImage(canvas, std::move(name), Place::At({1280, 720}), Color::White());
    // Disabled from the start, so no blank white rectangle stands in for a frame before there is
    // one.
    image.SetEnabled(false);
    GameObject& object = image.GetGameObject();
    auto& player = object.AddComponent<Platform::Video::VideoPlayer>();
    // A missing clip leaves the player empty; the splash skips it after its wait.
    if (auto loaded = Platform::Assets::Resources::Load<Platform::Assets::VideoClip>(clip)) {
        player.SetClip(loaded);
    }
    // The component takes the player and the image in its constructor, so both have to exist on
    // the object by now.
    object.AddComponent<Scene::Splash::LogoImage>(&player, &image);
    return &player;
}

// Neither player is started here; the scene manager receives them and runs the sequence.
void BuildSplash() {
    GameObject& canvas = AddCanvas(Color::White());
    Platform::Video::VideoPlayer* studio = AddLogo(canvas, "DorvaskLogo", STUDIO_LOGO_CLIP);
    Platform::Video::VideoPlayer* licensor = AddLogo(canvas, "QelLogo", LICENSOR_LOGO_CLIP);
    GameObject::Create("SceneManager")
        ->AddComponent<Scene::Splash::SPL001::SceneManager>(
            Scene::Splash::SPL001::SceneManager::Parts{.dorvaskLogo = studio, .qelLogo = licensor});
}

void BuildCaution() {
    GameObject& canvas = AddCanvas(Color::White());
    AddText(canvas, "Title", Place::At({1600, 120}, {0, 260}), "ご注意", {.fontSize = 64});
    // The adjacent string literals join into one text, and the split falls inside a word, so an
    // edit of the last sentence has to cover both pieces.
    AddText(canvas, "Notice", Place::At({1600, 400}, {0, -40}),
            "このゲームはフィクションです。\n登場する人物・団体・名称等は架空であり、\n実在のものとは関係あり"
            "ません。",
            {.fontSize = 44});
    GameObject::Create("SceneManager")->AddComponent<Scene::Splash::SPL002::SceneManager>();
}

// The first registration of a code wins: with the code already present, the builder passed in is
// simply dropped and the earlier scene stays. The builder is moved only when it is used.
void RegisterUnlessTaken(SceneConstant::Type type, Platform::Engine::SceneBuilder builder) {
    const std::string code = SceneConstant::ToName(type);
    if (!Platform::Engine::SceneManager::IsRegistered(code)) {
        Platform::Engine::SceneManager::RegisterScene(code, std::move(builder));
    }
}

}  // namespace

void RegisterSplashScenes() {
    RegisterUnlessTaken(SceneConstant::Type::Splash, &BuildSplash);
    RegisterUnlessTaken(SceneConstant::Type::Caution, &BuildCaution);
}

}  // namespace VRDA::UI::Layout::Splash
