/*
 * Fills a one-button result dialog in a single call to Initialize. The strings arrive already
 * formatted and go straight into the before and after texts and the message. The button and the
 * automatic destruction are set up there too, so no other call is needed than handing over the
 * parts first.
 */
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"

#include <utility>

#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Shop::UI {
namespace {

// Parameters, not captures: the coroutine must not outlive a lambda it reads from.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    co_return;
}

}  // namespace

void DiffConfirmationDialog::Initialize(std::string before, std::string after, std::string message,
                                        std::string titleText) {
    SetTitle(TITLE);
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] { return Closing(*this); });
    SetEnableAutoDestroy(true);
    // A template without this text skips it; the rest of the dialog is still filled.
    if (m_parts.beforeText) {
        m_parts.beforeText->SetText(std::move(before));
    }
    if (m_parts.afterText) {
        m_parts.afterText->SetText(std::move(after));
    }
    SetMessage(message);
    // An empty titleText hides the title. Otherwise it replaces TITLE, and the title is switched
    // on explicitly in case an earlier call hid it.
    if (titleText.empty()) {
        SetTitleActive(false);
    } else {
        SetTitle(titleText);
        SetTitleActive(true);
    }
}

}  // namespace VRDA::UI::Scene::Shop::UI
