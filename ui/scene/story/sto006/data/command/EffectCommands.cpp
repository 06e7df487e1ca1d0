/*
 * Plays emotion marks and particle effects at a character on the stage. Both commands read their
 * row in SetCommandInfo, return at once from Run if the token is already cancelled, and otherwise
 * pass copies of their fields to a static coroutine. That coroutine looks the character up by id,
 * places the effect by its offset and scale, and does nothing if the character is absent. The wait
 * kind then decides whether the script is held until the effect is over.
 */
#include "ui/scene/story/sto006/data/command/EffectCommands.h"

#include "platform/assets/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"
#include "ui/scene/story/sto006/ui/StageWaits.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using Number = StoryConstant::NovelConst::Command;
using WaitKind = StoryConstant::NovelConst::Wait;
using Depth = StoryConstant::NovelConst::DisplayEffectDepth;
using SePlay = StoryConstant::NovelConst::EffectSePlay;

namespace {

// A playback rate, the counterpart of CommandSupport::StageTime: the effect runs faster by the
// factor by which its wait is shortened.
float Speed(const UI::UiContainer& ui) {
    return ui.LongTap().IsLongTap() ? UI::LongTapPanel::FAST_FORWARD_SPEED : 1.0f;
}

}  // namespace

void CharacterEmotion::SetCommandInfo(const NovelCommand& command) {
    m_characterId = CommandSupport::ReadCharacterId(command.Arg1());
    m_emotionId = ArgumentReader::ReadWholeNumber(command.Arg2(), 1);
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::CharacterEmotion);
}

// Pads the id with a zero: 3 gives "03", 12 gives "12" and 123 stays "123". The result must match
// an animation's name in the mark's skeleton data.
std::string CharacterEmotion::AnimationName() const {
    return Platform::Text::Format::Composite(EMOTION_ANIMATION_NAME, {m_emotionId});
}

// The token is checked here and not passed on, so a cancellation that comes later does not cut
// short a mark already playing.
Platform::Task<void> CharacterEmotion::Run(UI::UiContainer& uiContainer, ChangeId,
                                           Platform::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, m_characterId, AnimationName(), m_wait);
}

Platform::Engine::OwnedTask<void> CharacterEmotion::Play(UI::UiContainer& ui, std::int32_t characterId,
                                                         std::string name, WaitKind wait) {
    UI::Character* character = ui.CharacterPanel().ConfirmSameCharacterID(characterId);
    if (character == nullptr) {
        co_return;
    }
    UI::SkeletonEffect* mark =
        ui.Emotion().CreateEmotion(character->GetEffectOffsetPosition({}), character->Scale(), characterId);
    if (mark == nullptr) {
        co_return;
    }
    mark->GetGameObject().SetActive(true);
    const float speed = ui.LongTap().IsLongTap() ? UI::LongTapPanel::FAST_FORWARD_SPEED : NORMAL_SPEED;
    // Without a wait the command ends while the mark is still playing; the Destroy below belongs
    // to the waited path alone.
    if (wait != WaitKind::Wait) {
        mark->RunAnimationNoWait(std::move(name), speed);
        co_return;
    }
    // The mark may be destroyed while the animation is awaited, for instance when its character is
    // replaced. A raw pointer would then dangle, so it is looked up again before Destroy.
    const Platform::Engine::WeakRef<UI::SkeletonEffect> alive(mark);
    Platform::Engine::FrameWait playing = UI::UntilEnded(mark->RunAnimation(std::move(name), speed));
    co_await playing;
    if (UI::SkeletonEffect* still = alive.Get()) {
        still->Destroy();
    }
}

void CharacterEffect::SetCommandInfo(const NovelCommand& command) {
    m_characterId = CommandSupport::ReadCharacterId(command.Arg1());
    m_effectId = ArgumentReader::ReadWholeNumber(command.Arg2(), 1);
    m_displayEffectDepth = ArgumentReader::ReadEnum(command.Arg3(), Depth::FrontCharacter, "Arg3");
    m_effectSePlay = ArgumentReader::ReadEnum(command.Arg4(), SePlay::Play, "Arg4");
    m_seId = command.Arg10();
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::CharacterEffect);
}

Platform::Task<void> CharacterEffect::Run(UI::UiContainer& uiContainer, ChangeId,
                                          Platform::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Platform::Tasks::CompletedTask();
    }
    // Info is filled by position, so this order must follow its fields. Swapping the two leading
    // ids would still compile.
    return Play(uiContainer,
                {m_characterId, m_effectId, m_displayEffectDepth, m_effectSePlay, m_seId, m_wait},
                std::move(token));
}

Platform::Engine::OwnedTask<void> CharacterEffect::Play(UI::UiContainer& ui, Info info,
                                                        Platform::CancellationToken token) {
    // BackCharacter alone selects the rear panel; any other depth goes to the front one.
    UI::EffectPanel& panel = info.depth == Depth::BackCharacter ? ui.EffectBack() : ui.EffectFront();
    // Tested before the load as well, so that no sound is fetched for a character who is not
    // there.
    if (ui.CharacterPanel().ConfirmSameCharacterID(info.characterId) == nullptr) {
        co_return;
    }
    const float speed = Speed(ui);
    std::shared_ptr<Platform::Assets::AudioClip> clip;
    if (info.sePlay == SePlay::Play) {
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
            CommandSupport::LoadSe(info.seId);
        clip = co_await loading;
    }
    // Looked up again: the character may have gone while the sound loaded.
    UI::Character* character = ui.CharacterPanel().ConfirmSameCharacterID(info.characterId);
    if (character == nullptr) {
        co_return;
    }
    Platform::Engine::GameObject* effect = panel.CreateEffect(
        info.effectId, character->GetEffectOffsetPosition({}), character->Scale(), speed, info.characterId);
    if (effect == nullptr) {
        co_return;
    }
    // The sound comes after the effect has been created, so an effect that cannot be made stays
    // silent too.
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (clip && root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(clip, false);
    }
    if (info.wait != WaitKind::Wait) {
        co_return;
    }
    // The effect's own duration, shortened under fast forward: at a speed of 3, a 3 second effect
    // holds the script for 1 second.
    const float wait = CommandSupport::StageTime(ui, UI::EffectPanel::DurationOf(*effect));
    // The token ends this wait early but does not stop the effect, which goes on by itself.
    Platform::Task<void> waiting = CommandSupport::WaitFixedSteps(ui, wait, std::move(token));
    co_await waiting;
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
