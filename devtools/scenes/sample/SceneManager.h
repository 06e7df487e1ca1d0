#pragma once

#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::UI {
class Button;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
class ToggleButtonGroup;
class SwitchButtonGroup;
}  // namespace VRDA::UI::Component::Button
namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
class AutoMoveInfiniteScroll;
}  // namespace VRDA::UI::Component::Scroll
namespace VRDA::UI::Scene::Common {
class HeaderFooterController;
}
namespace VRDA::UI::Scene::Common::Dialog {
class SingleButtonDialog;
}

namespace VRDA::UI::Scene::Sample {

namespace UI {
class SampleUIPanel;
}

// The shared screen parts working together on the scene base: header and footer with the
// navigation bar and its back button, a slide-in panel, a dialog placed in the scene, a pager
// driven by buttons and one paging by itself, a toggle, a toggle group and a switch group. After
// the set-up the start step shows and hides them in an endless cycle of game time. It asks no
// server, loads nothing and plays nothing.
class SceneManager final : public Scene::SceneBase {
public:
    static constexpr int SCROLL_ITEM_COUNT = 5;
    static constexpr float AUTO_MOVE_DURATION = 3.0f;
    // Each half of the cycle, in milliseconds of game time.
    static constexpr int CYCLE_WAIT_MS = 5000;

    struct Parts {
        UI::SampleUIPanel* sampleUIPanel = nullptr;
        Common::Dialog::SingleButtonDialog* singleButtonDialog = nullptr;
        ::VRDA::UI::Component::Scroll::InfiniteScroll* infiniteScroll = nullptr;
        Platform::UI::Button* infiniteScrollLeftButton = nullptr;
        Platform::UI::Button* infiniteScrollRightButton = nullptr;
        ::VRDA::UI::Component::Scroll::AutoMoveInfiniteScroll* autoMoveInfiniteScroll = nullptr;
        // The template both pagers' items are made from.
        std::string scrollListItem;
        ::VRDA::UI::Component::Button::ToggleButton* singleToggleButton = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        ::VRDA::UI::Component::Button::SwitchButtonGroup* switchButtonGroup = nullptr;
    };
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The full cycles the start step has gone through.
    int Cycles() const noexcept { return m_cycles; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Common::HeaderFooterController* Frame() const;
    void SetUp();
    Platform::Engine::OwnedTask<void> ShowAll();
    Platform::Engine::OwnedTask<void> Cycle();

    Parts m_parts;
    int m_cycles = 0;
};

}  // namespace VRDA::UI::Scene::Sample
