#include "domain/story/EpisodeFactory.h"

#include <utility>

#include "domain/system/Result.h"

namespace VRDA::Domain::Story {

class EpisodeFactory::EpisodeImpl final : public IEpisode {
public:
    EpisodeImpl(EpisodeId id, Story::ChapterId chapterId, Story::Seq seq, Story::UnlockedInfo unlockedInfo,
                Story::VoiceType voiceType, bool hasCharacterSong, Story::State state,
                Story::PartType::IType partType, Story::ChapterName chapterName,
                Story::EpisodeName episodeName, Story::RewardTitle rewardTitle,
                Domain::ResourceCode chapterResourceCode, Domain::ResourceCode resourceCode)
        : m_id(id),
          m_chapterId(chapterId),
          m_seq(seq),
          m_unlockedInfo(std::move(unlockedInfo)),
          m_voiceType(voiceType),
          m_hasCharacterSong(hasCharacterSong),
          m_state(state),
          m_partType(partType),
          m_chapterName(std::move(chapterName)),
          m_episodeName(std::move(episodeName)),
          m_rewardTitle(std::move(rewardTitle)),
          m_chapterResourceCode(std::move(chapterResourceCode)),
          m_resourceCode(std::move(resourceCode)) {}

    EpisodeId Id() const override { return m_id; }
    Story::ChapterId ChapterId() const override { return m_chapterId; }
    Story::Seq Seq() const override { return m_seq; }
    const Story::UnlockedInfo& UnlockedInfo() const override { return m_unlockedInfo; }
    Story::VoiceType VoiceType() const override { return m_voiceType; }
    bool HasCharacterSong() const override { return m_hasCharacterSong; }
    Story::State State() const override { return m_state; }
    Story::PartType::IType PartType() const override { return m_partType; }
    const Story::ChapterName& ChapterName() const override { return m_chapterName; }
    const Story::EpisodeName& EpisodeName() const override { return m_episodeName; }
    const Story::RewardTitle& RewardTitle() const override { return m_rewardTitle; }
    const Domain::ResourceCode& ChapterResourceCode() const override { return m_chapterResourceCode; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

    System::IResult<std::shared_ptr<const IEpisode>> Read() const override {
        return WithState(Story::State::Read);
    }
    System::IResult<std::shared_ptr<const IEpisode>> Unlock() const override {
        return WithState(Story::State::New);
    }

private:
    System::IResult<std::shared_ptr<const IEpisode>> WithState(Story::State state) const {
        auto copy = std::make_shared<EpisodeImpl>(*this);
        copy->m_state = state;
        return System::Result::Success(std::shared_ptr<const IEpisode>(std::move(copy)));
    }

    EpisodeId m_id;
    Story::ChapterId m_chapterId;
    Story::Seq m_seq;
    Story::UnlockedInfo m_unlockedInfo;
    Story::VoiceType m_voiceType;
    bool m_hasCharacterSong;
    Story::State m_state;
    Story::PartType::IType m_partType;
    Story::ChapterName m_chapterName;
    Story::EpisodeName m_episodeName;
    Story::RewardTitle m_rewardTitle;
    Domain::ResourceCode m_chapterResourceCode;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const IEpisode> EpisodeFactory::Create(
    EpisodeId id, Story::ChapterId chapterId, Story::Seq seq, Story::UnlockedInfo unlockedInfo,
    Story::VoiceType voiceType, bool hasCharacterSong, Story::State state, Story::PartType::IType partType,
    Story::ChapterName chapterName, Story::EpisodeName episodeName, Story::RewardTitle rewardTitle,
    Domain::ResourceCode chapterResourceCode, Domain::ResourceCode resourceCode) {
    return std::make_shared<const EpisodeImpl>(id, chapterId, seq, std::move(unlockedInfo), voiceType,
                                               hasCharacterSong, state, partType, std::move(chapterName),
                                               std::move(episodeName), std::move(rewardTitle),
                                               std::move(chapterResourceCode), std::move(resourceCode));
}

}  // namespace VRDA::Domain::Story
