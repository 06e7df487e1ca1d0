/*
 * Runs a scripted player through the real client in a window, and takes and checks pictures on the
 * way. The public methods queue named steps; Run boots the client and, after each frame, calls the
 * current step until it returns true, then moves on to the next within the same frame. Input is
 * sent as SDL events, so clicks take the same path as a player's. Each shot is checked for cut
 * labels, and for parts that stay bright under a dialog's dim by comparing it with the last
 * picture taken without one. World holds the server, data folders and replaced singletons, and
 * must outlive the run.
 */
#include "tests/e2e/screenshot/WindowWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "framework/Kestro.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/repository/InstanceResets.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/assets/AssetSettings.h"
#include "platform/assets/PackageCache.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/e2e/NovelTap.h"
#include "tests/e2e/Read.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/sampleserver/SampleServerFixture.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneBase.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {

using Platform::Engine::GameObject;
using UI::Project::SceneRoot;

namespace {

// Frames in a row with nothing moving before a screen counts as settled.
constexpr int SETTLE_FRAMES = 10;
// One frame in this many is drawn (a third of a second of play): enough for the renderer to meet
// every state a screen holds for longer.
constexpr std::int64_t DRAW_EVERY = 10;
// How long the frames after a shot under a standing dim go on being checked: the slowest pulse of
// the screens' parts (a tap highlight's second in and second out) and one drawn frame beyond, so
// that a part that pulses is met lit whatever its phase on the shot's own frame.
constexpr int DIM_WATCH_FRAMES = 2 * 30 + static_cast<int>(DRAW_EVERY);

// Clears the singletons on both sides of a walk, so that nothing kept from an earlier test reaches
// this one and nothing from this one reaches the next.
struct FreshInstances {
    FreshInstances() {
        Infrastructure::Repository::InstanceResets::ResetAllForTesting();
        SceneRoot::ResetForTesting();
    }
    // The constructor's order reversed: the scene root is reset while the repositories are still
    // those of the walk.
    ~FreshInstances() {
        SceneRoot::ResetForTesting();
        Infrastructure::Repository::InstanceResets::ResetAllForTesting();
    }
};

// The process keeps its first package cache: each walk downloads into its own.
class OwnPackageCache {
public:
    // The new cache takes the byte limit from the settings and becomes the process's instance; the
    // call hands back the one it replaces.
    explicit OwnPackageCache(const std::filesystem::path& folder)
        : m_cache(std::make_unique<Platform::Assets::PackageCache>(
              folder, static_cast<std::uint64_t>(Platform::Settings::Instance().Get(
                          Platform::Assets::AssetSettings::CACHE_MAX_BYTES)))),
          m_previous(Platform::Assets::PackageCache::SetInstanceForTesting(m_cache.get())) {}
    // Puts the former instance back before m_cache is destroyed, so the process is not left
    // pointing at a deleted cache.
    ~OwnPackageCache() { Platform::Assets::PackageCache::SetInstanceForTesting(m_previous); }
    OwnPackageCache(const OwnPackageCache&) = delete;
    OwnPackageCache& operator=(const OwnPackageCache&) = delete;

private:
    // Must stay declared before m_previous: members are initialised in this order, and
    // m_previous's initialiser installs this cache.
    std::unique_ptr<Platform::Assets::PackageCache> m_cache;
    // Kept to be put back and not owned, so it is not deleted here.
    Platform::Assets::PackageCache* m_previous;
};

// Passes on the settings that concern the server; the window's size is used by the walk itself.
Tests::Support::SampleServerFixture::Setup ServerSetup(const WindowWalk::Setup& setup) {
    Tests::Support::SampleServerFixture::Setup server;
    server.tutorialRead = setup.tutorialRead;
    server.extraSettings = setup.extraSettings;
    return server;
}

bool Moving() {
    const SceneRoot* root = SceneRoot::I();
    // No scene root yet counts as moving, so a walk cannot settle while the client is still coming
    // up.
    if (root == nullptr || root->IsChangeScene() || root->IsActiveTransition()) {
        return true;
    }
    for (const UI::Common::DialogBase* dialog : GameObject::FindObjectsOfType<UI::Common::DialogBase>()) {
        const Platform::Engine::Transform* window = dialog->DialogParts().dialogRootTransform;
        // A dialog opens and closes by scaling its window, so a scale other than 1 means it is
        // under way. At 0.95 it moves; at 0.9995 it is within the tolerance and at rest.
        if (dialog->GetGameObject().ActiveInHierarchy() && window != nullptr &&
            std::fabs(window->LocalScale().x - 1.0f) > 1e-3f) {
            return true;
        }
    }
    return false;
}

// What stood open when a walk gave up: a dialog over the one it waited for is the usual cause.
std::string OpenDialogs() {
    std::string open;
    for (const UI::Common::DialogBase* dialog : GameObject::FindObjectsOfType<UI::Common::DialogBase>()) {
        if (dialog->GetGameObject().ActiveInHierarchy()) {
            // The first dialog brings the heading and later ones a comma, so the result reads ";
            // open: A, B", and stays empty when no dialog is open.
            open += (open.empty() ? "; open: " : ", ") + dialog->GetGameObject().Path();
            // An error dialog's own words tell which request failed and how.
            if (const Platform::UI::Text* message = dialog->DialogParts().message;
                message != nullptr && !message->GetText().empty()) {
                open += " \"" + message->GetText() + "\"";
            }
        }
    }
    return open;
}

// The screen shown has run its start step to its end: what it does after that waits for the player.
bool ScreenStarted() {
    const auto* screen = GameObject::FindObjectOfType<UI::Scene::SceneBase>();
    // A start step that has not been made yet is invalid and counts as not started; validity is
    // tested before completion for that reason.
    return screen != nullptr && screen->StartStep().IsValid() && screen->StartStep().IsCompleted();
}

// A pixel's brightness: its strongest channel.
int Brightness(Platform::UI::Color32 pixel) {
    // Black laid over a colour lowers its channels in the same proportion, so the strongest one
    // shows a dim whatever the hue. The conversion to int gives std::max a list of one type.
    return std::max({int{pixel.r}, int{pixel.g}, int{pixel.b}});
}

// An object's rectangle in the window's pixels (origin top-left), clamped to the window.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Tells whether a part still stands where it stood in an earlier shot.
    bool operator==(const PixelBox&) const = default;
    // An object wholly outside the window has its edges clamped onto the same border, which leaves
    // no width or no height.
    bool Empty() const { return right <= left || bottom <= top; }
};

