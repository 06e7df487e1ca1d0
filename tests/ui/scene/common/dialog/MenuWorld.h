#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HeadlessUi.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Testing {

// The real scene root over fake facades and a fake error policy, with a screen of the test's own
// to put the menus' dialogs on.
class MenuWorld {
public:
    MenuWorld() {
        Host().Step(3);
        screen = Platform::Engine::GameObject::CreateUI("Screen");
        Layout::MakeRect(*screen);
        screen->AddComponent<Platform::UI::Canvas>();
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }

    template <class T>
    T& Make(const char* dialogTemplate) {
        return Scene::Common::Dialog::InstantiateChildDialog<T>(dialogTemplate, *screen);
    }

    static Platform::Engine::GameObject& Object(const Platform::Engine::Component& owner,
                                                const std::string& path) {
        Platform::Engine::GameObject* found = owner.GetGameObject().Find(path);
        if (found == nullptr) {
            throw std::runtime_error("no " + path + " below " + owner.Name());
        }
        return *found;
    }
    void Tap(const Platform::Engine::Component& owner, const std::string& path) {
        Host().Tap(Object(owner, path));
    }
    void Type(const Platform::Engine::Component& owner, const std::string& path, const std::string& text) {
        Platform::UI::HeadlessUi(Host()).Type(owner.GetGameObject().Path() + "/" + path, text);
    }
    // Runs until every dialog that is opening or closing has ended its animation.
    void Settle() { Host().Step(20); }

    // The live dialogs of a kind anywhere below the screen or the overlay.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* dialog : Platform::Engine::GameObject::FindObjectsOfType<T>()) {
            if (!dialog->IsDestroyed() && dialog->GetGameObject().ActiveInHierarchy()) {
                live.push_back(dialog);
            }
        }
        return live;
    }
    template <class T>
    static T& Only() {
        std::vector<T*> live = Live<T>();
        if (live.size() != 1) {
            throw std::runtime_error("expected one open dialog, found " + std::to_string(live.size()));
        }
        return *live.front();
    }

    bool TouchOn() { return !Object(*Root().OverlayCanvas(), "TouchMask/Mask").ActiveSelf(); }
    bool LoadingShown() { return Object(*Root().OverlayCanvas(), "LoadingAnimation/Animation").ActiveSelf(); }
    // Whether act starts a sound on the shared effect source: counted as started, since a short
    // sound may already have ended by the real clock when the test looks.
    template <class Act>
    bool SoundsOnTap(Act&& act) {
        const Platform::Audio::AudioSource& source = *Root().Sound()->GetReferences().seAudioSource;
        const std::uint64_t before = source.OneShotsStarted();
        std::forward<Act>(act)();
        return source.OneShotsStarted() > before;
    }

    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Registered after the root's own, so the adapters meet this policy.
    Tests::Support::UI::FakeApiLinks links;
    Platform::Engine::GameObject* screen = nullptr;
};

}  // namespace VRDA::UI::Testing
