/*
 * Provides a Google Mock story episode and a factory, WithId, that presets its id and state as
 * ON_CALL defaults. The factory returns a pointer to a non-const mock, so a test can go on
 * scripting the episode before handing it over as a const IEpisode.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "domain/story/IEpisode.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// A story episode whose answers a test scripts.
class MockEpisode : public Domain::Story::IEpisode {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockEpisode();
    ~MockEpisode() override;

    using Episode = std::shared_ptr<const Domain::Story::IEpisode>;

    MOCK_METHOD(Domain::Story::EpisodeId, Id, (), (const, override));
    MOCK_METHOD(Domain::Story::ChapterId, ChapterId, (), (const, override));
    MOCK_METHOD(Domain::Story::Seq, Seq, (), (const, override));
    MOCK_METHOD(const Domain::Story::UnlockedInfo&, UnlockedInfo, (), (const, override));
    MOCK_METHOD(Domain::Story::VoiceType, VoiceType, (), (const, override));
    MOCK_METHOD(bool, HasCharacterSong, (), (const, override));
    MOCK_METHOD(Domain::Story::State, State, (), (const, override));
    MOCK_METHOD(Domain::Story::PartType::IType, PartType, (), (const, override));
    // The names, titles and resource codes come back by reference, so WithId alone does not make
    // them callable. Script them with ReturnRef on objects that outlive the episode's use.
    MOCK_METHOD(const Domain::Story::ChapterName&, ChapterName, (), (const, override));
    MOCK_METHOD(const Domain::Story::EpisodeName&, EpisodeName, (), (const, override));
    MOCK_METHOD(const Domain::Story::RewardTitle&, RewardTitle, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ChapterResourceCode, (), (const, override));
    MOCK_METHOD(const Domain::ResourceCode&, ResourceCode, (), (const, override));
    // Read and Unlock are const and yield an episode in their result. The mock's own State answer
    // does not change when they are called, so a test scripts the returned episode with the new
    // state.
    MOCK_METHOD(Domain::System::IResult<Episode>, Read, (), (const, override));
    MOCK_METHOD(Domain::System::IResult<Episode>, Unlock, (), (const, override));

    // An episode answering its id and state.
    static std::shared_ptr<MockEpisode> WithId(std::int32_t id,
                                               Domain::Story::State state = Domain::Story::State::New) {
        auto episode = std::make_shared<::testing::NiceMock<MockEpisode>>();
        ON_CALL(*episode, Id()).WillByDefault(::testing::Return(Domain::Story::EpisodeId(id)));
        // WithId(12) answers id 12 and State::New. A later ON_CALL on the same method takes
        // precedence over this one.
        ON_CALL(*episode, State()).WillByDefault(::testing::Return(state));
        return episode;
    }
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockEpisode);
