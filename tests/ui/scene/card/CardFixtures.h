/*
 * Builds card records for the card scene's tests from short descriptions. A case sets just the
 * CardShape fields it is about, MakeCard derives the rest, and MakeCards keeps the given order.
 * UidsOf turns a list back into plain ids, so that a sorted or filtered result can be compared
 * with an expected sequence.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "platform/core/DateTime.h"

namespace VRDA::UI::Scene::Card::CAR001::Testing {

using CardData = Infrastructure::Data::Card::CardData;
using CardRecord = Infrastructure::Data::Shared<CardData>;
using CardList = Infrastructure::Data::List<CardData>;
using Rarity = CardData::Rarity;
using Attribute = CardData::Attribute;

// One owned card; the fields a case does not name are those of a never raised N card of
// fighter 101, obtained on the day of its uid.
struct CardShape {
    std::int64_t uid = 1;
    std::int32_t fighter = 101;
    Rarity rarity = Rarity::N;
    // Zero asks MakeCard for 1000 plus the fighter, so fighter 101 gets 1101 and cards of one
    // fighter share an id.
    std::int32_t id = 0;
    std::int32_t level = 1;
    std::int32_t effect = 10;
    std::int32_t day = 0;
    std::int32_t limitBreak = 0;
    std::int32_t awakening = 0;
    bool lock = false;
    bool entry = false;
    bool favorite = false;
    bool special = false;
    CardData::Category category = CardData::Category::Normal;
};

inline CardRecord MakeCard(const CardShape& s) {
    // An unset day becomes 1 to 28 for uids from zero up: uid 1 gives 2, and so does uid 29. Cases
    // that order by time across such uids need an explicit day.
    const std::int32_t day = s.day != 0 ? s.day : static_cast<std::int32_t>(s.uid % 28) + 1;
    return std::make_shared<const CardData>(CardData::Fields{
        .id = s.id != 0 ? s.id : 1000 + s.fighter,
        .uid = s.uid,
        .fighterId = s.fighter,
        .cardCategory = s.category,
        .rarityType = s.rarity,
        .level = s.level,
        .limitBreakCount = s.limitBreak,
        .awakeningCount = s.awakening,
        .attributeType = Attribute::Strike,
        .effectValue = s.effect,
        .timeStamp = Platform::DateTime(2026, 1, 1, 0, 0, 0).AddDays(day),
        .isSpecial = s.special,
        .isLock = s.lock,
        .isEntry = s.entry,
        .isFavorite = s.favorite,
        .awakeningBeforeIconResourceId = "card_icon_" + std::to_string(s.uid),
        .awakeningAfterIconResourceId = "card_icon_" + std::to_string(s.uid) + "_after",
    });
}

inline CardList MakeCards(const std::vector<CardShape>& shapes) {
    CardList cards;
    for (const CardShape& shape : shapes) {
        cards.push_back(MakeCard(shape));
    }
    return cards;
}

// Keeps order and duplicates; each record must be non-null, since it is dereferenced.
inline std::vector<std::int64_t> UidsOf(const CardList& cards) {
    std::vector<std::int64_t> uids;
    for (const auto& card : cards) {
        uids.push_back(card->UID());
    }
    return uids;
}

}  // namespace VRDA::UI::Scene::Card::CAR001::Testing
