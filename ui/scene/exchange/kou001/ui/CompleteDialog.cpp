/*
 * Fills the exchange-complete dialog for one item. Init writes the fixed texts, waits for the
 * item's icon, and then sets icon and name. False comes back for missing data as well as for a
 * failed icon load; by then the title, message and button text are already written, but icon and
 * name are untouched.
 */
#include "ui/scene/exchange/kou001/ui/CompleteDialog.h"

#include <memory>
#include <string>

#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

Platform::Engine::OwnedTask<bool> CompleteDialog::Init(
    Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData> data,
    std::int32_t quantity) {
    SetTitle("交換完了");
    SetMessage("アイテムを交換しました。");
    SetButtonText("閉じる");
    if (!data) {
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Project::SceneRoot::I()->Asset()->LoadItemIcon(data->ThumbnailResourseID());
    auto sprite = co_await loading;
    if (!sprite) {
        co_return false;
    }
    if (m_completeParts.icon) {
        m_completeParts.icon->SetItemIconExChange(std::move(sprite), data->Quantity(),
                                                  Common::Item::ItemIcon::ITEMLIST_SCALE, true);
    }
    if (m_completeParts.itemNameText) {
        std::string name = data->Name();
        // A single exchange shows the bare name; a quantity of 1200 appends " ×1,200".
        if (quantity >= 2) {
            name += " ×" + Utility::StringUtility::ConvertNumToCommaSeparatedNum(quantity);
        }
        m_completeParts.itemNameText->SetText(name);
    }
    co_return true;
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
