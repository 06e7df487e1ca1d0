#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/overlay/OverlayLayouts.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Testing {

// The scene root with the real templates over fake facades and a scriptable error policy, and the
// overlay and dialog manager made from their templates when the root has not made them.
class ServicesWorld : public ::testing::Test {
protected:
    ServicesWorld() {
        Ensure<Common::OverlayCanvas>(Layout::Overlay::OVERLAY_CANVAS);
        Ensure<Project::DialogManager>(Layout::Dialog::DIALOG_MANAGER);
        // Let the root's own start-up (system start, stored settings) run first.
        Host().Step(3);
        m_startupErrors = links.Policy().OnProcError.CallCount();
    }

    // The failures the services put to the error policy.
    std::size_t ErrorsShown() { return links.Policy().OnProcError.CallCount() - m_startupErrors; }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }

    template <class T>
    T& Ensure(const char* templateName) {
        if (T* found = Platform::Engine::GameObject::FindObjectOfType<T>(true))
            return *found;
        return *Platform::Engine::Templates::Instantiate(templateName, &Root().GetGameObject(), true)
                    ->GetComponent<T>();
    }

    // The open dialogs of a kind, oldest first.
    template <class T>
    static std::vector<T*> Dialogs() {
        return Platform::Engine::GameObject::FindObjectsOfType<T>();
    }
    template <class T>
    T& OnlyDialog() {
        const std::vector<T*> found = Dialogs<T>();
        if (found.size() != 1)
            throw std::runtime_error("expected one dialog, found " + std::to_string(found.size()));
        return *found.front();
    }

    // Runs frames until the dialog's open animation has ended.
    void FinishOpening() { Host().Step(30); }

    void Tap(Common::DialogBase& dialog, const std::string& path) {
        Platform::Engine::GameObject* button = dialog.GetGameObject().Find(path);
        if (!button)
            throw std::runtime_error("no " + path + " in " + dialog.Name());
        Host().Tap(*button);
    }

    VRDA::Testing::Shell::ShellWorld world;
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    // Registered after the root registered its own error policy, so the services meet this one.
    Tests::Support::UI::FakeApiLinks links;

private:
    std::size_t m_startupErrors = 0;
};

}  // namespace VRDA::UI::Testing
