/*
 * Runs one reaction of the fighter as a chain of coroutines. IntimacyUp() gets the gain from the
 * server behind a busy overlay, chooses a voice entry and waits for the matching face, then starts
 * HeartEffect(), VoicePlay() and SerifEffect() without waiting for them, so it returns while they
 * may still run. The three share one cancellation token, renewed for each reaction, and Cancel()
 * reaches them through it. m_isHeart, m_isSerif and the sound manager's voice state decide whether
 * the next call starts a reaction or stops the current one. Initialize() prepares both layouts
 * beforehand.
 */
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"

#include <chrono>
#include <utility>
#include <vector>

#include "infrastructure/api/IFighterApi.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractSerihuControl.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Infrastructure::Data::Fighter::VoiceData;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// The loading animation and the touch mask go on and off together; IntimacyUp() holds them over
// the server call, so touches are masked until the answer is in.
void SetBusy(bool busy) {
    Common::OverlayCanvas& overlay = *Root().OverlayCanvas();
    overlay.LoadingAnimation()->SetActive(busy);
    overlay.TouchMask()->SetActive(busy);
}

}  // namespace

// Any part may be null, here and in the methods below: a missing one is skipped, and the methods
// that return a task then give back a finished one, so callers can await it without checking.
void FighterIntimacyUp::IntimacyUpData::InIt() const {
    if (intimacyHeart)
        intimacyHeart->SetActive(false);
    if (serifControl)
        serifControl->GetGameObject().SetActive(false);
    if (particleSystem)
        particleSystem->GetGameObject().SetActive(false);
}

Platform::Task<bool> FighterIntimacyUp::IntimacyUpData::LoadDefaultImage(std::int32_t fighterId,
                                                                         std::string defaultPoseId,
                                                                         std::string defaultFaceId,
                                                                         bool isPortraitLayout) const {
    if (!fighterImageChange)
        return Platform::Tasks::FromResult(false);
    return fighterImageChange->Initialize(fighterId, std::move(defaultPoseId), std::move(defaultFaceId),
                                          isPortraitLayout);
}

Platform::Task<void> FighterIntimacyUp::IntimacyUpData::ChangeFace(std::string resourceId) const {
    if (!fighterImageChange)
        return Platform::Tasks::CompletedTask();
    return fighterImageChange->ChangeFace(std::move(resourceId));
}

void FighterIntimacyUp::IntimacyUpData::ReSetPose() const {
    if (fighterImageChange)
        fighterImageChange->ResetPose();
}

Platform::Task<void> FighterIntimacyUp::IntimacyUpData::SerifEffect(std::string text,
                                                                    Platform::CancellationToken token) const {
    if (!serifControl)
        return Platform::Tasks::CompletedTask();
    // InIt() switched this object off, so it is shown before the line is typed; nothing in this
    // method hides it again.
    serifControl->GetGameObject().SetActive(true);
    return serifControl->SetSerihu(std::move(text), std::move(token));
}

void FighterIntimacyUp::IntimacyUpData::SetIntimacyText(std::string text) const {
    if (intimacyText)
        intimacyText->SetText(std::move(text));
}

// Heart and particles are shown and hidden as a pair. Hiding is done at the early return; showing
// goes on to start the animation and align the particles.
void FighterIntimacyUp::IntimacyUpData::SetIntimacyActive(bool isActive) const {
    if (intimacyHeart)
        intimacyHeart->SetActive(isActive);
    if (particleSystem)
        particleSystem->GetGameObject().SetActive(isActive);
    if (!isActive)
        return;
    if (intimacyHeart) {
        if (auto* animator = intimacyHeart->GetComponent<Platform::Animation::Animator>())
            animator->Play(HEART_STATE, 0, 0);
    }
    if (!particleSystem)
        return;
    particleSystem->Play();
    Platform::Engine::Transform& particles = particleSystem->GetTransform();
    // The position is read after the heart has been activated and is a world position, so the
    // particles need not share its parent. Without a child named "heart" they stay where they are.
    if (intimacyHeart) {
        if (Platform::Engine::GameObject* heart = intimacyHeart->FindChild("heart"))
            particles.SetPosition(heart->GetTransform().Position());
    }
    // Only z is replaced, and with a fixed value, so repeated showings do not add up: (10, 20, 35)
    // becomes (10, 20, 90) in portrait and (10, 20, 0) in landscape.
    const Platform::Engine::Vector3 euler = particles.LocalEulerAngles();
    particles.SetLocalEulerAngles({euler.x, euler.y, isPortrait ? 90.0f : 0.0f});
}

