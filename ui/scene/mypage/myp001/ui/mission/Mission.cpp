/*
 * Binds one pooled row to a mission and passes its button taps to a registered action. Init writes
 * the texts first, waits for the reward icon, then writes the progress, marks and button state.
 * Each Init raises m_bind, and a fill that finds the number changed after its wait stops there, so
 * a slow icon cannot overwrite a newer mission.
 */
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"

#include <algorithm>
#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission {

namespace {

using Data = Infrastructure::Data::Mission::MissionData;
using Utility::StringUtility;

}  // namespace

float Mission::GaugeScale(std::int32_t current, std::int32_t goal) {
    // The record's own share divides by the goal: with none to reach the mission is as good as
    // done, and a count past the goal or below 0 must not overdraw the gauge.
    if (goal <= 0)
        return 1.0f;
    // The casts come before the division, as whole numbers would turn 3 of 4 into 0 and not 0.75.
    // The clamp takes 7 of 5 from 1.4 to 1.
    return std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f);
}

Platform::Engine::OwnedTask<bool> Mission::Init(std::shared_ptr<const Data> data) {
    // Raised before the null check, so binding to no mission also cancels a fill still waiting for
    // its icon.
    const std::uint64_t bind = ++m_bind;
    if (data == nullptr)
        co_return true;
    if (m_parts.itemNameText != nullptr)
        m_parts.itemNameText->SetText(data->ItemName());
    if (m_parts.descriptionText != nullptr)
        m_parts.descriptionText->SetText(data->Descript());
    if (m_parts.limitTimeText != nullptr) {
        // A mission without a limit or already received gets a blank text, which clears what a
        // reused row showed before.
        const bool running = data->ExistsLimitDate() && data->State() != Data::MissionState::Recieved;
        m_parts.limitTimeText->SetText(running ? StringUtility::ConvertDateTimeToLimitDate(
                                                     Domain::System::Datetime::Now(), data->LimitDate())
                                               : std::string());
    }
    if (m_parts.recieveButtonText != nullptr)
        m_parts.recieveButtonText->SetText(RECIEVE_BUTTON_TEXT);
    Project::AssetLoader* assets =
        Project::SceneRoot::I() != nullptr ? Project::SceneRoot::I()->Asset() : nullptr;
    // Without a loader the texts above stay written and the fill still counts as done.
    if (assets == nullptr)
        co_return true;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> load =
        data->RewardType() == Data::MissionRewardType::Card
            ? assets->LoadCardIcon(data->ThumbnailResourceID())
            : assets->LoadItemIcon(data->ThumbnailResourceID());
    std::shared_ptr<Platform::Assets::Sprite> sprite = co_await load;
    // If the first fill took number 1 and a second raised m_bind to 2 during the load, the first
    // sees 1 against 2 and gives up. Nothing below waits again, so one check is enough.
    if (bind != m_bind)
        co_return false;
    // The loader reported the missing icon; the row keeps what it showed.
    if (sprite == nullptr)
        co_return true;
    if (m_parts.icon != nullptr)
        m_parts.icon->SetItemIcon(std::move(sprite), data->ItemQuantity(),
                                  Common::Item::ItemIcon::EXCHANGE_ITEMLIST_SCALE,
                                  data->IsDisplayItemQuantity());
    if (m_parts.progressText != nullptr)
        m_parts.progressText->SetText(StringUtility::ConvertNumToCommaSeparatedNum(data->CurrentValue()) +
                                      "/" + StringUtility::ConvertNumToCommaSeparatedNum(data->GoalValue()));
    if (m_parts.progressGauge != nullptr)
        m_parts.progressGauge->GetTransform().SetLocalScale(
            {GaugeScale(data->CurrentValue(), data->GoalValue()), 1, 1});
    // Marks, background and button are set in both directions, since the row may last have shown a
    // mission in another state. Only a cleared mission can be tapped; a received one cannot.
    const bool cleared = data->State() == Data::MissionState::Cleared;
    if (m_parts.cleared != nullptr)
        m_parts.cleared->SetActive(cleared);
    if (m_parts.recieved != nullptr)
        m_parts.recieved->SetActive(data->State() == Data::MissionState::Recieved);
    if (m_parts.background != nullptr)
        m_parts.background->SetSprite(cleared ? m_parts.clearedBack : m_parts.normalBack);
    if (m_parts.recieveButton != nullptr)
        m_parts.recieveButton->SetInteractable(cleared);
    co_return true;
}

void Mission::OnClickButton() {
    if (m_onClickButtonCallback)
        Run(m_onClickButtonCallback);
}

// The action is taken by value so that the running task owns its copy: receiving a reward can
// rebind this row and replace the registered callback before the action ends.
Platform::Engine::OwnedTask<void> Mission::Run(Action action) {
    Platform::Task<void> running = action();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::Mission