// Needs an object with a RectTransform; the callers test for it first. The box spans the least and
// greatest corners, so a turned or mirrored object gets the upright rectangle around it.
PixelBox BoxInWindow(const GameObject& object, int width, int height) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Platform::Engine::Vector3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // The world corners are in reference units, and the window may be of another size.
    const float sx = static_cast<float>(width) / Platform::UI::Canvas::REFERENCE_WIDTH;
    const float sy = static_cast<float>(height) / Platform::UI::Canvas::REFERENCE_HEIGHT;
    // Rounds to the nearest pixel and keeps the edge inside the picture, which lets callers index
    // pixels from the box directly.
    const auto clamp = [](float value, int limit) {
        return std::clamp(static_cast<int>(std::lround(value)), 0, limit);
    };
    // The y axis is turned over, so the greatest y gives the top edge. With a reference height of
    // 1000 and a window 500 high, a maxY of 800 gives (1000 - 800) * 0.5 = 100.
    return {clamp(minX * sx, width), clamp((Platform::UI::Canvas::REFERENCE_HEIGHT - maxY) * sy, height),
            clamp(maxX * sx, width), clamp((Platform::UI::Canvas::REFERENCE_HEIGHT - minY) * sy, height)};
}

// A graphic the renderer draws with more than half its colour, in reference units.
bool Drawn(const Platform::UI::Graphic& graphic) {
    // The three alphas multiply: 0.8 each gives 0.512 and counts as drawn, while 0.8, 0.8 and 0.7
    // give 0.448 and do not. Canvases with a camera of their own are left out, because BoxInWindow
    // cannot place them.
    const GameObject& object = graphic.GetGameObject();
    return graphic.IsActiveAndEnabled() && object.GetRectTransform() != nullptr &&
           Platform::UI::Canvas::CameraOf(object) == nullptr &&
           graphic.EffectiveAlpha() * graphic.GetColor().a * graphic.Tint().a > 0.5f;
}

// Null while there is no scene root or it has no overlay canvas yet; InOverlay then answers false.
const GameObject* OverlayObject() {
    const SceneRoot* root = SceneRoot::I();
    return root != nullptr && root->OverlayCanvas() != nullptr ? &root->OverlayCanvas()->GetGameObject()
                                                               : nullptr;
}

bool InOverlay(const GameObject& object) {
    const GameObject* overlay = OverlayObject();
    return overlay != nullptr && object.IsChildOf(overlay);
}

// Declared to draw above the dialogs: under a tree of a layer above theirs.
bool AboveTheDialogs(const GameObject& object) {
    // The nearest sorting order decides, starting with the object itself, and those further up are
    // not looked at. An order equal to the dialogs' does not count as above, nor does a tree that
    // declares none.
    for (const GameObject* each = &object; each != nullptr; each = each->Parent()) {
        if (const std::optional<int> order = each->SortingOrder()) {
            return *order > UI::Common::DialogBase::DIALOG_SORTING_ORDER;
        }
    }
    return false;
}

