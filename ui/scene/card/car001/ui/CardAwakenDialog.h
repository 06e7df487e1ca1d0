/*
 * Keeps the state of the awakening dialog: the records of the shown card, the possible material
 * cards, the tiles that show them, and the current choice. The choice has two forms, a material
 * card or a material id, and the mode says which of the two is on show. The scene hands over
 * widgets and a long-tap handler, awaits the loading methods, and reads the choice back through
 * the const accessors. These return references to live members, so a later tap may change what
 * they show.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/AwakeningInfoData.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/scene/common/card/ShowCardIcon.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class ToggleButtonGroup;
}
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}
namespace VRDA::UI::Scene::Common::Card {
class StrengthenCardIcon;
}

namespace VRDA::UI::Scene::Card::CAR001::UI {

// One awakening stage: the card before and after, and the material, another copy of the card or
// the awakening item. The right button awakens through the scene's handler.
class CardAwakenDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    // The underlying type is the same as that of OnClickMode's index, so converting between the
    // two loses nothing.
    enum class ButtonType : std::int32_t { Card = 0, Item = 1 };

    static constexpr float CARD_ICON_SCALE = 0.75f;
    static constexpr std::int32_t MAX_CARDITEM_CNT = 12;
    static constexpr int SKILL_ENABLE_FONT_SIZE = 40;
    static constexpr int SKILL_DISABLE_FONT_SIZE = 30;

    using CardData = Infrastructure::Data::Card::CardData;
    using CardRecord = Infrastructure::Data::Shared<CardData>;
    using CardList = Infrastructure::Data::List<CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using InfoRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::AwakeningInfoData>;
    using LongTapCallback = std::function<Platform::Task<void>(CardRecord)>;

    // Widgets are plain pointers that start as null. Copying or destroying this struct leaves the
    // widgets themselves alone, so their lifetime is managed elsewhere.
    struct Parts {
        Common::Card::StrengthenCardIcon* beforeCardIcon = nullptr;
        Common::Card::StrengthenCardIcon* afterCardIcon = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* beforeAwakenCount = nullptr;
        Platform::UI::Text* afterAwakenCount = nullptr;
        Platform::UI::Text* beforeSkill1Level = nullptr;
        Platform::UI::Text* afterSkill1Level = nullptr;
        Platform::UI::Text* beforeSkill2Level = nullptr;
        Platform::UI::Text* afterSkill2Level = nullptr;
        Platform::UI::Text* skill1Description = nullptr;
        Platform::UI::Text* skill2Description = nullptr;
        Platform::UI::Text* beforeHaveText = nullptr;
        Platform::UI::Text* afterHaveText = nullptr;
        Platform::UI::Text* itemRequiredText = nullptr;
        ::VRDA::UI::Component::Button::ToggleButtonGroup* toggleButtonGroup = nullptr;
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* scroll = nullptr;
        Platform::Engine::GameObject* cardListPanel = nullptr;
        Platform::Engine::GameObject* awakenItemPanel = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        std::string cardBaceTemplate;
        // Colour components run from 0 to 1 and the fourth is alpha, so the red and blue below are
        // fully opaque.
        Platform::UI::Color defaultTextColor = Platform::UI::Color::Black();
        Platform::UI::Color redTextColor{0.85f, 0.15f, 0.15f, 1};
        Platform::UI::Color blueTextColor{0.15f, 0.35f, 0.85f, 1};
    };

    // Taken by value and moved because the struct carries a string. A temporary passed in hands
    // over its buffer without a copy.
    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Loads the materials' icons and builds the material grid; false when an icon is missing.
    Platform::Engine::OwnedTask<bool> Inintialize(InfoRecord info);
    // The records arrive by value, so a task that suspends while loading holds its own handles and
    // does not depend on the caller's variables.
    Platform::Engine::OwnedTask<bool> SetCard(DetailRecord detailData, CardRecord cardData, InfoRecord info);
    // Registering again replaces the former handler, and an empty function removes it.
    void RegisterLongTapCardMaterialCallback(LongTapCallback callback) { m_onLongTap = std::move(callback); }
    void UpdateCardMaterialLock(const CardRecord& cardData);

    // A reference to the member, not a snapshot. Copy the record if it must survive a later change
    // of selection.
    const CardRecord& SelectCardMaterial() const noexcept { return m_selectCardMaterial; }
    // Reads 0 until an id has been stored.
    std::int32_t SelectMaterialID() const noexcept { return m_selectMaterialId; }
    ButtonType Mode() const noexcept { return m_buttonType; }
    // Also a live reference: do not keep iterators into it across a call that may rebuild the
    // list.
    const CardList& MaterialCards() const noexcept { return m_materialCardList; }
    // Takes the card data itself, not the shared record, so a caller must dereference a record it
    // knows is not null.
    bool IsSelect(const CardData& cardData) const;
    // The material tile's tap, as the tile reports it.
    void OnTapMaterial(const CardRecord& card);

    // Ascending awakening, limit break, level and time obtained; stable.
    static CardList MaterialOrder(const CardList& materials);
    // The crown name with a line break after every closing bracket, "]" or "］".
    static std::string BrokenName(const std::string& name);

protected:
    void OnInit() override;

private:
    void UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& object);
    // The card is passed by value so that the task owns its handle even if the tile that raised
    // the hold is reused for another card.
    Platform::Engine::OwnedTask<void> OnHoldMaterial(CardRecord card);
    Platform::Engine::OwnedTask<void> OnClickMode(std::int32_t index);
    void ChangeCardSelect();
    void ChangeMaterialItem();
    void SetAfterAwakeningText(bool isAwakening);
    void UpdateAwaikenButtonInterctable();
    void SetSkillText(const Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData>& skill,
                      Platform::UI::Text* text, const std::string& contents) const;
    void SetDataShowCardIcon(const CardRecord& card);
    // Tiles are addressed by the card's 64-bit uid here, while UpdateCardIcon gets a position in
    // the scroll. The two numbers are not interchangeable.
    void SetDarkShowCardIcon(std::int64_t uid, bool isDark);
    void SetSelectShowCardIcon(std::int64_t uid, bool isSelect);

    Parts m_parts;
    CardRecord m_cardData;
    DetailRecord m_cardDetailData;
    InfoRecord m_awakeningData;
    CardList m_materialCardList;
    // Tiles are stored by value, so growing this vector can move them. Do not hold a pointer to an
    // element across an insertion.
    std::vector<Common::Card::ShowCardIcon> m_showCardIconList;
    CardList m_updateLockDataList;
    // Each entry shares ownership of its sprite, which stays alive at least as long as the entry.
    // The map has no defined iteration order, so display order cannot be taken from it.
    std::unordered_map<std::int64_t, std::shared_ptr<Platform::Assets::Sprite>> m_cardSpriteDic;
    // Bare pointers again: clearing this vector does not destroy the objects, and destroying an
    // object does not remove it from here.
    std::vector<Platform::Engine::GameObject*> m_iconObjects;
    bool m_isItemShortage = false;
    bool m_isAwakenCntMax = false;
    LongTapCallback m_onLongTap;
    // Holds the record itself, so the chosen card's data stays reachable even if the material list
    // is replaced.
    CardRecord m_selectCardMaterial;
    std::int32_t m_selectMaterialId = 0;
    std::shared_ptr<Platform::Assets::Sprite> m_afterSprite;
    ButtonType m_buttonType = ButtonType::Card;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
