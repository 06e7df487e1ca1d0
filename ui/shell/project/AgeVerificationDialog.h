#pragma once

#include <cstdint>
#include <utility>

#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Dropdown;
}

namespace VRDA::UI::Project {

// "年齢確認": the birth year and month the store purchases need. The right button ("設定する") runs
// what the shop service registers; it stays disabled while the chosen year offers no month.
class AgeVerificationDialog : public Scene::Common::Dialog::DoubleButtonDialog {
public:
    static constexpr std::int32_t MIN_YEAR = 1900;
    static constexpr std::int32_t DEFAULT_YEAR = 1990;

    // What the template sets; the template binds the drop-downs' value events to the two handlers.
    // The year list's content, when given, is moved so that the preselected year is in view.
    struct Parts {
        Platform::UI::Dropdown* yearDropdown = nullptr;
        Platform::UI::Dropdown* monthDropdown = nullptr;
        Platform::Engine::GameObject* content = nullptr;
        Platform::Engine::RectTransform* item = nullptr;
    };

    void SetAgeParts(Parts parts) { m_ageParts = parts; }
    const Parts& AgeParts() const noexcept { return m_ageParts; }

    // (year, month).
    std::pair<std::int32_t, std::int32_t> BirthDay() const noexcept { return {m_year, m_month}; }

    void OnValueChangeYearDropdown(int index);
    void OnValueChangeMonthDropdown(int index);

protected:
    void OnInit() override;

private:
    Parts m_ageParts;
    std::int32_t m_year = DEFAULT_YEAR;
    std::int32_t m_month = 1;
};

}  // namespace VRDA::UI::Project
