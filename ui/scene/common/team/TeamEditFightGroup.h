#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/common/team/TeamEditRules.h"
#include "ui/scene/common/team/TeamPager.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
}  // namespace VRDA::UI::Component::Scroll

namespace VRDA::UI::Scene::Common {
class PageIndicator;
}  // namespace VRDA::UI::Scene::Common

namespace VRDA::UI::Scene::Common::Team {

class FightEditFighter;

// The player's fight teams, one page per team in a looping pager, each slot a fighter with one card. It
// reports taps to its owner, remembers the tapped slot, and answers what the shown team would be after a
// fighter or a card is put there; the owner sends and hands the answer back with SetTeam.
class TeamEditFightGroup final : public Platform::Engine::Component {
public:
    using ResultFightSlotData = Team::ResultFightSlotData;

    struct Parts {
        UI::Component::Scroll::InfiniteScroll* infiniteScroll = nullptr;
        // The page: a template whose FightEditFighter children, in child order, are the slots.
        std::string teamBaseTemplate;
        PageIndicator* pageIndicator = nullptr;  // optional
        Platform::UI::Text* teamText = nullptr;
        Platform::Engine::GameObject* supportCardButtonObject = nullptr;
        Platform::UI::CanvasGroup* blinkCanvasGroup = nullptr;
    };

    using FighterRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamFighterData>;
    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using SlotRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::FightTeamData::SlotData>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;
    using Cards = Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>;
    using EditData = Infrastructure::Data::Shared<Infrastructure::Data::Team::FightEditData>;

    using FighterSlotCallback = std::function<Platform::Task<void>(FighterRecord, std::vector<std::int32_t>)>;
    using CardSlotCallback =
        std::function<Platform::Task<void>(CardRecord, std::vector<std::int64_t>, SlotRecord)>;
    using CardSlotLongTapCallback = std::function<Platform::Task<void>(CardRecord)>;
    using AutoOrganizationCallback = std::function<Platform::Task<void>()>;
    using SupportCallback = std::function<Platform::Task<void>(std::int32_t)>;

    explicit TeamEditFightGroup(Parts parts)
        : m_parts(std::move(parts)),
          m_pager(m_parts.infiniteScroll, m_parts.pageIndicator, m_parts.teamText) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Loads every picture at once, builds one page per team and shows the data. Runs once.
    Platform::Engine::OwnedTask<void> Initialize(EditData fightEditData, Fighters fighters, Cards cards,
                                                 bool isSupportButton);
    void SetTeam(EditData fightEditData);
    // The pictures stay those Initialize loaded.
    void SetEditCardData(Cards cards) { m_editCardDataList = std::move(cards); }
    std::vector<ResultFightSlotData> GetChangedFighterTeam(std::int32_t fighterId) const;
    std::vector<ResultFightSlotData> GetChangedFighterCardTeam(
        const Infrastructure::Data::Card::CardData& card) const;
    std::int32_t TopTeamNum() const;
    void UpdateScrollUI();

    void RegisterFightFighterSlotCallback(FighterSlotCallback callback) {
        m_onClickFightFighterSlotCallback = std::move(callback);
    }
    void RegisterFightFighterCardSlotCallback(CardSlotCallback callback) {
        m_onClickFightFighterCardSlotCallback = std::move(callback);
    }
    void RegisterFightFighterCardSlotLongTapCallback(CardSlotLongTapCallback callback) {
        m_onClickFightFighterCardSlotLongTapCallback = std::move(callback);
    }
    void RegisterAutoOrganizationCallback(AutoOrganizationCallback callback) {
        m_onClickAutoOrganizationCallback = std::move(callback);
    }
    void RegisterSupportCallback(SupportCallback callback) { m_onClickSupportCallback = std::move(callback); }

    Platform::Task<void> OnClickAutoOrganization();
    Platform::Task<void> OnClickSupport();
    void OnClickRightArrow() { m_pager.Next(); }
    void OnClickLeftArrow() { m_pager.Prev(); }

    // The slot widget of (team number, order), null when that page or slot was not built.
    FightEditFighter* SlotWidget(std::int32_t teamNumber, std::int32_t order) const;
    std::int32_t SlotNum() const noexcept { return m_slotNum; }

protected:
    // The pager has no event of its own: the label and dots follow its index here, after swipes and arrows.
    void Update() override;

private:
    Platform::Task<void> OnClickFighterSlot(std::int32_t teamNumber, std::int32_t order);
    Platform::Task<void> OnClickCardSlot(std::int32_t teamNumber, std::int32_t order);
    Platform::Task<void> OnHoldCardSlot(std::int32_t teamNumber, std::int32_t order);
    const Infrastructure::Data::Team::FightTeamData* ShownTeam() const;
    const Infrastructure::Data::Team::FightTeamData* TeamOf(std::int32_t teamNumber) const;

    Parts m_parts;
    TeamPager m_pager;
    std::map<std::int32_t, std::shared_ptr<Platform::Assets::Sprite>> m_fighterSpriteDic;
    std::map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>> m_cardSpriteDic;
    // (team number, order) to the slot widget on that team's page.
    std::map<std::pair<std::int32_t, std::int32_t>, FightEditFighter*> m_trainingFighterUIDic;
    FighterSlotCallback m_onClickFightFighterSlotCallback;
    CardSlotCallback m_onClickFightFighterCardSlotCallback;
    CardSlotLongTapCallback m_onClickFightFighterCardSlotLongTapCallback;
    AutoOrganizationCallback m_onClickAutoOrganizationCallback;
    SupportCallback m_onClickSupportCallback;
    Fighters m_teamFighterDataList;
    Cards m_editCardDataList;
    EditData m_fightEditData;
    std::int32_t m_slotNum = 0;
};

}  // namespace VRDA::UI::Scene::Common::Team
