/*
 * Gives unclaimed scene codes a simple placeholder screen that shows the code and can be tapped
 * anywhere. One builder serves them all, with the code as its parameter.
 */
#include "ui/layout/standin/StandInLayouts.h"

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/standin/StandInScene.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Layout::StandIn {

namespace {

using Defines::SceneConstant;
using Platform::Engine::GameObject;
using Platform::UI::Color;

// The code goes to the visible text and to the scene component, which also receives the text and
// the tap button. The tap area is added last so that it lies over the texts.
void BuildStandIn(const std::string& code) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    AddImage(*canvas, "Background", Place::Fill(), Color(0.18f, 0.2f, 0.26f, 1));
    auto& codeText = AddText(*canvas, "Code", Place::At({1200, 200}, {0, 60}), code,
                             {.fontSize = 120, .color = Color::White()});
    AddText(*canvas, "Hint", Place::At({1200, 80}, {0, -120}), "タップでタイトルへ戻ります",
            {.fontSize = 40, .color = Color::White()});
    // Clear but hit: the whole screen is the button.
    const ButtonParts tap = AddTapArea(*canvas, "TapArea", Place::Fill());

    GameObject* scene = GameObject::Create("SceneManager");
    scene->AddComponent<Scene::StandIn::StandInScene>(
        code, Scene::StandIn::StandInScene::Parts{.code = &codeText, .tapArea = tap.button});
}

}  // namespace

void RegisterStandInScenes() {
    // The walk relies on codes being numbered from 1 without gaps: the first type with an empty
    // name ends it, and types after a gap would be left out.
    for (std::int32_t type = 1;; ++type) {
        const std::string code = SceneConstant::ToName(static_cast<SceneConstant::Type>(type));
        if (code.empty()) {
            break;
        }
        if (!Platform::Engine::SceneManager::IsRegistered(code)) {
            // The code is captured by value, because the local string is gone after this pass
            // while the builder runs later.
            Platform::Engine::SceneManager::RegisterScene(code, [code] { BuildStandIn(code); });
        }
    }
}

}  // namespace VRDA::UI::Layout::StandIn
