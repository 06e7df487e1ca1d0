#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}

namespace VRDA::App {

// What the frame loop needs before the client boots, shared by the executable and the tests that
// run the whole client.
class ClientStartup {
public:
    // The scene the client opens with.
    static constexpr const char* FIRST_SCENE = "SPL001";
    // The scene that waits for the player's first tap.
    static constexpr const char* TITLE_SCENE = "TIT001";

    ClientStartup() = delete;

    // Adds the start-up hooks (the framework on the persistent data folder, then the scene root)
    // and registers every template and scene with loop, which must be current. Boot follows.
    static void Prepare(Platform::Engine::FrameLoop& loop);
    // Has the allocator map each block of LARGE_BLOCK_BYTES or more on its own and give it back to
    // the system when it is freed. Prepare calls it.
    static constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    static void GiveLargeBlocksBack();
    // Prepare, then boot into FIRST_SCENE, or into the developer scene that development.start_scene
    // names where development is on (an unknown name throws ArgumentException).
    static void Boot(Platform::Engine::FrameLoop& loop);
};

// The scenes the client has passed, in order, as the scene root names them: one entry per change,
// read once per frame.
class SceneTrail {
public:
    // Answers the scene just reached, or the empty string when the scene is the one seen last.
    std::string Observe();
    const std::vector<std::string>& Scenes() const noexcept { return m_scenes; }
    // The scenes joined with " -> ".
    std::string Text() const;

private:
    std::vector<std::string> m_scenes;
};

// Whether the title has settled and waits for its tap: the title scene is current, no change or
// transition runs, and it has stayed so for SETTLE_FRAMES frames in a row.
class TitleWait {
public:
    static constexpr int SETTLE_FRAMES = 30;

    // Called once per frame; answers whether the title waits.
    bool Observe();

private:
    int m_settled = 0;
};

// Whether a notice waits for its tap: one single-button dialog (a damaged save, a refused login) has
// stood open with the same texts for TitleWait::SETTLE_FRAMES frames in a row. The start cannot go on
// until it is answered, which a headless run cannot do.
class NoticeWait {
public:
    // Called once per frame; answers the notice's texts, one a line, once it waits.
    std::optional<std::string> Observe();

private:
    std::string m_texts;
    int m_settled = 0;
};

}  // namespace VRDA::App
