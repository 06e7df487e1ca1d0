#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/card/ICard.h"
#include "domain/crystal/ICrystal.h"
#include "domain/gacha/GachaId.h"
#include "domain/gacha/IGacha.h"
#include "domain/gacha/IGachaGroup.h"
#include "domain/gacha/IRepository.h"
#include "domain/gacha/Ticket.h"
#include "domain/item/ItemId.h"
#include "domain/player/IRepository.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The gacha screens. The server decides the cards drawn and charges the currency or the ticket;
// nothing here checks a balance or computes a price.
namespace VRDA::UseCase::Gacha {

using GachaList = std::vector<std::shared_ptr<const Domain::Gacha::IGacha>>;

class DrawProtocol {
public:
    DrawProtocol() = delete;
    // Gacha ids take any number: the server's answer decides.
    static std::shared_ptr<const Domain::System::IProtocol<Domain::Gacha::GachaId>> Create(
        std::int32_t gachaId) {
        return MakeValueProtocol<Domain::Gacha::GachaId>(gachaId);
    }
};

class PlaySelectTicketUseCaseInput {
public:
    PlaySelectTicketUseCaseInput(Domain::Item::ItemId itemId, Domain::Card::CardId cardId)
        : m_itemId(itemId), m_cardId(cardId) {}

    // The select ticket.
    Domain::Item::ItemId ItemId() const noexcept { return m_itemId; }
    void SetItemId(Domain::Item::ItemId id) noexcept { m_itemId = id; }
    // The card chosen.
    Domain::Card::CardId CardId() const noexcept { return m_cardId; }
    void SetCardId(Domain::Card::CardId id) noexcept { m_cardId = id; }

private:
    Domain::Item::ItemId m_itemId;
    Domain::Card::CardId m_cardId;
};

class PlaySelectTicketProtocol {
public:
    PlaySelectTicketProtocol() = delete;
    static std::shared_ptr<const Domain::System::IProtocol<PlaySelectTicketUseCaseInput>> Create(
        std::int32_t itemId, std::int32_t cardId);
};

class FetchGachaInfosUseCaseOutput {
public:
    using GachaInfo = std::pair<std::shared_ptr<const Domain::Gacha::IGachaGroup>, GachaList>;

    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    // The groups offered with their gachas, by category.
    const std::vector<GachaInfo>& GachaInfos() const noexcept { return m_gachaInfos; }
    void SetGachaInfos(std::vector<GachaInfo> infos) { m_gachaInfos = std::move(infos); }
    // Gacha tickets first, then select tickets.
    const std::vector<Domain::Gacha::Ticket>& Tickets() const noexcept { return m_tickets; }
    void SetTickets(std::vector<Domain::Gacha::Ticket> tickets) { m_tickets = std::move(tickets); }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::vector<GachaInfo> m_gachaInfos;
    std::vector<Domain::Gacha::Ticket> m_tickets;
};

class DrawUseCaseOutput {
public:
    using CardInfo = std::pair<std::shared_ptr<const Domain::Card::ICard>, bool>;

    // The balance after the charge; null when the header could not be read after the draw.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    // The cards drawn in the server's order, each with whether it is new to the player.
    const std::vector<CardInfo>& CardInfos() const noexcept { return m_cardInfos; }
    void SetCardInfos(std::vector<CardInfo> infos) { m_cardInfos = std::move(infos); }
    // The items given with the draw.
    const std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>>& Items() const noexcept {
        return m_items;
    }
    void SetItems(std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>> items) {
        m_items = std::move(items);
    }
    // The gachas of the drawn gacha's category with their stock now; absent when they could not be
    // read after the draw.
    const std::optional<GachaList>& Gachas() const noexcept { return m_gachas; }
    void SetGachas(std::optional<GachaList> gachas) { m_gachas = std::move(gachas); }
    // The card box was full: the cards went to the present box.
    bool IsOverflow() const noexcept { return m_isOverflow; }
    void SetIsOverflow(bool value) noexcept { m_isOverflow = value; }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::vector<CardInfo> m_cardInfos;
    std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>> m_items;
    std::optional<GachaList> m_gachas;
    bool m_isOverflow = false;
};

class PlaySelectTicketUseCaseOutput {
public:
    // Null when the header could not be read after the exchange.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    // The card received.
    const std::shared_ptr<const Domain::Card::ICard>& Card() const noexcept { return m_card; }
    void SetCard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
    bool IsNew() const noexcept { return m_isNew; }
    void SetIsNew(bool value) noexcept { m_isNew = value; }
    bool IsOverflow() const noexcept { return m_isOverflow; }
    void SetIsOverflow(bool value) noexcept { m_isOverflow = value; }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::shared_ptr<const Domain::Card::ICard> m_card;
    bool m_isNew = false;
    bool m_isOverflow = false;
};

// Everything the gacha top screen shows.
class FetchGachaInfosUseCase final
    : public UseCase<FetchGachaInfosUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    FetchGachaInfosUseCase(Domain::Player::IRepository& userRepository,
                           Domain::Gacha::IRepository& gachaRepository,
                           Domain::PossessionItem::IRepository& possessionItemRepository)
        : m_userRepository(userRepository),
          m_gachaRepository(gachaRepository),
          m_possessionItemRepository(possessionItemRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    Platform::Task<Domain::System::IResult<Domain::Gacha::GetTicketsResult>> FetchTickets();

    Domain::Player::IRepository& m_userRepository;
    Domain::Gacha::IRepository& m_gachaRepository;
    Domain::PossessionItem::IRepository& m_possessionItemRepository;
};

// Executes one gacha.
class DrawUseCase final : public UseCase<DrawUseCaseOutput, Domain::Gacha::GachaId> {
public:
    DrawUseCase(Domain::Gacha::IRepository& gachaRepository, Domain::Player::IRepository& userRepository)
        : m_gachaRepository(gachaRepository), m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Gacha::GachaId id) override;

private:
    Domain::Gacha::IRepository& m_gachaRepository;
    Domain::Player::IRepository& m_userRepository;
};

// Spends a select ticket on the card the player chose.
class PlaySelectTicketUseCase final
    : public UseCase<PlaySelectTicketUseCaseOutput, PlaySelectTicketUseCaseInput> {
public:
    PlaySelectTicketUseCase(Domain::Gacha::IRepository& gachaRepository,
                            Domain::Player::IRepository& userRepository)
        : m_gachaRepository(gachaRepository), m_userRepository(userRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(PlaySelectTicketUseCaseInput input) override;

private:
    Domain::Gacha::IRepository& m_gachaRepository;
    Domain::Player::IRepository& m_userRepository;
};

}  // namespace VRDA::UseCase::Gacha

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Gacha::FetchGachaInfosUseCase::InstanceResult,
    ::VRDA::UseCase::Gacha::FetchGachaInfosUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Gacha::DrawUseCase::InstanceResult,
                                               ::VRDA::UseCase::Gacha::DrawUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Gacha::PlaySelectTicketUseCase::InstanceResult,
    ::VRDA::UseCase::Gacha::PlaySelectTicketUseCase::InstanceProtocol>;
