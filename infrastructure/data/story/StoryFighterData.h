#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/fighter/FighterData.h"

namespace VRDA::Infrastructure::Data::Story {

// A fighter in the side-story selection.
class StoryFighterData final : public Fighter::FighterData {
public:
    StoryFighterData(std::int32_t id, std::string firstName, std::string fullName, std::int32_t rank,
                     bool isPartner, bool isNew, std::string imageId, std::string buttonImageId)
        : FighterData(id, std::move(firstName), std::move(fullName), isPartner, std::move(imageId),
                      std::move(buttonImageId)),
          m_rank(rank),
          m_isNew(isNew) {}

    std::int32_t Rank() const noexcept { return m_rank; }
    // One of the fighter's side-story chapters is new to the player.
    bool IsNew() const noexcept { return m_isNew; }

private:
    std::int32_t m_rank;
    bool m_isNew;
};

}  // namespace VRDA::Infrastructure::Data::Story
