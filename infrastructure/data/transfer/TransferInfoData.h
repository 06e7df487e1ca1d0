#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Data::Transfer {

// The account-link state.
class TransferInfoData final {
public:
    // The view's own numbering of the external login services; only TransferTypeExt crosses to the domain's.
    enum class TransferType : std::int32_t { Twitter = 0, Line = 1 };
    using RegisteredMap = Platform::OrderedMap<TransferType, bool>;

    TransferInfoData(std::string playerId, RegisteredMap isRegisterdMap)
        : m_playerId(std::move(playerId)), m_isRegisterdMap(std::move(isRegisterdMap)) {}

    // The player's user id hash.
    const std::string& PlayerID() const noexcept { return m_playerId; }
    // Whether the account is linked to each service. The account-link dialog reads both keys, so builders
    // give both.
    const RegisteredMap& IsRegisterdMap() const noexcept { return m_isRegisterdMap; }

private:
    std::string m_playerId;
    RegisteredMap m_isRegisterdMap;
};

}  // namespace VRDA::Infrastructure::Data::Transfer
