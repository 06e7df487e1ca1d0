#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeItemData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Scene::Exchange::KOU001::UI {

// The item just exchanged, with its count when more than one.
class CompleteDialog final : public Common::Dialog::SingleButtonDialog {
public:
    struct Parts {
        Common::Item::ItemIcon* icon = nullptr;
        Platform::UI::Text* itemNameText = nullptr;
    };

    void SetCompleteParts(Parts parts) { m_completeParts = parts; }
    const Parts& GetCompleteParts() const noexcept { return m_completeParts; }

    // False, the dialog left closed, when the item's icon does not load.
    Platform::Engine::OwnedTask<bool> Init(
        Infrastructure::Data::Shared<Infrastructure::Data::Exchange::ExchangeItemData> data,
        std::int32_t quantity);

private:
    Parts m_completeParts;
};

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
