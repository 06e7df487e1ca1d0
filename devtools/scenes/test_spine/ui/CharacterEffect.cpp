#include "devtools/scenes/test_spine/ui/CharacterEffect.h"

#include "platform/engine/GameObject.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"

namespace VRDA::UI::Scene::Test_Spine::UI {

void CharacterEffect::Play(std::int32_t effectId) {
    if (m_effectPanel == nullptr) {
        return;
    }
    // The engine draws by canvas, not by render layer: the effect panel sits under the viewer's
    // canvas, so the effect and everything below it already draw with the interface.
    m_effectPanel->CreateEffect(effectId, {0, 0, 0}, {1, 1, 1}, 1, 0);
}

}  // namespace VRDA::UI::Scene::Test_Spine::UI
