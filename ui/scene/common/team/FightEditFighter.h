/*
 * Declares the widget for one slot of a fight team, which TeamEditFightGroup fills and listens to.
 * The group calls Inintialize while it builds a page, then SetTeam registers the three callbacks
 * and sets the fighter part and the card part separately, so one can be empty while the other
 * shows. Clicks leave through the callbacks as tasks, and CardData gives the group back the card
 * to act on.
 */
#pragma once

#include <functional>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FightTeamData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Button {
class HoldButton;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Common::Card {
class FightEditCardIcon;
}  // namespace VRDA::UI::Scene::Common::Card

namespace VRDA::UI::Scene::Common::Team {

// One slot of a fight team's page: the fighter with the slot's values, and the card set on him.
class FightEditFighter final : public Platform::Engine::Component {
public:
    // Plain pointers into the layout: the widget does not own them, so the objects must outlive
    // it.
    struct Parts {
        Platform::Engine::GameObject* fighterEnableObj = nullptr;
        Platform::Engine::GameObject* fighterDisableObj = nullptr;
        Platform::Engine::GameObject* cardEnableObj = nullptr;
        Platform::Engine::GameObject* cardDisableObj = nullptr;
        UI::Component::Button::HoldButton* holdButton = nullptr;
        Card::FightEditCardIcon* cardIcon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* hpText = nullptr;
        Platform::UI::Text* powerText = nullptr;
        Platform::UI::Text* speedText = nullptr;
        Platform::UI::Text* cardLevelText = nullptr;
        Platform::UI::Text* skill1LevelText = nullptr;
        Platform::UI::Text* skill2LevelText = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Color spEnableColor;
        Platform::UI::Color spDisableColor;
    };

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using ClickSlotCallback = std::function<Platform::Task<void>()>;
    using ClickCardSlotCallback = std::function<Platform::Task<void>(CardRecord)>;

    explicit FightEditFighter(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Wires the card part's button: a click and, held long enough, a hold in place of the click.
    void Inintialize();
    void SetFighter(const Infrastructure::Data::Team::TeamFighterData& fighter,
                    std::shared_ptr<Platform::Assets::Sprite> image,
                    const Infrastructure::Data::Team::FightTeamData::SlotData& slot);
    // The group passes false both for an empty slot and for a fighter id it has no record of.
    void SetFighterEnable(bool enable);
    // The card and the image can both be null: SetTeam passes on what its lookups by the slot's
    // UID found.
    void SetCardData(CardRecord card, std::shared_ptr<Platform::Assets::Sprite> image,
                     Platform::UI::CanvasGroup* canvasGroup);
    void SetCardEnable(bool enable);
    void SetStatusTextColor(bool isSp);
    // Replaces the callback set before. SetTeam registers anew whenever it runs, so a slot keeps
    // one listener however often the team is refreshed.
    void RegisterClickSlotCallback(ClickSlotCallback callback) {
        m_onClickSlotCallback = std::move(callback);
    }
    void RegisterClickCardSlotCallback(ClickCardSlotCallback callback) {
        m_onClickCardSlotCallback = std::move(callback);
    }
    void RegisterClickCardSlotLongTapCallback(ClickCardSlotCallback callback) {
        m_onClickCardSlotLongTapCallback = std::move(callback);
    }
    // Bound to the fighter slot's button.
    Platform::Task<void> OnClickSlot();

    // Null until a card is set. On a click the group matches its UID against its own card list; on
    // a hold it hands this record on directly.
    const CardRecord& CardData() const noexcept { return m_cardData; }

private:
    Parts m_parts;
    CardRecord m_cardData;
    ClickSlotCallback m_onClickSlotCallback;
    ClickCardSlotCallback m_onClickCardSlotCallback;
    ClickCardSlotCallback m_onClickCardSlotLongTapCallback;
};

}  // namespace VRDA::UI::Scene::Common::Team
