/*
 * Declares the dialog that shows two ready-made strings, before and after, and keeps borrowed
 * pointers to the texts they go into. SetDiffParts comes before Initialize, which writes to the
 * parts present at that moment.
 */
#pragma once

#include <string>

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Shop::UI {

// A value before and after a change, under a message; one "閉じる" button.
class DiffConfirmationDialog final : public Common::Dialog::SingleButtonDialog,
                                     public IDiffConfirmationDialog {
public:
    static constexpr const char* TITLE = "カード所持枠追加完了";

    struct Parts {
        // Borrowed, not owned; null leaves that value unshown.
        Platform::UI::Text* beforeText = nullptr;
        Platform::UI::Text* afterText = nullptr;
    };

    void SetDiffParts(const Parts& parts) { m_parts = parts; }
    const Parts& DiffParts() const noexcept { return m_parts; }

    // titleText may be empty, which turns the title off.
    void Initialize(std::string before, std::string after, std::string message,
                    std::string titleText) override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Shop::UI
