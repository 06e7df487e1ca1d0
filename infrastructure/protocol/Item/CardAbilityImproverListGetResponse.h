/*
 * Groups item holdings in fixed slots instead of a list: one item by itself, a pair for sr and
 * ssr, and a set by attribute. The grouping records are built by value from one leaf record, and
 * each level describes its own JSON object, so the key path trophy, sr, item_id leads to
 * Trophy.Sr.ItemId.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Item {

// Reply of GET "/item/cardAbilityImproverList": the holdings of the items that improve cards, from
// which a card sale's price preview starts.
struct CardAbilityImproverListGetResponse {
    // One item with its holding; every object of the reply is one of these or made of them.
    struct ItemGetResponse {
        std::int32_t ItemId = 0;
        std::int32_t Quantity = 0;

        bool operator==(const ItemGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemGetResponse::ItemId},
                              ::Platform::Json::Field{"quantity", &ItemGetResponse::Quantity}};
        }
    };

    // Stays below ItemGetResponse, because members held by value need a complete type.
    struct TrophyGetResponse {
        ItemGetResponse Sr;
        ItemGetResponse Ssr;

        bool operator==(const TrophyGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"sr", &TrophyGetResponse::Sr},
                              ::Platform::Json::Field{"ssr", &TrophyGetResponse::Ssr}};
        }
    };

    // One dumbbell per attribute.
    struct DumbbellGetResponse {
        ItemGetResponse Strike;
        ItemGetResponse Technical;
        ItemGetResponse Vital;
        ItemGetResponse Brave;

        bool operator==(const DumbbellGetResponse&) const = default;

        static constexpr auto JsonFields() {
            // The four members share one type, so a member pointer paired with the wrong key would
            // still compile and put one attribute's holding in another's slot.
            return std::tuple{::Platform::Json::Field{"strike", &DumbbellGetResponse::Strike},
                              ::Platform::Json::Field{"technical", &DumbbellGetResponse::Technical},
                              ::Platform::Json::Field{"vital", &DumbbellGetResponse::Vital},
                              ::Platform::Json::Field{"brave", &DumbbellGetResponse::Brave}};
        }
    };

    // None of the slots is optional. A default-built reply has id 0 and quantity 0 in each, which
    // looks the same as zeros that were sent.
    ItemGetResponse FightStar;
    TrophyGetResponse Trophy;
    DumbbellGetResponse Dumbbell;

    bool operator==(const CardAbilityImproverListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"fight_star", &CardAbilityImproverListGetResponse::FightStar},
            ::Platform::Json::Field{"trophy", &CardAbilityImproverListGetResponse::Trophy},
            ::Platform::Json::Field{"dumbbell", &CardAbilityImproverListGetResponse::Dumbbell}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Item
