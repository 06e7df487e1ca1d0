/*
 * Routes SDL mouse, touch, wheel and keyboard events to PointerInput, ScrollRect and TextInput,
 * converting positions on the way. SetSizes has to come before positions mean anything, and again
 * whenever the window or its output changes size. A pointer goes down only inside the reference
 * screen, and from then on its moves and its release are passed on wherever they happen, so each
 * Down sent is matched by at most one Up. UpdateTextInput is separate from the events: it compares
 * the current focus with what it last told SDL, so it must be called regularly.
 */
#include "platform/render_sdl/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/PointerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextInput.h"

namespace Platform::RenderSdl {

using Engine::PointerInput;
using Engine::Vector2;

// At least 1 each, because the sizes serve as divisors in both directions of the conversion.
void InputRouter::SetSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    m_windowWidth = std::max(windowWidth, 1);
    m_windowHeight = std::max(windowHeight, 1);
    m_outputWidth = std::max(outputWidth, 1);
    m_outputHeight = std::max(outputHeight, 1);
}

// Scales from window to output pixels, then flips y before handing over to Screen. In an 800 x 600
// window with a 1600 x 1200 output, (100, 50) becomes (200, 1100).
Vector2 InputRouter::ToReferenceUnclamped(float windowX, float windowY) const {
    const float x = windowX * static_cast<float>(m_outputWidth) / static_cast<float>(m_windowWidth);
    const float y = windowY * static_cast<float>(m_outputHeight) / static_cast<float>(m_windowHeight);
    return UI::Screen::ScreenToReference({x, static_cast<float>(m_outputHeight) - y});
}

std::optional<Vector2> InputRouter::ToReference(float windowX, float windowY) const {
    const Vector2 units = ToReferenceUnclamped(windowX, windowY);
    // The lower edges belong to the screen and the upper ones do not, so a position exactly at
    // REFERENCE_WIDTH counts as outside.
    if (units.x < 0 || units.y < 0 || units.x >= UI::Canvas::REFERENCE_WIDTH ||
        units.y >= UI::Canvas::REFERENCE_HEIGHT) {
        return std::nullopt;
    }
    return units;
}

// Gives a new finger the smallest number not in use: with 1 and 3 held it gets 2. Numbers return
// to use once Handle erases a lifted finger; 0 is never given out, as it is the mouse.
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
            // SDL can also report touches as mouse events under this id. They are passed over here
            // and in the other mouse cases, since the finger events already carry them. A second
            // press while the button is held is not taken either.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                m_mouseDown) {
                return false;
            }
            const auto at =
                ToReference(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (!at) {
                // The flag m_mouseDown stays false, so the release that follows sends no Up
                // without a Down.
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
            // Remembered even with no button held, because the wheel is delivered at this
            // position. It may lie outside the screen.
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
            // Without the bar check, so that a drag let go over a bar still ends.
            PointerInput::Up(0, ToReferenceUnclamped(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // A flipped wheel reports its amounts negated; the sign turns them back, so one scroll
            // direction means the same on either setting.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            UI::ScrollRect::DeliverWheel(m_mouse, {event.wheel.preciseX * sign, event.wheel.preciseY * sign});
            return true;
        }
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as fractions of the window, so they are scaled first: 0.5
            // in a window 800 wide is 400.
            const float x = event.tfinger.x * static_cast<float>(m_windowWidth);
            const float y = event.tfinger.y * static_cast<float>(m_windowHeight);
            const auto at = ToReference(x, y);
            // A press on a bar gets no entry in m_fingers, and that is how its later motion and
            // release are recognised. A finger already held is not sent down twice.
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
                // Up comes before the erase, which ends the iterator's life and frees the number
                // for another finger.
                PointerInput::Up(it->second, at);
                m_fingers.erase(it);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            UI::TextInput::Type(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            UI::TextInput::Compose(event.edit.text, event.edit.start);
            return true;
        // Only editing keys are taken. A letter key returns false here, as its text arrives by
        // SDL_TEXTINPUT. Repeats are not filtered, so a held Backspace keeps deleting.
        case SDL_KEYDOWN: {
            using Key = UI::TextInput::Key;
            std::optional<Key> key;
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    key = Key::Backspace;
                    break;
                case SDLK_DELETE:
                    key = Key::Delete;
                    break;
                case SDLK_LEFT:
                    key = Key::Left;
                    break;
                case SDLK_RIGHT:
                    key = Key::Right;
                    break;
                case SDLK_HOME:
                    key = Key::Home;
                    break;
                case SDLK_END:
                    key = Key::End;
                    break;
                case SDLK_TAB:
                    // Either Shift key turns Tab into ShiftTab, as KMOD_SHIFT covers both.
                    key = (event.key.keysym.mod & KMOD_SHIFT) != 0 ? Key::ShiftTab : Key::Tab;
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    key = Key::Submit;
                    break;
                default:
                    return false;
            }
            UI::TextInput::Press(*key);
            return true;
        }
        default:
            return false;
    }
}

// Reverses ToReferenceUnclamped for a rectangle, converting two opposite corners and then scaling
// from output pixels to window coordinates.
SDL_Rect InputRouter::ToWindow(const Engine::Rect& units) const {
    const Vector2 low = UI::Screen::ReferenceToScreen({units.x, units.y});
    const Vector2 high = UI::Screen::ReferenceToScreen({units.x + units.width, units.y + units.height});
    const float sx = static_cast<float>(m_windowWidth) / static_cast<float>(m_outputWidth);
    const float sy = static_cast<float>(m_windowHeight) / static_cast<float>(m_outputHeight);
    const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    // Output pixels count from the bottom, the window's coordinates from the top.
    return {round(low.x * sx), round((static_cast<float>(m_outputHeight) - high.y) * sy),
            std::max(round((high.x - low.x) * sx), 1), std::max(round((high.y - low.y) * sy), 1)};
}

// Calls SDL only when something has changed, which makes it cheap to run every frame. Moving the
// focus from one field straight to another leaves text input running and only moves the rectangle.
void InputRouter::UpdateTextInput() {
    UI::InputField* field = UI::InputField::Focused();
    const bool wanted = field != nullptr;
    if (wanted != m_textInput) {
        m_textInput = wanted;
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (field != nullptr) {
        // The input method's candidates open at the caret.
        const SDL_Rect at = ToWindow(field->CaretWorldRect());
        // The stored rectangle starts with zero size while ToWindow gives at least 1, so the first
        // focused field is sure to be reported.
        if (at.x != m_textInputRect.x || at.y != m_textInputRect.y || at.w != m_textInputRect.w ||
            at.h != m_textInputRect.h) {
            m_textInputRect = at;
            SDL_SetTextInputRect(&m_textInputRect);
        }
    }
}

}  // namespace Platform::RenderSdl
