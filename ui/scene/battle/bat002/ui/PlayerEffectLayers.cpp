/*
 * Plays the yell effects of the player's panels: a ring that hides itself, a spoken line and a
 * dimmed close-up of one panel. The line and the close-up are routines that switch their own layer
 * object on, wait, and switch it off as their last step. PlaySerif waits on what the line objects
 * show, while PlayYellMaxEffect waits a fixed time and then undoes its changes to the hierarchy.
 */
#include "ui/scene/battle/bat002/ui/PlayerEffectLayers.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RandomRange.h"
#include "ui/common/FighterSerif.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

void YellMaxCirlceEffect::SetAnimator(Platform::Animation::Animator* animator) {
    if (animator != nullptr)
        animator->RegisterEventHandler("OnFinishAnime", [this](const auto&) { OnFinishAnime(); });
}

void YellMaxCirlceEffect::OnFinishAnime() {
    GetGameObject().SetActive(false);
}

// Null slots are skipped, so a layer with no line objects set reports nothing shown and the wait
// in PlaySerif can end.
bool PlayerSerifEffectLayer::AnyLineShown() const {
    for (const FighterSerif* serif : m_fighterSerif) {
        if (serif != nullptr && serif->GetGameObject().ActiveSelf())
            return true;
    }
    return false;
}

Platform::Engine::Routine PlayerSerifEffectLayer::PlaySerif(FighterStatusView* fighter, int fighterIndex) {
    if (fighter == nullptr)
        co_return;
    GetGameObject().SetActive(true);
    fighter->ChangeFace(FighterStatusView::FaceType::YellMax);
    const auto* lines = fighter->YellDataList();
    // An index outside 0 to 2 yields no line object; the routine then skips text and voice but
    // still reverts the face and closes the layer.
    FighterSerif* serif = fighterIndex >= 0 && fighterIndex < 3
                              ? m_fighterSerif[static_cast<std::size_t>(fighterIndex)]
                              : nullptr;
    if (lines != nullptr && lines->has_value() && !(*lines)->empty() && serif != nullptr) {
        const auto& list = **lines;
        const int pick = Platform::Toolkit::RandomRange::Instance().Range(0, static_cast<int>(list.size()));
        const auto& line = list[static_cast<std::size_t>(pick)];
        if (line) {
            Project::SceneRoot& root = *Project::SceneRoot::I();
            root.Sound()->PlayVoice(root.Asset()->GetAudioClipFromCache(line->VoiceResourceID()), true);
            serif->SetSerifText(line->Serif());
            co_yield serif->ShowMaxYellSerif();
        }
    }
    fighter->RevertFace();
    // The layer is shared by three lines, so it stays on until the last one is hidden.
    co_yield Platform::Engine::Wait::Until([this] { return !AnyLineShown(); });
    GetGameObject().SetActive(false);
}

Platform::Engine::Routine PlayerYellMaxEffectLayer::PlayYellMaxEffect(FighterStatusView* fighter) {
    GetGameObject().SetActive(true);
    if (m_parts.bgObject != nullptr)
        m_parts.bgObject->SetActive(true);
    // Parent and sibling index are read before the move, since SetParent below would lose them.
    Platform::Engine::GameObject* view = fighter != nullptr ? &fighter->GetGameObject() : nullptr;
    Platform::Engine::GameObject* parent = view != nullptr ? view->Parent() : nullptr;
    const int index = view != nullptr ? view->SiblingIndex() : 0;
    if (view != nullptr && m_parts.playerTeamRoot != nullptr)
        view->SetParent(m_parts.playerTeamRoot, false);
    // The caller has stopped game time.
    co_yield Platform::Engine::Wait::SecondsRealtime(YELL_MAX_EFFECT_DELAY / 1000.0);
    if (view != nullptr && parent != nullptr) {
        view->SetParent(parent, false);
        // The index goes back after the parent, because it counts among the children of the
        // current parent.
        view->SetSiblingIndex(index);
    }
    if (m_parts.bgObject != nullptr)
        m_parts.bgObject->SetActive(false);
    GetGameObject().SetActive(false);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
