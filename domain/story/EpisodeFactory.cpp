/*
 * Implements the episode as a snapshot of its Fields, with getters that read straight from them.
 * Read and Unlock do not alter the episode; both go through WithState, which returns a changed
 * copy. Whoever wants the new state must keep the returned episode.
 */
#include "domain/story/EpisodeFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::Story {

class EpisodeFactory::EpisodeImpl final : public IEpisode {
public:
    explicit EpisodeImpl(Fields fields) : m(std::move(fields)) {}

    EpisodeId Id() const override { return m.id; }
    Story::ChapterId ChapterId() const override { return m.chapterId; }
    Story::Seq Seq() const override { return m.seq; }
    const Story::UnlockedInfo& UnlockedInfo() const override { return m.unlockedInfo; }
    Story::VoiceType VoiceType() const override { return m.voiceType; }
    bool HasCharacterSong() const override { return m.hasCharacterSong; }
    Story::State State() const override { return m.state; }
    Story::PartType::IType PartType() const override { return m.partType; }
    const Story::ChapterName& ChapterName() const override { return m.chapterName; }
    const Story::EpisodeName& EpisodeName() const override { return m.episodeName; }
    const Story::RewardTitle& RewardTitle() const override { return m.rewardTitle; }
    const Domain::ResourceCode& ChapterResourceCode() const override { return m.chapterResourceCode; }
    const Domain::ResourceCode& ResourceCode() const override { return m.resourceCode; }

    // Example: calling this on an episode in state New yields a copy in state Read, while the
    // original and everyone sharing it still see New.
    System::IResult<std::shared_ptr<const IEpisode>> Read() const override {
        return WithState(Story::State::Read);
    }
    // The present state is not looked at, so an episode already in state Read goes back to New in
    // the copy.
    System::IResult<std::shared_ptr<const IEpisode>> Unlock() const override {
        return WithState(Story::State::New);
    }

private:
    System::IResult<std::shared_ptr<const IEpisode>> WithState(Story::State state) const {
        // Created as non-const so that the state can be set below; the pointer becomes const only
        // when it is returned.
        auto copy = std::make_shared<EpisodeImpl>(*this);
        copy->m.state = state;
        return System::Result::Success(std::shared_ptr<const IEpisode>(std::move(copy)));
    }

    // Not const, because WithState writes the state of a fresh copy before anyone else can see it.
    Fields m;
};

std::shared_ptr<const IEpisode> EpisodeFactory::Create(Fields fields) {
    return std::make_shared<const EpisodeImpl>(std::move(fields));
}

}  // namespace VRDA::Domain::Story
