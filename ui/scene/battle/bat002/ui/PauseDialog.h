#pragma once

#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// The pause dialog: retire on the left, resume on the right. It is opened many times in one fight,
// so a close only hides it.
class PauseDialog : public Common::Dialog::DoubleButtonDialog {
public:
    static constexpr const char* TITLE = "一時停止";
    static constexpr const char* RETIRE_BUTTON_TEXT = "リタイア";
    static constexpr const char* RESUME_BUTTON_TEXT = "再開";
    // The body, so that the dialog says what stands still and what its buttons choose between.
    static constexpr const char* MESSAGE =
        "ファイトを一時停止しています。\n\n再開するか、リタイアするかを選んでください。";

    void RegisterResumeButtonCallback(ClickCallback callback) {
        RegisterClickRightButtonCallback(std::move(callback));
    }
    void RegisterRetireButtonCallback(ClickCallback callback) {
        RegisterClickLeftButtonCallback(std::move(callback));
    }

protected:
    void OnInit() override;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
