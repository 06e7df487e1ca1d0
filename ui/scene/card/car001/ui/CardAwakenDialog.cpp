/*
 * Runs the awakening dialog, which shows a card at its current stage beside a preview of the next
 * and lets the player pay with one material card or with an item. Inintialize loads the material
 * pictures and builds the recycled tiles; SetCard then fills the dialog for one card and starts it
 * in card mode. Later taps, mode changes and lock updates alter the shared selection, mode and
 * lock records. UpdateCardIcon repaints a tile from that state, and UpdateAwaikenButtonInterctable
 * derives the right button from it, so it has to run after each such change.
 */
#include "ui/scene/card/car001/ui/CardAwakenDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Seq.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/card/car001/CardTiles.h"
#include "ui/scene/card/car001/ToggleState.h"
#include "ui/scene/card/car001/ui/DialogTexts.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {
namespace {

using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
constexpr std::int32_t MAX_STAGE = Defines::GameConfig::MAX_AWAKENINGCOUNT;

// Writes a stage against the cap; with a cap of 3, stage 1 gives "1/3".
std::string Stage(std::int32_t count) {
    return std::to_string(count) + "/" + std::to_string(MAX_STAGE);
}

std::string LevelOf(const Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData>& skill) {
    return skill ? "Lv." + std::to_string(skill->Level()) : std::string();
}

// A skill without a record counts as level 0, so in the colour comparison gaining it at level 1 is
// a rise.
std::int32_t LevelNumber(const Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData>& skill) {
    return skill ? skill->Level() : 0;
}

}  // namespace

// The left button closes the dialog without touching the selection. The right one gets only its
// wording here; whether it can be pressed is decided by UpdateAwaikenButtonInterctable.
void CardAwakenDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("覚醒");
    SetTitle("覚醒");
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

// Puts the least developed cards first, each later key only breaking ties of the one before: a
// card at awakening 0, level 50 comes ahead of one at awakening 1, level 1. The time stamp settles
// what is left. The keys dereference the records, so the list must hold no null entry.
CardAwakenDialog::CardList CardAwakenDialog::MaterialOrder(const CardList& materials) {
    return Platform::Seq::OrderBy(materials, [](const CardRecord& c) { return c->AwakeningCount(); })
        .ThenBy([](const CardRecord& c) { return c->LimitBreakCount(); })
        .ThenBy([](const CardRecord& c) { return c->Level(); })
        .ThenBy([](const CardRecord& c) { return c->TimeStamp().Ticks(); })
        .Items();
}

// Adds a line break after every closing bracket, so "[AB]CD" becomes "[AB]" and "CD" on two lines.
// The wide bracket takes several bytes, which is why the end of the text built so far is tested
// after each byte instead of the single character.
std::string CardAwakenDialog::BrokenName(const std::string& name) {
    // The master writes a crown in either width of bracket.
    std::string broken;
    for (const char c : name) {
        broken += c;
        if (broken.ends_with(']') || broken.ends_with("］")) {
            broken += '\n';
        }
    }
    return broken;
}

// Prepares what stays the same between cards: the pictures by UID and the tile objects. The
// shown-icon list is emptied first because its entries point at tiles about to be rebuilt. Null
// information is treated as no materials, and a failed load returns false before any tile is
// built.
Platform::Engine::OwnedTask<bool> CardAwakenDialog::Inintialize(InfoRecord info) {
    m_showCardIconList.clear();
    const CardList materials = info ? info->MaterialCardDataList() : CardList{};
    Platform::Engine::OwnedTask<bool> loading = LoadIcons(*this, materials, m_cardSpriteDic);
    if (!co_await loading) {
        co_return false;
    }
    // Without a scroll the count is 0, so no tiles are asked for. The callbacks capture this
    // dialog, so the tiles must not call them after it is gone.
    const std::vector<Platform::Engine::RectTransform*> objects = RebuildTiles(
        {.tileTemplate = m_parts.cardBaceTemplate,
         .parent = &GetGameObject(),
         .count = m_parts.scroll ? MAX_CARDITEM_CNT : 0,
         .scale = CARD_ICON_SCALE,
         .refresh = [this](std::int32_t index,
                           Platform::Engine::GameObject& object) { UpdateCardIcon(index, object); },
         .click =
             [this](CardRecord card) {
                 OnTapMaterial(card);
                 return Platform::Tasks::CompletedTask();
             },
         .hold = [this](CardRecord card) { (void)OnHoldMaterial(std::move(card)); }},
        m_iconObjects);
    // Set before the scroll receives its data, because the refresh callback looks cards up in this
    // list by index.
    m_materialCardList = MaterialOrder(materials);
    if (m_parts.scroll) {
        m_parts.scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_materialCardList),
                                   objects);
    }
    co_return true;
}

