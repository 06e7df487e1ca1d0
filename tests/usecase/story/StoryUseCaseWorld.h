/*
 * Provides what the story use case tests share: short names for the domain and gmock types,
 * builders for episodes and chapters, a choice record and a fixture with the mocked repositories.
 * The builders go through the domain factories and expose only the values the tests vary, filling
 * the rest with constants. A test derives from the fixture, sets expectations on its repositories,
 * passes them to a use case and awaits the task through main.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "domain/event/IEvent.h"
#include "domain/story/ChapterFactory.h"
#include "domain/story/EpisodeFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/album/MockAlbumRepository.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/event/MockEventRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/story/MockStoryRepository.h"

// The story use cases' fixture: the repositories they ask, strict, and the records they hand over.
namespace VRDA::UseCase::Story::Testing {

namespace Answers = Tests::Support::Answers;
namespace Story = Domain::Story;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;
using Tests::Support::MockCard;
using Tests::Support::MockPlayableFighter;

using Choice = Story::IRepository::Choice;

// The novel player's record of one choice, as the story facade hands it over.
struct ChoiceData {
    // Tests fill this by position, so {2, 1} means group 2, choice 1. Both fields are int, and
    // swapping their order would still compile while reversing the meaning of those lists.
    int m_groupIndex;
    int m_choiceIndex;
    int GroupIndex() const { return m_groupIndex; }
    int ChoiceIndex() const { return m_choiceIndex; }
};

// Only the id and the state differ between two results; the chapter is fixed at 1. The designated
// initialisers must stay in the order in which the factory's parameter type declares its fields.
inline std::shared_ptr<const Story::IEpisode> EpisodeOf(int id, Story::State state) {
    return Story::EpisodeFactory::Create({
        .id = Story::EpisodeId(id),
        .chapterId = Story::ChapterId(1),
        .seq = Story::Seq(1),
        .unlockedInfo = Story::UnlockedInfo(""),
        .voiceType = Story::VoiceType::Part,
        .hasCharacterSong = false,
        .state = state,
        .partType = Story::PartType::MainStory,
        .chapterName = Story::ChapterName("chapter"),
        .episodeName = Story::EpisodeName("episode"),
        .rewardTitle = Story::RewardTitle(""),
        .chapterResourceCode = Domain::ResourceCode("c"),
        .resourceCode = Domain::ResourceCode("e"),
    });
}

// The chapter belongs to fighter 101, the id with which the card story tests make their request.
// Several chapters may share a card id.
inline std::shared_ptr<const Story::ICardStoryChapter> CardChapterOf(int id, int cardId) {
    return Story::ChapterFactory::CreateCardStoryChapter(
        Story::ChapterId(id), Story::Card(Domain::Card::CardId(cardId), Domain::Fighter::FighterId(101)),
        Story::State::Read, Story::UnlockedInfo(""), Story::ChapterName("card"), {}, Story::Seq(1),
        Domain::ResourceCode("c"));
}

// Belongs to fighter 101 as well, but starts in state New, whereas the card chapter above is
// already Read.
inline std::shared_ptr<const Story::ISideStoryChapter> SideChapterOf(int id) {
    return Story::ChapterFactory::CreateSideStoryChapter(
        Story::ChapterId(id), Story::ChapterNumber(1), Domain::Fighter::FighterId(101), Story::State::New,
        Story::UnlockedInfo(""), Story::ChapterName("side"), {}, Story::Seq(1), Domain::ResourceCode("s"));
}

// The strict mocks are what lets a test prove that a step was skipped: a call without a matching
// expectation fails it. GoogleTest builds a new fixture for each test, so no expectation carries
// over. A use case created inside a test body is destroyed before these members.
struct StoryUseCases : ::testing::Test {
    Tests::Support::MainThread main;
    StrictMock<Tests::Support::MockStoryRepository> stories;
    StrictMock<Tests::Support::MockCardRepository> cards;
    StrictMock<Tests::Support::MockAlbumRepository> albums;
    StrictMock<Tests::Support::MockPlayableFighterRepository> fighters;
    StrictMock<Tests::Support::MockEventRepository> events;
};

}  // namespace VRDA::UseCase::Story::Testing
