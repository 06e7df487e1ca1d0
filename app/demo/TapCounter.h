#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Platform::Assets {
class AudioClip;
}
namespace Platform::UI {
class Text;
}

namespace Vrda::App {

// Counts the taps of the button on its object, shows the count in a label and plays a tone.
class TapCounter : public Platform::Engine::Component {
public:
    void Bind(Platform::UI::Text* label, std::shared_ptr<Platform::Assets::AudioClip> tone);
    int Count() const noexcept { return m_count; }

private:
    void Show();

    Platform::UI::Text* m_label = nullptr;
    std::shared_ptr<Platform::Assets::AudioClip> m_tone;
    int m_count = 0;
};

}  // namespace Vrda::App