// Decides whether a card can be used as material: a locked, entered or favourite one cannot, and
// none can once the card being awakened is at the cap. Before SetCard has stored a card only the
// first test applies. Tiles that fail are darkened and ignore taps.
bool CardAwakenDialog::IsSelect(const CardData& cardData) const {
    if (cardData.IsLock() || cardData.IsEntry() || cardData.IsFavorite()) {
        return false;
    }
    return !(m_cardData && m_cardData->AwakeningCount() >= MAX_STAGE);
}

// Paints one recycled tile entirely from the dialog's state, so nothing of the card it showed
// before remains. An index beyond the list, such as 7 with five materials, leaves the tile
// untouched.
void CardAwakenDialog::UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& object) {
    auto* icon = object.GetComponent<Common::Card::FullCardIcon>();
    if (!icon || index < 0 || index >= static_cast<std::int32_t>(m_materialCardList.size())) {
        return;
    }
    CardRecord card = m_materialCardList[static_cast<std::size_t>(index)];
    // m_materialCardList keeps the records as they were fetched; a lock changed since then is
    // found only in m_updateLockDataList, which takes precedence here. Otherwise scrolling a card
    // out and back would bring its old lock state back.
    for (const CardRecord& newer : m_updateLockDataList) {
        if (newer->UID() == card->UID()) {
            card = newer;
        }
    }
    icon->SetCardData(card);
    const auto picture = m_cardSpriteDic.find(card->UID());
    icon->SetCardIcon(picture != m_cardSpriteDic.end() ? picture->second : nullptr);
    icon->SetSelectState(m_selectCardMaterial && m_selectCardMaterial->UID() == card->UID());
    icon->SetDark(!IsSelect(*card));
    // A tile moves from card to card, so its earlier entry goes before the new one is added. With
    // both present, a mark meant for the old UID would land on the tile now showing another card.
    std::erase_if(m_showCardIconList, [icon](const Common::Card::ShowCardIcon& shown) {
        return shown.GetFullCardIcon() == icon;
    });
    m_showCardIconList.emplace_back(card->UID(), icon);
}

// Keeps at most one material selected: tapping the selected card again clears it, tapping another
// moves the mark. Cards are compared by UID, not by pointer, because a lock update brings a new
// record for the same card.
void CardAwakenDialog::OnTapMaterial(const CardRecord& card) {
    if (!card || !IsSelect(*card)) {
        return;
    }
    Common::Card::PlayTapSound();
    if (m_selectCardMaterial && m_selectCardMaterial->UID() == card->UID()) {
        SetSelectShowCardIcon(card->UID(), false);
        m_selectCardMaterial = nullptr;
    } else {
        if (m_selectCardMaterial) {
            SetSelectShowCardIcon(m_selectCardMaterial->UID(), false);
        }
        m_selectCardMaterial = card;
        SetSelectShowCardIcon(card->UID(), true);
    }
    UpdateAwaikenButtonInterctable();
}

// Takes the record by value so that it lives in the coroutine while the callback's task is
// awaited.
Platform::Engine::OwnedTask<void> CardAwakenDialog::OnHoldMaterial(CardRecord card) {
    Common::Card::PlayTapSound();
    if (m_onLongTap && card) {
        Platform::Task<void> holding = m_onLongTap(card);
        co_await holding;
    }
}

// Takes over a fresh record after a lock change without fetching the materials again. The older
// entry with the same UID is removed first, so the list holds one record per card, and the visible
// tile is then updated directly.
void CardAwakenDialog::UpdateCardMaterialLock(const CardRecord& cardData) {
    if (!cardData) {
        return;
    }
    std::erase_if(m_updateLockDataList, [&](const CardRecord& c) { return c->UID() == cardData->UID(); });
    m_updateLockDataList.push_back(cardData);
    SetDataShowCardIcon(cardData);
    SetDarkShowCardIcon(cardData->UID(), !IsSelect(*cardData));
    // A card that has just been locked can no longer be material, so it loses its selection. This
    // comes before the button update, which in card mode then turns the button off.
    if (cardData->IsLock() && m_selectCardMaterial && m_selectCardMaterial->UID() == cardData->UID()) {
        m_selectCardMaterial = nullptr;
        SetSelectShowCardIcon(cardData->UID(), false);
    }
    UpdateAwaikenButtonInterctable();
}

