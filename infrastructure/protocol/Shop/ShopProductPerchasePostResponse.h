/*
 * Describes the purchase reply and the card capacity extension messages as plain data, each with a
 * table that ties JSON keys to members. A formatter can walk the tuple from JsonFields and reach
 * each value through its member pointer, so a field takes part in the JSON only if it is listed
 * there. Two different records are called CrystalPostResponse, and which one the plain name means
 * depends on the enclosing struct.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A purchase reply, which nothing reads; the premium-currency record of the grant and the card
// capacity extension messages are nested in it.
struct ShopProductPerchasePostResponse {
    // Premium currency after a purchase, totals and changes.
    struct CrystalPostResponse {
        // With "free_total" 120 and "free_change" 20, this member holds 120 and FreeChange holds
        // 20; the free and paid amounts are kept apart and not summed here.
        std::int32_t FreeTotal = 0;
        std::int32_t FreeChange = 0;
        std::int32_t PaidTotal = 0;
        std::int32_t PaidChange = 0;

        bool operator==(const CrystalPostResponse&) const = default;

        // The keys are snake case, unlike those of the product list reply, and are matched to
        // members by this table rather than by member name.
        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"free_total", &CrystalPostResponse::FreeTotal},
                              ::Platform::Json::Field{"free_change", &CrystalPostResponse::FreeChange},
                              ::Platform::Json::Field{"paid_total", &CrystalPostResponse::PaidTotal},
                              ::Platform::Json::Field{"paid_change", &CrystalPostResponse::PaidChange}};
        }
    };

    // Body of POST "/shop/cardCapacity/extend".
    struct ShopCardCapacityExtendPostRequest {
        std::int32_t UnitQuantity = 0;  // extension units bought, at least 1

        bool operator==(const ShopCardCapacityExtendPostRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"unit_quantity", &ShopCardCapacityExtendPostRequest::UnitQuantity}};
        }
    };

    // Reply of POST "/shop/cardCapacity/extend".
    struct ShopCardCapacityExtendPostResponse {
        // Premium currency held after the extension.
        struct CrystalPostResponse {
            // An amount held, with no change beside it, unlike the outer record of the same name.
            std::int32_t Free = 0;
            std::int32_t Paid = 0;

            bool operator==(const CrystalPostResponse&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"free", &CrystalPostResponse::Free},
                                  ::Platform::Json::Field{"paid", &CrystalPostResponse::Paid}};
            }
        };

        std::int32_t CardCapacity = 0;  // after the extension
        // Inside this struct the name means the record just above, which hides the outer one.
        CrystalPostResponse Crystal;

        bool operator==(const ShopCardCapacityExtendPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"card_capacity", &ShopCardCapacityExtendPostResponse::CardCapacity},
                ::Platform::Json::Field{"crystal", &ShopCardCapacityExtendPostResponse::Crystal}};
        }
    };

    std::optional<std::string> Guid;
    // Here the name means the outer record, with totals and changes.
    CrystalPostResponse Crystal;

    bool operator==(const ShopProductPerchasePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"guid", &ShopProductPerchasePostResponse::Guid},
                          ::Platform::Json::Field{"crystal", &ShopProductPerchasePostResponse::Crystal}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
