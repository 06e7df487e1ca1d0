/*
 * Runs the script commands that change the stage as a whole: background, camera effect, fades,
 * screen effects and shakes. SetCommandInfo turns the cells into typed fields, and Run later
 * passes them to the panels of the UI container. Commands whose effect is immediate return a
 * finished task, the fades return the panel's own task, and those that may have to load something
 * go on in a static Play coroutine with copies of the fields. The durations of fades and shakes go
 * through CommandSupport::StageTime when the command runs, not when it is read.
 */
#include "ui/scene/story/sto006/data/command/StageCommands.h"

#include <algorithm>

#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/AudioClip.h"
#include "platform/toolkit/RandomRange.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/BackGroundPanel.h"
#include "ui/scene/story/sto006/ui/CameraPanel.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CutInPanel.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/FadePanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/scene/story/sto006/ui/ScreenEffectPanel.h"
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"
#include "ui/scene/story/sto006/ui/StageWaits.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using Number = StoryConstant::NovelConst::Command;
using WaitKind = StoryConstant::NovelConst::Wait;
using SePlay = StoryConstant::NovelConst::EffectSePlay;
using ShakePattern = StoryConstant::NovelConst::ScreenShakePattern;
using TextWindow = StoryConstant::NovelConst::DisplayTextWindow;

void BackGround::SetCommandInfo(const NovelCommand& command) {
    m_backGroundID = command.Arg1();
    m_displayTextWindow = ArgumentReader::ReadEnum(command.Arg2(), TextWindow::Display, "Arg2");
    m_colorCode = command.Arg3();
    // The alpha is kept between 0 and 1: 1.5 becomes 1 and -0.2 becomes 0.
    m_alpha = std::clamp(ArgumentReader::ReadDecimal(command.Arg4()), 0.0f, 1.0f);
    m_id = command.Id();
}

Platform::Task<void> BackGround::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    // Only hiding is done here; the Display value leaves both text windows as they are.
    if (m_displayTextWindow == TextWindow::Hide) {
        uiContainer.Speech().HideWindow();
        uiContainer.StillSpeech().HideWindow();
    }
    // Set before the check for an empty id, so a command without a picture can still change the
    // cover.
    uiContainer.BackGround().SetCoverImage(m_colorCode, m_alpha);
    if (m_backGroundID.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, m_backGroundID, m_id);
}

Platform::Engine::OwnedTask<void> BackGround::Play(UI::UiContainer& ui, std::string backGroundId,
                                                   std::int32_t id) {
    Platform::Task<void> loading = ui.BackGround().SetBackGroundImageSprite(std::move(backGroundId));
    co_await loading;
    // The memory panel names the picture to let go at this command's id. It is asked only once the
    // load of the new picture has been waited for.
    const std::string release = ui.Memory().GetUnloadBackGround(id);
    // The id due for release may be the one now on show, and unloading that would take away a
    // picture still in use.
    if (!release.empty() && release != ui.BackGround().NowBackGroundId()) {
        UI::StageAssets::Unload(release);
    }
}

void CameraEffect::SetCommandInfo(const NovelCommand& command) {
    m_cameraEffectId =
        ArgumentReader::ReadEnum(command.Arg1(), StoryConstant::NovelConst::CameraEffect::Sepia, "Arg1");
}

Platform::Task<void> CameraEffect::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    uiContainer.Camera().ReflectMaterial(m_cameraEffectId);
    return Platform::Tasks::CompletedTask();
}

Platform::Task<void> CameraEffectOff::Run(UI::UiContainer& uiContainer, ChangeId,
                                          Platform::CancellationToken) {
    uiContainer.Camera().DisabledCameraRender();
    return Platform::Tasks::CompletedTask();
}

void FadeOut::SetCommandInfo(const NovelCommand& command) {
    m_fadeType =
        ArgumentReader::ReadEnum(command.Arg1(), StoryConstant::NovelConst::FadeType::BlackOut, "Arg1");
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
}

Platform::Task<void> FadeOut::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    // The colour is set first, so the cover has it from the start of the fade.
    uiContainer.Fade().SetColor(m_fadeType);
    return uiContainer.Fade().FadeOut(CommandSupport::StageTime(uiContainer, m_time), std::move(token));
}

void FadeIn::SetCommandInfo(const NovelCommand& command) {
    // The time comes from Arg2, the same cell FadeOut uses; Arg1 is not read here.
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
}

Platform::Task<void> FadeIn::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken token) {
    return uiContainer.Fade().FadeIn(CommandSupport::StageTime(uiContainer, m_time), std::move(token));
}

void ScreenEffect::SetCommandInfo(const NovelCommand& command) {
    m_effectId = ArgumentReader::ReadWholeNumber(command.Arg1(), 1);
    m_displayEffectDepth = static_cast<std::int32_t>(ArgumentReader::ReadEnum(
        command.Arg3(), StoryConstant::NovelConst::DisplayEffectDepth::FrontCharacter, "Arg3"));
    m_effectSePlay = ArgumentReader::ReadEnum(command.Arg4(), SePlay::Play, "Arg4");
    m_seId = command.Arg10();
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::ScreenEffect);
}