bool InADialog(const GameObject& object) {
    // Starts at the object itself, so the object that carries the dialog counts as inside it.
    for (const GameObject* each = &object; each != nullptr; each = each->Parent()) {
        if (each->GetComponent<UI::Common::DialogBase>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The dialogs standing open with a dim of their own, lowest first; none when one of them (or another
// dialog) is still opening or closing.
std::optional<std::vector<const UI::Common::DialogBase*>> StandingDims() {
    // Callers must keep two results apart: an empty list means that no dim stands and the screen
    // can serve as a reference, while no list means that a dialog is in motion and nothing can be
    // judged.
    std::vector<const UI::Common::DialogBase*> open;
    for (const UI::Common::DialogBase* dialog : GameObject::FindObjectsOfType<UI::Common::DialogBase>()) {
        if (!dialog->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const Platform::Engine::Transform* window = dialog->DialogParts().dialogRootTransform;
        // One dialog in motion spoils the whole frame for comparison, even if another stands fully
        // open below it.
        if (window != nullptr && std::fabs(window->LocalScale().x - 1.0f) > 1e-3f) {
            return std::nullopt;
        }
        const Platform::UI::CanvasGroup* bg = dialog->DialogParts().bgCanvasGroup;
        // A dialog without an active background darkens nothing, so it is passed over and does not
        // stop the others from being listed.
        if (bg == nullptr || !bg->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        // The window may have reached full size while its background is still fading; a half-faded
        // dim would make the parts below look too bright.
        if (Platform::UI::CanvasGroup::AlphaOf(bg->GetGameObject()) < 0.99f) {
            return std::nullopt;
        }
        // Each dialog listed has a bgCanvasGroup that is not null, which CheckTheDim relies on.
        open.push_back(dialog);
    }
    return open;
}

// The brightness that 98 % of the sampled pixels of a box, outside the masked ones, stay at or under;
// none where too few pixels are left to tell.
std::optional<int> BrightPoint(const Platform::RenderSdl::Screenshot& shot, const PixelBox& box,
                               const std::vector<bool>& masked) {
    // One counter for each possible brightness, so the percentile is found without sorting the
    // samples.
    std::array<int, 256> histogram{};
    int samples = 0;
    // Takes every second pixel in both directions, a quarter of the box, to keep the check quick.
    for (int y = box.top; y < box.bottom; y += 2) {
        for (int x = box.left; x < box.right; x += 2) {
            // An empty mask means nothing is masked. Otherwise it holds one flag per pixel of the
            // shot, row by row.
            if (masked.empty() ||
                !masked[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.Width()) +
                        static_cast<std::size_t>(x)]) {
                ++histogram[static_cast<std::size_t>(Brightness(shot.PixelAt(x, y)))];
                ++samples;
            }
        }
    }
    // A box of 12 by 12 pixels gives 6 * 6 = 36 samples and no answer; one of 14 by 14 gives 49
    // and is measured, if none are masked.
    if (samples < 40) {
        return std::nullopt;
    }
    int seen = 0;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[static_cast<std::size_t>(level)];
        // The 98 % in whole numbers, since 49/50 is 0.98. With 100 samples the level is returned
        // once 98 are seen, so two stray bright pixels do not set the result.
        if (seen * 50 >= samples * 49) {
            return level;
        }
    }
    return 255;
}

// A label the shot shows some of: active, not faded out, and on the screen.
bool ShownInTheShot(const Platform::UI::Text& label, int width, int height) {
    const GameObject& object = label.GetGameObject();
    // The alpha limit is far lower than in Drawn: a faint label can still be read and so has to
    // show its whole text.
    if (!label.IsActiveAndEnabled() || label.GetText().empty() || object.GetRectTransform() == nullptr ||
        label.EffectiveAlpha() * label.GetColor().a * label.Tint().a < 0.01f) {
        return false;
    }
    // A canvas drawn through a camera of its own is placed by that camera, not by the window.
    return Platform::UI::Canvas::CameraOf(object) != nullptr || !BoxInWindow(object, width, height).Empty();
}

}  // namespace

// The last shot taken with no dialog open, and the parts of the screen it shows.
struct WindowWalk::Undimmed {
    // The reference to the graphic is weak because the screen may destroy it before the next shot;
    // such a part is then skipped. The box remembers where it stood.
    struct Part {
        Platform::Engine::WeakRef<Platform::UI::Graphic> graphic;
        PixelBox box;
    };
    // Named in a failure's message, so the reader knows which picture to compare with.
    std::string name;
    Platform::RenderSdl::Screenshot shot;
    std::vector<Part> parts;
};

// Has two roles. With no dim standing it stores the shot as the new reference; with one standing
// it compares the shot with that reference. It returns false when it has reported a failure, and
// true also when nothing could be judged.
bool WindowWalk::CheckTheDim(const std::string& name, const Platform::RenderSdl::Screenshot& shot) {
    const std::optional<std::vector<const UI::Common::DialogBase*>> dims = StandingDims();
    if (!dims) {
        return true;
    }
    const std::vector<Platform::UI::Graphic*> graphics =
        GameObject::FindObjectsOfType<Platform::UI::Graphic>();
    // The reference is replaced as a whole each time, so a later dim is compared with the latest
    // clear picture.
    if (dims->empty()) {
        auto undimmed = std::make_unique<Undimmed>(Undimmed{name, shot, {}});
        for (Platform::UI::Graphic* graphic : graphics) {
            // Overlay parts are left out because they draw over a dim and would rightly stay
            // bright.
            if (Drawn(*graphic) && !InOverlay(graphic->GetGameObject())) {
                const PixelBox box = BoxInWindow(graphic->GetGameObject(), shot.Width(), shot.Height());
                if (!box.Empty()) {
                    undimmed->parts.push_back({graphic, box});
                }
            }
        }
        m_undimmed = std::move(undimmed);
        return true;
    }
    // No clear picture has been taken yet in this walk, so there is nothing to compare with.
    if (!m_undimmed) {
        return true;
    }
    // What rightly lies over the dims: the dialogs themselves (their windows, a dialog over another)
    // and the overlay's parts (the tap effect, the loading animation), and what draws in a layer
    // above the dialogs'. Under a dialog's window a part is hidden, not dimmed.
    std::vector<bool> masked(static_cast<std::size_t>(shot.Width()) *
                             static_cast<std::size_t>(shot.Height()));
    for (const Platform::UI::Graphic* graphic : graphics) {
        const GameObject& object = graphic->GetGameObject();
        // A dim lies inside its dialog, so without this exception it would be masked as part of
        // the dialog. Covering the screen, it would leave no pixels to compare.
        bool isDim = false;
        for (const UI::Common::DialogBase* dialog : *dims) {
            isDim = isDim || object.IsChildOf(&dialog->DialogParts().bgCanvasGroup->GetGameObject());
        }
        if (isDim || !Drawn(*graphic) ||
            !(InADialog(object) || InOverlay(object) || AboveTheDialogs(object))) {
            continue;
        }
        const PixelBox box = BoxInWindow(object, shot.Width(), shot.Height());
        // The box is already clamped to the shot, so each row filled stays within the mask.
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill_n(masked.begin() + static_cast<std::ptrdiff_t>(y) * shot.Width() + box.left,
                        box.right - box.left, true);
        }
    }
    std::string bright;
    for (const Undimmed::Part& part : m_undimmed->parts) {
        const Platform::UI::Graphic* graphic = part.graphic.Get();
        // Keeps to parts that can be compared fairly: still there, still drawn, under the dims,
        // and in the same place. A part that moved would be measured against other pixels.
        if (graphic == nullptr || !Drawn(*graphic) || InADialog(graphic->GetGameObject()) ||
            AboveTheDialogs(graphic->GetGameObject()) ||
            !(BoxInWindow(graphic->GetGameObject(), shot.Width(), shot.Height()) == part.box)) {
            continue;
        }
        // Both pictures are measured with the same mask, so a window now covering half of a part
        // hides the same half in the older picture.
        const std::optional<int> before = BrightPoint(m_undimmed->shot, part.box, masked);
        const std::optional<int> now = BrightPoint(shot, part.box, masked);
        // A dim of black at 70 % leaves under a third of the brightness.
        if (before && now && *before >= 64 && *now * 10 > *before * 6 + 40) {
            bright += "\n  " + graphic->GetGameObject().Path() + " (" + std::to_string(*before) + " then " +
                      std::to_string(*now) + ")";
        }
    }
    if (!bright.empty()) {
        // Records the failure without stopping the walk, so later shots are still taken. The last
        // dialog in the list is the one named.
        ADD_FAILURE() << "the shot " << name << ": under the dim of " << dims->back()->GetGameObject().Path()
                      << " these parts are as bright as in the shot " << m_undimmed->name << ":" << bright;
    }
    return bright.empty();
}

// Gathers all cut labels of a shot into one failure, so that a single run shows the whole list.
void WindowWalk::CheckTheLabels(const std::string& name, const Platform::RenderSdl::Screenshot& shot) {
    std::string cut;
    for (const Platform::UI::Text* label : GameObject::FindObjectsOfType<Platform::UI::Text>()) {
        if (!ShownInTheShot(*label, shot.Width(), shot.Height())) {
            continue;
        }
        // CutShort gives the reason as text, and an empty string when the label draws in full.
        if (const std::string why = CutShort(*label); !why.empty()) {
            cut += "\n  " + LabelPath(label->GetGameObject()) + " \"" + label->GetText() + "\": " + why;
        }
    }
    if (!cut.empty()) {
        ADD_FAILURE() << "the shot " << name << " shows labels that do not draw all of their text:" << cut;
    }
}

// Takes a reference picture without saving it or listing it among the shots. It does nothing while
// a dim stands or a dialog moves, so CheckTheDim always lands in its storing branch here.
void WindowWalk::NoteTheUndimmed(const std::string& name) {
    const std::optional<std::vector<const UI::Common::DialogBase*>> dims = StandingDims();
    if (!dims || !dims->empty()) {
        return;
    }
    // Most frames are not drawn, and the renderer would then still hold an older picture than the
    // state being noted.
    if (!m_frameDrawn) {
        m_window->Scene().Draw();
    }
    CheckTheDim(name, Platform::RenderSdl::Screenshot::Capture(m_window->Renderer()));
}

// Expects a button-down or button-up type, since any type but the first is marked as released.
// SDL_Event is a union whose type field is shared, so setting it first and the button's fields
// afterwards is in order.
SDL_Event WindowWalk::Mouse(Uint32 type, Platform::Engine::Vector2 at) const {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // Reference units (origin bottom-left) to the window's coordinates (origin top-left).
    const float sx = static_cast<float>(m_windowWidth) / Platform::UI::Canvas::REFERENCE_WIDTH;
    // Scaled separately from the width. A point 100 units above the bottom of a 1000-unit canvas
    // lands at y 450 in a window 500 high.
    const float sy = static_cast<float>(m_windowHeight) / Platform::UI::Canvas::REFERENCE_HEIGHT;
    event.button.x = static_cast<Sint32>(std::lround(at.x * sx));
    event.button.y = static_cast<Sint32>(std::lround((Platform::UI::Canvas::REFERENCE_HEIGHT - at.y) * sy));
    return event;
}

namespace {}  // namespace

// The members are built in the order they are declared and destroyed in reverse, and several
// depend on the ones before them. Reordering them changes which data root or singleton the later
// ones meet.
struct WindowWalk::World {
    explicit World(const Setup& setup)
        : dataRoot(root / "data"),
          assets("VRDA_ASSETS_DIR", PlatformTests::TestFolders::ClientAssets().c_str()),
          data(dataRoot),
          saveFile(std::filesystem::path(Infrastructure::SaveData::SavedataPath::GetSecureDataPath()) /
                   "data.bin"),
          saveFileScope(saveFile),
          connections({}, nullptr),
          sample(ServerSetup(setup)),
          packages(Platform::Assets::PackageCache::DefaultFolder()) {}

    // Declared first, so the final resets come after the server, the connections and the folders
    // are gone.
    FreshInstances fresh;
    Tests::Support::TempDirectory root;
    // Lies inside the temporary folder, so the walk's data goes away with it.
    std::filesystem::path dataRoot;
    PlatformTests::EnvironmentGuard assets;
    // Has to be in force before saveFile and packages are initialised, since both ask for their
    // paths at that point.
    Platform::ScopedDataRoot data;
    // The process keeps its first save-file connection, made under an earlier walk's data root.
    Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl saveFile;
    // Declared after saveFile, which it refers to, so the scope ends before the connection does.
    Tests::Support::ScopedSaveDataConnection saveFileScope;
    Infrastructure::DB::Connection::TestScope connections;
    Tests::Support::SampleServerFixture sample;
    OwnPackageCache packages;
    App::SceneTrail trail;
    App::TitleWait title;
    // Refreshed by Run on each frame before the steps are called, and read by UntilTitleWaits.
    bool titleWaits = false;
};

// Sets up the server and the folders at once, but opens no window; the size is kept for Run.
WindowWalk::WindowWalk(Setup setup)
    : m_world(std::make_unique<World>(setup)),
      m_windowWidth(setup.windowWidth),
      m_windowHeight(setup.windowHeight) {}

// Defined here because World is complete in this file, which deleting it through its unique_ptr
// requires.
WindowWalk::~WindowWalk() = default;

// Usable before Run, for example to fix the clock before the client's first request.
DevTools::SampleServer::SampleServer& WindowWalk::Server() {
    return m_world->sample.Server();
}

const App::SceneTrail& WindowWalk::Trail() const {
    return m_world->trail;
}

// Queues the step without calling it. Run calls it once a frame until it returns true, so a step
// must bear being called many times and must not block. The name is what Run reports if the walk
// gets stuck there.
WindowWalk& WindowWalk::Then(std::string what, Step step) {
    m_steps.push_back({std::move(what), std::move(step)});
    return *this;
}

WindowWalk& WindowWalk::UntilScene(std::string code) {
    // The code is captured by value, as the step runs long after the caller's string may be gone.
    return Then("the scene " + code,
                [code] { return SceneRoot::I() && SceneRoot::I()->CurrentSceneName() == code; });
}

// Stricter than UntilScene: the name can already be the new one while the screen's start step is
// still running.
WindowWalk& WindowWalk::UntilStarted(std::string code) {
    return Then("the scene " + code + " started", [code] {
        return SceneRoot::I() && SceneRoot::I()->CurrentSceneName() == code && ScreenStarted();
    });
}

WindowWalk& WindowWalk::UntilTitleWaits() {
    return Then("the title waiting for its tap", [this] { return m_world->titleWaits; });
}

// Queued as two steps because the counter is shared by all the settling waits of a walk and has to
// be cleared when this one's turn comes, not when it is queued.
WindowWalk& WindowWalk::UntilSettled() {
    Then("a start of settling", [this] {
        m_settledFrames = 0;
        return true;
    });
    return Then("the screen settled", [this] {
        // One moving frame starts the count again: nine still frames followed by a moving one
        // count for nothing, and ten more are needed.
        m_settledFrames = Moving() ? 0 : m_settledFrames + 1;
        return m_settledFrames >= SETTLE_FRAMES;
    });
}

WindowWalk& WindowWalk::Uncover() {
    // Held by a shared pointer so that the task survives from one call of the step to the next. An
    // empty optional means the lifting has not been asked for.
    auto lifting = std::make_shared<std::optional<Platform::Task<void>>>();
    return Then("the cover lifted", [lifting] {
        SceneRoot* root = SceneRoot::I();
        if (!*lifting) {
            // With no cover up there is nothing to lift, and the step is done at once.
            if (root == nullptr || !root->IsActiveTransition()) {
                return true;
            }
            root->SetActiveLoadingAnime(false);
            *lifting = root->OpenTransition();
        }
        return (*lifting)->IsCompleted();
    });
}

// Queues the whole click: wait for the object, let the screen settle, press, let a frame pass,
// release, let another pass. Without the settling, the press could land where the object was
// before a dialog finished opening.
WindowWalk& WindowWalk::Click(std::string what, Finder find) {
    Then(what + " shown", [find] {
        const GameObject* found = find();
        return found != nullptr && found->ActiveInHierarchy();
    });
    UntilSettled();
    auto at = std::make_shared<Platform::Engine::Vector2>();
    // The object is looked up afresh, since the screen may have rebuilt it while settling; if it
    // is missing, the step tries again on the next frame.
    Then(what + " pressed", [this, find, at, what] {
        const GameObject* found = find();
        if (found == nullptr) {
            return false;
        }
        // The press may open a dialog, so the clear screen is kept now as the reference for its
        // dim.
        NoteTheUndimmed("the screen before " + what);
        *at = Platform::Engine::HeadlessHost::CenterOf(*found);
        SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, *at);
        SDL_PushEvent(&down);
        return true;
    });
    // Puts the press and the release into different frames, so the client sees a button held and
    // then let go.
    Frames(1);
    // Uses the position stored by the press, so both land on one point even if the object has
    // moved since.
    Then(what + " released", [this, at] {
        SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, *at);
        SDL_PushEvent(&up);
        return true;
    });
    return Frames(1);
}

