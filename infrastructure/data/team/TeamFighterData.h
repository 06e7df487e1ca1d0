#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "infrastructure/data/fighter/StatusData.h"

namespace VRDA::Infrastructure::Data::Team {

// A playable fighter as team editing shows it. Team editing is never about the partner and draws its own
// pictures, so IsPartner is false and the inherited upper-body picture empty.
class TeamFighterData final : public Fighter::FighterData {
public:
    TeamFighterData(std::int32_t id, std::string firstName, std::string fullName,
                    Shared<Fighter::StatusData> status, std::string trainingEditImageResourceId,
                    std::string fightEditImageResourceId, std::string buttonImageResourceId)
        : FighterData(id, std::move(firstName), std::move(fullName), false, std::string(),
                      std::move(buttonImageResourceId)),
          m_status(std::move(status)),
          m_trainingEditImageResourceId(std::move(trainingEditImageResourceId)),
          m_fightEditImageResourceId(std::move(fightEditImageResourceId)) {}

    const Shared<Fighter::StatusData>& Status() const noexcept { return m_status; }
    // The character's training shadow picture.
    const std::string& TrainingEditImageResourceID() const noexcept { return m_trainingEditImageResourceId; }
    // The character's upper-body shadow picture.
    const std::string& FightEditImageResourceID() const noexcept { return m_fightEditImageResourceId; }

private:
    Shared<Fighter::StatusData> m_status;
    std::string m_trainingEditImageResourceId;
    std::string m_fightEditImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Team