Platform::Task<void> ScreenEffect::Run(UI::UiContainer& uiContainer, ChangeId,
                                       Platform::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, {m_effectId, m_displayEffectDepth, m_effectSePlay, m_seId, m_wait});
}

Platform::Engine::OwnedTask<void> ScreenEffect::Play(UI::UiContainer& ui, Info info) {
    // Depth 0 means the front panel; every other value goes to the back one.
    UI::ScreenEffectPanel& panel = info.depth != 0 ? ui.ScreenEffectBack() : ui.ScreenEffectFront();
    std::shared_ptr<Platform::Assets::AudioClip> clip;
    // The sound is loaded before the effect is created, so the animation does not start ahead of
    // it. With any value but Play the clip stays null, and the check before PlaySe keeps the
    // effect silent.
    if (info.sePlay == SePlay::Play) {
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
            CommandSupport::LoadSe(info.seId);
        clip = co_await loading;
    }
    const auto& table = ui.Data().ScreenEffectDatas();
    const auto entry = table.find(info.effectId);
    // An id missing from the table ends the command here, before the sound is played.
    if (entry == table.end()) {
        co_return;
    }
    // The stage's centre: the world of the canvas has its origin at the screen's corner.
    UI::SkeletonEffect* effect = panel.CreateEffect(info.effectId, panel.CentrePosition(), {1, 1, 1});
    if (effect == nullptr) {
        co_return;
    }
    if (const auto* source = entry->second.Get()) {
        effect->SetSkeletonData(source->SharedData());
    }
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (clip && root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(clip, false);
    }
    // The fast forward is read after the load, so a long tap begun during the load counts.
    const bool fastForward = ui.LongTap().IsLongTap();
    const float speed = fastForward ? UI::LongTapPanel::FAST_FORWARD_SPEED : NORMAL_SPEED;
    // Under the fast forward even a command marked as waiting goes on at once, and the animation
    // runs by itself at the fast forward's speed.
    if (info.wait != WaitKind::Wait || fastForward) {
        effect->RunAnimationNoWait(SCREEN_EFFECT_ANIMATION_NAME, speed);
        co_return;
    }
    // The effect may be gone by the time the wait ends, so it is held weakly and looked up again
    // before Destroy.
    const Platform::Engine::WeakRef<UI::SkeletonEffect> alive(effect);
    Platform::Engine::FrameWait playing =
        UI::UntilEnded(effect->RunAnimation(SCREEN_EFFECT_ANIMATION_NAME, speed));
    co_await playing;
    if (UI::SkeletonEffect* still = alive.Get()) {
        still->Destroy();
    }
}

void ShakeScreen::SetCommandInfo(const NovelCommand& command) {
    m_screenShakePattern = ArgumentReader::ReadEnum(command.Arg1(), ShakePattern::Vertically, "Arg1");
    m_moveDistance = ArgumentReader::ReadDecimal(command.Arg2());
    m_time = ArgumentReader::ReadDecimal(command.Arg3());
    m_count = ArgumentReader::ReadWholeNumber(command.Arg4(), 0);
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::ShakeScreen);
}

// Gives one angle per shake: a count of 3 yields 90, -90, 90 for Vertically and 0, 180, 0 for
// Horizontal. A count of zero or less yields an empty list.
std::vector<int> ShakeScreen::Degrees(ShakePattern pattern, std::int32_t count) {
    std::vector<int> degrees;
    for (std::int32_t i = 0; i < count; ++i) {
        const bool even = i % 2 == 0;
        switch (pattern) {
            case ShakePattern::Vertically:
                degrees.push_back(even ? SHAKE_VERTICALLY_DEGREE : -SHAKE_VERTICALLY_DEGREE);
                break;
            case ShakePattern::Horizontal:
                degrees.push_back(even ? 0 : SHAKE_HORIZONTAL_DEGREE);
                break;
            case ShakePattern::Both:
                // Nothing pairs these angles, so a shake need not go against the one before it.
                degrees.push_back(Platform::Toolkit::RandomRange::Instance().Range(0, 360));
                break;
        }
    }
    return degrees;
}

Platform::Task<void> ShakeScreen::Run(UI::UiContainer& uiContainer, ChangeId,
                                      Platform::CancellationToken token) {
    // Made once for all panels: with the random pattern, a separate list for each would pull the
    // layers apart.
    const std::vector<int> degrees = Degrees(m_screenShakePattern, m_count);
    const float time = CommandSupport::StageTime(uiContainer, m_time);
    // The speech panels are left out of the list, so this command does not ask them to shake.
    UI::NovelUiPanelBase* panels[] = {&uiContainer.BackGround(),  &uiContainer.CharacterPanel(),
                                      &uiContainer.KeyItemBack(), &uiContainer.KeyItemFront(),
                                      &uiContainer.CutIn(),       &uiContainer.Still()};
    std::vector<Platform::Task<void>> shakes;
    for (UI::NovelUiPanelBase* panel : panels) {
        shakes.push_back(panel->ShakeAction(m_moveDistance, time, degrees, token));
    }
    // Every panel has been asked to shake by now; the flag only decides whether the script waits
    // for them.
    if (m_wait != WaitKind::Wait) {
        return Platform::Tasks::CompletedTask();
    }
    // Finishes when the last of the six panels has finished.
    return Platform::Tasks::WhenAll(std::move(shakes));
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
