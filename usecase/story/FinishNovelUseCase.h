/*
 * Declares the step that ends a novel scene, with its input, output and protocol types. Create
 * copies the player's raw choices into an Impl, ToUseCaseProtocol turns that into a
 * FinishNovelUseCaseInput, and ExecuteImpl consumes the input and fills a
 * FinishNovelUseCaseOutput. Raw integers appear only on the protocol side; the use case itself
 * works with domain types.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/reward/Reward.h"
#include "domain/story/ChoiceIndex.h"
#include "domain/story/EpisodeId.h"
#include "domain/story/GroupIndex.h"
#include "domain/story/IEpisode.h"
#include "domain/story/IRepository.h"
#include "domain/story/RewardType.h"
#include "domain/system/IProtocol.h"
#include "platform/core/OrderedMap.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Story {

class FinishNovelUseCaseInput {
public:
    // One choice the player made in the scene.
    class NovelInfo {
    public:
        NovelInfo(Domain::Story::GroupIndex groupIndex, Domain::Story::ChoiceIndex choiceIndex)
            : m_groupIndex(groupIndex), m_choiceIndex(choiceIndex) {}
        Domain::Story::GroupIndex GroupIndex() const noexcept { return m_groupIndex; }
        Domain::Story::ChoiceIndex ChoiceIndex() const noexcept { return m_choiceIndex; }

    private:
        Domain::Story::GroupIndex m_groupIndex;
        Domain::Story::ChoiceIndex m_choiceIndex;
    };

    // Takes the vector by value and moves it in, so a caller that passes a temporary or a moved
    // vector pays for no copy of the elements.
    FinishNovelUseCaseInput(Domain::Story::EpisodeId episodeId, std::vector<NovelInfo> novelInfos)
        : m_episodeId(episodeId), m_novelInfos(std::move(novelInfos)) {}

    Domain::Story::EpisodeId EpisodeId() const noexcept { return m_episodeId; }
    // In the order the player made them.
    const std::vector<NovelInfo>& NovelInfos() const noexcept { return m_novelInfos; }

private:
    Domain::Story::EpisodeId m_episodeId;
    std::vector<NovelInfo> m_novelInfos;
};

// Starts out empty and is filled through the setters on the success path only; a failed run
// returns a failure without an output. The getters return references into this object, so they
// must not be kept longer than it.
class FinishNovelUseCaseOutput {
public:
    using RewardMap = Platform::OrderedMap<Domain::Story::RewardType, Domain::Reward::Reward>;

    const std::shared_ptr<const Domain::Story::IEpisode>& ReadEpisode() const noexcept {
        return m_readEpisode;
    }
    void SetReadEpisode(std::shared_ptr<const Domain::Story::IEpisode> value) {
        m_readEpisode = std::move(value);
    }
    const std::vector<std::shared_ptr<const Domain::Story::IEpisode>>& UnlockedEpisodes() const noexcept {
        return m_unlockedEpisodes;
    }
    void SetUnlockedEpisodes(std::vector<std::shared_ptr<const Domain::Story::IEpisode>> value) {
        m_unlockedEpisodes = std::move(value);
    }
    const RewardMap& Rewards() const noexcept { return m_rewards; }
    void SetRewards(RewardMap value) { m_rewards = std::move(value); }

private:
    // Null until SetReadEpisode is called.
    std::shared_ptr<const Domain::Story::IEpisode> m_readEpisode;
    std::vector<std::shared_ptr<const Domain::Story::IEpisode>> m_unlockedEpisodes;
    RewardMap m_rewards;
};

// The end of a novel scene: the episode is reported read with the player's choices; the answer
// tells what the reading unlocked and earned (nothing when the episode had been read before).
class FinishNovelUseCase final : public UseCase<FinishNovelUseCaseOutput, FinishNovelUseCaseInput> {
public:
    // Serves only as a scope for Impl and Create, which is why it cannot be constructed.
    class FinishNovelProtocol {
    public:
        FinishNovelProtocol() = delete;

        // Holds the integers as given; they become domain types when ToUseCaseProtocol runs.
        class Impl final : public Domain::System::IProtocol<FinishNovelUseCaseInput> {
        public:
            Domain::System::IResult<FinishNovelUseCaseInput> ToUseCaseProtocol() const override;

        private:
            // The constructor is private, so outside code obtains an Impl through Create.
            friend class FinishNovelProtocol;
            Impl(std::int32_t episodeId, std::vector<std::pair<std::int32_t, std::int32_t>> choices)
                : m_episodeId(episodeId), m_choices(std::move(choices)) {}

            std::int32_t m_episodeId;
            // Each pair is group index first, choice index second. Both are plain integers, so
            // swapping them would still compile; Create and ToUseCaseProtocol must agree on this
            // order.
            std::vector<std::pair<std::int32_t, std::int32_t>> m_choices;
        };

        // choiceDataList: the novel player's choice records (GroupIndex() and ChoiceIndex(), both int),
        // in the order the player made them.
        template <class ChoiceDataList>
        static Impl Create(std::int32_t episodeId, const ChoiceDataList& choiceDataList) {
            // Copying the values out means the Impl does not depend on choiceDataList after Create
            // returns. An empty list is accepted and yields no choices.
            std::vector<std::pair<std::int32_t, std::int32_t>> choices;
            for (const auto& choice : choiceDataList) {
                choices.emplace_back(choice.GroupIndex(), choice.ChoiceIndex());
            }
            return Impl(episodeId, std::move(choices));
        }
    };

    explicit FinishNovelUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    // The input comes by value because the implementation is a coroutine that reads it again after
    // suspending; a reference could dangle by then.
    Platform::Task<Answer> ExecuteImpl(FinishNovelUseCaseInput input) override;

private:
    // Held by reference and not owned, so the repository must outlive this use case and its
    // running tasks.
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Story::FinishNovelUseCase::InstanceResult,
                                               ::VRDA::UseCase::Story::FinishNovelUseCase::InstanceProtocol>;
