/*
 * Carries a bonus panel from loading to its exit. Init checks the record, loads two sounds and
 * hands over to the derived Initialize; StartAnimation shows the panel and starts a routine that
 * plays the reward sound and then goes idle; EndAnimation stops that routine and plays the panel
 * out. FillReward and LoadVoice load the voice and pictures and fill the common reward widgets.
 * The clips wait in members between these steps, so Init comes before StartAnimation. A failed
 * load is reported as false, and the caller then does not start the panel.
 */
#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

namespace {

using Platform::Assets::AudioClip;
using Platform::Engine::OwnedTask;

// Null when there is no scene root. Callers treat a missing loader as a failed load, whereas a
// missing sound manager just means silence.
Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Asset() : nullptr;
}

Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

// The client's texts are Japanese throughout, so the weekday is the Japanese letter.
std::string MonthDayWeekday(Platform::DateTime date) {
    // The table starts on Sunday, so DayOfWeek has to count from Sunday as 0: 3 gives 水. A value
    // outside 0 to 6 makes at() throw.
    static constexpr std::array<std::string_view, 7> WEEKDAYS = {"日", "月", "火", "水", "木", "金", "土"};
    return Platform::Text::Format::Composite("{0}/{1}({2})", date.Month(), date.Day(),
                                             WEEKDAYS.at(static_cast<std::size_t>(date.DayOfWeek())));
}

}  // namespace

std::string LoginBonusTexts::Quantity(std::int32_t quantity) {
    return "×" + VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(quantity);
}

// Numbers are not padded: month 4 and day 5 give "4/5", whereas EventPeriodTitle pads both to two
// digits.
std::string LoginBonusTexts::BirthdayDate(std::int32_t month, std::int32_t day) {
    return Platform::Text::Format::Composite("{0}/{1}", month, day);
}

std::string LoginBonusTexts::EventPeriodTitle(Platform::DateTime start, Platform::DateTime end) {
    return Platform::Text::Format::ToString(start, "yyyy/MM/dd") + "～" +
           Platform::Text::Format::ToString(end, "yyyy/MM/dd");
}

// Each end carries its weekday and no year, so a start in month 4 on day 5, a Friday, begins
// "期間：4/5(金)～".
std::string LoginBonusTexts::EventPeriodMain(Platform::DateTime start, Platform::DateTime end) {
    return "期間：" + MonthDayWeekday(start) + "～" + MonthDayWeekday(end) + "まで";
}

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
    // The order of the loads fixes the order of the results: clips[0] is the panel's own sound and
    // clips[1] the reward sound.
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
    // The routine is kept so that EndAnimation can stop it if the player moves on early.
    m_rewardRoutine = StartCoroutine(PlayRewardSe());
}

// With a delay of 1.5 seconds and a clip of 2 seconds, idle starts after 3.5 seconds. Without a
// clip it starts right after the delay.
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
    // Left running, the routine could still reach StartIdle, which would turn the particles on
    // again and play the voice of a panel that is leaving.
    if (m_rewardRoutine.IsValid()) {
        m_rewardRoutine.Stop();
        m_rewardRoutine = {};
    }
    Platform::Animation::Animator* animator = m_base.animator;
    const std::string idle =
        std::string(Platform::Animation::Animator::BASE_LAYER) + "." + GetIdleAnimationName();
    // The exit animation is played only from the idle state. A panel still in its entrance, or one
    // that was never started, is hidden at once.
    if (animator == nullptr || animator->GetCurrentAnimatorStateInfo(0).fullPath != idle) {
        GetGameObject().SetActive(false);
        co_return;
    }
    animator->SetTrigger(END_ANIM_TRIGGER_NAME);
    Platform::Engine::FrameWait frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    // Lets a frame pass so that the animator can act on the trigger before its state is waited on.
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

// Particles and voice begin together, and a record without a voice gets the particles alone.
void LoginBonusBase::StartIdle() {
    StartParticles();
    if (m_voice != nullptr) {
        if (Project::SoundManager* sound = Sound())
            sound->PlayVoice(m_voice, false);
    }
}

OwnedTask<bool> LoginBonusBase::LoadVoice(std::string id) {
    // Cleared first, so that neither an empty id nor a failed load leaves the previous record's
    // voice to be played.
    m_voice = nullptr;
    // No id means that no voice is wanted, which counts as success; an id that fails to load
    // returns false.
    if (id.empty())
        co_return true;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    Platform::Task<std::shared_ptr<AudioClip>> load = loader->LoadVoice(std::move(id));
    m_voice = co_await load;
    co_return m_voice != nullptr;
}

// Loads the voice first, then all pictures together, and writes the texts only when everything has
// arrived.
OwnedTask<bool> LoginBonusBase::FillReward(RewardFill fill) {
    Platform::Task<bool> voice = LoadVoice(std::move(fill.voiceId));
    if (!co_await voice)
        co_return false;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr || fill.record == nullptr)
        co_return false;
    std::vector<Picture> pictures;
    // The character picture also goes to the common image, besides the images the caller has
    // listed for it.
    fill.character.images.push_back(m_reward.characterImage);
    pictures.push_back(std::move(fill.character));
    pictures.push_back(
        {&Project::AssetLoader::LoadItemIcon, fill.record->ThumbnailResourceID(), {m_reward.itemImage}});
    for (Picture& extra : fill.extras)
        pictures.push_back(std::move(extra));
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    // One load per picture in the same order, so sprites[i] belongs to pictures[i]: 0 is the
    // character, 1 the item, and the extras follow from 2.
    for (const Picture& picture : pictures)
        loads.push_back((loader->*picture.load)(picture.id));
    Platform::Task<std::vector<std::shared_ptr<Platform::Assets::Sprite>>> all =
        Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<Platform::Assets::Sprite>> sprites = co_await all;
    bool complete = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The loop runs on after a missing sprite, so images may already have been changed when
        // false is returned.
        complete = complete && sprites[i] != nullptr;
        for (Platform::UI::Image* image : pictures[i].images) {
            if (image != nullptr)
                image->SetSprite(sprites[i]);
        }
    }
    if (!complete)
        co_return false;
    // The balloon goes with its line: no line, no balloon.
    if (m_reward.ballon != nullptr)
        m_reward.ballon->SetActive(!fill.message.empty());
    // With a balloon, an empty line needs no text, because the balloon is hidden. Without one, the
    // empty text is written to clear the line of an earlier record.
    if (m_reward.ballon == nullptr || !fill.message.empty())
        SetText(m_reward.message, fill.message);
    SetText(m_reward.itemQuantity, LoginBonusTexts::Quantity(fill.record->Quantity()));
    co_return true;
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
