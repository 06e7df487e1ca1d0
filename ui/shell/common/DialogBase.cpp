#include "ui/shell/common/DialogBase.h"

#include <optional>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Common {

namespace {
// The window grows from this scale, so it is invisible until the open animation shows it.
constexpr float HIDDEN_WINDOW_SCALE = 0.0001f;
}  // namespace

void DialogBase::Awake() {
    if (m_parts.animator) {
        m_parts.animator->RegisterEventHandler(FINISH_OPEN_EVENT,
                                               [this](const auto&) { OnFinishOpenAnime(); });
        m_parts.animator->RegisterEventHandler(FINISH_CLOSE_EVENT,
                                               [this](const auto&) { OnFinishCloseAnime(); });
    }
    GetGameObject().SetActive(false);
    if (m_parts.bgCanvasGroup) {
        for (auto* image :
             m_parts.bgCanvasGroup->GetGameObject().GetComponentsInChildren<Platform::UI::Image>(true)) {
            image->SetColor(BG_COLOR);
        }
    }
}

namespace {

// A dialog lies with its dim above every part of its screen: in the screen's tree it would lie
// under each part built after the one that holds it (or after the dialog itself), and those parts
// stayed bright over its dim and took the taps meant for it. A dialog inside a tree that already
// draws at or above that layer (the overlay's, another dialog's) keeps its place there, and so does
// one whose template gives it a sorting order; what a screen plays over its open dialog lies in a
// tree of OVER_DIALOG_SORTING_ORDER.
void LiftAboveTheScreen(Platform::Engine::GameObject& dialog) {
    const Platform::Engine::GameObject* parent = dialog.Parent();
    if (dialog.SortingOrder() || parent == nullptr) {
        return;
    }
    for (const Platform::Engine::GameObject* above = parent; above != nullptr; above = above->Parent()) {
        if (const std::optional<int> order = above->SortingOrder()) {
            if (*order >= DialogBase::DIALOG_SORTING_ORDER) {
                return;
            }
            break;
        }
    }
    dialog.SetSortingOrder(DialogBase::DIALOG_SORTING_ORDER);
}

}  // namespace

void DialogBase::Open() {
    Platform::Animation::Animator& animator = CheckedAnimator();
    LiftAboveTheScreen(GetGameObject());
    if (m_parts.dialogRootTransform) {
        m_parts.dialogRootTransform->SetLocalScale(
            {HIDDEN_WINDOW_SCALE, HIDDEN_WINDOW_SCALE, HIDDEN_WINDOW_SCALE});
    }
    m_isClosing = false;
    GetGameObject().SetActive(true);
    OnStartOpen();
    animator.Play(OPEN_ANIME_NAME);
}

void DialogBase::Close() {
    Platform::Animation::Animator& animator = CheckedAnimator();
    m_isClosing = true;
    OnStartClose();
    animator.Play(CLOSE_ANIME_NAME);
}

void DialogBase::Dismiss() {
    if (GetGameObject().ActiveSelf()) {
        if (!std::exchange(m_isClosing, true)) {
            OnStartClose();
        }
        OnFinishClose();
        GetGameObject().SetActive(false);
    }
    Platform::Engine::Destroy(&GetGameObject());
}

void DialogBase::OnFinishOpenAnime() {
    OnFinishOpen();
}

void DialogBase::OnFinishCloseAnime() {
    m_isClosing = false;
    OnFinishClose();
    if (m_parts.isAutoDestroy) {
        Platform::Engine::Destroy(&GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

void DialogBase::SetTitle(const std::string& title) {
    if (m_parts.title) {
        m_parts.title->SetText(title);
    }
}

void DialogBase::SetMessage(const std::string& message) {
    if (m_parts.message) {
        m_parts.message->SetText(message);
    }
}

void DialogBase::SetTitleActive(bool isActive) {
    if (m_parts.titleObject) {
        m_parts.titleObject->SetActive(isActive);
    }
}

Platform::Task<void> DialogBase::InvokeClickCallback(ClickCallback callback) {
    Platform::Task<void> running = callback();
    co_await running;
}

Platform::Animation::Animator& DialogBase::CheckedAnimator() const {
    if (!m_parts.animator) {
        throw Platform::NullReferenceException("The dialog " + Name() + " has no animator.");
    }
    return *m_parts.animator;
}

}  // namespace VRDA::UI::Common
