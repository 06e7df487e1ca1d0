/*
 * Plays pointer and keyboard input on objects found by path, stepping the host so that the widgets
 * react frame by frame. Every action resolves its path through Find first, so a missing object
 * throws before any input is sent.
 */
#include "platform/ui/HeadlessUi.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextInput.h"

namespace Platform::UI {

Engine::GameObject& HeadlessUi::Find(std::string_view path) {
    Engine::GameObject* object = Engine::GameObject::FindByName(path);
    if (!object) {
        throw KeyNotFoundException("No active object at " + std::string(path) + ".");
    }
    return *object;
}

void HeadlessUi::Tap(std::string_view path, int pointerId) {
    m_host.Tap(Find(path), pointerId);
}

void HeadlessUi::Hold(std::string_view path, double seconds, int pointerId) {
    // Taken once, so the release happens where the press did even if the object moves meanwhile.
    const Engine::Vector2 at = Engine::HeadlessHost::CenterOf(Find(path));
    Engine::PointerInput::Down(pointerId, at);
    m_host.Step();
    // Part frames round up, and the tiny subtraction keeps a quotient just above a whole number
    // from costing an extra frame.
    const int frames = static_cast<int>(std::ceil(seconds / m_host.FrameSeconds() - 1e-9));
    m_host.Step(std::max(frames, 0));
    Engine::PointerInput::Up(pointerId, at);
    m_host.Step();
}

void HeadlessUi::Drag(std::string_view path, Engine::Vector2 delta, int frames, int pointerId) {
    const Engine::Vector2 from = Engine::HeadlessHost::CenterOf(Find(path));
    m_host.Drag(from, from + delta, frames, pointerId);
}

void HeadlessUi::Type(std::string_view path, std::string_view text, bool submit) {
    Engine::GameObject& object = Find(path);
    m_host.Tap(object);
    auto* field = object.GetComponent<InputField>();
    // TextInput::Type is given no target, so the tap must have focused this field before any text
    // is sent.
    if (!field || !field->IsFocused()) {
        throw InvalidOperationException("The object at " + std::string(path) + " is no focused input field.");
    }
    TextInput::Type(text);
    m_host.Step();
    if (submit) {
        TextInput::Submit();
        m_host.Step();
    }
}

}  // namespace Platform::UI
