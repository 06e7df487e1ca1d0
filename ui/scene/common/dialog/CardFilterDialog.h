#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "infrastructure/data/card/CardData.h"
#include "ui/scene/common/CardFilterData.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Component::Button {
class ToggleButton;
}

namespace VRDA::UI::Scene::Common::Dialog {

// Three groups of on/off toggles (attribute, fighter, rarity). OK hands the toggles that are on to
// the owner's handler and leaves the dialog open; the owner applies the filter and closes it. In
// lock mode only fighters can be chosen.
class CardFilterDialog final : public TripleButtonDialog {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using Rarity = Infrastructure::Data::Card::CardData::Rarity;
    using OkCallback = std::function<Platform::Task<void>(std::shared_ptr<const CardFilterData>)>;

    struct AttributeToggle {
        Attribute attribute = Attribute::None;
        ::VRDA::UI::Component::Button::ToggleButton* toggle = nullptr;
    };
    struct FighterToggle {
        std::int32_t fighterID = 0;
        ::VRDA::UI::Component::Button::ToggleButton* toggle = nullptr;
    };
    struct RarityToggle {
        Rarity rarity = Rarity::None;
        ::VRDA::UI::Component::Button::ToggleButton* toggle = nullptr;
    };

    struct FilterParts {
        std::vector<AttributeToggle> attributeToggleList;
        std::vector<FighterToggle> fighterToggleList;
        std::vector<RarityToggle> rarityToggleList;
        Platform::Engine::GameObject* rarityLcokFilter = nullptr;
        Platform::Engine::GameObject* attributeLcokFilter = nullptr;
    };

    void SetFilterParts(FilterParts parts) { m_parts = std::move(parts); }
    const FilterParts& GetFilterParts() const noexcept { return m_parts; }

    // Once, in the owner's opening step: the mode and the toggles' flip on a tap.
    void Initialize(bool isLock);
    void SetToggle(const CardFilterData& filter);
    void RegisterClickOkButtonCallback(OkCallback callback) {
        m_onClickOkButtonCallback = std::move(callback);
    }
    bool IsLock() const noexcept { return m_isLock; }

    Platform::Task<void> OnClickCancelButton();
    Platform::Task<void> OnClickResetButton();
    Platform::Task<void> OnClickOkButton();

protected:
    void OnInit() override;

private:
    FilterParts m_parts;
    bool m_isLock = false;
    OkCallback m_onClickOkButtonCallback;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
