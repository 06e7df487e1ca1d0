#pragma once

#include <string>
#include <string_view>

namespace VRDA::UI::Scene::Shop::UI {

// What the shell needs of the before/after dialog of the shop screen, a single-button dialog that
// closes on "閉じる". Its template registers under TEMPLATE_NAME.
class IDiffConfirmationDialog {
public:
    static constexpr std::string_view TEMPLATE_NAME = "DiffConfirmationDialog";

    virtual ~IDiffConfirmationDialog() = default;

    // An empty titleText hides the title; any other replaces "カード所持枠追加完了" and shows it.
    virtual void Initialize(std::string before, std::string after, std::string message,
                            std::string titleText) = 0;
};

}  // namespace VRDA::UI::Scene::Shop::UI
