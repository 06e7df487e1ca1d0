/*
 * Bundles the training, fight and favourite teams with the fighters and cards to choose from, so
 * one record carries it all. Fight and favourite slots hold cards by uid only; the card details
 * are in the card list beside them. The record is filled once by its constructor and has no
 * setters.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "infrastructure/data/team/FightEditData.h"
#include "infrastructure/data/team/TeamFighterData.h"
#include "infrastructure/data/team/TrainingEditData.h"

namespace VRDA::Infrastructure::Data::Team {

// Everything the team editing screens open with.
class TeamEditInfoData final {
public:
    // The Team:: prefix is needed because the accessors below have the same names as these three
    // types; inside the class the bare name would mean the accessor.
    TeamEditInfoData(Shared<Team::TrainingEditData> trainingEditData,
                     Shared<Team::FightEditData> fightEditData,
                     Shared<Team::FavoriteCardEditData> favoriteCardEditData,
                     List<TeamFighterData> fighterDataList, List<EditCardData> cardList,
                     std::int32_t cardMaxNum)
        : m_trainingEditData(std::move(trainingEditData)),
          m_fightEditData(std::move(fightEditData)),
          m_favoriteCardEditData(std::move(favoriteCardEditData)),
          m_fighterDataList(std::move(fighterDataList)),
          m_cardList(std::move(cardList)),
          m_cardMaxNum(cardMaxNum) {}

    // Returns a reference to the stored handle, which ends with this record.
    const Shared<Team::TrainingEditData>& TrainingEditData() const noexcept { return m_trainingEditData; }
    const Shared<Team::FightEditData>& FightEditData() const noexcept { return m_fightEditData; }
    const Shared<Team::FavoriteCardEditData>& FavoriteCardEditData() const noexcept {
        return m_favoriteCardEditData;
    }
    // Every playable fighter that has a character picture row.
    const List<TeamFighterData>& FighterDataList() const noexcept { return m_fighterDataList; }
    // Every owned card.
    const List<EditCardData>& CardList() const noexcept { return m_cardList; }
    // The player's card capacity.
    std::int32_t CardMaxNum() const noexcept { return m_cardMaxNum; }

private:
    Shared<Team::TrainingEditData> m_trainingEditData;
    Shared<Team::FightEditData> m_fightEditData;
    Shared<Team::FavoriteCardEditData> m_favoriteCardEditData;
    List<TeamFighterData> m_fighterDataList;
    List<EditCardData> m_cardList;
    // Kept as given and not compared with the length of m_cardList.
    std::int32_t m_cardMaxNum;
};

}  // namespace VRDA::Infrastructure::Data::Team