WindowWalk& WindowWalk::ReadNovelUntil(std::string what, Step done) {
    // Set while the button is down, with the point to release it at.
    auto pressed = std::make_shared<std::optional<Platform::Engine::Vector2>>();
    auto pause = std::make_shared<int>(0);
    return Then(std::move(what), [this, pressed, pause, done] {
        // A press is released on the next frame, and a few frames go by before the next one.
        if (*pressed) {
            // Comes before the question whether reading is done, so the button is never left held.
            // A press on frame 0 is released on frame 1, frames 2 to 6 pass as the pause, and the
            // next look comes on frame 7.
            SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, **pressed);
            SDL_PushEvent(&up);
            pressed->reset();
            *pause = 5;
            return false;
        }
        if (*pause > 0) {
            --*pause;
            return false;
        }
        // Asked when no press is pending and the pause is over, so the last tap has had time to
        // take effect.
        if (done()) {
            return true;
        }
        // Without a target, as while a text or a change of scene runs, the step just waits for the
        // next frame.
        if (const GameObject* target = NovelTapTarget()) {
            *pressed = Platform::Engine::HeadlessHost::CenterOf(*target);
            SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, **pressed);
            SDL_PushEvent(&down);
        }
        return false;
    });
}

// Takes reference units with the origin at the bottom left, whatever the window's size. Nothing
// releases the button by itself: queue some frames and a ReleaseAt after it.
WindowWalk& WindowWalk::PressAt(Platform::Engine::Vector2 at) {
    return Then("a press", [this, at] {
        SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, at);
        SDL_PushEvent(&down);
        return true;
    });
}

