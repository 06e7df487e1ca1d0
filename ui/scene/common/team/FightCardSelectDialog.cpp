/*
 * Loads the card icons and builds a fixed set of views up front, then reuses both each time a card
 * is chosen for a slot. Initialize comes first, since StartFighterSelect lists only cards whose
 * icon was loaded. While the list scrolls, UpdateCardIcon fills a view from m_showCardDataList,
 * and a tap goes through OnClickIcon. During a selection m_currentCardData stays the slot's card
 * while m_selectedCard follows the taps; comparing the two decides whether OK can be pressed.
 */
#include "ui/scene/common/team/FightCardSelectDialog.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/CardIconViews.h"
#include "ui/scene/common/team/FightFighterCardSelectDialogFighter.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Common::Team {

namespace Scroll = UI::Component::Scroll;

void FightCardSelectDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("ＯＫ");
    SetTitle("カード選択");
    // Only the left button gets its action here; closing this way leaves m_selectedCard at the
    // last tapped card, so SelectedCard alone does not tell that a choice was confirmed.
    RegisterClickLeftButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

// The loads are started in the order of the cards and awaited together, so icons[i] belongs to
// cards[i]. Cards is taken by value because the coroutine still needs it after the wait.
Platform::Engine::OwnedTask<bool> FightCardSelectDialog::Initialize(Cards cards) {
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    for (const auto& card : cards) {
        loads.push_back(Card::Assets().LoadCardIcon(
            card->IsAwaken() ? card->AwakeningAfterIconResourceID() : card->AwakeningBeforeIconResourceID()));
    }
    const auto icons = co_await Platform::Tasks::WhenAll(std::move(loads));
    // The check comes before the first change to a member, so one missing icon leaves the dialog
    // without sprites, lists or views from this call.
    if (std::any_of(icons.begin(), icons.end(), [](const auto& icon) { return icon == nullptr; })) {
        co_return false;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // emplace keeps an existing entry: a uid that occurs twice stays with its first sprite.
        m_cardSpriteDic.emplace(cards[i]->UID(), icons[i]);
    }
    m_cardDataList = cards;
    m_showCardDataList = cards;
    std::vector<Platform::Engine::RectTransform*> views;
    // With 100 cards there are still 28 views, and the list binds them to other indices as it
    // scrolls.
    for (std::int32_t k = 0; k < MAX_CARDITEM_CNT; ++k) {
        Platform::Engine::GameObject* view = &MakeCardIconView(
            m_picker.cardIconTemplate, m_picker.iconParent, CARD_ICON_SCALE,
            [this](std::int32_t index, Platform::Engine::GameObject& item) { UpdateCardIcon(index, item); });
        if (auto* icon = view->GetComponentInChildren<Card::FullCardIcon>(true)) {
            // The handler keeps plain pointers to the dialog and the icon, so both must live as
            // long as taps can arrive. The card comes with the tap because the view may by then
            // show another one than at its creation.
            icon->RegisterClickEvent(
                [this, icon](Card::CardIconBase::CardRecord card) -> Platform::Task<void> {
                    if (card != nullptr) {
                        OnClickIcon(*icon, card->UID());
                    }
                    return Platform::Tasks::CompletedTask();
                });
        }
        m_iconViews.push_back(view);
        views.push_back(view->GetRectTransform());
    }
    if (m_picker.itemRecyclingScroll != nullptr) {
        m_picker.itemRecyclingScroll->Initialize(Scroll::MakeRecyclableDataList(m_showCardDataList), views);
    }
    co_return true;
}

std::shared_ptr<Platform::Assets::Sprite> FightCardSelectDialog::IconOf(std::int64_t uid) const {
    const auto found = m_cardSpriteDic.find(uid);
    return found != m_cardSpriteDic.end() ? found->second : nullptr;
}

