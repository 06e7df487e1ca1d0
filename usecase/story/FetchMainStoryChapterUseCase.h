/*
 * Declares a use case without real input that gets the main story's chapters from the story
 * repository, and the record in which they are returned. The base class UseCase is given that
 * record and an IVoid protocol as its output and input types.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/story/IChapter.h"
#include "domain/story/IRepository.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::Story {

class FetchMainStoryChapterUseCaseOutput {
public:
    // The reference points into this record, so copy the list if it must outlive the output.
    const std::vector<std::shared_ptr<const Domain::Story::IMainStoryChapter>>& MainStoryChapters()
        const noexcept {
        return m_mainStoryChapters;
    }
    // Taken by value and moved in, so a caller passing a temporary or a moved list pays for no
    // copy of the pointers.
    void SetMainStoryChapters(std::vector<std::shared_ptr<const Domain::Story::IMainStoryChapter>> value) {
        m_mainStoryChapters = std::move(value);
    }

private:
    std::vector<std::shared_ptr<const Domain::Story::IMainStoryChapter>> m_mainStoryChapters;
};

// The chapters of the main story, read again from the server.
class FetchMainStoryChapterUseCase final
    : public UseCase<FetchMainStoryChapterUseCaseOutput,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchMainStoryChapterUseCase(Domain::Story::IRepository& storyRepository)
        : m_storyRepository(storyRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Story::IRepository& m_storyRepository;
};

}  // namespace VRDA::UseCase::Story

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Story::FetchMainStoryChapterUseCase::InstanceResult,
    ::VRDA::UseCase::Story::FetchMainStoryChapterUseCase::InstanceProtocol>;