// The point may differ from the press's, which makes the pair a drag.
WindowWalk& WindowWalk::ReleaseAt(Platform::Engine::Vector2 at) {
    return Then("a release", [this, at] {
        SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, at);
        SDL_PushEvent(&up);
        return true;
    });
}

WindowWalk& WindowWalk::Frames(int frames) {
    auto seen = std::make_shared<int>(0);
    return Then(std::to_string(frames) + " frames", [seen, frames] {
        // Frames(2) is called three times: the count goes to 1, then 2, and the third call returns
        // true, two frames after the first. Frames(0) is done at once.
        if (*seen == frames) {
            *seen = 0;
            return true;
        }
        ++*seen;
        return false;
    });
}

WindowWalk& WindowWalk::Send(std::vector<SDL_Event> events) {
    Then("events sent", [events] {
        // A copy for each event, because SDL_PushEvent takes a pointer to a non-const event; SDL
        // copies it into its queue.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        return true;
    });
    // Gives the client one frame to take the events before the next step looks.
    return Frames(1);
}

WindowWalk& WindowWalk::Shoot(std::string name) {
    // Carries the state between the calls of one shot's step: the first call takes the picture,
    // and later ones watch the dim.
    struct Watch {
        // The dims of the shot's frame, and the frames run since.
        std::vector<const UI::Common::DialogBase*> dims;
        // Empty until the picture has been taken, which is how the step knows its first call.
        std::optional<int> frames;
    };
    auto watch = std::make_shared<Watch>();
    return Then("the shot " + name, [this, name, watch] {
        if (!watch->frames) {
            if (!m_frameDrawn) {
                m_window->Scene().Draw();
            }
            Platform::RenderSdl::Screenshot shot =
                Platform::RenderSdl::Screenshot::Capture(m_window->Renderer());
            // Saved before the checks, so the picture is there to look at when one of them fails.
            shot.SavePng(PlatformTests::TestFolders::Screenshots() / (name + ".png"));
            CheckTheLabels(name, shot);
            const bool dimmed = CheckTheDim(name, shot);
            // A second shot under the same name replaces the first.
            m_shots.insert_or_assign(name, std::move(shot));
            const std::optional<std::vector<const UI::Common::DialogBase*>> dims = StandingDims();
            // Nothing to watch: no dim stands, a dialog is moving, or the dim has already failed
            // and would be reported again.
            if (!dimmed || !dims || dims->empty()) {
                return true;
            }
            watch->dims = *dims;
            watch->frames = 0;
            return false;
        }
        // Until the dialogs change, the frames drawn on are checked as the shot was, to the first
        // that fails.
        const std::optional<std::vector<const UI::Common::DialogBase*>> dims = StandingDims();
        // The watch lasts 2 * 30 + 10 = 70 frames and ends on the 71st call, or sooner when the
        // dialogs change. The stored pointers are compared as addresses and not followed, since a
        // dialog may be gone by now.
        if (++*watch->frames > DIM_WATCH_FRAMES || !dims || *dims != watch->dims) {
            return true;
        }
        // Frames that were not drawn are passed over, as the renderer holds no new picture. The
        // result is true, which ends the step, when a check has failed, so one fault gives one
        // failure.
        return m_frameDrawn && !CheckTheDim(name + ", " + std::to_string(*watch->frames) + " frames on",
                                            Platform::RenderSdl::Screenshot::Capture(m_window->Renderer()));
    });
}

