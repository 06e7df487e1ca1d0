#include "platform/render_sdl/InputRouter.h"

#include <algorithm>

#include "platform/engine/PointerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextInput.h"

namespace Platform::RenderSdl {

using Engine::PointerInput;
using Engine::Vector2;

void InputRouter::SetSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_windowWidth = std::max(windowWidth, 1);
    m_windowHeight = std::max(windowHeight, 1);
    m_outputWidth = std::max(outputWidth, 1);
    m_outputHeight = std::max(outputHeight, 1);
}

Vector2 InputRouter::ToReferenceUnclamped(float windowX, float windowY) const {
    const float x = windowX * static_cast<float>(m_outputWidth) / static_cast<float>(m_windowWidth);
    const float y = windowY * static_cast<float>(m_outputHeight) / static_cast<float>(m_windowHeight);
    return UI::Screen::ScreenToReference({x, static_cast<float>(m_outputHeight) - y});
}

std::optional<Vector2> InputRouter::ToReference(float windowX, float windowY) const {
    const Vector2 units = ToReferenceUnclamped(windowX, windowY);
    if (units.x < 0 || units.y < 0 || units.x >= UI::Canvas::REFERENCE_WIDTH ||
        units.y >= UI::Canvas::REFERENCE_HEIGHT) {
        return std::nullopt;
    }
    return units;
}

int InputRouter::PointerFor(SDL_FingerID finger) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) {
        return it->second;
    }
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(m_fingers.begin(), m_fingers.end(),
                            [&](const auto& entry) { return entry.second == id; });
        if (!taken) {
            break;
        }
    }
    m_fingers.emplace(finger, id);
    return id;
}

bool InputRouter::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                m_mouseDown) {
                return false;
            }
            const auto at =
                ToReference(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (!at) {
                return true;  // a bar: nothing there
            }
            m_mouseDown = true;
            m_mouse = *at;
            PointerInput::Down(0, *at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            m_mouse =
                ToReferenceUnclamped(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (m_mouseDown) {
                PointerInput::Move(0, m_mouse);
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_mouseDown) {
                return false;
            }
            m_mouseDown = false;
            PointerInput::Up(0, ToReferenceUnclamped(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            UI::ScrollRect::DeliverWheel(m_mouse, {event.wheel.preciseX * sign, event.wheel.preciseY * sign});
            return true;
        }
        case SDL_FINGERDOWN: {
            const float x = event.tfinger.x * static_cast<float>(m_windowWidth);
            const float y = event.tfinger.y * static_cast<float>(m_windowHeight);
            const auto at = ToReference(x, y);
            if (!at || m_fingers.contains(event.tfinger.fingerId)) {
                return true;
            }
            PointerInput::Down(PointerFor(event.tfinger.fingerId), *at);
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = m_fingers.find(event.tfinger.fingerId);
            if (it == m_fingers.end()) {
                return true;  // a finger that went down on a bar
            }
            const Vector2 at = ToReferenceUnclamped(event.tfinger.x * static_cast<float>(m_windowWidth),
                                                    event.tfinger.y * static_cast<float>(m_windowHeight));
            if (event.type == SDL_FINGERMOTION) {
                PointerInput::Move(it->second, at);
            } else {
                PointerInput::Up(it->second, at);
                m_fingers.erase(it);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            UI::TextInput::Type(event.text.text);
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    UI::TextInput::Backspace();
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    UI::TextInput::Submit();
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void InputRouter::UpdateTextInput() {
    const bool wanted = UI::InputField::Focused() != nullptr;
    if (wanted != m_textInput) {
        m_textInput = wanted;
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

}  // namespace Platform::RenderSdl
