#pragma once

#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/AwakeningResultData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Card::CAR001 {

// The first awakening's main presentation: the card's picture before and after, held on screen
// until the player taps. Its animator plays "in", "get", "idol" and "out".
class CardAwakenProduction00 final : public Platform::Engine::Component {
public:
    static constexpr const char* SOUND = "se_04_awakening_change2";

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Image* beforeAwakenImage = nullptr;
        Platform::UI::Image* afterAwakenImage = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when either picture or the sound is missing, before anything plays.
    Platform::Engine::OwnedTask<bool> StartInProduction(
        Infrastructure::Data::Shared<Infrastructure::Data::Card::AwakeningResultData> result);
    Platform::Engine::OwnedTask<void> StartGetProduction();
    void SetTap(bool isTap) noexcept { m_isTap = isTap; }
    bool IsTap() const noexcept { return m_isTap; }

private:
    Platform::Engine::OwnedTask<void> Fire(const char* trigger);

    Parts m_parts;
    bool m_isTap = false;
};

}  // namespace VRDA::UI::Scene::Card::CAR001