// Queues the first start of a player, from the title to the tutorial's scene. The title must
// already be waiting for its tap.
WindowWalk& WindowWalk::IntoTheTutorial(const std::string& name) {
    namespace TitleUi = UI::Scene::Title::TIT001::UI;
    // Builds a finder for a child of the open terms dialog. The search goes through the
    // double-button dialogs and picks the agreement by its dynamic type. The path is kept as a
    // bare pointer, so it must be a literal.
    const auto below = [](const char* path) -> Finder {
        return [path]() -> const GameObject* {
            for (const auto* dialog :
                 GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
                if (dynamic_cast<const TitleUi::AgreementDialog*>(dialog) != nullptr &&
                    dialog->GetGameObject().ActiveInHierarchy()) {
                    return dialog->GetGameObject().Find(path);
                }
            }
            return nullptr;
        };
    };
    // A closed name dialog gives null, so the click waits until it opens.
    const auto nameDialog = [](const char* path) -> Finder {
        return [path]() -> const GameObject* {
            const auto* dialog = GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
            return dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()
                       ? nullptr
                       : dialog->GetGameObject().Find(path);
        };
    };
    Click("the title's tap area", Named("TapArea"));
    Click("the terms' agreement", below("Window/RightButton"));
    // The field is clicked first to give it the focus; the text event sent next is meant for it.
    Click("the player name field", nameDialog("Window/InputPlayerName"));
    Send({TextInput(name)});
    Click("the name dialog's button", nameDialog("Window/Button"));
    UntilScene("STO006");
    return *this;
}