// Starts a selection with the slot's card as both the current card and the choice, so both panels
// begin alike and OK stays off until another card is tapped. For an empty slot both panels are
// disabled and the choice is null.
void FightCardSelectDialog::StartFighterSelect(
    CardRecord slotCard, const std::vector<std::int64_t>& entryUids,
    const Infrastructure::Data::Team::FightTeamData::SlotData& slot) {
    // The entries pair views with the uids of the previous list; the bindings for the new list
    // fill them again.
    m_showCardIconList.clear();
    m_entryList = entryUids;
    for (FightFighterCardSelectDialogFighter* panel : {m_picker.currentFighter, m_picker.selectedFighter}) {
        if (panel == nullptr) {
            continue;
        }
        if (slotCard != nullptr) {
            panel->SetCard(slotCard, slotCard, IconOf(slotCard->UID()), m_picker.blinkCanvasGroup);
        } else {
            panel->SetEnable(false);
        }
    }
    SetOkInteractable(false);
    m_currentCardData = slotCard;
    // The move comes last, as the panels and m_currentCardData still need slotCard before it.
    m_selectedCard = std::move(slotCard);
    // A card the icons were not loaded for cannot be drawn: it is not listed.
    m_showCardDataList =
        PickerCards(m_cardDataList, slot, [this](const Infrastructure::Data::Team::EditCardData& card) {
            return m_cardSpriteDic.contains(card.UID());
        });
    // Opened first: icon views awakening with the dialog clear their selection frame, which the binding sets.
    Open();
    if (m_picker.itemRecyclingScroll != nullptr) {
        m_picker.itemRecyclingScroll->SetDataList(Scroll::MakeRecyclableDataList(m_showCardDataList));
    }
}

void FightCardSelectDialog::UpdateCardIcon(std::int32_t index, Platform::Engine::GameObject& view) {
    // The index is checked against the list now shown, which may be shorter than the number of
    // views: with 10 cards, index 9 is the last to be filled.
    if (index < 0 || static_cast<std::size_t>(index) >= m_showCardDataList.size()) {
        return;
    }
    auto* icon = view.GetComponentInChildren<Card::FullCardIcon>(true);
    if (icon == nullptr) {
        return;
    }
    const CardRecord& card = m_showCardDataList[index];
    icon->SetCardData(card);
    icon->SetCardIcon(IconOf(card->UID()));
    // Uid 0 is an empty slot and matches no card.
    icon->SetEntryState(card->UID() > 0 && std::find(m_entryList.begin(), m_entryList.end(), card->UID()) !=
                                               m_entryList.end(),
                        false);
    icon->SetCanvasGroup(m_picker.blinkCanvasGroup);
    // Set on every binding, since a recycled view carries the frame of the card it showed before;
    // this also brings the frame back when the chosen card scrolls into view again.
    icon->SetSelectState(m_selectedCard != nullptr && m_selectedCard->UID() == card->UID());
    // A view has one entry at most: rebinding it from card 5 to card 9 changes the entry's uid, so
    // a later search for 5 no longer reaches this view.
    const auto shown =
        std::find_if(m_showCardIconList.begin(), m_showCardIconList.end(),
                     [icon](const Card::ShowCardIcon& entry) { return entry.GetFullCardIcon() == icon; });
    if (shown != m_showCardIconList.end()) {
        shown->SetUID(card->UID());
    } else {
        m_showCardIconList.emplace_back(card->UID(), icon);
    }
}

// A card with no entry is passed over without effect; its frame is settled from m_selectedCard
// when a view is next bound to it.
void FightCardSelectDialog::SetSelectShowCardIcon(std::int64_t uid, bool isSelect) {
    for (const Card::ShowCardIcon& entry : m_showCardIconList) {
        if (entry.UID() == uid) {
            entry.GetFullCardIcon()->SetSelectState(isSelect);
            return;
        }
    }
}

void FightCardSelectDialog::OnClickIcon(Card::FullCardIcon& icon, std::int64_t uid) {
    Card::PlayTapSound();
    if (m_selectedCard != nullptr) {
        // The old frame is cleared before the new one is set, so tapping the chosen card again
        // turns its frame off and on and leaves it selected.
        SetSelectShowCardIcon(m_selectedCard->UID(), false);
    }
    icon.SetSelectState(true);
    icon.SetCanvasGroup(m_picker.blinkCanvasGroup);
    m_selectedCard = nullptr;
    // Searches the full list rather than the shown one, so the choice is the record last given by
    // Initialize or UpdateCardList.
    for (const auto& card : m_cardDataList) {
        if (card->UID() == uid) {
            m_selectedCard = card;
            break;
        }
    }
    if (m_selectedCard == nullptr) {
        return;
    }
    // With card 5 in the slot, tapping 9 enables OK and going back to 5 disables it again; for an
    // empty slot any card found will do.
    SetOkInteractable(m_currentCardData == nullptr || m_currentCardData->UID() != m_selectedCard->UID());
    if (m_picker.selectedFighter != nullptr) {
        m_picker.selectedFighter->SetCard(m_selectedCard, m_currentCardData, IconOf(uid),
                                          m_picker.blinkCanvasGroup);
    }
}

void FightCardSelectDialog::SetOkInteractable(bool interactable) {
    if (GetButtonParts().rightButton != nullptr) {
        GetButtonParts().rightButton->SetInteractable(interactable);
    }
}

}  // namespace VRDA::UI::Scene::Common::Team
