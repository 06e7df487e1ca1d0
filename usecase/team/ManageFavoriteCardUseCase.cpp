/*
 * Turns the three edited places into a favorite team, sends it to the team repository and passes
 * on the teams from the repository's answer.
 */
#include "usecase/team/ManageFavoriteCardUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/team/SlotElement.h"
#include "domain/team/Slots.h"

namespace VRDA::UseCase::Team {

namespace Team = Domain::Team;

namespace {

// A card id below 1 gives an empty place and its awaken flag is dropped: (0, true) becomes None,
// while (17, true) becomes a favorite of card 17 with the flag set.
std::shared_ptr<const Team::IFavoriteTeamSlot> FavoriteSlotOf(const ManageFavoriteCardProtocol::Slot& slot) {
    const auto [cardId, isDisplayAwaken] = slot;
    return Team::SlotFactory::CreateFavoriteTeamSlot(
        cardId < 1
            ? Team::SlotElement::None<Team::Favorite>()
            : Team::SlotElement::Some(Team::Favorite(Domain::MyCard::CardId(cardId), isDisplayAwaken)));
}

}  // namespace

Domain::System::IResult<std::shared_ptr<const Team::FavoriteTeam>>
ManageFavoriteCardProtocol::ToUseCaseProtocol() const {
    return Domain::System::Result::Success(Team::TeamFactory::CreateFavoriteTeam(
        m_teamNumber, FavoriteSlotOf(m_leader), FavoriteSlotOf(m_second), FavoriteSlotOf(m_third)));
}

Platform::Task<ManageFavoriteCardUseCase::Answer> ManageFavoriteCardUseCase::ExecuteImpl(
    std::shared_ptr<const Team::FavoriteTeam> team) {
    return Domain::System::ResultExt::MapAsync(
        m_teamRepository.UpdateFavoriteCard(std::move(team)),
        [](const Team::UpdateFavoriteCardResult& saved) { return saved.Teams(); });
}

}  // namespace VRDA::UseCase::Team

// Provides the one instantiation that the header's extern template declaration promises; without
// it, code using the base class could fail to link.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Team::ManageFavoriteCardUseCase::InstanceResult,
                                        ::VRDA::UseCase::Team::ManageFavoriteCardUseCase::InstanceProtocol>;