// Takes a new player from the title to the scene asked for, by way of the tutorial and the title
// again. Only the title itself is reached without playing through.
WindowWalk& WindowWalk::WalkTo(const std::string& code, const std::string& name) {
    UntilTitleWaits();
    // Already there: the title is the first place the client waits.
    if (code == App::ClientStartup::TITLE_SCENE) {
        return *this;
    }
    IntoTheTutorial(name);
    // The tutorial read to its end as a player reads it, then its download declined for the title.
    ReadNovelUntil("the tutorial read to its end", [] {
        // No tutorial screen left also counts as read. While it stands, it must be finished and
        // have nothing more to tap.
        const auto* screen = GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
        return screen == nullptr || (screen->IsFinished() && NovelTapTarget() == nullptr);
    });
    // This finder takes the open double-button dialog that is not the terms' agreement; its left
    // button refuses and its right one, used further down, agrees.
    Click("the download confirmation's refusal", []() -> const GameObject* {
        for (const auto* dialog :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
            if (dynamic_cast<const UI::Scene::Title::TIT001::UI::AgreementDialog*>(dialog) == nullptr &&
                dialog->GetGameObject().ActiveInHierarchy()) {
                return dialog->GetGameObject().Find("Window/LeftButton");
            }
        }
        return nullptr;
    });
    UntilScene(App::ClientStartup::TITLE_SCENE);
    // Being in the title scene is not enough, as a tap sent before the title waits for it could be
    // lost.
    UntilTitleWaits();
    if (code == App::ClientStartup::TITLE_SCENE) {
        return *this;
    }
    Click("the title's tap area", Named("TapArea"));
    // The same dialog as after the tutorial, this time agreed to, so that the client goes on past
    // the title.
    Click("the download confirmation's agreement", []() -> const GameObject* {
        for (const auto* dialog :
             GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
            if (dynamic_cast<const UI::Scene::Title::TIT001::UI::AgreementDialog*>(dialog) == nullptr &&
                dialog->GetGameObject().ActiveInHierarchy()) {
                return dialog->GetGameObject().Find("Window/RightButton");
            }
        }
        return nullptr;
    });
    // Walks leave the login bonus by a change of their own: on until it has started (UntilStarted).
    return code == "LOG001" ? UntilStarted(code) : UntilScene(code);
}

WindowWalk& WindowWalk::FromTheLoginBonusTo(const std::string& code) {
    // Leaving earlier would ask for a change of scene while the login bonus is still running its
    // start step.
    UntilStarted("LOG001");
    // The change runs on after the step that asked for it: the walk keeps its task.
    auto change = std::make_shared<Platform::Task<bool>>();
    Then("the scene " + code + " asked for", [change, code] {
        *change = SceneRoot::I()->ChangeScene(code);
        return true;
    });
    return UntilScene(code);
}

