#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/client/ClientStartup.h"
#include "platform/engine/Math.h"
#include "platform/render_sdl/Screenshot.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::RenderSdl {
class WindowHost;
}
namespace VRDA::DevTools::SampleServer {
class SampleServer;
}

namespace VRDA::EndToEnd {

// The whole client booted as the executable boots it, in a 1920x1080 window drawn by the software
// renderer, against the sample server over loopback, walked by a script: the steps are queued
// first, then Run opens the window and runs them in order, one check per frame at the frame's end.
// The frames run back to back on a clock of their own (each advances the game by one frame at 30 a
// second) and every tenth is drawn: the software drawing was most of a walk's cost. A shot draws the
// tree of the frame its step saw, so it shows exactly that. Input goes in as SDL events through the
// window's own routing, as a player's would.
class WindowWalk {
public:
    struct Setup {
        // The sample server's player state: whether a new player has read the tutorial.
        bool tutorialRead = false;
        // Further tables of the client's settings file.
        std::string extraSettings = {};
        // The window's size: the reference screen's unless a walk looks at another one.
        int windowWidth = 1920;
        int windowHeight = 1080;
    };
    using Finder = std::function<const Platform::Engine::GameObject*()>;
    // Answers true once done; called once per frame until then.
    using Step = std::function<bool()>;

    WindowWalk() : WindowWalk(Setup{}) {}
    explicit WindowWalk(Setup setup);
    ~WindowWalk();
    WindowWalk(const WindowWalk&) = delete;
    WindowWalk& operator=(const WindowWalk&) = delete;

    DevTools::SampleServer::SampleServer& Server();

    WindowWalk& Then(std::string what, Step step);
    WindowWalk& UntilScene(std::string code);
    // Until the scene of code is loaded and its start step has ended (the login bonus: its first
    // bonus shown). A change a test asks of the scene root before then races the leaving screen's
    // start: that screen goes on while its close step runs and can lift the cover its close put up,
    // so the next screen opens uncovered and its reveal comes over the walk's taps.
    WindowWalk& UntilStarted(std::string code);
    WindowWalk& UntilTitleWaits();
    // Until no dialog is opening or closing and no transition runs, for a few frames in a row.
    WindowWalk& UntilSettled();
    // A screen of a test's own, asked of the scene root, does not lift the cover and the loading
    // animation the leaving screen's close step put up, as the client's screens do once open: lifts
    // them, on until the cover is gone.
    WindowWalk& Uncover();
    // Once find answers an active object and the screen has settled, a left click on its centre.
    WindowWalk& Click(std::string what, Finder find);
    // A left press at a point of the reference screen, and its release (input is read in the next frame).
    WindowWalk& PressAt(Platform::Engine::Vector2 at);
    WindowWalk& ReleaseAt(Platform::Engine::Vector2 at);
    // Lets frames frames pass (input sent in one frame is read in the next).
    WindowWalk& Frames(int frames);
    // On the novel screen: taps what it waits for (a page's read, a choice's first option, the
    // closing picture, a notice), as a player reads, until done holds.
    WindowWalk& ReadNovelUntil(std::string what, Step done);
    // Events put on SDL's queue as they stand (typed text, input-method compositions, keys).
    WindowWalk& Send(std::vector<SDL_Event> events);
    // The frame just drawn, kept under name and saved as name.png in the build folder. A shot with
    // a dialog standing open (its window at full scale, its dim at full opacity) is checked against
    // the last shot without one: every part of the screen shown in both, where nothing of a dialog
    // or of the overlay is drawn over it, is darker under the dialog's dim; a part that is not fails
    // the test. The overlay's parts and a canvas of a layer above the dialogs' keep their places.
    // A part that pulses may be dark on the shot's frame alone: the frames drawn after such a shot
    // are checked too, while the same dialogs stand, for the slowest pulse of the screens' parts
    // (the walk's next step waits for them). Each click also keeps the frame it presses on as the
    // shot without a dialog when none stands open. Every label the shot shows, whether a walk reads
    // it or not, must draw all of its text inside its box as it stands then (Read): a size or a text
    // that a screen sets at run time is held as the template's are.
    WindowWalk& Shoot(std::string name);

    // The road of a new player from the first tap on the title to the given scene: the terms, the
    // name entry (name typed as committed text), the first story's stand-in and back to the title
    // ("TIT001"), then the second tap and the agreed download ("DOW001"); the login bonus
    // ("LOG001") is reached once started. The title on its own needs no road: UntilTitleWaits.
    WindowWalk& WalkTo(const std::string& code, const std::string& name = "ゆうき");
    // The first part of that road, from the waiting title into the tutorial episode ("STO006").
    WindowWalk& IntoTheTutorial(const std::string& name = "ゆうき");
    // Once the login bonus ("LOG001") has started at the end of that road, a change to the scene of
    // code asked of the scene root, for a screen shot before the player's own road to it; on until
    // that scene is loaded.
    WindowWalk& FromTheLoginBonusTo(const std::string& code);

    // Once logged in and the screen shown has started, the screen of code asked of the scene root,
    // on until it is loaded and its first visit's how-to-play pages are closed.
    WindowWalk& Visit(const std::string& code);

    // Opens the window and runs the steps; answers what was still awaited when the frames of
    // limitSeconds of play at the client's 30 frames a second had run or the window closed, or the
    // empty string when every step ran. A bound in frames, not in wall-clock time, and the frames
    // that run while the sample server has not answered do not count: what a loaded machine
    // delays is the server's answers, the count of the client's frames a walk needs stays the same.
    std::string Run(double limitSeconds = 360);

    const Platform::RenderSdl::Screenshot& Shot(const std::string& name) const;
    const App::SceneTrail& Trail() const;

    static Finder Named(std::string name);
    static SDL_Event TextInput(const std::string& utf8);
    static SDL_Event TextEditing(const std::string& utf8, int cursor);
    static SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

private:
    struct World;
    struct Undimmed;
    // Answers false when a part under the dim was found as bright as before it.
    bool CheckTheDim(const std::string& name, const Platform::RenderSdl::Screenshot& shot);
    // Fails the walk for every label shown in the shot that cuts its text short.
    void CheckTheLabels(const std::string& name, const Platform::RenderSdl::Screenshot& shot);
    // Keeps the frame as the shot without a dialog when none stands open (before a click, which may
    // open one).
    void NoteTheUndimmed(const std::string& name);
    SDL_Event Mouse(Uint32 type, Platform::Engine::Vector2 at) const;
    struct Queued {
        std::string what;
        Step step;
    };

    std::unique_ptr<World> m_world;
    std::vector<Queued> m_steps;
    std::map<std::string, Platform::RenderSdl::Screenshot> m_shots;
    std::unique_ptr<Undimmed> m_undimmed;
    int m_windowWidth = 1920;
    int m_windowHeight = 1080;
    Platform::RenderSdl::WindowHost* m_window = nullptr;
    bool m_frameDrawn = false;
    int m_settledFrames = 0;
};

}  // namespace VRDA::EndToEnd
