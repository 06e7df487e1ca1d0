#pragma once

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Gacha::GAC002 {
namespace UI {
class GachaEffectUIPanel;
}

// The draw presentation: plays the draw the gacha top or the result screen stored in the gacha cache,
// then always goes on to the result screen. It calls no server and leaves the cache as it found it.
class SceneManager final : public SceneBase {
public:
    static constexpr int SELECT_TICKET_EFFECT_WAIT_TIME = 100;

    struct Parts {
        UI::GachaEffectUIPanel* gachaEffectUIPanel = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    // The end of the presentation, natural or skipped: once only.
    Platform::Engine::OwnedTask<void> Finish();

    Parts m_parts;
    bool m_isFinished = false;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002
