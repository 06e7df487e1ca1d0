#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Download::DOW001::UI {

// One page of the download screen's profile pager: where a fighter's photo and profile texts go.
// Every page is made from the page template and filled by the panel.
class FighterProfilePage : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Image* character = nullptr;
        Platform::UI::Text* characterName = nullptr;
        Platform::UI::Text* cvName = nullptr;
        Platform::UI::Text* birthplaceText = nullptr;
        Platform::UI::Text* heightText = nullptr;
        Platform::UI::Text* bodyWeightText = nullptr;
        Platform::UI::Text* fightingStyleText = nullptr;
        Platform::UI::Text* etcText = nullptr;
    };

    explicit FighterProfilePage(const Parts& parts) : m_parts(parts) {}

    const Parts& PageParts() const noexcept { return m_parts; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Download::DOW001::UI
