#pragma once

#include <cstdint>
#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Team {
class FightCardSelectDialog;
class FightFighterSelectDialog;
class TeamEditFightGroup;
}  // namespace VRDA::UI::Scene::Common::Team

namespace VRDA::UI::Scene::Common::Dialog {
class CardDetailDialog;
class CardSpecialEffectDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Battle::BAT001::UI {

class SupportCardDialog;

// The page on which the player reviews and edits the fight teams before a fight: the fight team group wired
// to the pickers, the card detail and the support cards. Every change is sent at once and the group shows the
// server's answer; the team shown when the player leaves is the one to fight with. It knows nothing of the
// screen that owns it.
class FightOrganizationConFirmationUIPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    using Callback = std::function<Platform::Task<void>()>;
    using Fighters = Infrastructure::Data::List<Infrastructure::Data::Team::TeamFighterData>;
    using Cards = Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>;
    using EditData = Infrastructure::Data::Shared<Infrastructure::Data::Team::FightEditData>;

    struct ConfirmationParts {
        Common::Team::TeamEditFightGroup* teamEditFightGroupnDialog = nullptr;
        Common::Team::FightCardSelectDialog* fightCardSelectDialog = nullptr;
        Common::Team::FightFighterSelectDialog* fightFighterSelectDialog = nullptr;
        SupportCardDialog* supportCardDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        Common::Dialog::CardSpecialEffectDialog* cardSpEffectDialog = nullptr;
        Platform::UI::Button* closeButton = nullptr;
        Platform::UI::Text* closeButtonText = nullptr;
    };

    void SetConfirmationParts(const ConfirmationParts& parts) { m_confirmation = parts; }
    const ConfirmationParts& GetConfirmationParts() const noexcept { return m_confirmation; }

    // Builds the group and wires every handler; a picker that cannot be prepared leaves its slots and every
    // later handler unwired.
    Platform::Engine::OwnedTask<void> Initialize(EditData fightEditData, Fighters teamFighterDatas,
                                                 Cards editCardDatas);
    void RegisterOnClickCloseButtonCallBack(Callback callback) {
        m_onClickCloseButtonCallBack = std::move(callback);
    }
    void RegisterAutoOrganizationCallback(Callback callback);
    std::int32_t GetSelectTeamNo() const;

    // Organises the shown team automatically, then runs action (also after a failure).
    Platform::Task<void> OnClickEntrust(Callback action);
    // Sends the shown team after the fighter picker's (true) or the card picker's (false) choice.
    Platform::Task<void> UpdataTeam(bool isFighter);
    Platform::Task<void> OnClickCloseButton();
    Platform::Task<void> CardSlotLongTap(
        Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData> cardData);

private:
    Platform::Task<void> ToggleLock(std::int64_t uid, bool isLock);

    ConfirmationParts m_confirmation;
    Callback m_onClickCloseButtonCallBack;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
