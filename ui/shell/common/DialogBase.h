#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Animation {
class Animator;
}
namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Common {

// A modal window: it opens and closes with its animator's "Open" and "Close" states and dims the
// screen behind it. The ends of those states call back into the dialog (animation events), so
// the hooks run when the animation really ends. A dialog's own asynchronous steps answer
// Platform::Engine::OwnedTask, so that they end with the dialog.
class DialogBase : public Platform::Engine::Component {
public:
    static constexpr const char* OPEN_ANIME_NAME = "Open";
    static constexpr const char* CLOSE_ANIME_NAME = "Close";
    // The animation events the two states end with.
    static constexpr const char* FINISH_OPEN_EVENT = "OnFinishOpenAnime";
    static constexpr const char* FINISH_CLOSE_EVENT = "OnFinishCloseAnime";

    // What a button callback is: it decides what the click does (usually Close) and may wait.
    using ClickCallback = std::function<Platform::Task<void>()>;

    // The template's values. Everything but the animator may be empty.
    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::CanvasGroup* bgCanvasGroup = nullptr;
        Platform::Engine::Transform* dialogRootTransform = nullptr;
        Platform::UI::Text* title = nullptr;
        Platform::Engine::GameObject* titleObject = nullptr;
        Platform::UI::Text* message = nullptr;
        bool isAutoDestroy = false;
    };

    // The drawing layer of a dialog opened on a screen, with its dim: above the screen's parts
    // (which draw at 0 and just above) and its frame's menus, below the overlay's (its loading
    // animation, touch mask and own dialogs).
    static constexpr int DIALOG_SORTING_ORDER = 50;
    // The drawing layer of what a screen plays or shows over its own open dialog (a production and
    // the tap area that ends it, an enlarged picture): drawn and hit above every dialog of the
    // screen, below the overlay's.
    static constexpr int OVER_DIALOG_SORTING_ORDER = DIALOG_SORTING_ORDER + 1;

    // Black at 70 % opacity: the tint of every image of the dimming background.
    const Platform::UI::Color BG_COLOR{0, 0, 0, 0.7f};

    // Called by the template builder before the dialog awakens.
    void SetDialogParts(const Parts& parts) { m_parts = parts; }
    const Parts& DialogParts() const noexcept { return m_parts; }

    void Open();
    void Close();
    // Ends the dialog at once, as the end of its close animation would (its close hooks run when it
    // was shown), and destroys it whatever its auto-destroy says: the screen it was opened for is
    // gone, and nothing opens it again.
    void Dismiss();
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    void SetTitleActive(bool isActive);
    void SetEnableAutoDestroy(bool isEnable) noexcept { m_parts.isAutoDestroy = isEnable; }
    bool IsAutoDestroy() const noexcept { return m_parts.isAutoDestroy; }

    // The animation events at the ends of "Open" and "Close"; code does not call them.
    void OnFinishOpenAnime();
    void OnFinishCloseAnime();

protected:
    virtual void OnStartOpen() {}
    virtual void OnFinishOpen() {}
    virtual void OnStartClose() {}
    virtual void OnFinishClose() {}

    void Awake() override;

    // Runs a button's callback and waits for it; the callback lives until its task ends, so a
    // lambda's captures stay valid across its waits. Failures are the callback's own.
    static Platform::Task<void> InvokeClickCallback(ClickCallback callback);

private:
    Platform::Animation::Animator& CheckedAnimator() const;

    Parts m_parts;
    // Between Close and the end of its animation: OnStartClose has run.
    bool m_isClosing = false;
};

}  // namespace VRDA::UI::Common
