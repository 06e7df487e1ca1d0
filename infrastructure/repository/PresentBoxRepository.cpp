/*
 * Reads the player's present list and history and claims chosen presents, turning server rows into
 * domain entries joined with master items and cards. The three operations share one path: a
 * ServerCall WithMaster form sends the request, then runs a mapper with the decoded reply and the
 * master connection. Both lists convert strictly, so one bad row faults the whole answer. After a
 * claim the conversion is lenient, because the server has already changed its state and a fault
 * would hide that from the caller.
 */
#include "infrastructure/repository/PresentBoxRepository.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/presentbox/Present.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/ItemExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/PresentBox.h"
#include "infrastructure/protocol/PresentBox/PresentBoxFormatters.h"
#include "infrastructure/protocol/Row/RewardRowExt.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace PresentBox = Domain::PresentBox;
namespace Reward = Domain::Reward;
namespace Messages = Networking::API::Protocol::PresentBox;
namespace Component = DB::Component;
namespace Master = DB::Master;
namespace Seq = Platform::Seq;
using Networking::API::Protocol::Row::RewardRowExt;
using Impl = PresentBoxRepository::PresentBoxRepositoryImpl;
using Entry = std::shared_ptr<const PresentBox::IPresentBox<PresentBox::IPresent>>;

// Lets the converters loop without checking for a missing list: an absent one reads as empty. The
// answer refers into the argument or to the shared empty list, so the optional passed in must
// outlive its use.
const std::vector<Messages::PresentListRow>& RowsOf(
    const std::optional<std::vector<Messages::PresentListRow>>& rows) {
    // Static because it is returned by reference; an ordinary local would be gone before the
    // caller's loop starts.
    static const std::vector<Messages::PresentListRow> none;
    return rows ? *rows : none;
}

// One present with its item or card; a reward of another type, or an id without a master row,
// throws.
Entry Convert(const Messages::PresentListRow& row, const DB::DatabaseHandle& connection) {
    // An unknown reward type already throws here, before the switch. ConvertAll lets that pass,
    // while ConvertRemaining catches it.
    const Reward::Reward reward = RewardRowExt::Convert(row.Reward);
    std::shared_ptr<const PresentBox::IPresent> entity;
    switch (reward.Type()) {
        case Reward::Type::Item:
            // The id is compared with ItemId alone, which is enough because the case has already
            // fixed the type; the same number may also exist as a CardId.
            entity = Master::ItemExt::Convert(
                *Seq::First(*Component::ItemEx::FetchItems(connection),
                            [&](const auto& item) { return item->ItemId == reward.RewardId().Value(); }));
            break;
        case Reward::Type::Card:
            entity = Master::CardExt::Convert(
                *Seq::First(*Component::CardExt::FetchCards(connection),
                            [&](const auto& card) { return card->CardId == reward.RewardId().Value(); }),
                0, false);
            break;
        // Reached by reward types that RewardRowExt knows but a present cannot show. Throwing
        // keeps a null entity from reaching the factory below.
        default:
            throw Platform::InvalidOperationException(
                "present " + std::to_string(row.PresentBoxId) + " holds a reward of type " +
                std::to_string(static_cast<std::int32_t>(reward.Type())) + ", neither an item nor a card");
    }
    // The quantity comes from the reward, not from the master row. A row without a Reason gets an
    // empty description instead of failing.
    return PresentBox::PresentBoxFactory<>::Create(
        PresentBox::PresentBoxId(row.PresentBoxId), reward.Quantity(), std::move(entity),
        PresentBox::Description(row.Reason.value_or(std::string())), PresentBox::AcquiredAt(row.CreateAt),
        PresentBox::ExpireAt(row.ExpireAt), PresentBox::ReceivedAt(row.ReceiveAt));
}

// Strict form for the list and the history: entries keep the server's order, and the first row
// that throws abandons those already converted, since the exception leaves the mapper and faults
// the task.
PresentBox::Entries ConvertAll(const std::optional<std::vector<Messages::PresentListRow>>& rows,
                               const DB::DatabaseHandle& connection) {
    PresentBox::Entries entries;
    for (const auto& row : RowsOf(rows)) {
        entries.push_back(Convert(row, connection));
    }
    return entries;
}

// The presents still waiting after a receive: one that cannot be converted is left out, since the
// receive itself already happened.
PresentBox::Entries ConvertRemaining(const std::optional<std::vector<Messages::PresentListRow>>& rows,
                                     const DB::DatabaseHandle& connection) {
    PresentBox::Entries entries;
    for (const auto& row : RowsOf(rows)) {
        // The try sits inside the loop so that a failure costs one row: with three rows and a bad
        // second one, the first and third are still answered, in that order.
        try {
            entries.push_back(Convert(row, connection));
        } catch (const std::exception& e) {
            Platform::Log::Warning("present " + std::to_string(row.PresentBoxId) +
                                   " left out after the receive: " + e.what());
        }
    }
    return entries;
}

