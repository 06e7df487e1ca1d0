#pragma once

#include "ui/scene/story/sto005/SampleSceneBody.h"

namespace VRDA::UI::Scene::Story::STO007 {

// A sample story scene, reached only by its scene code.
class SceneManager final : public SampleSceneBody {};

}  // namespace VRDA::UI::Scene::Story::STO007
