/*
 * Wires click handlers and pager items into the widgets it was handed, opens the screen, then
 * hides and shows the shared parts in a loop. OnStart is the spine: SetUp runs once, the opening
 * transition plays, ShowAll brings up navigation and panel, and Cycle repeats until the scene
 * goes. Widgets come from m_parts and the frame from the base class; each is tested for null
 * first, so a scene with missing widgets still runs with less on show.
 */
#include "devtools/scenes/sample/SceneManager.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "devtools/scenes/sample/ui/SampleUIPanel.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "ui/common/component/button/SwitchButtonGroup.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Sample {

namespace {

using Common::Navigation;
using ::VRDA::UI::Component::Button::ToggleButton;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Adds five items made from one template, with the pager's own object passed to each Instantiate.
// The pager is not emptied first, so a second call on the same one would add five more.
void FillPager(::VRDA::UI::Component::Scroll::InfiniteScroll& pager, const std::string& item) {
    for (int i = 0; i < SceneManager::SCROLL_ITEM_COUNT; ++i) {
        pager.AddItem(Platform::Engine::Templates::Instantiate(item, &pager.GetGameObject()));
    }
}

}  // namespace

// The cast is not checked at run time, so the base member must really point to a
// HeaderFooterController. Null stays null through it, which is why callers test the answer.
Common::HeaderFooterController* SceneManager::Frame() const {
    return static_cast<Common::HeaderFooterController*>(m_headerFooterController);
}

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    co_return true;
}

// Meant to run once per scene: another run would register the listeners again and fill the pagers
// a second time.
void SceneManager::SetUp() {
    if (Common::Dialog::SingleButtonDialog* dialog = m_parts.singleButtonDialog) {
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
    }
    if (::VRDA::UI::Component::Scroll::InfiniteScroll* pager = m_parts.infiniteScroll) {
        FillPager(*pager, m_parts.scrollListItem);
        // The buttons and the pager are separate objects, so a click can come when the pager is
        // already gone; the weak reference is tested at each click instead of keeping a bare
        // pointer.
        const Platform::Engine::WeakRef<::VRDA::UI::Component::Scroll::InfiniteScroll> weak(pager);
        if (m_parts.infiniteScrollLeftButton != nullptr) {
            m_parts.infiniteScrollLeftButton->OnClick().AddListener([weak] {
                if (weak) {
                    weak->MovePrev();
                }
            });
        }
        if (m_parts.infiniteScrollRightButton != nullptr) {
            m_parts.infiniteScrollRightButton->OnClick().AddListener([weak] {
                if (weak) {
                    weak->MoveNext();
                }
            });
        }
    }
    if (::VRDA::UI::Component::Scroll::AutoMoveInfiniteScroll* pager = m_parts.autoMoveInfiniteScroll) {
        FillPager(*pager, m_parts.scrollListItem);
        pager->SetDuration(AUTO_MOVE_DURATION);
    }
    if (ToggleButton* toggle = m_parts.singleToggleButton; toggle != nullptr && toggle->Button() != nullptr) {
        const Platform::Engine::WeakRef<ToggleButton> weak(toggle);
        toggle->Button()->OnClick().AddListener([weak] {
            if (weak) {
                // IsOn is read again after the change, so the log shows the state reached: a
                // toggle that was off prints True.
                weak->SetState(!weak->IsOn());
                Platform::Log::Debug(std::string("トグルボタン単体をクリック : ") + TrueFalse(weak->IsOn()));
            }
        });
    }
    if (::VRDA::UI::Component::Button::ToggleButtonGroup* group = m_parts.toggleButtonGroup) {
        // Done before the handler is registered, so this initial state is not logged as if it were
        // a click.
        group->SetOnState(0);
        group->RegisterClickEvent([](ToggleButton& button) {
            Platform::Log::Debug("トグルボタングループをクリック : " + std::to_string(button.Index()) +
                                 " : 状態 : " + TrueFalse(button.IsOn()));
            return Platform::Tasks::CompletedTask();
        });
    }
    if (::VRDA::UI::Component::Button::SwitchButtonGroup* group = m_parts.switchButtonGroup) {
        group->RegisterClickEvent([](ToggleButton& button) {
            Platform::Log::Debug("スイッチグループをクリック : " + std::to_string(button.Index()) +
                                 " : 状態 : " + TrueFalse(button.IsOn()));
            return Platform::Tasks::CompletedTask();
        });
    }
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    SetUp();
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetActiveLoadingAnime(false);
        Platform::Task<void> open = root->OpenTransition();
        co_await open;
    }
    Platform::Engine::OwnedTask<void> shown = ShowAll();
    co_await shown;
    // Ends only with the scene: the owned task is over once the scene is gone.
    while (true) {
        Platform::Engine::OwnedTask<void> cycle = Cycle();
        co_await cycle;
        // Counted after both halves have ended; a cycle cut short by the end of the scene does not
        // count.
        ++m_cycles;
    }
}

Platform::Engine::OwnedTask<void> SceneManager::ShowAll() {
    // The tasks are gathered first and awaited together, so the method lasts as long as the
    // slowest one instead of the sum.
    std::vector<Platform::Task<void>> showing;
    if (Common::HeaderFooterController* frame = Frame()) {
        showing.push_back(frame->SetNavigation(Navigation::NavigationType::Title,
                                               Navigation::PageType::MainStory,
                                               Navigation::NaviType::SelectStory));
        showing.push_back(frame->Active(Defines::SceneConstant::Type::MainStory));
    }
    if (m_parts.sampleUIPanel != nullptr) {
        showing.push_back(m_parts.sampleUIPanel->Show());
    }
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::Cycle() {
    // The same wait opens both halves, so one cycle takes at least 2 x 5000 ms, plus the time of
    // hiding and showing.
    co_await Platform::Engine::Delay(std::chrono::milliseconds(CYCLE_WAIT_MS));
    if (m_parts.singleButtonDialog != nullptr) {
        // Not awaited: the dialog stays until its button closes it, and the next cycle calls Open
        // again whether it was closed or not.
        m_parts.singleButtonDialog->Open();
    }
    std::vector<Platform::Task<void>> hiding;
    if (m_parts.sampleUIPanel != nullptr) {
        hiding.push_back(m_parts.sampleUIPanel->Hide());
    }
    if (Common::HeaderFooterController* frame = Frame()) {
        hiding.push_back(frame->CloseNavigationInScene());
    }
    Platform::Task<void> hidden = Platform::Tasks::WhenAll(std::move(hiding));
    co_await hidden;

    co_await Platform::Engine::Delay(std::chrono::milliseconds(CYCLE_WAIT_MS));
    std::vector<Platform::Task<void>> showing;
    if (Common::HeaderFooterController* frame = Frame()) {
        // First set in the second half of the first cycle; until then this scene has given the
        // back button no handler.
        frame->SetBackButtonEvent([] {
            Platform::Log::Debug("戻るボタンを押した！！");
            return Platform::Tasks::CompletedTask();
        });
        showing.push_back(frame->SetNavigation(Navigation::NavigationType::All,
                                               Navigation::PageType::MainStory,
                                               Navigation::NaviType::SelectCard));
    }
    if (m_parts.sampleUIPanel != nullptr) {
        showing.push_back(m_parts.sampleUIPanel->Show());
    }
    Platform::Task<void> shown = Platform::Tasks::WhenAll(std::move(showing));
    co_await shown;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        Platform::Task<void> close = root->CloseTransition();
        co_await close;
    }
}

}  // namespace VRDA::UI::Scene::Sample