// The name and quantity of a granted reward: the master item's or card's name for a reward of
// that type with a master row, else ("", 0), an unknown reward type included.
PresentBox::RecievePresentResult::Info Granted(const Networking::API::Protocol::Row::RewardRow& row,
                                               const DB::DatabaseHandle& connection) {
    // Shared answer for both misses. An item reward of quantity 5 whose id has no master row
    // therefore comes back as ("", 0), not as ("", 5).
    const PresentBox::RecievePresentResult::Info nothing{Reward::Name(std::string()), Reward::Quantity(0)};
    std::optional<Reward::Reward> reward;
    // The catch covers the type lookup alone. Other exceptions, including those from the master
    // fetches below, still leave the mapper and fault the task.
    try {
        reward = RewardRowExt::Convert(row);
    } catch (const Platform::KeyNotFoundException&) {
        Platform::Log::Warning("the receive granted a reward of unknown type " +
                               std::to_string(row.RewardType));
        return nothing;
    }
    const std::int32_t id = reward->RewardId().Value();
    if (reward->Type() == Reward::Type::Item) {
        // A plain loop instead of the Seq::First used in Convert, because a miss has to fall
        // through to the empty answer, not throw.
        for (const auto& item : *Component::ItemEx::FetchItems(connection)) {
            if (item->ItemId == id) {
                return {Reward::Name(item->ItemName), reward->Quantity()};
            }
        }
    } else if (reward->Type() == Reward::Type::Card) {
        for (const auto& card : *Component::CardExt::FetchCards(connection)) {
            if (card->CardId == id) {
                return {Reward::Name(card->CardName), reward->Quantity()};
            }
        }
    }
    return nothing;
}

// Flags arrive as integers and 1 alone counts as set: 0, 2 and -1 all read as false.
bool IsOne(std::int32_t flag) {
    return flag == 1;
}

}  // namespace

// The over-displayable flag is worked out from the server's TotalCount, not from the number of
// rows converted, so it can speak of more presents than the reply lists.
Platform::Task<IResult<PresentBox::FetchAllPresentBoxesResult>> Impl::FetchAllPresentBoxes() {
    auto reading = ServerCall::GetWithMaster<Messages::PresentBoxListGetResponse>(
        m_httpClient, Networking::API::EndPoint::PresentBox::List,
        [](const Messages::PresentBoxListGetResponse& reply, const DB::DatabaseHandle& connection) {
            PresentBox::FetchAllPresentBoxesResult result;
            result.SetPresentBoxes(ConvertAll(reply.PresentList, connection));
            result.SetIsOverDisplayable(PresentBox::Present::IsOverDisplayable(reply.TotalCount));
            return result;
        });
    co_return co_await reading;
}

// Same strict conversion as the present list, but no over-displayable flag is set, so the result
// keeps its default for anything beyond the entries.
Platform::Task<IResult<PresentBox::PresentHistoryResult>> Impl::GetHistoryList() {
    auto reading = ServerCall::GetWithMaster<Messages::PresentBoxHistoryGetResponse>(
        m_httpClient, Networking::API::EndPoint::PresentBox::History,
        [](const Messages::PresentBoxHistoryGetResponse& reply, const DB::DatabaseHandle& connection) {
            PresentBox::PresentHistoryResult result;
            result.SetPresentBoxes(ConvertAll(reply.PresentList, connection));
            return result;
        });
    co_return co_await reading;
}

// Ids are sent in the order given, duplicates included; nothing is filtered or checked against an
// earlier list.
Platform::Task<IResult<PresentBox::RecievePresentResult>> Impl::RecievePresent(
    std::vector<PresentBox::PresentBoxId> presentBoxes) {
    // An empty choice still sends an empty list.
    Messages::PresentBoxReceivePostRequest request;
    // Has to come before the loop, which writes through the optional and needs a vector inside it.
    request.PresentBoxIds.emplace();
    for (const auto& id : presentBoxes) {
        request.PresentBoxIds->push_back(id.Value());
    }
    // The request is serialised inside this call, before the task is handed back, so the later
    // await does not depend on the record.
    auto receiving = ServerCall::PostWithMaster<Messages::PresentBoxReceivePostResponse>(
        m_httpClient, Networking::API::EndPoint::PresentBox::Receive, request,
        [](const Messages::PresentBoxReceivePostResponse& reply, const DB::DatabaseHandle& connection) {
            PresentBox::RecievePresentResult result;
            result.SetPresentBoxes(ConvertRemaining(reply.PresentList, connection));
            std::vector<PresentBox::RecievePresentResult::Info> info;
            // Each granted row yields one info in the same order, unknown rewards included, so the
            // info list lines up with ResultRewards. A missing list gives an empty one.
            if (reply.ResultRewards) {
                for (const auto& row : *reply.ResultRewards) {
                    info.push_back(Granted(row, connection));
                }
            }
            result.SetPresentInfo(std::move(info));
            // TotalCount still includes presents that ConvertRemaining left out, so the flag
            // follows the server's count and not the shortened list.
            result.SetIsOverDisplayable(PresentBox::Present::IsOverDisplayable(reply.TotalCount));
            // Overflow and time-out travel inside a successful result, so a caller has to look at
            // both flags even when the call did not fail.
            result.SetIsOverflow(IsOne(reply.Errors.IsOverflow));
            result.SetIsTimeOut(IsOne(reply.Errors.IsTimeOut));
            return result;
        });
    co_return co_await receiving;
}

// The implementation keeps a reference to the signed client, so that client must live as long as
// this instance.
Domain::PresentBox::IRepository& PresentBoxRepository::Instance() {
    static LazyInstance<Domain::PresentBox::IRepository> instance("PresentBoxRepository", [] {
        return std::make_shared<Impl>(Networking::VRDAServerHttpClientWithAuth::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