// Opens a screen that greets the player with its how-to-play pages, and closes them. Such pages
// must come up: on a screen without them the click would wait until the walk's limit runs out.
WindowWalk& WindowWalk::Visit(const std::string& code) {
    auto change = std::make_shared<Platform::Task<bool>>();
    const auto help = [] {
        return GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
    };
    return Then("the screen shown started", ScreenStarted)
        .Then(code + " loaded",
              [change, code] {
                  // The task is invalid until the change has been asked for, so the change is
                  // asked for once however often the step is called.
                  if (!change->IsValid()) {
                      *change = SceneRoot::I()->ChangeScene(code);
                  }
                  // Both are asked, because a completed task alone does not tell which scene is
                  // shown.
                  return change->IsCompleted() && SceneRoot::I()->CurrentSceneName() == code;
              })
        .UntilSettled()
        .Frames(30)
        .Click("the how-to-play pages' button",
               [help]() -> const GameObject* {
                   // Null while the pages have not appeared, which keeps the click waiting for
                   // them.
                   return help() == nullptr ? nullptr : help()->GetGameObject().Find("Window/Button");
               })
        // A tap lost here would leave the pages over the screen and fail the walk's next tap instead.
        .Then("the how-to-play pages closed",
              [help] { return help() == nullptr || !help()->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Frames(60);
}

// Returns an empty string when the queue is finished, and otherwise the awaited step with the
// scenes passed and the dialogs open. The limit is in seconds of play at 30 frames each, not in
// time on the wall.
std::string WindowWalk::Run(double limitSeconds) {
    std::string awaited;
    {
        // The host is declared before the window that uses it, so the window is destroyed first.
        Platform::Engine::RealTimeHost host(Platform::Engine::RealTimeHost::Pacing::BackToBack);
        // Taken before Boot and put back at the end, so that what the client changes in the
        // framework's statics does not reach the next test.
        auto framework = KestroFramework::Kestro::SaveStaticsForTesting();
        Platform::RenderSdl::WindowHost window(host, {"vrda", m_windowWidth, m_windowHeight, true});
        // Lends the window to the steps, which draw and capture through it; it is valid for this
        // block and cleared before the window goes.
        m_window = &window;
        App::ClientStartup::Boot(host.Loop());
        std::size_t next = 0;
        const auto frameLimit = static_cast<std::int64_t>(limitSeconds * 30);
        std::int64_t ran = 0;
        std::int64_t counted = 0;
        window.SetDrawFilter([&] {
            // Frames 0, 10, 20 and so on are drawn. The flag tells the steps whether the renderer
            // holds the current frame or they must draw it themselves.
            m_frameDrawn = ran++ % DRAW_EVERY == 0;
            return m_frameDrawn;
        });
        window.SetAfterDraw([&](SDL_Renderer*) {
            // Both observations come before the steps, so that a step sees the state of this frame
            // and not of the one before.
            m_world->trail.Observe();
            m_world->titleWaits = m_world->title.Observe();
            // A step that finishes lets the next one look at the same frame.
            while (next < m_steps.size() && m_steps[next].step()) {
                ++next;
            }
            // Frames spent waiting for the server or the thread pool do not count: a loaded
            // machine answers both late.
            if (m_world->sample.RequestsInFlight() == 0 &&
                !Platform::TaskScheduler::SettleDefault(std::chrono::milliseconds(0))) {
                ++counted;
            }
            // Stops on success as well as on reaching the limit; which of the two it was is told
            // by next afterwards.
            if (next == m_steps.size() || counted > frameLimit) {
                host.RequestQuit();
            }
        });
        window.Run();
        // Must come before the block ends, because OpenDialogs looks through the client's live
        // objects.
        if (next < m_steps.size()) {
            awaited = m_steps[next].what + " (scenes: " + m_world->trail.Text() + OpenDialogs() + ")";
        }
        m_window = nullptr;
        KestroFramework::Kestro::RestoreStaticsForTesting(std::move(framework));
    }
    return awaited;
}

// The reference points into the walk's own store: it holds while the walk lives and no later shot
// of that name replaces it.
const Platform::RenderSdl::Screenshot& WindowWalk::Shot(const std::string& name) const {
    const auto it = m_shots.find(name);
    if (it == m_shots.end()) {
        throw Platform::KeyNotFoundException("No shot named " + name);
    }
    return it->second;
}

WindowWalk::Finder WindowWalk::Named(std::string name) {
    // Looks the name up on each call, so a finder can be queued before its object exists.
    return [name]() -> const GameObject* { return GameObject::FindByName(name); };
}

SDL_Event WindowWalk::TextInput(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event's text field has a fixed size, and longer text is cut to fit. One byte is left
    // over, and since the event starts zeroed it ends the string.
    std::strncpy(event.text.text, utf8.c_str(), sizeof(event.text.text) - 1);
    return event;
}

// Text still being composed, as an input method sends it before it is committed. The cursor goes
// into start, and a length of 0 marks no selected part.
SDL_Event WindowWalk::TextEditing(const std::string& utf8, int cursor) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, utf8.c_str(), sizeof(event.edit.text) - 1);
    event.edit.start = cursor;
    event.edit.length = 0;
    return event;
}

// Makes the key's press alone, with no matching release. The scancode stays zero, so the client
// can know the key by its keycode only.
SDL_Event WindowWalk::Key(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

}  // namespace VRDA::EndToEnd
