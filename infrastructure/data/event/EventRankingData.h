#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Event {

// The ranking dialog.
class EventRankingData final {
public:
    // One row of a ranking list.
    class UserData final {
    public:
        UserData(std::int32_t rank, std::string playerName, std::int32_t playerRank, std::int32_t eventPoint,
                 bool isOwn, std::string leaderCardIconResourceId)
            : m_rank(rank),
              m_playerName(std::move(playerName)),
              m_playerRank(playerRank),
              m_eventPoint(eventPoint),
              m_isOwn(isOwn),
              m_leaderCardIconResourceId(std::move(leaderCardIconResourceId)) {}

        // The position in the ranking.
        std::int32_t Rank() const noexcept { return m_rank; }
        const std::string& PlayerName() const noexcept { return m_playerName; }
        // The player's level.
        std::int32_t PlayerRank() const noexcept { return m_playerRank; }
        std::int32_t EventPoint() const noexcept { return m_eventPoint; }
        // The row is at the player's own position.
        bool IsOwn() const noexcept { return m_isOwn; }
        const std::string& LeaderCardIconResourceID() const noexcept { return m_leaderCardIconResourceId; }

    private:
        std::int32_t m_rank;
        std::string m_playerName;
        std::int32_t m_playerRank;
        std::int32_t m_eventPoint;
        bool m_isOwn;
        std::string m_leaderCardIconResourceId;
    };

    EventRankingData(std::int32_t rank, std::int32_t eventPoint, List<UserData> topRankingUserList,
                     List<UserData> ownRankingUserList)
        : m_rank(rank),
          m_eventPoint(eventPoint),
          m_topRankingUserList(std::move(topRankingUserList)),
          m_ownRankingUserList(std::move(ownRankingUserList)) {}

    // The player's position; below 1 before the player has entered.
    std::int32_t Rank() const noexcept { return m_rank; }
    std::int32_t EventPoint() const noexcept { return m_eventPoint; }
    // The top 100 players.
    const List<UserData>& TopRankingUserList() const noexcept { return m_topRankingUserList; }
    // The 100 players around the player's own position.
    const List<UserData>& OwnRankingUserList() const noexcept { return m_ownRankingUserList; }

private:
    std::int32_t m_rank;
    std::int32_t m_eventPoint;
    List<UserData> m_topRankingUserList;
    List<UserData> m_ownRankingUserList;
};

}  // namespace VRDA::Infrastructure::Data::Event
