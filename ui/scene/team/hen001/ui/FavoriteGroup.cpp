/*
 * Keeps three favourite slots in step with one stored record. Initialize and DrawStored both order
 * the record's slots, look up each card by uid and hand the pairs to the slot widgets. A pick from
 * the owner changes only the widgets, through UpdatefavoriteSlot; UpdateFavoriteFighter then reads
 * uids and looks back out of the widgets, sends them, and draws again from m_storedData.
 * Initialize has to come first, since the card list and the stored record are set there.
 */
#include "ui/scene/team/hen001/ui/FavoriteGroup.h"

#include <algorithm>
#include <cstddef>

#include "infrastructure/api/ITeamApi.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/team/hen001/ui/FavoriteEditFighter.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Team::HEN001::UI {

namespace {

using AwakeningState = Infrastructure::Data::Team::FavoriteCardEditData::SlotData::AwakeningState;
// The send call takes exactly three uid and state pairs, and the arrays there are filled by hand,
// so this number cannot change alone.
constexpr std::size_t SLOT_COUNT = 3;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

// Null records are dropped before the sort because the comparison dereferences both sides. The
// resize then pads with nulls or cuts the highest orders. Position comes from rank, not from the
// order value: records with orders 3 and 1 give order 1, order 3, null.
std::vector<FavoriteGroup::SlotRecord> FavoriteGroup::SortedSlots(const EditData& favoriteCardEditData) {
    std::vector<SlotRecord> slots;
    if (favoriteCardEditData) {
        for (const SlotRecord& slot : favoriteCardEditData->SlotList()) {
            if (slot) {
                slots.push_back(slot);
            }
        }
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const SlotRecord& a, const SlotRecord& b) { return a->Order() < b->Order(); });
    slots.resize(SLOT_COUNT);
    return slots;
}

FavoriteGroup::CardRecord FavoriteGroup::FindCard(std::int64_t uid) const {
    for (const CardRecord& card : m_editCardDataList) {
        if (card && card->UID() == uid) {
            return card;
        }
    }
    return nullptr;
}

// The slot widget's own Initialize may run only once, so this is for the first build and later
// redraws go through DrawStored. The callback captures this, so the group must live as long as its
// slots can call it.
Platform::Engine::OwnedTask<void> FavoriteGroup::Initialize(Cards cardList, EditData favoriteCardEditData) {
    m_editCardDataList = std::move(cardList);
    m_storedData = std::move(favoriteCardEditData);
    const std::vector<SlotRecord> slots = SortedSlots(m_storedData);
    std::vector<Platform::Task<void>> drawing;
    for (std::size_t i = 0; i < m_parts.favoriteFighterList.size() && i < SLOT_COUNT; ++i) {
        FavoriteEditFighter& slot = *m_parts.favoriteFighterList[i];
        slot.Initialize();
        drawing.push_back(slot.SetCard(slots[i] ? FindCard(slots[i]->CardUID()) : nullptr, slots[i]));
        slot.SetFavoriteLabel(i == 0);
        slot.RegisterOnClickChangeCardImageCallback([this] { return OnChangeCardImage(); });
    }
    // Every slot's SetCard is called before the wait, so one slot's pictures do not hold back the
    // start of the next.
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(drawing));
    co_await all;
}

Platform::Engine::OwnedTask<void> FavoriteGroup::DrawStored() {
    const std::vector<SlotRecord> slots = SortedSlots(m_storedData);
    std::vector<Platform::Task<void>> drawing;
    for (std::size_t i = 0; i < m_parts.favoriteFighterList.size() && i < SLOT_COUNT; ++i) {
        drawing.push_back(m_parts.favoriteFighterList[i]->SetCard(
            slots[i] ? FindCard(slots[i]->CardUID()) : nullptr, slots[i]));
    }
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(drawing));
    co_await all;
}

// The answer of the send is dropped here: by the time it returns, the slots have been redrawn for
// success and failure alike.
Platform::Engine::OwnedTask<void> FavoriteGroup::OnChangeCardImage() {
    Root().SetActiveLoadingAnime(true);
    Platform::Engine::OwnedTask<bool> sending = UpdateFavoriteFighter();
    co_await sending;
    Root().SetActiveLoadingAnime(false);
}

