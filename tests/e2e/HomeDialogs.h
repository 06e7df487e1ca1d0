#pragma once

#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

// What the walks of the home screen's missions and present box share.
namespace VRDA::EndToEnd::HomeDialogs {

// The one player the walk made, as the server keeps it.
inline std::string PlayerId(ClientWorld& world) {
    return world.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        return rows.GetText(0);
    });
}

// The first shown row's receive button that can be tapped, of the row type Row.
template <class Row>
const Platform::Engine::GameObject* ReceivableRow() {
    for (auto* row : Platform::Engine::GameObject::FindObjectsOfType<Row>()) {
        if (!row->GetGameObject().ActiveInHierarchy())
            continue;
        const Platform::Engine::GameObject* button = row->GetGameObject().Find("RecieveButton");
        if (button != nullptr && button->template GetComponent<Platform::UI::Button>()->IsInteractable())
            return button;
    }
    return nullptr;
}

// The button of the one-button notice shown over the home screen's dialogs (a receipt list or a
// caution), the present box itself aside.
inline const Platform::Engine::GameObject* NoticeButton() {
    using UI::Scene::Mypage::MYP001::UI::PresentBox::PresentBoxDialog;
    for (auto* dialog :
         Platform::Engine::GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy() && dynamic_cast<PresentBoxDialog*>(dialog) == nullptr)
            return dialog->GetGameObject().Find("Window/Button");
    return nullptr;
}

// Closes the notices that follow a receipt, one after another, until none comes; answers how many.
inline int CloseTheNotices(ClientWorld& world) {
    int closed = 0;
    while (world.Until([] { return NoticeButton() != nullptr; }, 120)) {
        world.Host().Step(20);
        if (!world.TapWhenShown(NoticeButton, 60))
            break;
        ++closed;
        world.Until([] { return NoticeButton() == nullptr; }, 60);
    }
    return closed;
}

// The button of the how-to-play pages shown over a dialog, while they are up.
inline const Platform::Engine::GameObject* HowToPlayButton() {
    for (auto* dialog :
         Platform::Engine::GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>())
        if (dialog->GetGameObject().ActiveInHierarchy())
            return dialog->GetGameObject().Find("Window/Button");
    return nullptr;
}

}  // namespace VRDA::EndToEnd::HomeDialogs
