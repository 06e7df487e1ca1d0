#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace Platform::Engine::Testing {

// A shared journal of what happened, in order.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
    // The lines not written by the recorder tagged tag.
    std::vector<std::string> Without(const std::string& tag) const {
        std::vector<std::string> kept;
        for (const auto& line : lines) {
            if (!line.starts_with(tag + ".")) {
                kept.push_back(line);
            }
        }
        return kept;
    }
};

// Writes "<tag>.<Hook>" for every hook it receives.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : m_journal(journal), m_tag(std::move(tag)) {}
    const std::string& Tag() const { return m_tag; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const std::string& hook) { m_journal.Add(m_tag + "." + hook); }

    Journal& m_journal;
    std::string m_tag;
};

// A component with no hooks of its own, to start routines on.
class Host : public Component {};

}  // namespace Platform::Engine::Testing
