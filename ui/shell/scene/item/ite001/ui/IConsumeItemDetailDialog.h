#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/async/Task.h"
#include "ui/shell/scene/item/ite001/ui/IItemDetailDialog.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

// The detail dialog with "閉じる" and "使用する", which the item-use service opens from its list. Its
// template registers under TEMPLATE_NAME.
class IConsumeItemDetailDialog : public virtual IItemDetailDialog {
public:
    static constexpr std::string_view TEMPLATE_NAME = "ConsumeItemDetailDialog";

    using ClickCallback = std::function<Platform::Task<void>()>;

    virtual void RegisterClickLeftButtonCallback(ClickCallback callback) = 0;
    virtual void RegisterClickRightButtonCallback(ClickCallback callback) = 0;
    // The inactive picture on the use button, which no longer answers.
    virtual void DeActiveRightButton() = 0;
    // The count still held, after a use while the dialog stays open; none left also ends the use.
    virtual void SetItemQuantity(std::int32_t quantity) = 0;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
