#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// A row of the profile that grows with its text: one line fits LINE_LENGTH characters (UTF-16
// units), every further line adds the text's font size to BASE_HEIGHT.
class FighterProfileRootObjectSetting final : public Platform::Engine::Component {
public:
    static constexpr int BASE_HEIGHT = 54;
    static constexpr int LINE_LENGTH = 18;

    explicit FighterProfileRootObjectSetting(Platform::UI::Text* text) : m_text(text) {}

    // The lines text takes beyond the first: one per line feed, and one per full LINE_LENGTH a line
    // runs past its first character.
    static int ExtraLines(const std::string& text);
    void Init(std::string text);

private:
    Platform::UI::Text* m_text;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
