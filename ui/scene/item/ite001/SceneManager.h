#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/TabItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/project/SceneBase.h"

namespace VRDA::UI::Common {
class DialogBase;
}

namespace VRDA::UI::Scene::Item::ITE001 {
namespace UI {
class ItemListPanel;
class NomalItemDetailDialog;
class ConsumeItemDetailDialog;
}  // namespace UI

// The item screen: the owned items by tab, their details, and TP and FP recovery items used on the
// spot with the gauge before and after; the back button leads home.
class SceneManager final : public SceneBase {
public:
    static constexpr const char* EXPIRED_MESSAGE = "期限が切れています";

    struct Parts {
        UI::ItemListPanel* itemListPanel = nullptr;
        UI::NomalItemDetailDialog* nomalItemDetailDialog = nullptr;
        UI::ConsumeItemDetailDialog* consumeItemDetailDialog = nullptr;
        std::string diffConfirmDialogTemplate{};
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Uses one recovery item of that id on TP or on FP and shows the gauge before and after.
    Platform::Engine::OwnedTask<void> UseItem(std::int32_t itemId, bool isTp);
    // Refetches the list; the panel returns to its Consume tab.
    Platform::Engine::OwnedTask<void> UpdateItemList();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    using ItemPtr = Infrastructure::Data::Shared<Infrastructure::Data::Item::TabItemData>;

    Platform::Engine::OwnedTask<bool> Open();
    Platform::Task<void> OpenNomalItemDetailDialog(ItemPtr item);
    Platform::Engine::OwnedTask<void> OpenConsumeItemDetailDialog(ItemPtr item);
    Platform::Engine::OwnedTask<void> OnClickUseButton(ItemPtr item);
    void OpenExpiredDialog();
    Platform::Engine::OwnedTask<void> CloseAndUpdate(VRDA::UI::Common::DialogBase& dialog);

    Parts m_parts;
    // Counts the consume dialog's fills: only the latest may disable its use button.
    std::uint64_t m_consumeBind = 0;
};

}  // namespace VRDA::UI::Scene::Item::ITE001
