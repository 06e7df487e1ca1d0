/*
 * Animates a fighter's speech balloon as a routine, with its text set separately. Time decides
 * when the drift stops but frames decide how far it goes: at 60 frames per second, three seconds
 * give about 180 steps of 0.16, or 29 units.
 */
#include "ui/common/FighterSerif.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

void FighterSerif::SetSerifText(std::string serifText) {
    m_serifText->SetText(std::move(serifText));
}

Platform::Engine::Routine FighterSerif::ShowMaxYellSerif() {
    auto& transform = GetTransform();
    const Platform::Engine::Vector3 start = transform.LocalPosition();
    GetGameObject().SetActive(true);
    for (float elapsed = 0; elapsed < MAX_YELL_SERIF_MOVE_TIME;) {
        elapsed += Platform::Engine::Time::UnscaledDeltaTime();
        const Platform::Engine::Vector3 position = transform.LocalPosition();
        // Builds on the current position, and sets z to 0 for the length of the show.
        transform.SetLocalPosition({position.x + MAX_YELL_SERIF_MOVE_SPEED, position.y, 0});
        co_yield Platform::Engine::Wait::EndOfFrame();
    }
    co_yield Platform::Engine::Wait::NextFrame();
    // Back before hiding: hiding ends a routine that runs on the balloon itself.
    transform.SetLocalPosition(start);
    GetGameObject().SetActive(false);
}
