#pragma once

#include <cstdint>
#include <optional>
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

    // What the dialog shows of a mission, named at the call: MainMissionData({.id = ..., .rewardType = ...}).
    // A mission without time limit has no limitDate.
    struct Fields {
        std::int32_t id = 0;
        MissionRewardType rewardType = MissionRewardType::None;
        MissionState state = MissionState::None;
        std::string descript;
        std::string itemName;
        std::int32_t itemQuantity = 0;
        bool isDisplayItemQuantity = false;
        std::string thumbnailResourceId;
        std::optional<Platform::DateTime> limitDate;
        std::int32_t current = 0;
        std::int32_t goal = 0;
    };

    virtual ~MissionData() = default;

    Tab TabType() const noexcept { return m_tabType; }
    std::int32_t ID() const noexcept { return m.id; }
    MissionState State() const noexcept { return m.state; }
    MissionRewardType RewardType() const noexcept { return m.rewardType; }
    // The mission's title text.
    const std::string& Descript() const noexcept { return m.descript; }
    bool ExistsLimitDate() const noexcept { return m.limitDate.has_value(); }
    // The zero date-time when the mission has no limit.
    Platform::DateTime LimitDate() const noexcept { return m.limitDate.value_or(Platform::DateTime()); }
    // The reward's name and quantity.
    const std::string& ItemName() const noexcept { return m.itemName; }
    std::int32_t ItemQuantity() const noexcept { return m.itemQuantity; }
    bool IsDisplayItemQuantity() const noexcept { return m.isDisplayItemQuantity; }
    // A card icon for a card reward, an item icon otherwise.
    const std::string& ThumbnailResourceID() const noexcept { return m.thumbnailResourceId; }
    std::int32_t CurrentValue() const noexcept { return m.current; }
    std::int32_t GoalValue() const noexcept { return m.goal; }
    // Progress as a fraction, unclamped; a goal of 0 gives infinity or not-a-number, as float division does.
    float Process() const noexcept { return static_cast<float>(m.current) / static_cast<float>(m.goal); }

protected:
    MissionData(Tab tab, Fields fields) : m_tabType(tab), m(std::move(fields)) {}

private:
    Tab m_tabType;
    Fields m;
};

// The four tabs' records: each fixes its tab and otherwise builds as the base does.
template <MissionData::Tab TabValue>
class TabMissionData final : public MissionData {
public:
    explicit TabMissionData(Fields fields) : MissionData(TabValue, std::move(fields)) {}
};

using MainMissionData = TabMissionData<MissionData::Tab::Main>;
// The mission facade always gives daily missions their limit.
using DailyMissionData = TabMissionData<MissionData::Tab::Daily>;
using BeginnerMissionData = TabMissionData<MissionData::Tab::Beginner>;
using EventMissionData = TabMissionData<MissionData::Tab::Event>;

}  // namespace VRDA::Infrastructure::Data::Mission
