/*
 * Narrows ItemDetailDialog to a dialog with a single button. The base loads and shows the item and
 * then calls Initialize, which sets the label; the click goes to a callback registered from
 * outside.
 */
#pragma once

#include <functional>
#include <string>

#include "ui/scene/item/ite001/ui/ItemDetailDialog.h"

namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Item::ITE001::UI {

// The detail of an item without a use effect: one "閉じる" button.
class NomalItemDetailDialog final : public ItemDetailDialog {
public:
    struct NomalParts {
        Platform::UI::Button* button = nullptr;
        Platform::UI::Text* buttonText = nullptr;
    };

    // Copies bare pointers without taking ownership, so the widgets must outlive their use here.
    void SetNomalParts(const NomalParts& parts) { m_nomalParts = parts; }
    const NomalParts& GetNomalParts() const noexcept { return m_nomalParts; }

    void SetButtonText(const std::string& text);
    // Replaces any earlier callback; with none set, a click completes at once.
    void RegisterClickButtonCallback(ClickCallback callback) {
        m_OnClickButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickButton();

protected:
    void Initialize(const Infrastructure::Data::Item::ItemData& item) override;

private:
    NomalParts m_nomalParts;
    ClickCallback m_OnClickButtonCallback;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