// Fills the dialog for one card and returns false if a record is missing or a needed picture does
// not load. The dialog is reused, so everything left from the previous card, such as selection,
// lock records, mode and texts, has to be set again here.
Platform::Engine::OwnedTask<bool> CardAwakenDialog::SetCard(DetailRecord detailData, CardRecord cardData,
                                                            InfoRecord info) {
    if (!detailData || !cardData || !info) {
        co_return false;
    }
    m_cardDetailData = std::move(detailData);
    m_cardData = std::move(cardData);
    m_awakeningData = std::move(info);
    Project::AssetLoader& assets = Common::Card::Assets();
    auto* toggles = m_parts.toggleButtonGroup;
    const auto& item = m_awakeningData->MaterialItemData();
    if (!item) {
        // With no item to pay with, the item mode is made unreachable by disabling toggle 1, and
        // the flag stays false so that the button could not turn on there either.
        m_isItemShortage = false;
        if (toggles) {
            toggles->SetInteractable(1, false);
        }
    } else {
        if (toggles) {
            toggles->SetInteractable(1, true);
        }
        // True means the stock covers the cost: holding 5 with 3 required gives true, holding 2
        // gives false. The button and the preview in item mode both read it in this sense.
        m_isItemShortage = item->Quantity() >= m_awakeningData->RequireItemNum();
        Platform::Task<Sprite> loading = assets.LoadItemIcon(item->ThumbnailResourseID());
        Sprite itemPicture = co_await loading;
        if (m_parts.itemImage) {
            m_parts.itemImage->SetSprite(itemPicture);
        }
        if (!itemPicture) {
            co_return false;
        }
        m_selectMaterialId = item->ID();
        WriteText(m_parts.beforeHaveText, std::to_string(item->Quantity()), m_parts.defaultTextColor);
        // The remaining stock is shown no lower than zero: 5 held and 3 required leaves "2", while
        // 2 held and 3 required shows "0" instead of "-1".
        const std::int32_t left = item->Quantity() - m_awakeningData->RequireItemNum();
        WriteText(m_parts.afterHaveText, left < 0 ? "0" : std::to_string(left), m_parts.blueTextColor);
    }
    if (toggles) {
        toggles->SetInteractable(0, true);
        toggles->RegisterClickEvent([this](::VRDA::UI::Component::Button::ToggleButton& button) {
            return OnClickMode(button.Index());
        });
    }
    m_isAwakenCntMax = m_cardData->AwakeningCount() == MAX_STAGE;
    Platform::Task<Sprite> beforeLoad = assets.LoadCardIcon(m_cardData->AwakeningBeforeIconResourceID());
    Sprite before = co_await beforeLoad;
    if (!before) {
        co_return false;
    }
    Platform::Task<Sprite> afterLoad = assets.LoadCardIcon(m_cardData->AwakeningAfterIconResourceID());
    m_afterSprite = co_await afterLoad;
    if (!m_afterSprite) {
        co_return false;
    }
    if (auto* icon = m_parts.beforeCardIcon) {
        icon->SetCardData(m_cardData);
        icon->SetAwakenIcon(m_cardData->AwakeningCount());
        // A card that is already awakened is drawn with the awakened picture on the left as well,
        // so both sides then use m_afterSprite.
        icon->SetCardIcon(m_cardData->IsAwaken() ? m_afterSprite : before);
    }
    WriteText(m_parts.nameText, BrokenName(m_cardDetailData->CrownName()), m_parts.defaultTextColor);
    WriteText(m_parts.beforeAwakenCount, Stage(m_cardData->AwakeningCount()), m_parts.defaultTextColor);
    SetSkillText(m_cardDetailData->SkillData1(), m_parts.beforeSkill1Level,
                 LevelOf(m_cardDetailData->SkillData1()));
    SetSkillText(m_cardDetailData->SkillData2(), m_parts.beforeSkill2Level,
                 LevelOf(m_cardDetailData->SkillData2()));
    if (m_isAwakenCntMax) {
        WriteText(m_parts.itemRequiredText, "-", m_parts.defaultTextColor);
    } else {
        WriteText(m_parts.itemRequiredText, std::to_string(m_awakeningData->RequireItemNum()),
                  m_parts.defaultTextColor);
    }
    if (auto* after = m_parts.afterCardIcon) {
        // One dialog serves every card of the screen: at stage 3 no preview draws this card on the
        // after icon, which would otherwise keep the level and stage of the card shown before.
        if (m_isAwakenCntMax) {
            after->SetCardData(m_cardData);
            after->SetAwakenIcon(m_cardData->AwakeningCount());
        }
        after->SetEnableMaxAwakenText(m_isAwakenCntMax);
    }
    m_materialCardList = MaterialOrder(m_awakeningData->MaterialCardDataList());
    // Cleared before the scroll gets the new list, since UpdateCardIcon reads the lock records and
    // the selection and would otherwise paint the previous card's marks. The shown-icon list fills
    // up again as tiles are refreshed.
    m_updateLockDataList.clear();
    m_showCardIconList.clear();
    m_selectCardMaterial = nullptr;
    // Without tiles from Inintialize there is nothing to show the list on, so the scroll is left
    // alone.
    if (m_parts.scroll && !m_iconObjects.empty()) {
        m_parts.scroll->SetDataList(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_materialCardList));
    }
    if (toggles) {
        SetOnByPosition(*toggles, 0);
    }
    // Called directly because OnClickMode ignores a mode that is already current. After a previous
    // card left the dialog in card mode, the preview and button would not be redrawn for this one.
    ChangeCardSelect();
    co_return true;
}

