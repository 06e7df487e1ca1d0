#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Resolvers/AbsentListsAsEmptyFormatter.h"
#include "infrastructure/protocol/Row/RewardRow.h"
#include "infrastructure/protocol/Shop/ShopProductPerchasePostResponse.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// The grant of a completed store purchase, read from the text the purchase flow reports. The
// purchase has been paid for when this arrives, so a grant without "rewards" (or with null there)
// reads as granting no further rewards rather than failing.
struct ShopProductGrantPostResponse {
    ShopProductPerchasePostResponse::CrystalPostResponse Crystal;
    std::optional<std::vector<Row::RewardRow>> Rewards;  // always a list once read

    bool operator==(const ShopProductGrantPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"crystal", &ShopProductGrantPostResponse::Crystal},
                          ::Platform::Json::Field{"rewards", &ShopProductGrantPostResponse::Rewards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Shop {

using ShopProductGrantPostResponseFormatter =
    ::VRDA::Infrastructure::Networking::API::Resolvers::AbsentListsAsEmptyFormatter<
        ::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductGrantPostResponse,
        &::VRDA::Infrastructure::Networking::API::Protocol::Shop::ShopProductGrantPostResponse::Rewards>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Shop

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// Declared with the record, so that no use of the record can see the generic formatter instead.
template <>
inline std::unique_ptr<const IJsonFormatter<Protocol::Shop::ShopProductGrantPostResponse>>
APIProtocolResolverGetFormatterHelper::GetFormatter<Protocol::Shop::ShopProductGrantPostResponse>() {
    return std::make_unique<const Formatters::VRDA::Infrastructure::Networking::API::Protocol::Shop::
                                ShopProductGrantPostResponseFormatter>();
}

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
