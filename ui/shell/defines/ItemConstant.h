#pragma once

namespace VRDA::UI::Defines {

class ItemConstant {
public:
    ItemConstant() = delete;

    // The item list's present tab is shown only when this is true.
    static constexpr bool IS_SHOW_PRESENT_TAB = false;
};

}  // namespace VRDA::UI::Defines
