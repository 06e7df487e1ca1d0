/*
 * Turns one master gacha and the player's draw history into a domain gacha. Convert first has
 * CalculateStocks work out the remaining draws and then picks the crystal or ticket form by
 * currency type. Nothing is stored here; the only outside input is the game clock, which decides
 * whether a daily limit has started again.
 */
#include "infrastructure/repository/GachaExt.h"

#include <utility>

#include "domain/system/Datetime.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace Gacha = Domain::Gacha;

std::shared_ptr<const Gacha::IGachaQuantityOfStock> GachaExt::CalculateStocks(const DB::Master::Gacha& gacha,
                                                                              const History& history) {
    switch (gacha.LimitType) {
        case LIMIT_NONE:
            return Gacha::GachaQuantityOfStockFactory::CreateUnlimitedQuantit();
        case LIMIT_DAILY:
            // Only the dates are compared: a draw at 23:59 yesterday frees the limit at 00:00
            // today. With a limit of 5 the stock is then 5, whatever the count says.
            if (history.LastDrawnAt.Date() < Domain::System::Datetime::Now().Date()) {
                return Gacha::GachaQuantityOfStockFactory::CreateLimitedQuantity(gacha.CountLimit);
            }
            // A daily gacha already drawn today is counted like one with a total limit.
            [[fallthrough]];
        case LIMIT_TOTAL:
            // With a limit of 5, 3 draws leave 2, and 7 draws leave 0 instead of -2.
            return Gacha::GachaQuantityOfStockFactory::CreateLimitedQuantity(
                history.DrawnCount >= gacha.CountLimit ? 0 : gacha.CountLimit - history.DrawnCount);
        default:
            throw Platform::InvalidOperationException("");
    }
}

std::shared_ptr<const Gacha::IGacha> GachaExt::Convert(
    const DB::Master::Gacha& gacha, const History& history,
    std::shared_ptr<const Domain::PossessionItem::IItem> ticket) {
    // Worked out before the currency is looked at, so an unknown limit type throws first.
    auto stock = CalculateStocks(gacha, history);
    const bool isOnceOneDay = gacha.LimitType == LIMIT_DAILY && gacha.CountLimit == 1;
    const Gacha::GachaId id(gacha.GachaId);
    const Gacha::GachaGroupId groupId(gacha.GachaGroupId);
    switch (gacha.CurrencyType) {
        // Both crystal currencies share one form and differ only in the paid flag; the ticket
        // argument is not used for them.
        case 1:
        case 2:
            return Gacha::GachaFactory::CreateCrystalGacha(
                id, groupId, Gacha::GachaName(gacha.GachaName), Gacha::GachaPrice(gacha.Price),
                Gacha::GachaNumberOfDraw(gacha.DispDrawQuantity), std::move(stock), isOnceOneDay,
                gacha.CurrencyType == 2, Gacha::PopMessage(gacha.DisplayDescription1()));
        case 3:
            return Gacha::GachaFactory::CreateTicketGacha(
                id, groupId, Gacha::GachaName(gacha.GachaName), Gacha::GachaPrice(gacha.Price),
                Gacha::GachaNumberOfDraw(gacha.DispDrawQuantity), std::move(stock), isOnceOneDay,
                std::move(ticket), Gacha::PopMessage(gacha.DisplayDescription1()));
        default:
            throw Platform::InvalidOperationException("gacha " + std::to_string(gacha.GachaId) +
                                                      " has currency type " +
                                                      std::to_string(gacha.CurrencyType));
    }
}

}  // namespace VRDA::Infrastructure::Repository
