#pragma once

#include <memory>

#include "domain/fightstar/IRepository.h"
#include "domain/mycard/ICard.h"

namespace VRDA::Infrastructure::Repository {

// The fight stars an owned card needs per level, from the rank rows of the master data.
class FightStarRepository {
public:
    FightStarRepository() = delete;

    class RepositoryImpl final : public Domain::FightStar::IRepository {
    public:
        // From the card's level (0 stars) one level apart up to the highest rank row of its rarity,
        // each with the running total of the costs of the levels left behind. A card whose master
        // card is missing faults the task.
        Platform::Task<Domain::System::IResult<Domain::FightStar::FetchRequiresByCardLevelResult>>
        FetchRequiresByCardLevel(std::shared_ptr<const Domain::MyCard::ICard> mycard) override;
    };

    static Domain::FightStar::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
