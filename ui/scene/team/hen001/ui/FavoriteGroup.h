#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::UI::Scene::Team::HEN001::UI {

class FavoriteEditFighter;

// The three favourite slots, leader first. It reports a slot tap to its owner, redraws the slots for a
// choice made in the picker, and sends the three slots; the slots then show what the server holds.
class FavoriteGroup final : public Platform::Engine::Component {
public:
    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using Cards = Infrastructure::Data::List<Infrastructure::Data::Team::EditCardData>;
    using EditData = Infrastructure::Data::Shared<Infrastructure::Data::Team::FavoriteCardEditData>;
    using SlotRecord =
        Infrastructure::Data::Shared<Infrastructure::Data::Team::FavoriteCardEditData::SlotData>;
    // (slot index, card uid in that slot, card uid in the leader slot, the cards now in the slots)
    using SlotCallback = std::function<Platform::Task<void>(std::int32_t, std::int64_t, std::int64_t, Cards)>;

    struct Parts {
        std::vector<FavoriteEditFighter*> favoriteFighterList;
    };

    explicit FavoriteGroup(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Initialize(Cards cardList, EditData favoriteCardEditData);
    void RegisterFavoriteFighterSlotCallback(SlotCallback callback) {
        m_onClickFavoriteFighterSlotCallback = std::move(callback);
    }
    Platform::Engine::OwnedTask<void> OnClickFavoriteFighterSlot(std::int32_t slot);
    Platform::Engine::OwnedTask<void> UpdatefavoriteSlot(std::int32_t slotIndex,
                                                         CardRecord beforeEditCardData,
                                                         CardRecord afterEditCardData,
                                                         std::int64_t beforeCardUID,
                                                         std::int64_t afterCardUID);
    // Sends the three slots. Answers whether the server took them; either way the slots are drawn again
    // from what the server holds (its answer, or the arrangement before the change).
    Platform::Engine::OwnedTask<bool> UpdateFavoriteFighter();
    // The card uid of every slot in slot order, 0 for an empty one.
    std::vector<std::int64_t> CardUIDs() const;

    // The slot records sorted by order, three of them; a missing record stands for an empty slot.
    static std::vector<SlotRecord> SortedSlots(const EditData& favoriteCardEditData);

private:
    Platform::Engine::OwnedTask<void> DrawStored();
    Platform::Engine::OwnedTask<void> OnChangeCardImage();
    CardRecord FindCard(std::int64_t uid) const;

    Parts m_parts;
    SlotCallback m_onClickFavoriteFighterSlotCallback;
    Cards m_editCardDataList;
    // What the server holds: the slots are drawn back from it after every send.
    EditData m_storedData;
};

}  // namespace VRDA::UI::Scene::Team::HEN001::UI
