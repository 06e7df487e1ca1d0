#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT001::UI {

// One fight of the day on the fight list: its title, difficulty, rivals' faces, attribute and clear state.
// Its owner wires the two buttons.
class FightPanel final : public Platform::Engine::Component {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using Difficulty = Infrastructure::Data::Fight::FightInfoData::Difficulty;
    using State = Infrastructure::Data::Fight::FightInfoData::State;
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;

    struct Parts {
        Platform::UI::Image* difficulty = nullptr;
        std::vector<Platform::UI::Image*> cpuIconList;
        Platform::UI::Image* elementIcon = nullptr;
        Platform::UI::Text* title = nullptr;
        Platform::Engine::GameObject* newIcon = nullptr;
        Platform::Engine::GameObject* clearIcon = nullptr;
        Platform::UI::Button* fightButton = nullptr;
        Platform::UI::Button* detailsButton = nullptr;
        // Easy, Normal, Hard, Expart.
        std::vector<Sprite> difficultySprites;
        // None, Strike, Technical, Vital, Brave.
        std::vector<Sprite> attributeSprites;
        std::vector<Platform::UI::Button*> lockButtonList;
        // Carries an image that shows the difficulty under the grey of a locked fight.
        Platform::Engine::GameObject* lockFilter = nullptr;
        Platform::UI::Image* lockFilterImage = nullptr;
        Platform::Engine::GameObject* lockIcon = nullptr;
    };

    explicit FightPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Every face is asked for at once.
    Platform::Engine::OwnedTask<void> Initialize(Difficulty difficulty,
                                                 std::vector<std::string> charaIconIdList,
                                                 Attribute attribute, std::string title, State state);
    Platform::UI::Button* GetFightPanelButton() const noexcept { return m_parts.fightButton; }
    Platform::UI::Button* GetDetailsButton() const noexcept { return m_parts.detailsButton; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
