#pragma once

#include <memory>
#include <vector>

#include "domain/team/IRepository.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::Repository {

// The player's teams as the server keeps them. Nothing is cached: every read asks for the whole
// team list, and every change is one update followed by a fresh read, so each answer shows what the
// server holds afterwards.
class TeamRepository {
public:
    TeamRepository() = delete;

    // The places of a team's three slots; entry lists in requests and replies follow this order.
    enum class Index { Leader = 0, Second = 1, Third = 2 };

    class RepositoryImpl;

    // The process-wide repository over the signed game-server client, made on first use.
    static Domain::Team::IRepository& Instance();
};

class TeamRepository::RepositoryImpl final : public Domain::Team::IRepository {
public:
    explicit RepositoryImpl(Networking::IHttpClient& httpClient) : m_httpClient(httpClient) {}

    // The one read of the team list that every other server operation uses. A team number outside
    // 1 to 4, or a team of more than three entries, throws.
    Platform::Task<Domain::System::IResult<Domain::Team::RefreshResult>> Refresh();

    Platform::Task<Domain::System::IResult<Domain::Team::GetFightTeamsResult>> GetFightTeams() override;
    Platform::Task<Domain::System::IResult<Domain::Team::GetTrainingTeamsResult>> GetTrainingTeams() override;
    Platform::Task<Domain::System::IResult<Domain::Team::GetFavoriteTeamsResult>> GetFavoriteTeams() override;
    Platform::Task<Domain::System::IResult<Domain::Team::GetAllTeams>> GetAllTeams() override;
    // A failed update answers its failure and reads nothing; a failed read after a stored update is
    // passed on (the update can be sent again unchanged).
    Platform::Task<Domain::System::IResult<Domain::Team::UpdateFightTeamResult>> UpdateFightTeam(
        std::shared_ptr<const Domain::Team::FightTeam> team) override;
    // Answers at once; sends nothing. Fewer than three fighters, or a chosen fighter without an owned
    // card among the given ones, throws.
    Platform::Task<Domain::System::IResult<Domain::Team::AutoCreateFightTeamTeams>> AutoCreateFightTeam(
        std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> fighters,
        std::vector<std::shared_ptr<const Domain::Card::ICard>> cards,
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>> myCards,
        Domain::Team::TeamNumber teamNumber) override;
    // Always stored as favourite team 1; a refreshed list without a favourite team throws.
    Platform::Task<Domain::System::IResult<Domain::Team::UpdateFavoriteCardResult>> UpdateFavoriteCard(
        std::shared_ptr<const Domain::Team::FavoriteTeam> team) override;
    Platform::Task<Domain::System::IResult<Domain::Team::UpdateTrainingTeamResult>> UpdateTrainingTeam(
        std::shared_ptr<const Domain::Team::TrainingTeam> team) override;

private:
    // Posts one update body and, when the server has stored it, reads the list again.
    template <class Response, class Request>
    Platform::Task<Domain::System::IResult<Domain::Team::RefreshResult>> UpdateThenRefresh(Request request);

    Networking::IHttpClient& m_httpClient;
};

}  // namespace VRDA::Infrastructure::Repository
