/*
 * Declares the use case that answers the player's fighters together with their card story
 * chapters, and its nested output record. The shape of that record is dictated by the
 * FightersWithChapters template, which creates a StoryInfo, fills it and moves it into the output.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/story/IChapter.h"
#include "domain/story/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Story {

class FetchPlayableFighterUseCaseOutput {
public:
    // The template refers to this class as Output::StoryInfo and calls its SetFighters, so
    // renaming either breaks the build of the use case.
    class StoryInfo {
    public:
        const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& Fighters()
            const noexcept {
            return m_fighters;
        }
        void SetFighters(std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> value) {
            m_fighters = std::move(value);
        }
        // The chapters of all the fighters in one list, not grouped by fighter; an index into
        // Fighters() says nothing about an entry here.
        const std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>>& CardStoryChapters()
            const noexcept {
            return m_cardStoryChapters;
        }
        void SetCardStoryChapters(
            std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>> value) {
            m_cardStoryChapters = std::move(value);
        }

    private:
        std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> m_fighters;
        std::vector<std::shared_ptr<const Domain::Story::ICardStoryChapter>> m_cardStoryChapters;
    };

    const StoryInfo& Info() const noexcept { return m_info; }
    // Called by the template as its last step, with an info whose two lists are already set. It
    // replaces the whole info, so anything set earlier is lost.
    void SetInfo(StoryInfo value) { m_info = std::move(value); }

private:
    StoryInfo m_info;
};

// The player's fighters with the chapters of their card stories.
class FetchPlayableFighterUseCase final
    : public UseCase<FetchPlayableFighterUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    // Neither repository is owned. The coroutine behind ExecuteImpl keeps pointers to them across
    // its waits, so they must live until its task has finished.
    FetchPlayableFighterUseCase(Domain::PlayableFighter::IRepository& playableFighterRepository,
                                Domain::Story::IRepository& storyRepository)
        : m_playableFighterRepository(playableFighterRepository), m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchPlayableFighterUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchPlayableFighterUseCase::InstanceProtocol>;
