/*
 * Declares the scene object that ties one team panel to its selection, filter, sort and detail
 * dialogs. The widgets are handed over together as raw pointers, and the public click handlers
 * give their buttons something to call. Each handler returns a task because its work can span
 * several frames or a server answer. The scene also keeps the card list and the favourites' master
 * ids, so a slot's uid can be translated without another request.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/team/EditCardData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Common::Dialog {
// Forward declarations are enough here because the header only stores pointers to these dialogs. A
// source file that calls one of them must include that dialog's own header.
class CardDetailDialog;
class CardFilterDialog;
class CardSortDialog;
class CardSpecialEffectDialog;
class DoubleButtonDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Common::Team {
class FightCardSelectDialog;
class FightFighterSelectDialog;
class TrainingFighterSelectDialog;
}  // namespace VRDA::UI::Scene::Common::Team

namespace VRDA::UI::Scene::Team::HEN001 {

namespace UI {
class FavoriteCardSelectDialog;
class TeamUIPanel;
}  // namespace UI

// The team edit screen: training teams, fight teams and the favourite cards on one panel. Every confirmed
// choice is one server call, and the panel is drawn again from the answer.
class SceneManager : public Scene::SceneBase {
public:
    // The struct never deletes what it points to, and copying it copies pointers only, so the
    // widgets have to outlive their use by the scene. Each pointer starts as null.
    struct Parts {
        UI::TeamUIPanel* teamUIPanel = nullptr;
        Common::Team::FightFighterSelectDialog* fightFighterSelectDialog = nullptr;
        Common::Team::FightCardSelectDialog* fightCardSelectDialog = nullptr;
        Common::Team::TrainingFighterSelectDialog* trainingFighterSelectDialog = nullptr;
        UI::FavoriteCardSelectDialog* favoriteCardSelectDialog = nullptr;
        Common::Dialog::CardFilterDialog* cardFilterDialog = nullptr;
        Common::Dialog::CardSortDialog* cardSortDialog = nullptr;
        Common::Dialog::DoubleButtonDialog* entrustDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        Common::Dialog::CardSpecialEffectDialog* cardSpEffectDialog = nullptr;
    };

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using EditCardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;

    // Replaces the whole set at once: a pointer left unset in the argument becomes null here and
    // does not keep its earlier value.
    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    // The master card ids of the favourite slots in slot order, 0 for an empty slot.
    const std::vector<std::int32_t>& FavoriteCardIDList() const noexcept { return m_favoriteCardIDList; }

    Platform::Engine::OwnedTask<void> CardSlotLongTap(CardRecord card);
    Platform::Engine::OwnedTask<void> OnClickLockToggle(CardRecord card, bool isLock);
    Platform::Engine::OwnedTask<void> OnClickFighterSelectDialogButton();
    Platform::Engine::OwnedTask<void> OnClickFighterCardSelectDialogButton();
    Platform::Engine::OwnedTask<void> OnClickTrainingFighterSelectDialogButton(std::int32_t fighterID);
    Platform::Engine::OwnedTask<void> OnClickEntrustButton();
    // The picker's CardCallback carries the same five values but has the slot index third, while
    // here it comes first, so a callback forwarding to this method has to reorder them. The picker
    // passes a null card before for an empty slot and a null card after for a removal.
    Platform::Engine::OwnedTask<void> UpdateFavoriteFighter(std::int32_t slotIndex,
                                                            EditCardRecord beforeEditCardData,
                                                            EditCardRecord afterEditCardData,
                                                            std::int64_t beforeCardUID,
                                                            std::int64_t afterCardUID);
    Platform::Engine::OwnedTask<void> OpenTrainigTutorial();
    Platform::Engine::OwnedTask<void> OpenFightTutorial();
    Platform::Engine::OwnedTask<void> OpenFavoriteTutorial();
    // The header's back button: home.
    Platform::Task<void> OnClickBackButton();

protected:
    // Opening is the one lifecycle step that reports a result; OnStart and OnClose return tasks
    // without a value.
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    using HowToPlayAsk =
        Platform::Task<Project::TutorialManager::HowToPlayResponse> (Project::TutorialManager::*)();

    Platform::Engine::OwnedTask<bool> Open();
    void RegisterHandlers();
    // Takes the question as a pointer to a TutorialManager member, so one routine can serve any
    // tutorial whose ask method has that signature.
    Platform::Engine::OwnedTask<void> OpenHowToPlay(HowToPlayAsk ask);
    Platform::Engine::OwnedTask<void> SaveFightTeam(bool isCard);
    // The favourites' master ids from the slots' uids, looked up in the card list.
    void FillFavoriteCardIDList(const std::vector<std::int64_t>& uids);

    Parts m_parts;
    // Holds 32-bit master ids, not the 64-bit uids that the slots are given by, so the two kinds
    // of number must not be compared with each other.
    std::vector<std::int32_t> m_favoriteCardIDList;
    Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData> m_cardList;
};

}  // namespace VRDA::UI::Scene::Team::HEN001
