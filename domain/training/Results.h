#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/training/ITraining.h"

// The training lists of the repository and the cache: records created empty and filled through
// their setters. The names beginning with C are the cache's.
namespace VRDA::Domain::Training {

class TrainingsRecord {
public:
    const std::vector<std::shared_ptr<ITraining>>& Trainings() const noexcept { return m_trainings; }
    void SetTrainings(std::vector<std::shared_ptr<ITraining>> trainings) {
        m_trainings = std::move(trainings);
    }

private:
    std::vector<std::shared_ptr<ITraining>> m_trainings;
};

class GetTraingListInfoResult final : public TrainingsRecord {};
class CRegisterListResult final : public TrainingsRecord {};
class CFetchAllResult final : public TrainingsRecord {};

}  // namespace VRDA::Domain::Training