Platform::Engine::OwnedTask<void> FighterIntimacyUp::Initialize(std::int32_t fighterId,
                                                                std::string defaultPoseLandscapeId,
                                                                std::string defaultFaceLandscapeId,
                                                                std::string defaultPosePortraitId,
                                                                std::string defaultFacePortraitId) {
    m_parts.landscape.InIt();
    m_parts.portrait.InIt();
    // Starts the limited voices over: the next reaction that is not to a present takes the first
    // of them again.
    m_limitVoiceListIndex = 0;
    // Their answers make no difference here: a missing picture has been reported by the loader.
    Platform::Task<bool> portrait = m_parts.portrait.LoadDefaultImage(
        fighterId, std::move(defaultPosePortraitId), std::move(defaultFacePortraitId), true);
    Platform::Task<bool> landscape = m_parts.landscape.LoadDefaultImage(
        fighterId, std::move(defaultPoseLandscapeId), std::move(defaultFaceLandscapeId), false);
    // Both loads have been requested before the first wait, so the landscape request is not held
    // up by the portrait one.
    co_await portrait;
    co_await landscape;
}

bool FighterIntimacyUp::IsIntimacyUpEff() const {
    // Any voice the shared sound manager is playing counts, even one not started here, so a tap
    // during it cancels instead of starting a reaction.
    return m_isHeart || m_isSerif || Root().Sound()->IsPlayingVoice();
}

bool FighterIntimacyUp::IsReacting() const {
    // m_voice is empty until a first voice has been played, hence IsValid() before IsCompleted().
    // The task completes after VoicePlay() has reset the pose, not at the moment the sound stops.
    return m_isStarting || (m_voice.IsValid() && !m_voice.IsCompleted()) || IsIntimacyUpEff();
}

void FighterIntimacyUp::Cancel() {
    // Before the first reaction there is no source and so nothing to cancel.
    if (m_tokenSource)
        m_tokenSource->Cancel();
}

