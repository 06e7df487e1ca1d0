#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Project {

// Creates the dialogs of the client. Every dialog comes back inactive, set to destroy itself
// after closing and not yet opened: the caller sets its texts and callbacks, then opens it.
// A dialog on the overlay's dialog root belongs to the screen that asked for it, and ends with it
// although the overlay stays (EndDialogsOfLeftScreens); the error dialogs are the error policy's and
// stay on across a scene change.
class DialogManager : public Platform::Engine::Component {
public:
    enum class SizeType : std::int32_t { Small = 0, Middle = 1, Large = 2 };

    // The screen a request was asked on. A step that shows a dialog once a reply is back takes it
    // before the request goes out: the screen may have gone by the time the reply comes.
    struct Screen {
        int scene = 0;
    };

    // The eight dialog templates, by name, as the template sets them.
    struct Templates {
        std::string errorDialog{};
        std::string maintenanceDialog{};
        std::string singleButtonDialogSmall{};
        std::string singleButtonDialogMiddle{};
        std::string singleButtonDialogLarge{};
        std::string doubleButtonDialogSmall{};
        std::string doubleButtonDialogMiddle{};
        std::string doubleButtonDialogLarge{};
    };

    explicit DialogManager(Templates templates) : m_templates(std::move(templates)) {}

    // The overlay whose dialog roots the overlay forms use. Without one the first overlay canvas
    // found among the loaded objects is used.
    void SetOverlayCanvas(Common::OverlayCanvas* overlay) { m_overlay = overlay; }

    // Null, creating nothing, for a size outside Small, Middle and Large.
    Scene::Common::Dialog::SingleButtonDialog* CreateSingleButtonDialog(SizeType size,
                                                                        Platform::Engine::GameObject* parent);
    Scene::Common::Dialog::DoubleButtonDialog* CreateDoubleButtonDialog(SizeType size,
                                                                        Platform::Engine::GameObject* parent);
    Scene::Common::Dialog::SingleButtonDialog* CreateSingleButtonDialogToOverlay(SizeType size);
    Scene::Common::Dialog::DoubleButtonDialog* CreateDoubleButtonDialogToOverlay(SizeType size);
    // Under the overlay's error dialog root.
    Scene::Common::Dialog::SingleButtonDialog* CreateSingleButtonErrorDialog();
    Scene::Common::Dialog::SingleButtonDialog* CreateSingleButtonMaintenanceDialog();
    // The middle double-button template: there is no double-button error template of its own.
    Scene::Common::Dialog::DoubleButtonDialog* CreateDoubleButtonErrorDialog();

    // Any dialog template under the overlay's dialog root, for the screen askedOn. Throws
    // InvalidOperationException (and keeps nothing) when the template's root carries no T; null,
    // creating nothing, once askedOn has gone: what its reply would show is no longer anyone's to
    // see, and the next screen must not get it.
    template <class T>
    T* CreateToOverlay(std::string_view dialogTemplate, Screen askedOn = LoadedScreen()) {
        if (!IsLoaded(askedOn)) {
            return nullptr;
        }
        T* dialog = InstantiateDialog<T>(dialogTemplate, OverlayDialogRoot());
        KeepWithTheScreen(*dialog, askedOn);
        return dialog;
    }

    static Screen LoadedScreen();
    static bool IsLoaded(Screen screen);

    // Dismisses the overlay's dialogs whose screen is no longer the loaded one, whatever they
    // were showing or waiting for; the scene change calls it once the next screen is loaded.
    void EndDialogsOfLeftScreens();

    const Templates& GetTemplates() const noexcept { return m_templates; }

private:
    template <class T>
    T* InstantiateDialog(std::string_view dialogTemplate, Platform::Engine::GameObject* parent) {
        Platform::Engine::GameObject* object = InstantiateObject(dialogTemplate, parent);
        T* dialog = object->GetComponent<T>();
        if (!dialog) {
            Platform::Engine::Destroy(object);
            throw Platform::InvalidOperationException("The template " + std::string(dialogTemplate) +
                                                      " is not a dialog of the asked kind.");
        }
        dialog->SetEnableAutoDestroy(true);
        return dialog;
    }

    // An instance of the template under parent, filling it.
    static Platform::Engine::GameObject* InstantiateObject(std::string_view dialogTemplate,
                                                           Platform::Engine::GameObject* parent);
    void KeepWithTheScreen(Common::DialogBase& dialog, Screen screen);
    const std::string* SingleTemplate(SizeType size) const;
    const std::string* DoubleTemplate(SizeType size) const;
    Common::OverlayCanvas& Overlay();
    Platform::Engine::GameObject* OverlayDialogRoot();
    Platform::Engine::GameObject* ErrorDialogRoot();

    // An overlay dialog and the screen it was made for.
    struct ScreenDialog {
        Platform::Engine::WeakRef<Common::DialogBase> dialog;
        Screen screen;
    };

    Templates m_templates;
    Platform::Engine::WeakRef<Common::OverlayCanvas> m_overlay;
    std::vector<ScreenDialog> m_screenDialogs;
};

}  // namespace VRDA::UI::Project
