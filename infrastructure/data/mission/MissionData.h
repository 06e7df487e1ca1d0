#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Mission {

// One mission in the mission dialog. TabType is the family's kind, fixed by each derived record.
class MissionData {
public:
    enum class Tab : std::int32_t { None = 0, Main = 1, Daily = 2, Beginner = 3, Event = 4 };
    // The domain's mission state numbers; None comes after the real states.
    enum class MissionState : std::int32_t { NotClear = 0, Cleared = 1, Recieved = 2, None = 3 };
    // The domain's reward type numbers. The facade passes them unchanged, so a mission may also carry the
    // unnamed 3 to 6 or 8, which the dialog shows with an item icon.
    enum class MissionRewardType : std::int32_t { None = 0, Item = 1, Card = 2, Voice = 7 };

    virtual ~MissionData() = default;

    Tab TabType() const noexcept { return m_tabType; }
    std::int32_t ID() const noexcept { return m_id; }
    MissionState State() const noexcept { return m_state; }
    MissionRewardType RewardType() const noexcept { return m_rewardType; }
    // The mission's title text.
    const std::string& Descript() const noexcept { return m_descript; }
    bool ExistsLimitDate() const noexcept { return m_existsLimitDate; }
    // The zero date-time when the mission has no limit.
    Platform::DateTime LimitDate() const noexcept { return m_limitDate; }
    // The reward's name and quantity.
    const std::string& ItemName() const noexcept { return m_itemName; }
    std::int32_t ItemQuantity() const noexcept { return m_itemQuantity; }
    bool IsDisplayItemQuantity() const noexcept { return m_isDisplayItemQuantity; }
    // A card icon for a card reward, an item icon otherwise.
    const std::string& ThumbnailResourceID() const noexcept { return m_thumbnailResourceId; }
    std::int32_t CurrentValue() const noexcept { return m_currentValue; }
    std::int32_t GoalValue() const noexcept { return m_goalValue; }
    // Progress as a fraction, unclamped; a goal of 0 gives infinity or not-a-number, as float division does.
    float Process() const noexcept {
        return static_cast<float>(m_currentValue) / static_cast<float>(m_goalValue);
    }

protected:
    // Without time limit.
    MissionData(std::int32_t id, Tab tab, MissionRewardType rewardType, MissionState state,
                std::string descript, std::string itemName, std::int32_t itemQuantity,
                bool isDisplayItemQuantity, std::string thumbnailResourceId, std::int32_t current,
                std::int32_t goal)
        : MissionData(id, tab, rewardType, state, std::move(descript), std::move(itemName), itemQuantity,
                      isDisplayItemQuantity, std::move(thumbnailResourceId), false, Platform::DateTime(),
                      current, goal) {}
    MissionData(std::int32_t id, Tab tab, MissionRewardType rewardType, MissionState state,
                std::string descript, std::string itemName, std::int32_t itemQuantity,
                bool isDisplayItemQuantity, std::string thumbnailResourceId, Platform::DateTime limitDate,
                std::int32_t current, std::int32_t goal)
        : MissionData(id, tab, rewardType, state, std::move(descript), std::move(itemName), itemQuantity,
                      isDisplayItemQuantity, std::move(thumbnailResourceId), true, limitDate, current, goal) {
    }

private:
    MissionData(std::int32_t id, Tab tab, MissionRewardType rewardType, MissionState state,
                std::string descript, std::string itemName, std::int32_t itemQuantity,
                bool isDisplayItemQuantity, std::string thumbnailResourceId, bool existsLimitDate,
                Platform::DateTime limitDate, std::int32_t current, std::int32_t goal)
        : m_tabType(tab),
          m_id(id),
          m_state(state),
          m_rewardType(rewardType),
          m_descript(std::move(descript)),
          m_existsLimitDate(existsLimitDate),
          m_limitDate(limitDate),
          m_itemName(std::move(itemName)),
          m_itemQuantity(itemQuantity),
          m_isDisplayItemQuantity(isDisplayItemQuantity),
          m_thumbnailResourceId(std::move(thumbnailResourceId)),
          m_currentValue(current),
          m_goalValue(goal) {}

    Tab m_tabType;
    std::int32_t m_id;
    MissionState m_state;
    MissionRewardType m_rewardType;
    std::string m_descript;
    bool m_existsLimitDate;
    Platform::DateTime m_limitDate;
    std::string m_itemName;
    std::int32_t m_itemQuantity;
    bool m_isDisplayItemQuantity;
    std::string m_thumbnailResourceId;
    std::int32_t m_currentValue;
    std::int32_t m_goalValue;
};

// The four tabs' records: each fixes its tab and otherwise builds as the base does.
template <MissionData::Tab TabValue>
class TabMissionData final : public MissionData {
public:
    TabMissionData(std::int32_t id, MissionRewardType rewardType, MissionState state, std::string descript,
                   std::string itemName, std::int32_t itemQuantity, bool isDisplayItemQuantity,
                   std::string thumbnailResourceId, std::int32_t current, std::int32_t goal)
        : MissionData(id, TabValue, rewardType, state, std::move(descript), std::move(itemName), itemQuantity,
                      isDisplayItemQuantity, std::move(thumbnailResourceId), current, goal) {}
    TabMissionData(std::int32_t id, MissionRewardType rewardType, MissionState state, std::string descript,
                   std::string itemName, std::int32_t itemQuantity, bool isDisplayItemQuantity,
                   std::string thumbnailResourceId, Platform::DateTime limitDate, std::int32_t current,
                   std::int32_t goal)
        : MissionData(id, TabValue, rewardType, state, std::move(descript), std::move(itemName), itemQuantity,
                      isDisplayItemQuantity, std::move(thumbnailResourceId), limitDate, current, goal) {}
};

using MainMissionData = TabMissionData<MissionData::Tab::Main>;
// The mission facade always gives daily missions their limit.
using DailyMissionData = TabMissionData<MissionData::Tab::Daily>;
using BeginnerMissionData = TabMissionData<MissionData::Tab::Beginner>;
using EventMissionData = TabMissionData<MissionData::Tab::Event>;

}  // namespace VRDA::Infrastructure::Data::Mission