Platform::Engine::OwnedTask<void> CardAwakenDialog::OnClickMode(std::int32_t index) {
    if ((index != 0 && index != 1) || index == static_cast<std::int32_t>(m_buttonType)) {
        co_return;
    }
    if (index == 0) {
        ChangeCardSelect();
    } else {
        ChangeMaterialItem();
    }
}

// Previews the next stage as soon as there is any material card, even before one is selected. A
// selection made before a visit to item mode is still held, so coming back can turn the button on
// at once.
void CardAwakenDialog::ChangeCardSelect() {
    m_buttonType = ButtonType::Card;
    if (m_parts.cardListPanel) {
        m_parts.cardListPanel->SetActive(true);
    }
    if (m_parts.awakenItemPanel) {
        m_parts.awakenItemPanel->SetActive(false);
    }
    SetAfterAwakeningText(!m_materialCardList.empty());
    UpdateAwaikenButtonInterctable();
}

void CardAwakenDialog::ChangeMaterialItem() {
    m_buttonType = ButtonType::Item;
    if (m_parts.cardListPanel) {
        m_parts.cardListPanel->SetActive(false);
    }
    if (m_parts.awakenItemPanel) {
        m_parts.awakenItemPanel->SetActive(true);
    }
    SetAfterAwakeningText(m_isItemShortage);
    UpdateAwaikenButtonInterctable();
}

// At the cap the button stays off in both modes. Below it, item mode needs enough stock and card
// mode needs a selected card, so switching modes can change the answer without any other input.
void CardAwakenDialog::UpdateAwaikenButtonInterctable() {
    bool on = false;
    if (!m_isAwakenCntMax) {
        on = m_buttonType == ButtonType::Item ? m_isItemShortage : m_selectCardMaterial != nullptr;
    }
    if (Platform::UI::Button* right = GetButtonParts().rightButton) {
        right->SetInteractable(on);
    }
}

