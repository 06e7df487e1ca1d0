#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "infrastructure/data/team/TrainingEditData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/team/TeamPager.h"

namespace Platform::UI {
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Scene::Common {
class PageIndicator;
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Scene::Common::Team {

class TrainingEditFighter;

// The player's training teams, one page per team in a looping pager. It reports slot taps to its owner,
// remembers the tapped slot, and answers what the shown team would be after a choice; it never sends.
class TeamEditTrainingGroup final : public Platform::Engine::Component {
public:
    struct Parts {
        UI::Component::Scroll::InfiniteScroll* infiniteScroll = nullptr;
        // The page: a template whose TrainingEditFighter children, in child order, are the slots.
        std::string teamBaseTemplate;
        PageIndicator* pageIndicator = nullptr;  // optional
        Platform::UI::Text* teamText = nullptr;
    };

    // (the slot's fighter id, the fighter ids of that team's slots in order)
    using SlotCallback = std::function<Platform::Task<void>(std::int32_t, std::vector<std::int32_t>)>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;
    using EditData = Infrastructure::Data::Shared<Infrastructure::Data::Team::TrainingEditData>;

    explicit TeamEditTrainingGroup(Parts parts)
        : m_parts(std::move(parts)),
          m_pager(m_parts.infiniteScroll, m_parts.pageIndicator, m_parts.teamText) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Loads every fighter's picture at once, builds one page per team and shows the data. Runs once.
    Platform::Engine::OwnedTask<void> Initialize(EditData trainingEditData, Fighters fighters);
    void SetTeam(EditData trainingEditData);
    std::vector<std::int32_t> GetChangedFighterTeam(std::int32_t fighterId) const;
    bool IsTeamEnable() const;
    std::int32_t TopTeamNum() const;
    void UpdateScrollUI();
    void RegisterTrainingFighterSlotCallback(SlotCallback callback) {
        m_onClickTrainingFighterSlotCallback = std::move(callback);
    }
    void OnClickRightArrow() { m_pager.Next(); }
    void OnClickLeftArrow() { m_pager.Prev(); }

    // The slot widget of (team number, order), null when that page or slot was not built.
    TrainingEditFighter* SlotWidget(std::int32_t teamNumber, std::int32_t order) const;
    std::int32_t SlotNum() const noexcept { return m_slotNum; }

protected:
    // The pager has no event of its own: the label and dots follow its index here, after swipes and arrows.
    void Update() override;

private:
    Platform::Task<void> OnClickSlot(std::int32_t teamNumber, std::int32_t order);
    const Infrastructure::Data::Team::TrainingTeamData* ShownTeam() const;

    Parts m_parts;
    TeamPager m_pager;
    std::map<std::int32_t, std::shared_ptr<Platform::Assets::Sprite>> m_fighterSpriteDic;
    std::map<std::pair<std::int32_t, std::int32_t>, TrainingEditFighter*> m_trainingFighterUIDic;
    SlotCallback m_onClickTrainingFighterSlotCallback;
    Fighters m_teamFighterDataList;
    EditData m_trainingEditData;
    std::int32_t m_slotNum = 0;
};

}  // namespace VRDA::UI::Scene::Common::Team
