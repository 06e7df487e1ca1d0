/*
 * Declares the list of fighters the player can talk to, which holds the current selection for the
 * rest of the messenger to read. CreateCharacterList makes the panels and picks a first selection,
 * OnClickFighterPanel changes it, and the getters give the id, icon and name of that one
 * selection.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

class SnsFighterPanel;

// The messenger's fighters, one panel each, the partner at the top; one fighter is selected.
class SnsFighterListControl : public Platform::Engine::Component {
public:
    using ChangeCharacterCallBack = std::function<Platform::Task<void>(
        std::int32_t fighterId, std::shared_ptr<Platform::Assets::Sprite> icon, std::string name)>;

    // The _Download members replace their counterparts when isDownloadScreen is true.
    struct Parts {
        std::string snsFighterTemplate{};
        Platform::Engine::GameObject* fighterListTransform = nullptr;
        Platform::Engine::GameObject* fighterListTransform_Download = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
        Platform::UI::ScrollRect* scrollRect_Download = nullptr;
    };

    explicit SnsFighterListControl(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // True once the fighters are fetched and every panel is made.
    Platform::Engine::OwnedTask<bool> CreateCharacterList(bool isDownloadScreen);
    // 0 until the first selection is made.
    std::int32_t GetSelectFighterId() const noexcept { return m_selectFighterId; }
    const std::shared_ptr<Platform::Assets::Sprite>& GetSelectCharacterIcon() const noexcept {
        return m_selectCharacterIcon;
    }
    const std::string& GetSelectCharacterName() const noexcept { return m_selectCharacterName; }
    // There is one slot: registering again replaces the earlier callback.
    void RegisterChangeCharacterCallBack(ChangeCharacterCallBack action) {
        m_changeCharacterCallBack = std::move(action);
    }
    Platform::Engine::OwnedTask<void> OnClickFighterPanel(SnsFighterPanel* panel, std::int32_t fighterId,
                                                          std::shared_ptr<Platform::Assets::Sprite> icon,
                                                          std::string name);
    // Brings the selected fighter's panel up, below the partner when there is one.
    void SendStamp();

    // Null before the first selection; CreateCharacterList also resets it before it makes new
    // panels.
    SnsFighterPanel* SelectedPanel() const noexcept { return m_snsFighterPanel; }
    Platform::UI::ScrollRect* NowScrollRect() const noexcept { return m_nowScrollRect; }
    Platform::Engine::GameObject* NowContainer() const noexcept { return m_container; }

private:
    // Sets the four selection members together, so that they describe the same fighter.
    void Select(SnsFighterPanel* panel, std::int32_t fighterId,
                std::shared_ptr<Platform::Assets::Sprite> icon, std::string name);

    Parts m_parts;
    // Not owned: the panel lives in the container, and the pointer must not be used once the
    // panels are removed.
    SnsFighterPanel* m_snsFighterPanel = nullptr;
    // Tells whether the list contains a partner, not whether the selected fighter is one.
    bool m_isPartner = false;
    std::int32_t m_selectFighterId = 0;
    std::shared_ptr<Platform::Assets::Sprite> m_selectCharacterIcon;
    std::string m_selectCharacterName;
    ChangeCharacterCallBack m_changeCharacterCallBack;
    // These two follow the isDownloadScreen of the latest CreateCharacterList call, even one whose
    // request failed.
    Platform::UI::ScrollRect* m_nowScrollRect = nullptr;
    Platform::Engine::GameObject* m_container = nullptr;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
