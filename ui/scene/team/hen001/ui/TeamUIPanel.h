#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Team::HEN001::UI {

// The team edit screen's one panel: three tabs, each with its group (training teams, fight teams, the
// favourite cards). It shows one group at a time, forwards its owner's callbacks and refreshes to the
// groups and answers the team number on screen; it holds no team data of its own.
class TeamUIPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    enum class GroupType : std::int32_t { TRAINING = 0, FIGHT = 1, FAVORITE = 2 };
    // Where a group that is not on screen waits: groups are moved, never deactivated.
    static constexpr Platform::Engine::Vector3 OUT_POSITION{0, 5000, 0};

    using FightGroup = Common::Team::TeamEditFightGroup;
    using TrainingGroup = Common::Team::TeamEditTrainingGroup;
    using TabCallback = std::function<Platform::Task<void>()>;
    using EditCardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;

    struct GroupParts {
        // In GroupType order.
        std::vector<Platform::Engine::GameObject*> groupObjList;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        TrainingGroup* trainingGroup = nullptr;
        FightGroup* fightGroup = nullptr;
        FavoriteGroup* favoriteGroup = nullptr;
    };

    void SetGroupParts(GroupParts parts) { m_groups = std::move(parts); }
    const GroupParts& GetGroupParts() const noexcept { return m_groups; }

    // Builds the three groups and shows TRAINING. A group's failure ends it at once.
    Platform::Engine::OwnedTask<void> Initialize(
        Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamEditInfoData> teamEditInfoData);
    void EnableObjectGroup(std::int32_t idx);
    GroupType CurrentGroupType() const noexcept { return m_currentGroupType; }

    void RegisterTrainingFighterSlotCallback(TrainingGroup::SlotCallback callback);
    void RegisterFightFighterSlotCallback(FightGroup::FighterSlotCallback callback);
    void RegisterFightFighterCardSlotCallback(FightGroup::CardSlotCallback callback);
    void RegisterFightFighterCardSlotLongTapCallback(FightGroup::CardSlotLongTapCallback callback);
    void RegisterAutoOrganizationCallback(FightGroup::AutoOrganizationCallback callback);
    void RegisterFavoriteFighterSlotCallback(FavoriteGroup::SlotCallback callback);
    void RegisterOnClickTrainigTabCallback(TabCallback callback) {
        m_onClickTrainingTabCallback = std::move(callback);
    }
    void RegisterOnClickFightTabCallback(TabCallback callback) {
        m_onClickFightTabCallback = std::move(callback);
    }
    void RegisterOnClickFavoriteTabCallback(TabCallback callback) {
        m_onClickFavoriteTabCallback = std::move(callback);
    }

    void UpdateSelectTrainingFighter(TrainingGroup::EditData trainingEditData);
    void UpdateSelectFightFighter(FightGroup::EditData fightEditData);
    void UpdateSelectFightCardList(FightGroup::Cards cards);
    Platform::Task<void> UpdatafavoriteSlot(std::int32_t slotIndex, EditCardRecord before,
                                            EditCardRecord after, std::int64_t beforeCardUID,
                                            std::int64_t afterCardUID);
    // Answers whether the server took the slots.
    Platform::Task<bool> UpdateFavoriteFighter();

    std::int32_t FightTopTeamNum() const;
    std::int32_t TraningTopTeamNum() const;
    std::vector<Common::Team::ResultFightSlotData> GetChangedFighterTeam(std::int32_t fighterId) const;
    std::vector<Common::Team::ResultFightSlotData> GetChangedFighterCardTeam(
        const Infrastructure::Data::Card::CardData& card) const;
    std::vector<std::int32_t> GetChangedTrainingFighterTeam(std::int32_t fighterId) const;
    // The favourite slots' card uids in slot order.
    std::vector<std::int64_t> FavoriteCardUIDs() const;

    // The tab bar's handler, after it turned the tapped button on.
    Platform::Engine::OwnedTask<void> OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button);

private:
    GroupParts m_groups;
    GroupType m_currentGroupType = GroupType::TRAINING;
    TabCallback m_onClickTrainingTabCallback;
    TabCallback m_onClickFightTabCallback;
    TabCallback m_onClickFavoriteTabCallback;
};

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
