#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

// The ready call just before the first action.
class ReadyFight : public Platform::Engine::Component {
public:
    static constexpr float READY_FIGHT_DELAY = 0.3f;

    Platform::Engine::Routine Play();
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
