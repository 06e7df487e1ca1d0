#pragma once

#include <memory>
#include <vector>

#include "domain/gacha/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The gacha screens' data: what can be drawn now with its stock, the tickets held, and the draws.
// Listings and stocks are computed once, when an operation answers, on the game clock of that
// moment. Nothing is kept between calls.
class GachaRepository {
public:
    GachaRepository() = delete;

    class GachaRepositoryImpl final : public Domain::Gacha::IRepository {
    public:
        explicit GachaRepositoryImpl(Networking::IHttpClient& httpClient) : m_httpClient(httpClient) {}

        // The gacha list's failure wins over the ticket list's.
        Platform::Task<Domain::System::IResult<Domain::Gacha::FetchEnablesResult>> FetchEnables() override;
        Platform::Task<Domain::System::IResult<Domain::Gacha::GetTicketsResult>> GetTickets(
            std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>> items) override;
        Platform::Task<Domain::System::IResult<Domain::Gacha::DrawResult>> Draw(
            Domain::Gacha::GachaId id) override;
        // The drawable gachas of the lowest step listed for the categories holding the gacha; none
        // when no such group is listed.
        Platform::Task<Domain::System::IResult<Domain::Gacha::FindGachaGroupByGachaIdResult>>
        FindGachaGroupByGachaId(Domain::Gacha::GachaId id) override;
        Platform::Task<Domain::System::IResult<Domain::Gacha::PlaySelectTicketResult>> PlaySelectTicket(
            Domain::Item::ItemId itemId, Domain::Card::CardId cardId) override;

    private:
        Networking::IHttpClient& m_httpClient;
    };

    static Domain::Gacha::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
