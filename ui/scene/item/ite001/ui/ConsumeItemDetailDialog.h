/*
 * Declares the item detail dialog with two buttons, whose taps run callbacks supplied by its
 * owner. The parts are set from outside, and the owner registers what each button does. Whether
 * the right button can be used depends on the order of calls: initialising enables it, and later
 * calls may disable it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "ui/scene/item/ite001/ui/ItemDetailDialog.h"
#include "ui/shell/scene/item/ite001/ui/IConsumeItemDetailDialog.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Item::ITE001::UI {

// The detail of a recovery item: "閉じる" on the left, "使用する" on the right.
class ConsumeItemDetailDialog final : public ItemDetailDialog, public IConsumeItemDetailDialog {
public:
    using ClickCallback = IConsumeItemDetailDialog::ClickCallback;

    // The widgets are plain pointers that this struct does not own, and the code checks those it
    // uses for null. The two sprites are shared, so they live at least as long as the dialog holds
    // them.
    struct ConsumeParts {
        Platform::UI::Button* leftButton = nullptr;
        Platform::UI::Button* rightButton = nullptr;
        Platform::UI::Text* leftButtonText = nullptr;
        Platform::UI::Text* rightButtonText = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> activeButton{};
        std::shared_ptr<Platform::Assets::Sprite> deActiveButton{};
    };

    void SetConsumeParts(ConsumeParts parts) { m_consumeParts = std::move(parts); }
    const ConsumeParts& GetConsumeParts() const noexcept { return m_consumeParts; }

    void SetLeftButtonText(const std::string& text);
    void SetRightButtonText(const std::string& text);
    void RegisterClickLeftButtonCallback(ClickCallback callback) override {
        m_OnClickLeftButtonCallback = std::move(callback);
    }
    // Replaces the earlier callback, which lets one dialog serve item after item.
    void RegisterClickRightButtonCallback(ClickCallback callback) override {
        m_OnClickRightButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickLeftButton();
    Platform::Task<void> OnClickRightButton();
    // Lasts until the next Initialize, which enables the button again.
    void DeActiveRightButton() override;
    void SetItemQuantity(std::int32_t quantity) override;

protected:
    void Initialize(const Infrastructure::Data::Item::ItemData& item) override;

private:
    // The single place where the right button's state changes, which keeps its sprite and its
    // interactability in step.
    void SetRightButton(bool usable);

    ConsumeParts m_consumeParts;
    ClickCallback m_OnClickLeftButtonCallback;
    ClickCallback m_OnClickRightButtonCallback;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
