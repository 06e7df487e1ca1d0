#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Training {

// One training of the training list.
class TrainingData final {
public:
    enum class Difficulty : std::int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3, Expart = 4 };
    enum class ClearState : std::int32_t { None = 0, New = 1, NoLabel = 2, Cleared = 3 };

    // The lock flag comes before the suspension flag.
    TrainingData(std::int32_t trainingId, Difficulty difficultyType, ClearState state, std::string teamName,
                 std::int32_t requireTp, bool isLocked, bool isSuspend, std::int32_t sortOrder)
        : m_trainingId(trainingId),
          m_difficultyType(difficultyType),
          m_state(state),
          m_teamName(std::move(teamName)),
          m_requireTp(requireTp),
          m_isSuspend(isSuspend),
          m_isLocked(isLocked),
          m_sortOrder(sortOrder) {}

    std::int32_t TrainingID() const noexcept { return m_trainingId; }
    Difficulty DifficultyType() const noexcept { return m_difficultyType; }
    ClearState State() const noexcept { return m_state; }
    // The training's name, shown on its button.
    const std::string& TeamName() const noexcept { return m_teamName; }
    std::int32_t RequireTp() const noexcept { return m_requireTp; }
    // A run of this training is in progress and can be resumed.
    bool IsSuspend() const noexcept { return m_isSuspend; }
    bool IsLocked() const noexcept { return m_isLocked; }
    // The entry's place in its list, from 1.
    std::int32_t SortOrder() const noexcept { return m_sortOrder; }

private:
    std::int32_t m_trainingId;
    Difficulty m_difficultyType;
    ClearState m_state;
    std::string m_teamName;
    std::int32_t m_requireTp;
    bool m_isSuspend;
    bool m_isLocked;
    std::int32_t m_sortOrder;
};

}  // namespace VRDA::Infrastructure::Data::Training
