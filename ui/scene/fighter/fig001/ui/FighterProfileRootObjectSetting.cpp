/*
 * Sizes a profile row from an estimate of how many lines its text wraps to, counting characters
 * instead of measuring the rendered text.
 */
#include "ui/scene/fighter/fig001/ui/FighterProfileRootObjectSetting.h"

#include <utility>

#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

int FighterProfileRootObjectSetting::ExtraLines(const std::string& text) {
    const std::vector<std::string> parts = Platform::Text::Split(text, '\n');
    int extra = static_cast<int>(parts.size()) - 1;
    for (const std::string& part : parts) {
        const auto length = static_cast<int>(Platform::Text::Utf16Length(part));
        // Taking one off the length keeps an exactly full line from counting as two: 18 characters
        // add 17 / 18 = 0, 19 add 1 and 37 add 2.
        if (length >= 2)
            extra += (length - 1) / LINE_LENGTH;
    }
    return extra;
}

void FighterProfileRootObjectSetting::Init(std::string text) {
    const int fontSize = m_text ? m_text->FontSize() : 0;
    // The height is worked out before the text is moved away below. At font size 24, 40 characters
    // give 2 * 24 + 54 = 102.
    if (Platform::Engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(Platform::Engine::RectTransform::Axis::Vertical,
                                        static_cast<float>(ExtraLines(text) * fontSize + BASE_HEIGHT));
    }
    if (m_text)
        m_text->SetText(std::move(text));
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
