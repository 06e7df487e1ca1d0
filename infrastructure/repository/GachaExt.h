#pragma once

#include <memory>

#include "domain/gacha/IGacha.h"
#include "domain/gacha/IGachaQuantityOfStock.h"
#include "domain/possessionitem/IItem.h"
#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/protocol/Gacha/GachaListGetResponse.h"

namespace VRDA::Infrastructure::Repository {

// The two rules that turn one master gacha and the player's draw history into a domain gacha.
class GachaExt {
public:
    GachaExt() = delete;

    using History = Networking::API::Protocol::Gacha::GachaListGetResponse::GachaHistory;

    // The limit types of a master gacha.
    static constexpr std::int32_t LIMIT_NONE = 1;
    static constexpr std::int32_t LIMIT_DAILY = 2;
    static constexpr std::int32_t LIMIT_TOTAL = 3;

    // Unlimited for a gacha without limit; a daily gacha last drawn before today (dates only, as
    // read and as the game clock gives them) has its whole limit again; otherwise what is left of
    // the limit, never below 0. Another limit type throws InvalidOperationException.
    static std::shared_ptr<const Domain::Gacha::IGachaQuantityOfStock> CalculateStocks(
        const DB::Master::Gacha& gacha, const History& history);

    // A crystal gacha (currency 1, or 2 for paid crystal only) or a ticket gacha (currency 3) with
    // ticket, the player's ticket item or none. Another currency throws InvalidOperationException.
    static std::shared_ptr<const Domain::Gacha::IGacha> Convert(
        const DB::Master::Gacha& gacha, const History& history,
        std::shared_ptr<const Domain::PossessionItem::IItem> ticket);
};

}  // namespace VRDA::Infrastructure::Repository
