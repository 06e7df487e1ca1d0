#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "infrastructure/data/fighter/ProfileData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}

namespace VRDA::UI::Scene::Fighter::FIG001 {

namespace UI {
class FighterDetailsUIPanel;
class FighterInteractUIPanel;
class FighterListUIPanel;
class FighterProfileDialog;
}  // namespace UI

// The fighter screen: the list of the player's fighters, one fighter's details with its profile and
// the partner choice, and the interaction where the fighter is tapped. Every fighter request of the
// list, details, profile and interaction entry is made here; the partner choice is sent by the details
// panel, taps by the interaction.
class SceneManager : public Scene::SceneBase {
public:
    using FighterDataList = Infrastructure::Data::List<Infrastructure::Data::Fighter::FighterData>;

    static constexpr int VIEW_CHANGE_WAIT = 1000;

    struct Parts {
        UI::FighterListUIPanel* fighterListUIPanel = nullptr;
        UI::FighterDetailsUIPanel* fighterDetailsUIPanel = nullptr;
        UI::FighterInteractUIPanel* fighterInteractUIPanel = nullptr;
        UI::FighterProfileDialog* fighterProfileDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }
    const FighterDataList& FighterDatasList() const noexcept { return m_fighterDatasList; }

    Platform::Engine::OwnedTask<void> OnClickNavigationBack();
    Platform::Engine::OwnedTask<void> FighterDetailsShow(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> BackFighterListShow();
    Platform::Engine::OwnedTask<void> ChangeNextFighter(bool isNext);
    Platform::Engine::OwnedTask<void> FighterInteractShow(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> BackFighterDetailsShow(std::int32_t fighterId);
    // The place paging lands on in a list of count fighters: one on, wrapping at either end; from a
    // fighter the list no longer holds (position none), the first (next) or the last (previous).
    static std::size_t PagedPosition(std::optional<std::size_t> position, std::size_t count, bool isNext);

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    void RegisterHandlers();
    Platform::Engine::OwnedTask<void> OpenProfile();
    Platform::Engine::OwnedTask<void> PageWithMask(bool isNext);
    // The details view as it stood before the interaction: header, navigation, panel and transition.
    Platform::Engine::OwnedTask<void> ShowDetailsAgain();
    Common::HeaderFooterController& Frame() const;
    const Infrastructure::Data::Fighter::FighterData* Listed(std::int32_t fighterId) const;

    Parts m_parts;
    FighterDataList m_fighterDatasList;
    Infrastructure::Data::Shared<Infrastructure::Data::Fighter::ProfileData> m_selectFighterProfile;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001
