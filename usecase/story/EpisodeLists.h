#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/story/ChapterId.h"
#include "domain/story/IEpisode.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Story::detail {

// The one field of the four episode-list outputs.
class EpisodesOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Story::IEpisode>>& Episodes() const noexcept {
        return m_episodes;
    }
    void SetEpisodes(std::vector<std::shared_ptr<const Domain::Story::IEpisode>> value) {
        m_episodes = std::move(value);
    }

private:
    std::vector<std::shared_ptr<const Domain::Story::IEpisode>> m_episodes;
};

// The output record of an episode list, filled from a repository record of episodes.
template <class Output, class Record>
Output EpisodesOf(const Record& record) {
    Output output;
    output.SetEpisodes(record.Episodes());
    return output;
}

// The ids of chapters, in their order.
template <class Chapter>
std::vector<Domain::Story::ChapterId> ChapterIdsOf(
    const std::vector<std::shared_ptr<const Chapter>>& chapters) {
    std::vector<Domain::Story::ChapterId> ids;
    ids.reserve(chapters.size());
    for (const auto& chapter : chapters) {
        ids.push_back(Required(chapter)->Id());
    }
    return ids;
}

}  // namespace VRDA::UseCase::Story::detail
