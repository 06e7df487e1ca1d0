#pragma once

#include <string>
#include <string_view>

#include "platform/engine/HeadlessHost.h"

namespace Platform::UI {

// Drives widgets in headless tests by the name path of their objects ("Canvas/Dialog/Ok"):
// every call runs the frames a finger or a keyboard would take.
class HeadlessUi {
public:
    explicit HeadlessUi(Engine::HeadlessHost& host) : m_host(host) {}

    // The active object at the path; throws KeyNotFoundException when there is none.
    static Engine::GameObject& Find(std::string_view path);

    void Tap(std::string_view path, int pointerId = 0);
    // Presses the object's centre, keeps it down for seconds of frames, releases it.
    void Hold(std::string_view path, double seconds, int pointerId = 0);
    // Presses the object's centre and moves by delta over frames frames, then releases.
    void Drag(std::string_view path, Engine::Vector2 delta, int frames, int pointerId = 0);
    // Taps the input field at the path, types text and, with submit, presses enter.
    void Type(std::string_view path, std::string_view text, bool submit = true);

private:
    Engine::HeadlessHost& m_host;
};

}  // namespace Platform::UI
