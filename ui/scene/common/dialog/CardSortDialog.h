/*
 * Declares the dialog that holds one selected sort key and a handler for OK. The owner sets the
 * toggle group, preselects a key with SetToggle and registers the handler; the OK button then
 * passes on whatever key is selected at that moment.
 */
#pragma once

#include <functional>

#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}

namespace VRDA::UI::Scene::Common::Dialog {

// One sort key of five. OK hands the chosen key to the owner's handler and leaves the dialog open.
class CardSortDialog final : public DoubleButtonDialog {
public:
    using SortType = Defines::GameConfig::SortType;
    using OkCallback = std::function<Platform::Task<void>(SortType)>;

    // The dialog keeps a plain pointer and does not own the group, which must therefore live as
    // long as the dialog may use it.
    void SetToggleButtonGroup(::VRDA::UI::Component::Button::ToggleButtonGroup* group) noexcept {
        m_toggleButtonGroup = group;
    }
    ::VRDA::UI::Component::Button::ToggleButtonGroup* GetToggleButtonGroup() const noexcept {
        return m_toggleButtonGroup;
    }

    void SetToggle(SortType sortType);
    void RegisterClickOkButtonCallback(OkCallback callback) {
        m_onClickOkButtonCallback = std::move(callback);
    }
    // Follows the taps at once, so it can differ from the key last given to the OK handler.
    SortType SelectedSortType() const noexcept { return m_selectedSortType; }

    Platform::Task<void> OnClickOkButton();
    Platform::Task<void> OnClickCancelButton();

protected:
    void OnInit() override;

private:
    // The key OK reports when neither SetToggle nor a tap has chosen one.
    SortType m_selectedSortType = SortType::Rare;
    OkCallback m_onClickOkButtonCallback;
    ::VRDA::UI::Component::Button::ToggleButtonGroup* m_toggleButtonGroup = nullptr;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
