#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/sns/IFighter.h"
#include "domain/sns/IHistory.h"
#include "domain/sns/IStamp.h"

// What the messenger repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::Sns {

class FetchSnsCharacterDataResult {
public:
    const std::vector<std::shared_ptr<const IFighter>>& Fighters() const noexcept { return m_fighters; }
    void SetFighters(std::vector<std::shared_ptr<const IFighter>> fighters) {
        m_fighters = std::move(fighters);
    }

private:
    std::vector<std::shared_ptr<const IFighter>> m_fighters;
};

class FetchSnsStampDataResult {
public:
    const std::vector<std::shared_ptr<const IStamp>>& Stamps() const noexcept { return m_stamps; }
    void SetStamps(std::vector<std::shared_ptr<const IStamp>> stamps) { m_stamps = std::move(stamps); }

private:
    std::vector<std::shared_ptr<const IStamp>> m_stamps;
};

class HistoriesRecord {
public:
    const std::vector<std::shared_ptr<const IHistory>>& Histories() const noexcept { return m_histories; }
    void SetHistories(std::vector<std::shared_ptr<const IHistory>> histories) {
        m_histories = std::move(histories);
    }

private:
    std::vector<std::shared_ptr<const IHistory>> m_histories;
};

// The conversation with one fighter, oldest first.
class FindSnsHistoryByFighterIdResult final : public HistoriesRecord {};
// The entries a send made: the player's stamp, then the fighter's replies.
class GetFighterMessagePatternResult final : public HistoriesRecord {};

}  // namespace VRDA::Domain::Sns
