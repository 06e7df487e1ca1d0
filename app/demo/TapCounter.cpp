/*
 * Bind hooks a listener to the button, and each click raises the count, rewrites the label and
 * plays the tone.
 */
#include "app/demo/TapCounter.h"

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vrda::App {

void TapCounter::Bind(Platform::UI::Text* label, std::shared_ptr<Platform::Assets::AudioClip> tone) {
    m_label = label;
    m_tone = std::move(tone);
    // Each Bind adds one more listener: bound twice, a single tap would count two.
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick().AddListener([this] {
            ++m_count;
            Show();
            auto* source = GetGameObject().GetComponent<Platform::Audio::AudioSource>();
            if (source && m_tone) {
                source->PlayOneShot(m_tone);
            }
        });
    }
    // Puts the current count in the label before the first tap.
    Show();
}

void TapCounter::Show() {
    if (m_label) {
        m_label->SetText("タップ <color=#FFE066>" + std::to_string(m_count) + "</color> 回");
    }
}

}  // namespace Vrda::App
