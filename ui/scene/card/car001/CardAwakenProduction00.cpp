/*
 * Plays the presentation in two calls: StartInProduction loads the pictures and the sound and
 * plays "in", and StartGetProduction goes through "get", the hold in "idol" and "out". Both watch
 * m_isTap, which is set from outside through SetTap while they wait. Each trigger goes through
 * Fire, which also makes sure there is an animator before the waits use it.
 */
#include "ui/scene/card/car001/CardAwakenProduction00.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/ui/Image.h"
#include "ui/scene/card/car001/ProductionWait.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Card::CAR001 {

Platform::Engine::OwnedTask<void> CardAwakenProduction00::Fire(const char* trigger) {
    if (!m_parts.animator) {
        throw Platform::InvalidOperationException("the awakening presentation has no animator");
    }
    m_parts.animator->SetTrigger(trigger);
    // A trigger takes effect only when the animator next updates. Without this frame, the wait
    // that follows could watch the state that was playing before.
    Platform::Engine::FrameWait frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await frame;
}

Platform::Engine::OwnedTask<bool> CardAwakenProduction00::StartInProduction(
    Infrastructure::Data::Shared<Infrastructure::Data::Card::AwakeningResultData> result) {
    if (!result) {
        co_return false;
    }
    Project::AssetLoader& assets = Common::Card::Assets();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> before =
        assets.LoadCardImage(result->BeforeAwakeningFighterImageID());
    auto beforePicture = co_await before;
    if (m_parts.beforeAwakenImage) {
        m_parts.beforeAwakenImage->SetSprite(beforePicture);
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> after =
        assets.LoadCardImage(result->AfterAwakeningFighterImageID());
    auto afterPicture = co_await after;
    if (m_parts.afterAwakenImage) {
        m_parts.afterAwakenImage->SetSprite(afterPicture);
    }
    // Checked only after both loads, so a picture that did arrive is already on its image when
    // this returns false.
    if (!beforePicture || !afterPicture) {
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> sounding = assets.LoadSe(SOUND);
    auto clip = co_await sounding;
    if (!clip) {
        co_return false;
    }
    Platform::Engine::OwnedTask<void> in = Fire("in");
    co_await in;
    // Without a sound manager the animation runs on silently and the result is still true.
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(clip, false);
    }
    // A tap ends this wait early and the flag stays set, which StartGetProduction relies on to
    // skip "get".
    Platform::Engine::OwnedTask<bool> playing =
        WaitStateEndOrStop(*this, *m_parts.animator, [this] { return m_isTap; });
    co_await playing;
    co_return true;
}

Platform::Engine::OwnedTask<void> CardAwakenProduction00::StartGetProduction() {
    // The player who already tapped during "in" goes straight to the hold.
    if (!m_isTap) {
        Platform::Engine::OwnedTask<void> get = Fire("get");
        co_await get;
        Platform::Engine::OwnedTask<bool> getting =
            WaitStateEndOrStop(*this, *m_parts.animator, [this] { return m_isTap; });
        co_await getting;
    }
    Platform::Engine::OwnedTask<void> idol = Fire("idol");
    co_await idol;
    // The tap that ended or skipped the waits before must not also end the hold.
    m_isTap = false;
    Platform::Engine::FrameWait holding =
        Platform::Engine::WaitUntil([this] { return m_isTap; }, {}, Platform::Engine::LoopTiming::EndOfFrame);
    co_await holding;
    Platform::Engine::OwnedTask<void> out = Fire("out");
    co_await out;
    // No stop condition is passed, so a tap does not cut "out" short.
    Platform::Engine::OwnedTask<bool> leaving = WaitStateEndOrStop(*this, *m_parts.animator, {});
    co_await leaving;
}

}  // namespace VRDA::UI::Scene::Card::CAR001
