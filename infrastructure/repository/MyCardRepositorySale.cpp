// Selling cards for fight stars and the SR and SSR trophies, and the price of a sale beforehand.
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/mycard/PriceInfo.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/CardSale.h"
#include "infrastructure/db/master/Item.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace MyCard = Domain::MyCard;
namespace Protocol = Networking::API::Protocol;
namespace EndPoint = Networking::API::EndPoint;
namespace Master = DB::Master;
using Impl = MyCardRepository::MyCardRepositoryImpl;
using PriceList = Protocol::Item::CardAbilityImproverListGetResponse;

// Amounts are added in 64 bits; one past the 32-bit range is an overflow, not a wrapped amount.
std::int32_t Narrow(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        throw Platform::OverflowException("an amount of the sale does not fit 32 bits");
    }
    return static_cast<std::int32_t>(value);
}

std::shared_ptr<const MyCard::IPriceInfo> Price(std::int64_t fightStars, std::int64_t sr, std::int64_t ssr) {
    return MyCard::PriceInfo::Create(Domain::FightStar::Quantity(Narrow(fightStars)),
                                     Domain::PossessionItem::Quantity(Narrow(sr)),
                                     Domain::PossessionItem::Quantity(Narrow(ssr)));
}

// What the sale paid out of one thing was already held before it; a reply that claims more was
// paid than is now held gives 0 rather than a holding below nothing.
std::int64_t HeldBefore(const Protocol::Card::CardSalePostResponse::ItemPostResponse& item) {
    const std::int64_t before = static_cast<std::int64_t>(item.TotalQuantity) - item.Quantity;
    return before < 0 ? 0 : before;
}

}  // namespace

Impl::Answer<MyCard::GetSellCardsPriceResult> Impl::GetSellCardsPrice(std::vector<MyCard::CardId> ids) {
    auto connecting = DB::DBConnection::InstanceAsync();
    auto priceList = ServerCall::Get<PriceList>(m_httpClient, EndPoint::Item::AbilityImproverList);
    auto finding = FindByIds(std::move(ids));
    auto all = Platform::Tasks::WhenAll(connecting, priceList, finding);
    co_await all;
    const auto connection = co_await connecting;
    const auto masters = DB::Component::CardExt::FetchCards(connection);
    const auto items = DB::Component::ItemEx::FetchItems(connection);
    const auto found = co_await finding;

    // Every sale row of a master card counts once for each found card of that card and awakening
    // stage, and only when the master data has its item.
    std::unordered_map<std::int32_t, std::int64_t> gains;  // by item id
    if (const auto* success = found.AsSuccess()) {
        std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> copies;  // by (card id, stage)
        for (const auto& card : success->Result().Cards()) {
            ++copies[{card->CardId().Value(), MyCard::Awakening::Value(card->AwakeningStatus())}];
        }
        std::unordered_set<std::int32_t> known;
        for (const auto& item : *items) {
            known.insert(item->ItemId);
        }
        for (const auto& master : *masters) {
            for (const auto& sale : master->CardSalePrices) {
                const auto count = copies.find({master->CardId, sale->Awakening});
                if (count != copies.end() && known.contains(sale->ItemId)) {
                    gains[sale->ItemId] += count->second * sale->Quantity;
                }
            }
        }
    }

    const auto decoded = co_await priceList;
    if (const auto* failure = decoded.AsFailure()) {
        co_return Result::Failure<MyCard::GetSellCardsPriceResult>(*failure);
    }
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<MyCard::GetSellCardsPriceResult>(*failure);
    }
    const PriceList& held = decoded.AsSuccess()->Result();
    const auto gain = [&](std::int32_t itemId) {
        const auto sum = gains.find(itemId);
        return sum == gains.end() ? std::int64_t{0} : sum->second;
    };
    MyCard::GetSellCardsPriceResult::CalculateResult info;
    info.SetBefore(Price(held.FightStar.Quantity, held.Trophy.Sr.Quantity, held.Trophy.Ssr.Quantity));
    info.SetAfter(Price(held.FightStar.Quantity + gain(held.FightStar.ItemId),
                        held.Trophy.Sr.Quantity + gain(held.Trophy.Sr.ItemId),
                        held.Trophy.Ssr.Quantity + gain(held.Trophy.Ssr.ItemId)));
    MyCard::GetSellCardsPriceResult result;
    result.SetCalculateInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

Impl::Answer<MyCard::SellCardsResult> Impl::SellCards(std::vector<MyCard::CardId> ids) {
    Protocol::Card::CardSalePostRequest request;
    request.CardUids.emplace();
    request.CardUids->reserve(ids.size());
    for (const auto& id : ids) {
        request.CardUids->push_back(id.Value());
    }
    // The connection comes with the reply, as with every change, though nothing here reads it.
    auto sending = ServerCall::PostWithMaster<Protocol::Card::CardSalePostResponse>(
        m_httpClient, EndPoint::Card::Sale, request, KeepMaster{});
    const auto reply = co_await sending;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<MyCard::SellCardsResult>(*failure);
    }
    const auto& sale = reply.AsSuccess()->Result().message;
    MyCard::SellCardsResult::SellResult info;
    info.SetBefore(Price(HeldBefore(sale.FightStar), HeldBefore(sale.SrTrophy), HeldBefore(sale.SsrTrophy)));
    info.SetAfter(
        Price(sale.FightStar.TotalQuantity, sale.SrTrophy.TotalQuantity, sale.SsrTrophy.TotalQuantity));
    info.SetIsOverflow(sale.IsItemOverflow != 0);
    MyCard::SellCardsResult result;
    result.SetSellCardInfo(std::move(info));
    co_return Result::Success(std::move(result));
}

}  // namespace VRDA::Infrastructure::Repository
