/*
 * Declares the dialog that shows the paid, free and total crystals, writing them into text parts
 * it is given from outside.
 */
#pragma once

#include <cstdint>

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Project {

// "購入完了": the crystals after a purchase, the free count highlighted when the purchase added some.
class CrystalPurchaseCompleteDialog : public Scene::Common::Dialog::SingleButtonDialog {
public:
    // Both constants are opening tags that SetCrystal closes with a single "</color>", so a
    // replacement must open exactly one tag.
    static constexpr const char* ADDED_FREE_COLOR = "<color=#eb265eff>";
    static constexpr const char* KEPT_FREE_COLOR = "<color=#616161ff>";

    struct Parts {
        // Shows paid and free crystals together, not the free ones alone.
        Platform::UI::Text* allFreeCrystalText = nullptr;
        Platform::UI::Text* freeCrystalText = nullptr;
        Platform::UI::Text* paidCrystalText = nullptr;
    };

    // Needed before SetCrystal, which writes straight into the parts held and keeps no counts for
    // later.
    void SetCompleteParts(Parts parts) { m_completeParts = parts; }
    const Parts& CompleteParts() const noexcept { return m_completeParts; }

    void SetCrystal(std::int32_t paid, std::int32_t free, bool isAddFree);

protected:
    void OnInit() override;

private:
    Parts m_completeParts;
};

}  // namespace VRDA::UI::Project
