#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/ItemData.h"
#include "infrastructure/data/item/PointRecoveryItemInfoData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/shell/project/DialogManager.h"

namespace VRDA::Infrastructure::Api {
class IItemApi;
class IUserApi;
}  // namespace VRDA::Infrastructure::Api
namespace VRDA::UI::Common {
class DialogBase;
}
namespace VRDA::UI::Scene::Common::Dialog {
class ItemListDialog;
}

namespace VRDA::UI::Project {

class CrystalConsumConfirmDialog;

// Refills FP or TP with a recovery item or with crystals: the list of the items held and a crystal
// row, the item's detail with its use button, the crystal confirmation, and a before/after dialog.
// Each frame it disables the use buttons once the point being refilled is full. Main thread only.
class ItemUseManager : public Platform::Engine::Component {
public:
    using IconLoader = std::function<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>(std::string)>;

    static constexpr const char* TEMPLATE_NAME = "ItemUseManager";
    static constexpr const char* TP_TITLE = "ＴＰ回復";
    static constexpr const char* FP_TITLE = "ＦＰ回復";

    // The four dialog templates, by name.
    struct Templates {
        std::string itemListDialogPrefab{};
        std::string consumeItemDetailDialogPrefab{};
        std::string crystalConsumConfirmDialogPrefab{};
        std::string diffConfirmDialogPrefab{};
    };

    // What the manager reaches of the rest of the shell; an empty link takes the scene root's.
    struct Links {
        std::function<Infrastructure::Api::IItemApi&()> itemApi{};
        std::function<Infrastructure::Api::IUserApi&()> userApi{};
        std::function<DialogManager&()> dialog{};
        std::function<void(bool)> setActiveLoadingAnime{};
        std::function<void(bool)> setEnableTouch{};
        IconLoader loadItemIcon{};
        std::function<bool()> isFpMax{};
        std::function<bool()> isTpMax{};
        std::function<Platform::Task<void>()> openCrystalShop{};
        // The rows' tap sound; empty plays it through the scene root's sound manager.
        std::function<void()> tapSound{};
    };

    explicit ItemUseManager(Templates templates) : m_templates(std::move(templates)) {}

    const Templates& GetTemplates() const noexcept { return m_templates; }
    void SetLinks(Links links);

    Platform::Task<void> OpenFpItemListDialog();
    Platform::Task<void> OpenTpItemListDialog();
    Platform::Task<void> CallItemInterface(bool isTp);
    Platform::Task<void> SetItemList(
        std::shared_ptr<const Infrastructure::Data::Item::PointRecoveryItemInfoData> data, bool isTp);
    Platform::Task<void> SetRecoveryItemIList(
        Infrastructure::Data::List<Infrastructure::Data::Item::PointRecoveryItemData> items, bool isTp);
    void OpenItemUseDialog(std::shared_ptr<const Infrastructure::Data::Item::ItemData> itemData,
                           std::int32_t effectValue, bool isAllRecovery, bool isTp);
    void OpenCrystalUseDialog(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t freeQuantity,
                              std::int32_t paidQuantity, std::int32_t consume, bool isTp);
    Platform::Task<void> OnClickUseItemButton(std::int32_t itemId, std::int32_t effectValue,
                                              bool isAllRecovery, bool isTp);
    Platform::Task<void> OnClickUseCrystalButton(bool isTp);
    Platform::Task<void> UseItem(std::int32_t itemId, std::int32_t effectValue, bool isAllRecovery,
                                 bool isTp);
    Platform::Task<void> UseCrystal(bool isTp);
    Platform::Task<void> OnClickShortageCrystal();
    void OpenSingleButtonDialog(std::string message);

    Scene::Common::Dialog::ItemListDialog* ItemListDialog() const noexcept { return m_itemListDialog.Get(); }
    Common::DialogBase* ConsumeItemDetailDialog() const noexcept { return m_consumeItemDetailDialog.Get(); }
    CrystalConsumConfirmDialog* CrystalConsumConfirm() const noexcept {
        return m_crystalConsumConfirmDialog.Get();
    }
    bool IsTp() const noexcept { return m_isTp; }

protected:
    // The per-frame check.
    void Update() override;

private:
    const Links& Resolved();
    static void FillDefaultLinks(Links& links);
    // The before/after dialog of a recovery asked on askedOn; nothing once that screen has gone.
    void ShowDifference(std::int32_t before, std::int32_t after, bool isTp, DialogManager::Screen askedOn);
    // What the confirmation's use runs for the crystals held.
    void RegisterCrystalUse(CrystalConsumConfirmDialog& dialog, std::int32_t freeQuantity,
                            std::int32_t paidQuantity, std::int32_t consume, bool isTp);

    Templates m_templates;
    Links m_links;
    bool m_linksResolved = false;
    Platform::Engine::WeakRef<Scene::Common::Dialog::ItemListDialog> m_itemListDialog;
    Platform::Engine::WeakRef<Common::DialogBase> m_consumeItemDetailDialog;
    Platform::Engine::WeakRef<CrystalConsumConfirmDialog> m_crystalConsumConfirmDialog;
    // What one recovery by crystals costs, for the figures of the confirmation after a use.
    std::int32_t m_crystalConsume = 0;
    bool m_isTp = false;
};

}  // namespace VRDA::UI::Project
