/*
 * Fills one dialog for three ways of spending crystals: point recovery, card capacity and gacha
 * draws. Each use composes its message, passes it through Prepare, which resets buttons, title and
 * notice, and then writes the before and after counts that CrystalSpending works out. Nothing is
 * spent here: the right button awaits the action registered by the caller, and the left one closes
 * the dialog. Whatever differs from the state Prepare sets, such as a shown notice or an inactive
 * right button, has to be applied after it.
 */
#include "ui/shell/project/CrystalConsumConfirmDialog.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/CrystalSpending.h"

namespace VRDA::UI::Project {
namespace {

// A text the template left unset is skipped, so a layout may do without some of the counts.
void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// Only the first occurrence is replaced, and a text without the key comes back unchanged.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    const auto at = text.find(key);
    if (at != std::string::npos) {
        text.replace(at, key.size(), value);
    }
    return text;
}

const std::string FREE_FIRST = "※無償クリスタルから先に消費されます";

// Ends in a line break, so what the caller appends starts on the second line of the message.
std::string Using(std::int32_t consume) {
    return "クリスタルを<color=#BB4DA0>" + std::to_string(consume) + "</color>個使用して\n";
}

}  // namespace

// Sets everything a former use may have changed, including a right button switched off by
// DeActiveRightButton. The action given to RegisterClickOkButtonCallback is left alone, so it may
// be registered before or after, but one from an earlier use stays until it is replaced.
void CrystalConsumConfirmDialog::Prepare(const std::string& left, const std::string& right,
                                         const std::string& message) {
    SetRightButton(true);
    SetTitleActive(false);
    // The notice belongs to the draws that may spend either kind; the other uses say it in their
    // question, and a dialog kept for a second use must not carry a draw's notice over.
    if (m_consumParts.warningObject) {
        m_consumParts.warningObject->SetActive(false);
    }
    RegisterClickLeftButtonCallback([this] { return OnClickCancelButton(); });
    RegisterClickRightButtonCallback([this] { return OnClickOkButton(); });
    SetLeftButtonText(left);
    SetRightButtonText(right);
    SetMessage(message);
}

// The counts are not checked here: when the crystals do not cover the quantity, the after texts
// repeat the held counts and the right button stays usable. A caller that wants it off calls
// DeActiveRightButton afterwards, since Prepare switches it on again.
void CrystalConsumConfirmDialog::CrystalConsumPointRecovery(std::int32_t freeCrystal,
                                                            std::int32_t paidCrystal,
                                                            std::int32_t consumeCrystalQuantity, bool isTP) {
    Prepare("閉じる", "使用する",
            Using(consumeCrystalQuantity) +
                std::string(isTP ? Defines::GameConfig::TP_RECOVERY_TEXT
                                 : Defines::GameConfig::FP_RECOVERY_TEXT) +
                FREE_FIRST);
    SetCrystalConsum(freeCrystal, paidCrystal, consumeCrystalQuantity);
}

void CrystalConsumConfirmDialog::CrystalConsumCardCapacityAdd(std::int32_t freeCrystal,
                                                              std::int32_t paidCrystal,
                                                              std::int32_t consumeCrystalQuantity,
                                                              std::int32_t addCapacity) {
    Prepare("閉じる", "交換する",
            Using(consumeCrystalQuantity) + "カード所持枠を<color=#BB4DA0>" + std::to_string(addCapacity) +
                "</color>交換します\n" + FREE_FIRST);
    SetCrystalConsum(freeCrystal, paidCrystal, consumeCrystalQuantity);
}

void CrystalConsumConfirmDialog::CrystalConsumGachaRoll(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                                        bool isPaidOnlyGacha,
                                                        std::int32_t consumeCrystalQuantity,
                                                        std::int32_t drawCount) {
    // For a draw that is not paid-only, with 300 crystals and 10 draws, "{0}" vanishes, "{1}"
    // becomes 300 and "{2}" becomes 10. Each placeholder occurs once in the description, which is
    // all Replace handles.
    std::string message = GACHA_CRYSTAL_CONSUM_CONFIRM_DESCRIPTION;
    message = Replace(std::move(message), "{0}", isPaidOnlyGacha ? "（有償）" : "");
    message = Replace(std::move(message), "{1}", std::to_string(consumeCrystalQuantity));
    message = Replace(std::move(message), "{2}", std::to_string(drawCount));
    Prepare("いいえ", "はい", message);
    // Has to follow Prepare, which hides the notice. A paid-only draw leaves the free crystals
    // alone, so the notice stays hidden for it.
    if (m_consumParts.warningObject) {
        m_consumParts.warningObject->SetActive(!isPaidOnlyGacha);
    }
    // SetCrystalConsum would take free crystals first even for a paid-only draw, hence the
    // separate calculation.
    const auto spending =
        CrystalSpending::GachaRoll(freeCrystal, paidCrystal, isPaidOnlyGacha, consumeCrystalQuantity);
    SetBeforeFreeCrystalText(spending.beforeFreeText);
    SetBeforePaidCrystalText(spending.beforePaidText);
    SetAfterFreeCrystalText(spending.afterFreeText);
    SetAfterPaidCrystalText(spending.afterPaidText);
}

void CrystalConsumConfirmDialog::SetCrystalConsum(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                                  std::int32_t consumeCrystalQuantity) {
    const auto spending = CrystalSpending::Spend(freeCrystal, paidCrystal, consumeCrystalQuantity);
    SetBeforeFreeCrystalText(spending.beforeFreeText);
    SetBeforePaidCrystalText(spending.beforePaidText);
    SetAfterFreeCrystalText(spending.afterFreeText);
    SetAfterPaidCrystalText(spending.afterPaidText);
}

Platform::Task<void> CrystalConsumConfirmDialog::OnClickOkButton() {
    if (m_OnClickOkButtonCallback) {
        // The copy lives in this coroutine's frame until the action has finished. Without it, an
        // action that registers another callback while it runs would destroy the closure it is
        // running from, along with its captures.
        ClickCallback callback = m_OnClickOkButtonCallback;
        auto running = callback();
        co_await running;
    }
}

Platform::Task<void> CrystalConsumConfirmDialog::OnClickCancelButton() {
    Close();
    co_return;
}

void CrystalConsumConfirmDialog::DeActiveRightButton() {
    SetRightButton(false);
}

// Picture and interactability change together, so the button looks the way it behaves. A button
// without an Image still has its interactability set.
void CrystalConsumConfirmDialog::SetRightButton(bool usable) {
    Platform::UI::Button* button = GetButtonParts().rightButton;
    if (!button) {
        return;
    }
    if (auto* image = button->GetGameObject().GetComponent<Platform::UI::Image>()) {
        image->SetSprite(usable ? m_consumParts.activeButton : m_consumParts.deActiveButton);
    }
    button->SetInteractable(usable);
}

void CrystalConsumConfirmDialog::SetBeforeFreeCrystalText(std::string text) {
    Write(m_consumParts.beforeFreeCrystalText, std::move(text));
}
void CrystalConsumConfirmDialog::SetBeforePaidCrystalText(std::string text) {
    Write(m_consumParts.beforePaidCrystalText, std::move(text));
}
void CrystalConsumConfirmDialog::SetAfterFreeCrystalText(std::string text) {
    Write(m_consumParts.afterFreeCrystalText, std::move(text));
}
void CrystalConsumConfirmDialog::SetAfterPaidCrystalText(std::string text) {
    Write(m_consumParts.afterPaidCrystalText, std::move(text));
}

}  // namespace VRDA::UI::Project
