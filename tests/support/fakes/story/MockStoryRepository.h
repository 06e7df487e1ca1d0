/*
 * Replaces the story repository with a Google Mock object. The calls follow the story structure:
 * some find chapters by fighter, event or card, others find episodes by chapter or event, and Read
 * takes an episode together with the choices made in it. Each yields a result inside a task, and a
 * test that walks from chapters to episodes has to script matching ids at each step, because the
 * mock does not link them.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/story/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The Choice type used by the alias below is not declared in this class, so the name has to be
// reachable through the base class or an enclosing namespace.
class MockStoryRepository : public Domain::Story::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockStoryRepository();
    ~MockStoryRepository() override;

    using FighterIds = std::vector<Domain::Fighter::FighterId>;
    using EventIds = std::vector<Domain::Event::EventId>;
    using ChapterIds = std::vector<Domain::Story::ChapterId>;
    using Choices = std::vector<Choice>;
    using Episode = std::shared_ptr<const Domain::Story::IEpisode>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FetchAllMainStoryChaptersResult>>),
                FetchAllMainStoryChapters, (), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Story::FindSideStoryChaptersByFighterIdResult>>),
        FindSideStoryChaptersByFighterId, (Domain::Fighter::FighterId id), (override));
    // The plural form is a separate method from the single-id one above, and scripting one leaves
    // the other unscripted. Matching the vector with ElementsAre also checks the order of the ids;
    // UnorderedElementsAre ignores it.
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Story::FindSideStoryChaptersByFighterIdsResult>>),
        FindSideStoryChaptersByFighterIds, (FighterIds ids), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Story::FindEventStoryChaptersByEventIdsResult>>),
        FindEventStoryChaptersByEventIds, (EventIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByCardIdResult>>),
                FindCardStoryChaptersByCardId, (Domain::Card::CardId id), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByFighterIdResult>>),
        FindCardStoryChaptersByFighterId, (Domain::Fighter::FighterId id), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Story::FindCardStoryChaptersByFighterIdsResult>>),
        FindCardStoryChaptersByFighterIds, (FighterIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByChapterIdResult>>),
                FindEpisodesByChapterId, (Domain::Story::ChapterId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByChapterIdsResult>>),
                FindEpisodesByChapterIds, (ChapterIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FindEpisodesByEventIdResult>>),
                FindEpisodesByEventId, (Domain::Event::EventId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Episode>>), FindEpisodeByEpisodeId,
                (Domain::Story::EpisodeId id), (override));
    // Both arguments arrive by value. The episode is compared by pointer unless the matcher looks
    // inside it, while the choices can be checked one by one, including an empty list.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::ReadResult>>), Read,
                (Episode episode, Choices choices), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Story::FetchAllEpisodeIdsResult>>),
                FetchAllEpisodeIds, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockStoryRepository);
