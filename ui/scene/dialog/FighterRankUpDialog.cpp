/*
 * Plays a fighter's rank-up: Init loads the win pose and voice and writes the before and after
 * numbers, Opening plays the entrance, and Closing plays the exit, hides the object and awaits the
 * close handler. Init has to finish before Opening, which plays the voice that Init stored. The
 * button is enabled only between the end of the entrance and the start of the exit.
 */
#include "ui/scene/dialog/FighterRankUpDialog.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/dialog/RankUpSteps.h"

namespace VRDA::UI::Scene::Dialog {

void FighterRankUpDialog::Awake() {
    GetGameObject().SetActive(false);
}

// The arguments are taken by value because they are still read after the loads suspend the
// coroutine. The picture and voice load one after the other, and the numbers are written only once
// both have arrived.
Platform::Engine::OwnedTask<void> FighterRankUpDialog::Init(Status before, Status after,
                                                            std::string pictureId, std::string voiceId) {
    SetInteractable(m_parts.button, false);
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> picture =
        Common::Card::Assets().LoadCharacterWinPoseImage(std::move(pictureId));
    std::shared_ptr<Platform::Assets::Sprite> pose = co_await picture;
    if (m_parts.fighterImage) {
        m_parts.fighterImage->SetSprite(std::move(pose));
    }
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> voice =
        Common::Card::Assets().LoadVoice(std::move(voiceId));
    m_voice = co_await voice;
    WriteNumber(m_parts.beforeRank, before.Rank());
    WriteNumber(m_parts.afterRank, after.Rank());
    WriteNumber(m_parts.beforeHp, before.HP());
    WriteNumber(m_parts.afterHp, after.HP());
    WriteNumber(m_parts.beforeAttack, before.Atk());
    WriteNumber(m_parts.afterAttack, after.Atk());
    WriteNumber(m_parts.beforeSpeed, before.Agi());
    WriteNumber(m_parts.afterSpeed, after.Agi());
}

// Both animators are checked before either is triggered, so a missing one cannot leave the other
// playing alone. The later dereferences of animatorBg rely on this check too.
void FighterRankUpDialog::SetTriggers(const char* trigger) {
    if (!m_parts.animatorBg || !m_parts.animatorFront) {
        throw Platform::NullReferenceException("the fighter rank-up dialog lacks an animator");
    }
    m_parts.animatorBg->SetTrigger(trigger);
    m_parts.animatorFront->SetTrigger(trigger);
}

Platform::Engine::OwnedTask<void> FighterRankUpDialog::Opening() {
    GetGameObject().SetActive(true);
    SetInteractable(m_parts.button, false);
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        Common::Card::Assets().LoadSe(SE_NAME);
    // The sound is awaited before the trigger, so that loading time does not separate it from the
    // animation.
    std::shared_ptr<Platform::Assets::AudioClip> se = co_await loading;
    SetTriggers(START_ANIM_TRIGGER_NAME);
    // A trigger takes effect when the animator next updates. Without this frame, StateEnd would
    // measure the state that is being left.
    Platform::Engine::FrameWait frame = OneFrame();
    co_await frame;
    if (m_parts.particleObject) {
        m_parts.particleObject->SetActive(true);
    }
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(se, false);
    }
    // Only the background animator is timed; the front one runs alongside it.
    Platform::Animation::AnimationWait ending = StateEnd(*m_parts.animatorBg);
    co_await ending;
    // The manager is fetched again after the wait instead of reusing a pointer taken before it.
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlayVoice(m_voice, false);
    }
    // Enabled last, so a press cannot start Closing while the entrance still runs.
    SetInteractable(m_parts.button, true);
}

Platform::Engine::OwnedTask<void> FighterRankUpDialog::Closing() {
    SetInteractable(m_parts.button, false);
    SetTriggers(END_ANIM_TRIGGER_NAME);
    Platform::Engine::FrameWait frame = OneFrame();
    co_await frame;
    if (m_parts.particleObject) {
        m_parts.particleObject->SetActive(false);
    }
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        // Closing may begin while the voice is still speaking.
        sound->StopVoice();
    }
    Platform::Animation::AnimationWait ending = StateEnd(*m_parts.animatorBg);
    co_await ending;
    GetGameObject().SetActive(false);
    // The local copy keeps the closure alive until its task ends, even if the handler registers a
    // replacement.
    if (CloseCallback callback = m_dialogCloseEvent) {
        Platform::Task<void> closing = callback();
        co_await closing;
    }
}

}  // namespace VRDA::UI::Scene::Dialog
