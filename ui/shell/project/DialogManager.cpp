/*
 * Creates dialogs from named templates under a given parent, under the overlay's dialog root or
 * under its error root, and ends those whose screen has gone. The size picks the template name,
 * and a size without a template yields null before anything is instantiated. The overlay canvas is
 * looked up on first need and remembered. Dialogs tied to a screen are listed with the scene
 * active at that time, and EndDialogsOfLeftScreens later compares this with the scene active then.
 */
#include "ui/shell/project/DialogManager.h"

#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "ui/shell/common/OverlayCanvas.h"

namespace VRDA::UI::Project {

using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::SingleButtonDialog;

SingleButtonDialog* DialogManager::CreateSingleButtonDialog(SizeType size,
                                                            Platform::Engine::GameObject* parent) {
    const std::string* name = SingleTemplate(size);
    return name ? InstantiateDialog<SingleButtonDialog>(*name, parent) : nullptr;
}

DoubleButtonDialog* DialogManager::CreateDoubleButtonDialog(SizeType size,
                                                            Platform::Engine::GameObject* parent) {
    const std::string* name = DoubleTemplate(size);
    return name ? InstantiateDialog<DoubleButtonDialog>(*name, parent) : nullptr;
}

SingleButtonDialog* DialogManager::CreateSingleButtonDialogToOverlay(SizeType size) {
    const std::string* name = SingleTemplate(size);
    return name ? CreateToOverlay<SingleButtonDialog>(*name) : nullptr;
}

DoubleButtonDialog* DialogManager::CreateDoubleButtonDialogToOverlay(SizeType size) {
    const std::string* name = DoubleTemplate(size);
    return name ? CreateToOverlay<DoubleButtonDialog>(*name) : nullptr;
}

// Error and maintenance dialogs go under the overlay's error root, apart from the ordinary overlay
// dialogs. Creating one needs a loaded overlay canvas, as Overlay throws without it.
SingleButtonDialog* DialogManager::CreateSingleButtonErrorDialog() {
    return InstantiateDialog<SingleButtonDialog>(m_templates.errorDialog, ErrorDialogRoot());
}

SingleButtonDialog* DialogManager::CreateSingleButtonMaintenanceDialog() {
    return InstantiateDialog<SingleButtonDialog>(m_templates.maintenanceDialog, ErrorDialogRoot());
}

// Uses the ordinary middle-sized template, so a change to that template also changes this error
// dialog.
DoubleButtonDialog* DialogManager::CreateDoubleButtonErrorDialog() {
    return InstantiateDialog<DoubleButtonDialog>(m_templates.doubleButtonDialogMiddle, ErrorDialogRoot());
}

// A screen is identified by the handle of the active scene, so changing the active scene makes
// earlier screens count as left.
DialogManager::Screen DialogManager::LoadedScreen() {
    return {Platform::Engine::SceneManager::GetActiveScene().Handle()};
}

bool DialogManager::IsLoaded(Screen screen) {
    return screen.scene == LoadedScreen().scene;
}

// The entry stays listed after the dialog has closed by itself; the next EndDialogsOfLeftScreens
// removes it.
void DialogManager::KeepWithTheScreen(Common::DialogBase& dialog, Screen screen) {
    m_screenDialogs.push_back({&dialog, screen});
}

void DialogManager::EndDialogsOfLeftScreens() {
    // Taken out first: a dialog's close hooks may open another.
    std::vector<Platform::Engine::WeakRef<Common::DialogBase>> left;
    std::erase_if(m_screenDialogs, [&left](const ScreenDialog& each) {
        // An entry stays only while its dialog is alive and its scene is still the active one. One
        // whose dialog is already gone is removed as well, and the loop below passes over it.
        if (each.dialog && IsLoaded(each.screen)) {
            return false;
        }
        left.push_back(each.dialog);
        return true;
    });
    for (const auto& each : left) {
        // Asked again for each dialog, because dismissing one may have destroyed another that was
        // still waiting in the list.
        if (Common::DialogBase* dialog = each.Get()) {
            dialog->Dismiss();
        }
    }
}

Platform::Engine::GameObject* DialogManager::InstantiateObject(std::string_view dialogTemplate,
                                                               Platform::Engine::GameObject* parent) {
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(dialogTemplate, parent, true);
    Platform::Engine::Transform& transform = object->GetTransform();
    // Overrides the position and scale the new object came with, so the dialog sits at its
    // parent's origin at normal size whatever the template stored.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    if (auto* rect = object->GetRectTransform()) {
        // A zero size delta makes the rectangle exactly as large as the span of its anchors; with
        // anchors stretched to the corners, the dialog fills its parent.
        rect->SetSizeDelta({0, 0});
    }
    return object;
}

const std::string* DialogManager::SingleTemplate(SizeType size) const {
    switch (size) {
        case SizeType::Small:
            return &m_templates.singleButtonDialogSmall;
        case SizeType::Middle:
            return &m_templates.singleButtonDialogMiddle;
        case SizeType::Large:
            return &m_templates.singleButtonDialogLarge;
        // The callers take null as "no dialog of this size" and return null themselves, so whoever
        // asks for a dialog by size must check the result.
        default:
            return nullptr;
    }
}

const std::string* DialogManager::DoubleTemplate(SizeType size) const {
    switch (size) {
        case SizeType::Small:
            return &m_templates.doubleButtonDialogSmall;
        case SizeType::Middle:
            return &m_templates.doubleButtonDialogMiddle;
        case SizeType::Large:
            return &m_templates.doubleButtonDialogLarge;
        default:
            return nullptr;
    }
}

Common::OverlayCanvas& DialogManager::Overlay() {
    // Searched for only while none is remembered, which spares the lookup on later calls.
    if (!m_overlay) {
        m_overlay = Platform::Engine::GameObject::FindObjectOfType<Common::OverlayCanvas>(true);
    }
    if (!m_overlay) {
        // Throwing here lets this return a reference, so the two root getters below need no null
        // check.
        throw Platform::NullReferenceException("No overlay canvas is loaded.");
    }
    return *m_overlay;
}

Platform::Engine::GameObject* DialogManager::OverlayDialogRoot() {
    return Overlay().OverlayDialogRoot();
}

Platform::Engine::GameObject* DialogManager::ErrorDialogRoot() {
    return Overlay().ErrorDialogRoot();
}

}  // namespace VRDA::UI::Project
