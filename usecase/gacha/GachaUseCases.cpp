/*
 * Loads the gacha top screen, draws from a gacha and exchanges a select ticket for a card. Loading
 * is all or nothing: one failed read of the header, gachas or tickets fails the whole answer. The
 * two spending operations await the change first and return its failure at once. Once the change
 * has succeeded, later reads go through ReadAfterCommit, so a missing header or stock leaves a gap
 * in the answer instead of reporting a completed purchase as failed.
 */
#include "usecase/gacha/GachaUseCases.h"

#include "domain/item/ItemGroup.h"
#include "domain/system/Result.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Gacha {

using Domain::System::IResult;
using Domain::System::Result;

namespace {

// Item and card ids take any number: the server's answer decides.
struct PlaySelectTicketProtocolImpl final : Domain::System::IProtocol<PlaySelectTicketUseCaseInput> {
    PlaySelectTicketProtocolImpl(std::int32_t itemId, std::int32_t cardId)
        : m_itemId(itemId), m_cardId(cardId) {}
    IResult<PlaySelectTicketUseCaseInput> ToUseCaseProtocol() const override {
        return Result::Success(
            PlaySelectTicketUseCaseInput(Domain::Item::ItemId(m_itemId), Domain::Card::CardId(m_cardId)));
    }

    std::int32_t m_itemId;
    std::int32_t m_cardId;
};

// The currency of a header read after a change; null when it could not be read.
std::shared_ptr<const Domain::Crystal::ICrystal> CrystalOf(
    const std::optional<std::shared_ptr<const Domain::Player::IPlayer>>& header) {
    // Absence has two layers here: the optional can be empty, and the pointer inside it can be
    // null. Both are tested, in that order, before Crystal() is called.
    return header && *header ? (*header)->Crystal() : nullptr;
}

}  // namespace

std::shared_ptr<const Domain::System::IProtocol<PlaySelectTicketUseCaseInput>>
PlaySelectTicketProtocol::Create(std::int32_t itemId, std::int32_t cardId) {
    // The implementation type is local to this file, so callers hold it only through the IProtocol
    // interface.
    return std::make_shared<const PlaySelectTicketProtocolImpl>(itemId, cardId);
}

Platform::Task<FetchGachaInfosUseCase::Answer> FetchGachaInfosUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    // Three branches started together; when all have ended the header's failure wins, then the
    // gachas', then the tickets'.
    auto player = m_userRepository.GetHeaderInfoRefresh();
    auto gachas = m_gachaRepository.FetchEnables();
    auto tickets = FetchTickets();
    // The three tasks stay named locals because their results are read from them one by one after
    // this wait. The result of the combined task itself is not used.
    auto all = Platform::Tasks::WhenAll(player, gachas, tickets);
    co_await all;

    const auto& header = player.Result();
    if (const auto* failure = header.AsFailure()) {
        co_return Result::Failure<FetchGachaInfosUseCaseOutput>(*failure);
    }
    const auto& offered = gachas.Result();
    if (const auto* failure = offered.AsFailure()) {
        co_return Result::Failure<FetchGachaInfosUseCaseOutput>(*failure);
    }
    const auto& held = tickets.Result();
    if (const auto* failure = held.AsFailure()) {
        co_return Result::Failure<FetchGachaInfosUseCaseOutput>(*failure);
    }

    std::vector<FetchGachaInfosUseCaseOutput::GachaInfo> infos;
    // Each group gives one entry in the order received, even without gachas: groups holding 3 and
    // 0 gachas become two entries, the second with an empty list.
    for (const auto& group : offered.AsSuccess()->Result().GachaGroups()) {
        infos.emplace_back(group.GachaGroup(), group.Gachas());
    }
    FetchGachaInfosUseCaseOutput output;
    // AsSuccess() is dereferenced without a test from here on, which holds only because each
    // failure has already returned above.
    output.SetCrystal(Required(header.AsSuccess()->Result())->Crystal());
    output.SetGachaInfos(std::move(infos));
    output.SetTickets(held.AsSuccess()->Result().Tickets());
    co_return Result::Success(std::move(output));
}

