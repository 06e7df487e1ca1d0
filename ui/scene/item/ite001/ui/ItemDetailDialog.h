#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/data/item/ItemData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/item/ite001/ui/ItemFace.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/scene/item/ite001/ui/IItemDetailDialog.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

// One item's icon, name, expiry line and description; each kind adds its own buttons.
class ItemDetailDialog : public VRDA::UI::Common::DialogBase, public virtual IItemDetailDialog {
public:
    using IconLoader = ItemIconLoader;
    using DetailParts = ItemFace;

    void SetDetailParts(const DetailParts& parts) { m_detailParts = parts; }
    const DetailParts& GetDetailParts() const noexcept { return m_detailParts; }
    // Where icons come from; unset, the scene root's asset loader.
    void SetIconLoader(IconLoader loader) { m_iconLoader = std::move(loader); }

    // Only the item bound last is shown: a fill whose icon arrives after a newer Init is dropped.
    Platform::Task<void> Init(std::shared_ptr<const Infrastructure::Data::Item::ItemData> itemData) override;

protected:
    // The kind's buttons, once the texts are in.
    virtual void Initialize(const Infrastructure::Data::Item::ItemData& item) = 0;

private:
    Platform::Engine::OwnedTask<void> Fill(std::shared_ptr<const Infrastructure::Data::Item::ItemData> item,
                                           std::uint64_t bind);

    DetailParts m_detailParts;
    IconLoader m_iconLoader;
    std::uint64_t m_bind = 0;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