std::vector<std::int64_t> FavoriteGroup::CardUIDs() const {
    std::vector<std::int64_t> uids;
    for (const FavoriteEditFighter* slot : m_parts.favoriteFighterList) {
        uids.push_back(slot->GetCardUID());
    }
    return uids;
}

Platform::Engine::OwnedTask<void> FavoriteGroup::OnClickFavoriteFighterSlot(std::int32_t slot) {
    Common::Card::PlayTapSound();
    const std::vector<std::int64_t> uids = CardUIDs();
    // This check also protects uids.front() below, because an empty slot list rejects every index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= uids.size()) {
        co_return;
    }
    // The cards come out in card list order, not slot order. Empty slots and uids missing from the
    // player's list add nothing, so there may be fewer cards than slots.
    Cards inSlots;
    for (const CardRecord& card : m_editCardDataList) {
        if (card && card->UID() > 0 && std::find(uids.begin(), uids.end(), card->UID()) != uids.end()) {
            inSlots.push_back(card);
        }
    }
    if (m_onClickFavoriteFighterSlotCallback) {
        // The local copy keeps the callable alive across the wait, even if another one is
        // registered meanwhile.
        SlotCallback callback = m_onClickFavoriteFighterSlotCallback;
        Platform::Task<void> tapped = callback(slot, uids[slot], uids.front(), std::move(inSlots));
        co_await tapped;
    }
}

// Works as a swap, so a card never stands in two slots. With 11, 12, 13 in the slots and a call
// for slot 0 with before 11 and after 13, the loop puts 11 into slot 2, then 13 goes into slot 0.
// With afterCardUID 0 the loop moves nothing. Nothing is sent here.
Platform::Engine::OwnedTask<void> FavoriteGroup::UpdatefavoriteSlot(std::int32_t slotIndex,
                                                                    CardRecord beforeEditCardData,
                                                                    CardRecord afterEditCardData,
                                                                    std::int64_t /*beforeCardUID*/,
                                                                    std::int64_t afterCardUID) {
    for (FavoriteEditFighter* slot : m_parts.favoriteFighterList) {
        // Uid 0 is an empty slot, never a chosen card.
        if (afterCardUID > 0 && slot->GetCardUID() == afterCardUID) {
            Platform::Engine::OwnedTask<void> moving = slot->ChangeFighterImage(beforeEditCardData);
            co_await moving;
        }
    }
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= m_parts.favoriteFighterList.size()) {
        co_return;
    }
    Platform::Engine::OwnedTask<void> placing =
        m_parts.favoriteFighterList[slotIndex]->ChangeFighterImage(afterEditCardData);
    co_await placing;
}

Platform::Engine::OwnedTask<bool> FavoriteGroup::UpdateFavoriteFighter() {
    std::int64_t uids[SLOT_COUNT] = {0, 0, 0};
    std::int32_t states[SLOT_COUNT] = {0, 0, 0};
    for (std::size_t i = 0; i < m_parts.favoriteFighterList.size() && i < SLOT_COUNT; ++i) {
        const FavoriteEditFighter& slot = *m_parts.favoriteFighterList[i];
        uids[i] = slot.GetCardUID();
        // An empty slot is sent as Before whatever look its widget still holds.
        states[i] = static_cast<std::int32_t>(
            slot.IsAwakeningAfter() && uids[i] > 0 ? AwakeningState::After : AwakeningState::Before);
    }
    auto sending = Root().Api()->TeamApi().UpdateFavoriteCard(uids[0], states[0], uids[1], states[1], uids[2],
                                                              states[2]);
    const auto sent = co_await sending;
    // A success without data counts as not stored, so m_storedData is never replaced by null here
    // and the redraw falls back to the earlier arrangement.
    const bool stored = sent.IsSuccess() && sent.Data() != nullptr;
    if (stored) {
        m_storedData = sent.Data();
    }
    Platform::Engine::OwnedTask<void> drawing = DrawStored();
    co_await drawing;
    co_return stored;
}

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