// One branch of the top screen's load, itself made of two steps in sequence: the gacha repository
// needs the player's ticket items as an argument, so they must be read first.
Platform::Task<IResult<Domain::Gacha::GetTicketsResult>> FetchGachaInfosUseCase::FetchTickets() {
    auto itemsRead = m_possessionItemRepository.FindByGroup(Domain::Item::ItemGroup::Ticket);
    const auto items = co_await itemsRead;
    if (const auto* failure = items.AsFailure()) {
        // The failure is wrapped again because the item read and this method answer different
        // result types. GetTickets is not called in that case.
        co_return Result::Failure<Domain::Gacha::GetTicketsResult>(*failure);
    }
    // Holding no ticket items is no special case: GetTickets is then called with an empty list.
    auto ticketsRead = m_gachaRepository.GetTickets(items.AsSuccess()->Result().Items());
    co_return co_await ticketsRead;
}

Platform::Task<DrawUseCase::Answer> DrawUseCase::ExecuteImpl(Domain::Gacha::GachaId id) {
    // The draw is awaited alone before the other reads begin. A header or stock read started
    // alongside it could still show the state before the charge.
    auto draw = m_gachaRepository.Draw(id);
    const auto drawn = co_await draw;
    if (const auto* failure = drawn.AsFailure()) {
        co_return Result::Failure<DrawUseCaseOutput>(*failure);
    }
    const auto& result = drawn.AsSuccess()->Result();

    // The cards are the player's and the charge is made from here on: the stock of the category and
    // the balance only complete the answer, each left absent when it cannot be read. Both are read
    // together.
    auto gachasRead = ReadAfterCommit(m_gachaRepository.FindGachaGroupByGachaId(id));
    auto headerRead = ReadAfterCommit(m_userRepository.GetHeaderInfoRefresh());
    const auto gachas = co_await gachasRead;
    const auto header = co_await headerRead;

    std::vector<DrawUseCaseOutput::CardInfo> cards;
    cards.reserve(result.Cards().size());
    // The server's order is kept and repeated cards are not merged: the same card drawn twice, new
    // only the first time, gives two entries, flagged true and then false.
    for (const auto& card : result.Cards()) {
        cards.emplace_back(card.Card(), card.IsNew());
    }
    DrawUseCaseOutput output;
    output.SetCrystal(CrystalOf(header));
    output.SetCardInfos(std::move(cards));
    output.SetItems(result.Rewards());
    // An unset list means the stock could not be read, while a set but empty one means the read
    // succeeded and found no gachas. Setting an empty list in the failed case would hide that
    // difference.
    if (gachas) {
        output.SetGachas(gachas->Gachas());
    }
    output.SetIsOverflow(result.IsOverflow());
    co_return Result::Success(std::move(output));
}

Platform::Task<PlaySelectTicketUseCase::Answer> PlaySelectTicketUseCase::ExecuteImpl(
    PlaySelectTicketUseCaseInput input) {
    // Follows the same order as the draw, change first and balance second, but reads no stock, as
    // its output has no field for it.
    auto exchange = m_gachaRepository.PlaySelectTicket(input.ItemId(), input.CardId());
    const auto exchanged = co_await exchange;
    if (const auto* failure = exchanged.AsFailure()) {
        co_return Result::Failure<PlaySelectTicketUseCaseOutput>(*failure);
    }
    const auto& result = exchanged.AsSuccess()->Result();

    // The ticket is spent from here on: the balance only completes the answer.
    auto headerRead = ReadAfterCommit(m_userRepository.GetHeaderInfoRefresh());
    const auto header = co_await headerRead;

    PlaySelectTicketUseCaseOutput output;
    output.SetCrystal(CrystalOf(header));
    output.SetCard(result.Card());
    output.SetIsNew(result.IsNew());
    output.SetIsOverflow(result.IsOverFlow());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Gacha

// These instances pair with the extern template declarations in the header, which keep other files
// from generating the base's code. Removing one can leave its members undefined at link time.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Gacha::FetchGachaInfosUseCase::InstanceResult,
                                        ::VRDA::UseCase::Gacha::FetchGachaInfosUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Gacha::DrawUseCase::InstanceResult,
                                        ::VRDA::UseCase::Gacha::DrawUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Gacha::PlaySelectTicketUseCase::InstanceResult,
                                        ::VRDA::UseCase::Gacha::PlaySelectTicketUseCase::InstanceProtocol>;
