#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Project {

// The confirmation shown before crystals are spent: the message, the free and paid crystals before
// and after, and a right button that runs the registered action.
class CrystalConsumConfirmDialog : public Scene::Common::Dialog::DoubleButtonDialog {
public:
    static constexpr const char* GACHA_CRYSTAL_CONSUM_CONFIRM_DESCRIPTION =
        "クリスタル{0}を<color=#BB4DA0>{1}</color>個消費して\n<color=#BB4DA0>{2}</color>回引きますか？";

    // What the template sets.
    struct Parts {
        Platform::UI::Text* beforeFreeCrystalText = nullptr;
        Platform::UI::Text* afterFreeCrystalText = nullptr;
        Platform::UI::Text* beforePaidCrystalText = nullptr;
        Platform::UI::Text* afterPaidCrystalText = nullptr;
        Platform::Engine::GameObject* warningObject = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> activeButton{};
        std::shared_ptr<Platform::Assets::Sprite> deActiveButton{};
    };

    void SetConsumParts(Parts parts) { m_consumParts = std::move(parts); }
    const Parts& ConsumParts() const noexcept { return m_consumParts; }

    void CrystalConsumPointRecovery(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                    std::int32_t consumeCrystalQuantity, bool isTP);
    void CrystalConsumCardCapacityAdd(std::int32_t freeCrystal, std::int32_t paidCrystal,
                                      std::int32_t consumeCrystalQuantity, std::int32_t addCapacity);
    void CrystalConsumGachaRoll(std::int32_t freeCrystal, std::int32_t paidCrystal, bool isPaidOnlyGacha,
                                std::int32_t consumeCrystalQuantity, std::int32_t drawCount);
    // The before and after texts, free crystals spent first.
    void SetCrystalConsum(std::int32_t freeCrystal, std::int32_t paidCrystal,
                          std::int32_t consumeCrystalQuantity);

    void RegisterClickOkButtonCallback(ClickCallback callback) {
        m_OnClickOkButtonCallback = std::move(callback);
    }
    // Awaits the registered action, nothing else: the action decides whether the dialog closes.
    Platform::Task<void> OnClickOkButton();
    Platform::Task<void> OnClickCancelButton();
    // The inactive picture on the right button, which no longer answers.
    void DeActiveRightButton();

    void SetBeforeFreeCrystalText(std::string text);
    void SetBeforePaidCrystalText(std::string text);
    void SetAfterFreeCrystalText(std::string text);
    void SetAfterPaidCrystalText(std::string text);

private:
    // Usable right button, no title, both buttons bound to the handlers above.
    void Prepare(const std::string& left, const std::string& right, const std::string& message);
    void SetRightButton(bool usable);

    Parts m_consumParts;
    ClickCallback m_OnClickOkButtonCallback;
};

}  // namespace VRDA::UI::Project
