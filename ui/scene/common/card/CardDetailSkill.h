#pragma once

#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SkillData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Card {

// One skill row of the card detail: icon, level and description, or the note that the skill opens
// with the first awakening.
class CardDetailSkill final : public Platform::Engine::Component {
public:
    static constexpr const char* LOCKED_DESCRIPTION = "覚醒１段階で解放";

    struct Parts {
        Platform::UI::Image* skillImage = nullptr;
        Platform::UI::Color enableColor = Platform::UI::Color::Black();
        Platform::UI::Color desableColor = Platform::UI::Color::Gray();
        Platform::UI::Text* descriptText = nullptr;
        Platform::UI::Text* levelText = nullptr;
    };

    explicit CardDetailSkill(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the icon does not load; nothing else changes then.
    Platform::Engine::OwnedTask<bool> SetSkill(
        Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData> skill, bool isDescript);
    void Release();
    const std::string& ResourceID() const noexcept { return m_resourceID; }

private:
    Parts m_parts;
    std::string m_resourceID;
};

}  // namespace VRDA::UI::Scene::Common::Card
