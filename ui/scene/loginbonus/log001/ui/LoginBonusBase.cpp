#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"

#include <utility>
#include <vector>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

namespace {

using Platform::Assets::AudioClip;
using Platform::Engine::OwnedTask;

Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Asset() : nullptr;
}

Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

}  // namespace

OwnedTask<bool> LoginBonusBase::Init(
    std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) {
    // The screen picks the panel by the record's kind; another kind here is a broken invariant,
    // which leaves the panel hidden rather than reading fields the record does not have.
    if (record == nullptr || record->BonusKind() != PanelKind()) {
        Platform::Log::Warning("login bonus panel " + GetGameObject().Name() +
                               " was given a record of another kind");
        co_return false;
    }
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    std::vector<Platform::Task<std::shared_ptr<AudioClip>>> loads;
    loads.push_back(loader->LoadSe(GetSeId()));
    loads.push_back(loader->LoadSe(Project::SoundManager::ITEM_GET_STAMP_SE_NAME));
    Platform::Task<std::vector<std::shared_ptr<AudioClip>>> both = Platform::Tasks::WhenAll(std::move(loads));
    std::vector<std::shared_ptr<AudioClip>> clips = co_await both;
    m_loginBonusSe = clips[0];
    if (m_loginBonusSe == nullptr)
        co_return false;
    m_rewardSe = clips[1];
    if (m_rewardSe == nullptr)
        co_return false;
    Platform::Task<bool> initialize = Initialize(std::move(record));
    co_return co_await initialize;
}

void LoginBonusBase::StartAnimation() {
    GetGameObject().SetActive(true);
    if (Project::SoundManager* sound = Sound(); sound != nullptr && m_loginBonusSe != nullptr)
        sound->PlaySe(m_loginBonusSe, false);
    if (m_base.animator != nullptr)
        m_base.animator->SetTrigger(START_ANIM_TRIGGER_NAME);
    m_rewardRoutine = StartCoroutine(PlayRewardSe());
}

Platform::Engine::Routine LoginBonusBase::PlayRewardSe() {
    co_yield Platform::Engine::Wait::Seconds(GetDelay());
    if (m_rewardSe != nullptr) {
        if (Project::SoundManager* sound = Sound())
            sound->PlaySe(m_rewardSe, false);
        co_yield Platform::Engine::Wait::Seconds(m_rewardSe->Length());
    }
    StartIdle();
}

OwnedTask<void> LoginBonusBase::EndAnimation() {
    if (m_base.particleObject != nullptr)
        m_base.particleObject->SetActive(false);
    if (m_rewardRoutine.IsValid()) {
        m_rewardRoutine.Stop();
        m_rewardRoutine = {};
    }
    Platform::Animation::Animator* animator = m_base.animator;
    const std::string idle =
        std::string(Platform::Animation::Animator::BASE_LAYER) + "." + GetIdleAnimationName();
    if (animator == nullptr || animator->GetCurrentAnimatorStateInfo(0).fullPath != idle) {
        GetGameObject().SetActive(false);
        co_return;
    }
    animator->SetTrigger(END_ANIM_TRIGGER_NAME);
    Platform::Engine::FrameWait frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await frame;
    // Animator data that never ends its out state would hold the screen: the wait is bounded.
    Platform::Animation::AnimationWait out =
        Platform::Animation::WaitForStateEnd(*animator, {}, Platform::Engine::LoopTiming::EndOfFrame);
    co_await out;
}

void LoginBonusBase::StartParticles() {
    if (m_base.particleObject != nullptr)
        m_base.particleObject->SetActive(true);
}

void LoginBonusBase::StartIdleWithVoice(const std::shared_ptr<AudioClip>& voice) {
    StartParticles();
    if (voice != nullptr) {
        if (Project::SoundManager* sound = Sound())
            sound->PlayVoice(voice, false);
    }
}

OwnedTask<bool> LoginBonusBase::LoadVoiceInto(std::string id, std::shared_ptr<AudioClip>* voice) {
    *voice = nullptr;
    if (id.empty())
        co_return true;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    Platform::Task<std::shared_ptr<AudioClip>> load = loader->LoadVoice(std::move(id));
    *voice = co_await load;
    co_return *voice != nullptr;
}

bool LoginBonusBase::Place(Platform::UI::Image* image, std::shared_ptr<Platform::Assets::Sprite> sprite) {
    if (image == nullptr)
        return sprite != nullptr;
    image->SetSprite(std::move(sprite));
    return image->GetSprite() != nullptr;
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
