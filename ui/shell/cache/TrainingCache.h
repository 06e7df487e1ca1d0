/*
 * Keeps two independent things under one exists flag: the training run (id, start data, resume
 * mark) and the list's tab. SaveTraining and SaveResume each write part of the run, and SaveTab
 * writes only the tab. ClearTraining drops the run, while Clear drops everything.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Training {
class TrainingStartData;
}

namespace VRDA::UI::Cache {

// The training to run or resume, and the tab the training list reopens on.
class TrainingCache final {
public:
    std::int32_t TrainingID() const noexcept { return m_trainingID; }
    const Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingStartData>& StartData()
        const noexcept {
        return m_startData;
    }
    bool IsResume() const noexcept { return m_isResume; }
    bool IsReturnLimitedTab() const noexcept { return m_isReturnLimitedTab; }
    // Also true after SaveTab alone, when the id is 0 and the start data null, so it doesn't prove
    // that a run is stored.
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveTraining(
        std::int32_t trainingId,
        Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingStartData> startData) {
        m_trainingID = trainingId;
        m_startData = std::move(startData);
        m_existsCache = true;
    }
    // Takes no start data and leaves the stored pointer untouched: on an empty cache,
    // SaveResume(5) gives id 5, resume true and null start data.
    void SaveResume(std::int32_t trainingId) noexcept {
        m_trainingID = trainingId;
        m_isResume = true;
        m_existsCache = true;
    }
    void SaveTab(bool isReturnLimitedTab) noexcept {
        m_isReturnLimitedTab = isReturnLimitedTab;
        m_existsCache = true;
    }
    void Clear() noexcept {
        ClearTraining();
        m_isReturnLimitedTab = false;
        m_existsCache = false;
    }
    // Forgets the run only: the list's tab and ExistsCache stay, so the list still reopens on it.
    void ClearTraining() noexcept {
        m_trainingID = 0;
        m_startData.reset();
        m_isResume = false;
    }

private:
    std::int32_t m_trainingID = 0;
    Infrastructure::Data::Shared<Infrastructure::Data::Training::TrainingStartData> m_startData;
    bool m_isResume = false;
    bool m_isReturnLimitedTab = false;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