// False means that a running effect was cancelled or the server call failed. True means the
// reaction went ahead, even if no voice was found and no effect was started.
Platform::Engine::OwnedTask<bool> FighterIntimacyUp::IntimacyUp(
    std::int32_t fighterId, bool isPresent, std::int32_t itemId,
    std::shared_ptr<const Infrastructure::Data::Fighter::RelationshipInfoData> relationshipInfoData,
    bool isPortrait, bool isInit) {
    if (IsIntimacyUpEff()) {
        Cancel();
        co_return false;
    }
    // Until its voice, if any, has started: whatever way the reaction ends, it is no longer starting.
    struct Starting {
        // A reference, so the destructor clears the member itself on every way out, an early
        // co_return or an exception included.
        bool& flag;
        ~Starting() { flag = false; }
    } starting{m_isStarting};
    m_isStarting = true;
    SetBusy(true);
    // A cancelled source stays cancelled, so each reaction needs a new one.
    m_tokenSource.emplace();
    const Platform::CancellationToken token = m_tokenSource->Token();
    std::int64_t gain = 0;
    bool liked = false;
    bool success = true;
    Infrastructure::Api::IFighterApi& api = Root().Api()->FighterApi();
    if (isInit) {
        // The greeting asks nothing of the server, so gain stays 0.
        success = true;
    } else if (isPresent) {
        auto presenting = api.PresentForFighter(fighterId, itemId);
        const auto response = co_await presenting;
        success = response.IsSuccess();
        if (success && response.Data()) {
            gain = response.Data()->Intimacy();
            // Two different successes: the response's tells whether the call worked, the data's
            // only chooses between the two present voices.
            liked = response.Data()->IsSuccess();
        }
    } else {
        auto tapping = api.TapFighter(fighterId);
        const auto response = co_await tapping;
        success = response.IsSuccess();
        if (success)
            gain = response.Data();
    }
    // Cleared before the result is looked at, so a failed call does not leave the screen masked.
    SetBusy(false);
    if (!success)
        co_return false;

    std::shared_ptr<const VoiceData> voice;
    if (relationshipInfoData) {
        if (isPresent) {
            voice = liked ? relationshipInfoData->PresentSuccessVoice()
                          : relationshipInfoData->PresentNormalVoice();
        } else {
            // Limited voices are gone through once in list order; after that the choice is random
            // over both lists laid end to end. With 2 limited and 3 common voices, the first two
            // reactions take limited[0] and limited[1]; then pick runs from 0 to 4, where 1 means
            // limited[1] and 3 means common[1]. The indexing needs Range() to leave out its upper
            // bound. A greeting with isPresent false comes through here too and uses up a limited
            // voice.
            const auto& limited = relationshipInfoData->LimitVoiceList();
            const auto& common = relationshipInfoData->CommonVoiceList();
            if (m_limitVoiceListIndex < limited.size()) {
                voice = limited[m_limitVoiceListIndex];
                ++m_limitVoiceListIndex;
            } else if (!limited.empty() || !common.empty()) {
                const int all = static_cast<int>(limited.size() + common.size());
                const auto pick =
                    static_cast<std::size_t>(Platform::Toolkit::RandomRange::Instance().Range(0, all));
                voice = pick < limited.size() ? limited[pick] : common[pick - limited.size()];
            }
        }
    }
    // Reached with no relationship data or with both lists empty, for example. The heart can still
    // appear, but face, voice and line are skipped.
    if (!voice)
        Platform::Log::Info("fighter interaction: no voice to play for fighter " + std::to_string(fighterId));

    if (voice) {
        Platform::Task<void> face =
            Layout(isPortrait)
                .ChangeFace(isPortrait ? voice->ImagePortraitResourceID() : voice->ImageResourceID());
        // Waited for, so the face change is over before the voice and the line are started.
        co_await face;
    }
    if (gain > 0 && !isInit)
        HeartEffect(gain, token, isPortrait);
    if (voice) {
        // Kept in a member so that IsReacting() can follow the voice after this method has
        // returned.
        m_voice = VoicePlay(voice->VoiceResourceID(), token, isPortrait);
        SerifEffect(voice->VoiceText(), token, isPortrait);
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> FighterIntimacyUp::HeartEffect(std::int64_t intimacy,
                                                                 Platform::CancellationToken token,
                                                                 bool isPortrait) {
    const IntimacyUpData& layout = Layout(isPortrait);
    // Set before the sound effect is loaded, so a tap during the load already counts as one during
    // a reaction.
    m_isHeart = true;
    layout.SetIntimacyText(HEART_TEXT_PREFIX + std::to_string(intimacy));
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading = Root().Asset()->LoadSe(HEART_SE);
    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
    Root().Sound()->PlaySe(std::move(clip), false);
    layout.SetIntimacyActive(true);
    try {
        // The load above takes no token, so a cancel made during it is noticed only at this wait.
        // Both ways out of the wait lead to the hiding below.
        auto showing = Platform::Engine::Delay(std::chrono::milliseconds(INTIMACY_HEART_DRAWTIME), token);
        co_await showing;
    } catch (const Platform::OperationCanceledException&) {
        // Cut short by the next tap, the hide-UI button, the orientation switch or the back button.
    }
    layout.SetIntimacyActive(false);
    m_isHeart = false;
}

Platform::Engine::OwnedTask<void> FighterIntimacyUp::VoicePlay(std::string id,
                                                               Platform::CancellationToken token,
                                                               bool isPortrait) {
    Project::SoundManager& sound = *Root().Sound();
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        Root().Asset()->LoadVoice(std::move(id));
    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
    sound.PlayVoice(std::move(clip), false);
    try {
        // Ends when the voice is over or the token is cancelled; in the second case the sound is
        // still running and has to be stopped explicitly. The pose is reset either way.
        auto listening = Platform::Engine::WaitUntil([&sound] { return !sound.IsPlayingVoice(); }, token);
        co_await listening;
    } catch (const Platform::OperationCanceledException&) {
        sound.StopVoice();
    }
    Layout(isPortrait).ReSetPose();
}

Platform::Engine::OwnedTask<void> FighterIntimacyUp::SerifEffect(std::string text,
                                                                 Platform::CancellationToken token,
                                                                 bool isPortrait) {
    (void)isPortrait;  // the line types on both layouts, so it is right after an orientation switch
    // Stays set until both layouts have finished. Both are started before the first wait, so they
    // type side by side, each with its own copy of the text.
    m_isSerif = true;
    Platform::Task<void> portrait = m_parts.portrait.SerifEffect(text, token);
    Platform::Task<void> landscape = m_parts.landscape.SerifEffect(text, token);
    co_await portrait;
    co_await landscape;
    m_isSerif = false;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
