#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/VoiceAlbumData.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}
namespace VRDA::UI::Scene::Fighter::FIG001::UI {
class FighterListUIPanel;
}

namespace VRDA::UI::Scene::Album::ALB004 {

namespace UI {
class VoiceListenUIPanel;
}

// The voice album: the fighter choice, then the chosen fighter's voices with arrows to the fighters
// before and after it by id. The voice list is asked again at every change of screen or fighter,
// so that the new marks follow what was heard.
class SceneManager : public Scene::SceneBase {
public:
    using FighterList = Infrastructure::Data::List<Infrastructure::Data::Fighter::FighterData>;
    using VoiceList = Infrastructure::Data::List<Infrastructure::Data::Album::VoiceAlbumData>;

    struct Parts {
        Fighter::FIG001::UI::FighterListUIPanel* fighterListUIPanel = nullptr;
        UI::VoiceListenUIPanel* voiceListenUIPanel = nullptr;
        Common::Dialog::SingleButtonDialog* singleButtonDialog = nullptr;
    };

    void SetSceneParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetSceneParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> OnClickFighterSelectButton(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> ShowVoiceListen(std::int32_t fighterId);
    Platform::Engine::OwnedTask<void> ShowFighterVoiceSelect();
    Platform::Engine::OwnedTask<void> CharacterChange(bool isAddIndex);
    Platform::Task<void> OnClickCharacterSelectBackButton();
    Platform::Engine::OwnedTask<void> OnClickVoiceListBackButton();

    // The position of the fighter whose voices are shown, among the fighters ordered by id.
    std::int32_t Index() const noexcept { return m_index; }
    // The fighter at that position, or null without fighters.
    const Infrastructure::Data::Fighter::FighterData* ShownFighter() const;

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    // The voice list again; false (touch given back) when it failed.
    Platform::Engine::OwnedTask<bool> RefreshVoices();
    VoiceList VoicesOf(std::int32_t fighterId) const;
    Platform::Task<void> ShowUnlockCondition(std::string title, std::string message, std::string button);

    Parts m_parts;
    FighterList m_fighterDataList;
    std::map<std::int32_t, Infrastructure::Data::Shared<Infrastructure::Data::Fighter::FighterData>>
        m_fighterDataDic;
    VoiceList m_voiceDataList;
    std::int32_t m_index = 0;
};

}  // namespace VRDA::UI::Scene::Album::ALB004
