#pragma once

// The card records every card operation shares: the thumbnail pair of a master card (its rows of
// awakening 0 and 1, whatever stage the card is at), the card record and the detail record.
//
//   const auto thumbnails = ResourceRows::All<DB::Resource::CardThumbnailImage>(resource);
//   const CardViews::ThumbnailIndex index(thumbnails);
//   for (const auto& info : output.CardInfos()) {
//       list.push_back(CardViews::Card(info.CCard().get(), *info.ICard(), index.Of(info.CCard().get())));
//   }
//
// Missing::Fault is for reads: a missing row throws InvalidOperationException naming table and key.
// Missing::LeaveEmpty is for answers to a change the server has already made: a missing row or
// master card leaves its names empty (and the master card's values None) rather than turn the
// committed change into a failure.

#include <string>
#include <unordered_map>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IPassiveSkill.h"
#include "domain/mycard/ICard.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"

namespace VRDA::Infrastructure::Api {

class CardViews {
public:
    CardViews() = delete;

    using Thumbnails = std::vector<DB::Resource::CardThumbnailImage>;
    using SkillImages = std::vector<DB::Resource::CardSkillImage>;

    enum class Missing { Fault, LeaveEmpty };

    // The first row of awakening 0 and of awakening 1 for a master card's resource code; null where
    // the table has none (only with LeaveEmpty).
    struct Pair {
        const DB::Resource::CardThumbnailImage* before = nullptr;
        const DB::Resource::CardThumbnailImage* after = nullptr;
    };

    // The pairs of every resource code, grouped in one pass over the table, for the card lists.
    // The rows must outlive the index.
    class ThumbnailIndex {
    public:
        explicit ThumbnailIndex(const Thumbnails& rows);
        // A null card has the empty pair (LeaveEmpty only).
        Pair Of(const Domain::Card::ICard* card, Missing missing = Missing::Fault) const;

    private:
        std::unordered_map<std::string, Pair> m_pairs;
    };

    static Pair PairOf(const Domain::Card::ICard* card, const Thumbnails& rows,
                       Missing missing = Missing::Fault);

    // The card record of an owned card; a null master card (LeaveEmpty reads) gives the owned card's
    // master id and None for the master card's values.
    static Data::Shared<Data::Card::CardData> Card(const Domain::Card::ICard* master,
                                                   const Domain::MyCard::ICard& owned, const Pair& pair);
    // The detail of an owned card: its cap, skills and effects, the master card's name.
    static Data::Shared<Data::Card::DetailData> Detail(const Domain::Card::ICard* master,
                                                       const Domain::MyCard::ICard& owned, const Pair& pair,
                                                       const SkillImages& skillImages,
                                                       Missing missing = Missing::Fault);
    // The detail of a master card as the master data defines it.
    static Data::Shared<Data::Card::DetailData> Detail(const Domain::Card::ICard& master, const Pair& pair,
                                                       const SkillImages& skillImages);
    static Data::Shared<Data::Card::SkillData> Skill(const Domain::Card::IPassiveSkill* skill,
                                                     const SkillImages& skillImages,
                                                     Missing missing = Missing::Fault);
};

}  // namespace VRDA::Infrastructure::Api
