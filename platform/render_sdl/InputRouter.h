#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/engine/Math.h"

namespace Platform::RenderSdl {

// Turns the window's SDL events into the engine's input: the left mouse button is pointer 0,
// each finger a pointer of its own from 1 up; positions go from window coordinates (origin
// top-left) to reference units (origin bottom-left) through the letterbox, and a press on a bar
// beside the reference screen reaches nothing. The wheel goes to the scroll view under the
// mouse, typed text and the editing keys to the focused input field.
class InputRouter {
public:
    // The window's size in its own coordinates and the renderer's output size in pixels, which
    // differ on a high-density display.
    void SetSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

    // Answers whether the event was input it took.
    bool Handle(const SDL_Event& event);

    // Window coordinates to reference units; none on a letterbox bar.
    std::optional<Engine::Vector2> ToReference(float windowX, float windowY) const;
    // The same without the bar check (a held pointer keeps moving off the screen).
    Engine::Vector2 ToReferenceUnclamped(float windowX, float windowY) const;

    // Starts or stops the platform's text input as an input field gains or loses the focus, and
    // keeps the input method's candidate window at the focused field's caret.
    void UpdateTextInput();
    // Reference units (origin bottom-left) to the window's coordinates (origin top-left).
    SDL_Rect ToWindow(const Engine::Rect& units) const;
    // Where the candidate window was last placed, in window coordinates.
    const SDL_Rect& TextInputRect() const noexcept { return m_textInputRect; }

private:
    int PointerFor(SDL_FingerID finger);

    int m_windowWidth = 1;
    int m_windowHeight = 1;
    int m_outputWidth = 1;
    int m_outputHeight = 1;
    bool m_mouseDown = false;
    bool m_textInput = false;
    SDL_Rect m_textInputRect{-1, -1, 0, 0};
    Engine::Vector2 m_mouse;
    std::unordered_map<SDL_FingerID, int> m_fingers;
};

}  // namespace Platform::RenderSdl
