/*
 * Declares the view of one fighter, whose selected and partner states are kept in the active state
 * of its UI objects, while the fighter id is stored beside them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS {

// One fighter of the messenger's list: face icon, name, partner mark and selection mark.
class SnsFighterPanel : public Platform::Engine::Component {
public:
    // Each may be null: the panel's methods and the list's tap setup test a part before they use
    // it.
    struct Parts {
        Platform::UI::Image* characterIcon = nullptr;
        Platform::UI::Text* fighterText = nullptr;
        Platform::UI::Text* lastResponseText = nullptr;
        Platform::UI::Image* partnerIconImage = nullptr;
        Platform::Engine::GameObject* selectPanel = nullptr;
        Platform::UI::Button* button = nullptr;
    };

    explicit SnsFighterPanel(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Also sets the selection mark, on for the partner and off for others, so a mark set earlier
    // is overwritten.
    void SetParameter(std::int32_t fighterId, bool isPartner,
                      std::shared_ptr<Platform::Assets::Sprite> fighterIcon, const std::string& fighterName,
                      const std::string& lastResponse);
    void SetSelectPanel(bool isActive);
    bool IsSelected() const;
    bool IsPartnerFighter() const;
    // 0 until SetParameter has run.
    std::int32_t GetFighterId() const noexcept { return m_fighterId; }
    // Gives the image part itself, which may be null.
    Platform::UI::Image* GetFighterIcon() const noexcept { return m_parts.characterIcon; }
    std::string GetFighterName() const;
    void SetLastResponse(const std::string& time);

private:
    Parts m_parts;
    std::int32_t m_fighterId = 0;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::SNS
