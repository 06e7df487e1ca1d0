/*
 * Plays the player's rank-up on a single animator: Init writes the rank and maximum TP before and
 * after, Opening runs the entrance, and Closing runs the exit and awaits the close handler. Init
 * also disables the button, which Opening enables once the entrance has ended.
 */
#include "ui/scene/dialog/PlayerRankUpDialog.h"

#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/dialog/RankUpSteps.h"

namespace VRDA::UI::Scene::Dialog {

void PlayerRankUpDialog::Awake() {
    GetGameObject().SetActive(false);
}

// Runs to its end without suspending, so references to the caller's values are enough.
void PlayerRankUpDialog::Init(const Status& before, const Status& after) {
    SetInteractable(m_parts.button, false);
    WriteNumber(m_parts.beforeRank, before.Rank());
    WriteNumber(m_parts.afterRank, after.Rank());
    WriteNumber(m_parts.beforeTp, before.TpMax());
    WriteNumber(m_parts.afterTp, after.TpMax());
}

Platform::Engine::OwnedTask<void> PlayerRankUpDialog::Opening() {
    // Tested before the object is activated, so a missing animator leaves the dialog hidden.
    if (!m_parts.animator) {
        throw Platform::NullReferenceException("the player rank-up dialog has no animator");
    }
    GetGameObject().SetActive(true);
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        Common::Card::Assets().LoadSe(SE_NAME);
    // Loaded ahead of the trigger, so that the sound can start with the animation.
    std::shared_ptr<Platform::Assets::AudioClip> se = co_await loading;
    m_parts.animator->SetTrigger(START_ANIM_TRIGGER_NAME);
    // Gives the animator a frame to act on the trigger before StateEnd looks at its current state.
    Platform::Engine::FrameWait frame = OneFrame();
    co_await frame;
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(se, false);
    }
    Platform::Animation::AnimationWait ending = StateEnd(*m_parts.animator);
    co_await ending;
    SetInteractable(m_parts.button, true);
}

Platform::Engine::OwnedTask<void> PlayerRankUpDialog::Closing() {
    if (!m_parts.animator) {
        throw Platform::NullReferenceException("the player rank-up dialog has no animator");
    }
    SetInteractable(m_parts.button, false);
    m_parts.animator->SetTrigger(END_ANIM_TRIGGER_NAME);
    Platform::Engine::FrameWait frame = OneFrame();
    co_await frame;
    Platform::Animation::AnimationWait ending = StateEnd(*m_parts.animator);
    co_await ending;
    // The object stays active until the handler's task ends, so a handler that opens another
    // dialog and awaits it delays the hiding below.
    if (CloseCallback callback = m_dialogCloseEvent) {
        Platform::Task<void> closing = callback();
        co_await closing;
    }
    GetGameObject().SetActive(false);
}

}  // namespace VRDA::UI::Scene::Dialog