// Draws the right-hand side in one of two forms. With a payment at hand and room to rise, a card
// at stage 1 with a cap of 3 shows "2/3" in red with the next skills; otherwise the current stage
// and skills are repeated in the default colour. It does nothing until SetCard has stored all
// three records.
void CardAwakenDialog::SetAfterAwakeningText(bool isAwakening) {
    if (!m_cardData || !m_cardDetailData || !m_awakeningData) {
        return;
    }
    const std::int32_t count = m_cardData->AwakeningCount();
    auto* after = m_parts.afterCardIcon;
    if (isAwakening && count < MAX_STAGE) {
        if (after) {
            after->SetCardData(m_cardData);
            after->SetAwakenIcon(count + 1);
            after->SetCardIcon(m_afterSprite);
        }
        WriteText(m_parts.afterAwakenCount, Stage(count + 1), m_parts.redTextColor);
        const auto& next1 = m_awakeningData->SkillData1();
        const auto& next2 = m_awakeningData->SkillData2();
        SetSkillText(next1, m_parts.afterSkill1Level, LevelOf(next1));
        SetSkillText(next2, m_parts.afterSkill2Level, LevelOf(next2));
        if (m_parts.afterSkill1Level) {
            // Red marks a real rise only: level 2 to 3 turns red, 2 to 2 keeps the default colour.
            // The colour is set on both outcomes because the text may still be red from the
            // previous preview.
            m_parts.afterSkill1Level->SetColor(
                LevelNumber(next1) > LevelNumber(m_cardDetailData->SkillData1()) ? m_parts.redTextColor
                                                                                 : m_parts.defaultTextColor);
        }
        if (m_parts.afterSkill2Level) {
            m_parts.afterSkill2Level->SetColor(
                LevelNumber(next2) > LevelNumber(m_cardDetailData->SkillData2()) ? m_parts.redTextColor
                                                                                 : m_parts.defaultTextColor);
        }
        WriteText(m_parts.skill1Description, next1 ? next1->Descript() : "", m_parts.defaultTextColor);
        WriteText(m_parts.skill2Description, next2 ? next2->Descript() : "", m_parts.defaultTextColor);
        return;
    }
    // The picture only: new card data would hide the maximum-awakening text, and below stage 3 the
    // missing picture empties the tile of its marks.
    if (after) {
        after->SetCardIcon(count >= MAX_STAGE ? m_afterSprite : nullptr);
    }
    WriteText(m_parts.afterAwakenCount, Stage(count), m_parts.defaultTextColor);
    const auto& now1 = m_cardDetailData->SkillData1();
    const auto& now2 = m_cardDetailData->SkillData2();
    SetSkillText(now1, m_parts.afterSkill1Level, LevelOf(now1));
    SetSkillText(now2, m_parts.afterSkill2Level, LevelOf(now2));
    for (Platform::UI::Text* level : {m_parts.afterSkill1Level, m_parts.afterSkill2Level}) {
        if (level) {
            level->SetColor(m_parts.defaultTextColor);
        }
    }
    WriteText(m_parts.skill1Description, now1 ? now1->Descript() : "", m_parts.defaultTextColor);
    WriteText(m_parts.skill2Description, now2 ? now2->Descript() : "", m_parts.defaultTextColor);
}

// Shows the given wording only for an active skill; a missing or inactive one gets the locked
// wording in its own font size. Both branches set the size, since the same text widget serves
// active and inactive skills in turn.
void CardAwakenDialog::SetSkillText(
    const Infrastructure::Data::Shared<Infrastructure::Data::Card::SkillData>& skill,
    Platform::UI::Text* text, const std::string& contents) const {
    if (!text) {
        return;
    }
    if (skill && skill->IsActive()) {
        text->SetText(contents);
        text->SetFontSize(SKILL_ENABLE_FONT_SIZE);
    } else {
        text->SetText("未解放");
        text->SetFontSize(SKILL_DISABLE_FONT_SIZE);
    }
}

// Like the two methods below, this reaches only cards that currently have a tile. For the others
// nothing is lost: UpdateCardIcon reads the stored lock record and selection when their tile is
// next painted.
void CardAwakenDialog::SetDataShowCardIcon(const CardRecord& card) {
    for (const auto& shown : m_showCardIconList) {
        if (shown.UID() == card->UID()) {
            shown.GetFullCardIcon()->SetCardData(card);
        }
    }
}

void CardAwakenDialog::SetDarkShowCardIcon(std::int64_t uid, bool isDark) {
    for (const auto& shown : m_showCardIconList) {
        if (shown.UID() == uid) {
            shown.GetFullCardIcon()->SetDark(isDark);
        }
    }
}

// Changes only the mark on the tile; m_selectCardMaterial is kept by the callers, which must
// update both together or the next repaint would disagree with the screen.
void CardAwakenDialog::SetSelectShowCardIcon(std::int64_t uid, bool isSelect) {
    for (const auto& shown : m_showCardIconList) {
        if (shown.UID() == uid) {
            shown.GetFullCardIcon()->SetSelectState(isSelect);
        }
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
