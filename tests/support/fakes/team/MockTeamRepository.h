#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/team/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockTeamRepository : public Domain::Team::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockTeamRepository();
    // gmock checks the expectations when the mock is destroyed, so a mock kept alive by the code
    // under test is checked only when the last owner lets go.
    ~MockTeamRepository() override;

    using Fighters = std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>;
    using Cards = std::vector<std::shared_ptr<const Domain::Card::ICard>>;
    using MyCards = std::vector<std::shared_ptr<const Domain::MyCard::ICard>>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::GetFightTeamsResult>>), GetFightTeams,
                (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::GetTrainingTeamsResult>>),
                GetTrainingTeams, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::GetFavoriteTeamsResult>>),
                GetFavoriteTeams, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::GetAllTeams>>), GetAllTeams, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::UpdateFightTeamResult>>),
                UpdateFightTeam, (std::shared_ptr<const Domain::Team::FightTeam> team), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::AutoCreateFightTeamTeams>>),
                AutoCreateFightTeam,
                (Fighters fighters, Cards cards, MyCards myCards, Domain::Team::TeamNumber teamNumber),
                (override));
    // Takes the whole FavoriteTeam, not a card, so matchers have to look inside the team pointer.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::UpdateFavoriteCardResult>>),
                UpdateFavoriteCard, (std::shared_ptr<const Domain::Team::FavoriteTeam> team), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Team::UpdateTrainingTeamResult>>),
                UpdateTrainingTeam, (std::shared_ptr<const Domain::Team::TrainingTeam> team), (override));
};

}  // namespace VRDA::Tests::Support

// Stands outside the namespace, so the class is named in full.
VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockTeamRepository);
