/*
 * Prepares and runs the dialog for the total-login bonus. Init checks the record, then loads the
 * icon and the two sounds, and reports whether all of them were had. Once the dialog has finished
 * opening, the first sound and the animation start together and a routine plays the second sound
 * after a delay. Closing stops that routine, and the registered close callback runs after the
 * dialog has finished closing.
 */
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"

#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

namespace {

namespace Data = Infrastructure::Data::User;
using Platform::Assets::AudioClip;
using Platform::Engine::OwnedTask;

// Gives null when there is no scene root, so callers test the result and stay silent in that case.
Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

}  // namespace

// A count of 30 replaces {0} and gives "通算ログイン", a tab, the coloured 30 and then "日ボーナス".
std::string TotalLoginBonusDialog::Message(std::int32_t loginCount) {
    return Platform::Text::Format::Composite("通算ログイン\t<color=#eb265e>{0}</color>日ボーナス",
                                             loginCount);
}

std::string TotalLoginBonusDialog::ItemName(const std::string& name, std::int32_t quantity) {
    return name + " ×" + Utility::StringUtility::ConvertNumToCommaSeparatedNum(quantity);
}

OwnedTask<bool> TotalLoginBonusDialog::Init(std::shared_ptr<const Data::LoginBonusData> record) {
    SetTitle(TITLE);
    SetButtonText(BUTTON_TEXT);
    // The null test comes first so that BonusKind is not called on an empty pointer. The kind test
    // is what makes the unchecked cast below valid.
    if (record == nullptr || record->BonusKind() != Data::LoginBonusData::Kind::Total) {
        Platform::Log::Warning("the total login bonus dialog was given a record of another kind");
        co_return false;
    }
    const auto total = std::static_pointer_cast<const Data::TotalLoginBonusData>(std::move(record));
    Project::SceneRoot* root = Project::SceneRoot::I();
    Project::AssetLoader* loader = root != nullptr ? root->Asset() : nullptr;
    if (loader == nullptr)
        co_return false;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> icon =
        loader->LoadItemIcon(total->ThumbnailResourceID());
    std::shared_ptr<Platform::Assets::Sprite> sprite = co_await icon;
    // The icon is handed over before the null test, so a failed load also reaches the image. The
    // message and item name are written only after that test.
    if (m_parts.itemImage != nullptr)
        m_parts.itemImage->SetSprite(sprite);
    if (sprite == nullptr)
        co_return false;
    SetMessage(Message(total->LoginCount()));
    if (m_parts.itemName != nullptr)
        m_parts.itemName->SetText(ItemName(total->ItemName(), total->Quantity()));
    std::vector<Platform::Task<std::shared_ptr<AudioClip>>> loads;
    loads.push_back(loader->LoadSe(Project::SoundManager::TOTAL_DAYS_SE_NAME));
    loads.push_back(loader->LoadSe(Project::SoundManager::ITEM_GET_STAMP_SE_NAME));
    Platform::Task<std::vector<std::shared_ptr<AudioClip>>> both = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<AudioClip>> clips = co_await both;
    // The results are in the order of the loads: index 0 is the total-days sound and index 1 the
    // item-get sound. Both are stored even when one is null, which is why the playing code tests
    // them again.
    m_loginBonusSe = clips[0];
    m_rewardSe = clips[1];
    co_return m_loginBonusSe != nullptr&& m_rewardSe != nullptr;
}

void TotalLoginBonusDialog::OnStartOpen() {
    m_isActive = true;
}

void TotalLoginBonusDialog::OnFinishOpen() {
    if (Project::SoundManager* sound = Sound(); sound != nullptr && m_loginBonusSe != nullptr)
        sound->PlaySe(m_loginBonusSe, false);
    // The animation and the delayed sound start in the same step, so DELAY is counted from this
    // trigger.
    if (m_parts.loginBonusAnimator != nullptr)
        m_parts.loginBonusAnimator->SetTrigger(START_ANIM_TRIGGER_NAME);
    m_rewardRoutine = StartCoroutine(PlayRewardSe());
}

void TotalLoginBonusDialog::OnStartClose() {
    // Closing before the delay has run out cancels the item-get sound. Clearing the handle keeps a
    // later close from stopping the same routine again.
    if (m_rewardRoutine.IsValid()) {
        m_rewardRoutine.Stop();
        m_rewardRoutine = {};
    }
}

void TotalLoginBonusDialog::OnFinishClose() {
    // Cleared before the callback starts, so code run from it already sees IsActive as false.
    m_isActive = false;
    if (m_dialogCloseEvent)
        RunCloseCallback();
}

OwnedTask<void> TotalLoginBonusDialog::RunCloseCallback() {
    Platform::Task<void> close = InvokeClickCallback(m_dialogCloseEvent);
    co_await close;
}

Platform::Engine::Routine TotalLoginBonusDialog::PlayRewardSe() {
    co_yield Platform::Engine::Wait::Seconds(DELAY);
    if (m_rewardSe != nullptr) {
        // The sound manager is looked up after the wait, so its state at the moment of playing
        // counts.
        if (Project::SoundManager* sound = Sound())
            sound->PlaySe(m_rewardSe, false);
    }
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
