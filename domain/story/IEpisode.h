#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/story/ChapterId.h"
#include "domain/story/ChapterName.h"
#include "domain/story/EpisodeId.h"
#include "domain/story/EpisodeName.h"
#include "domain/story/PartType.h"
#include "domain/story/RewardTitle.h"
#include "domain/story/Seq.h"
#include "domain/story/State.h"
#include "domain/story/UnlockedInfo.h"
#include "domain/story/VoiceType.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Story {

// One story episode with its read state.
class IEpisode : public IEntity<EpisodeId> {
public:
    virtual Story::ChapterId ChapterId() const = 0;
    virtual Story::Seq Seq() const = 0;
    virtual const Story::UnlockedInfo& UnlockedInfo() const = 0;
    virtual Story::VoiceType VoiceType() const = 0;
    virtual bool HasCharacterSong() const = 0;
    virtual Story::State State() const = 0;
    // The kind of story the episode belongs to.
    virtual Story::PartType::IType PartType() const = 0;
    virtual const Story::ChapterName& ChapterName() const = 0;
    virtual const Story::EpisodeName& EpisodeName() const = 0;
    virtual const Story::RewardTitle& RewardTitle() const = 0;
    // The chapter's picture key.
    virtual const Domain::ResourceCode& ChapterResourceCode() const = 0;
    // The episode's own picture and script key.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // A copy in state Read, whatever the state now; never fails.
    virtual System::IResult<std::shared_ptr<const IEpisode>> Read() const = 0;
    // A copy in state New, whatever the state now; never fails.
    virtual System::IResult<std::shared_ptr<const IEpisode>> Unlock() const = 0;

    std::size_t GetHashCode() const { return std::hash<EpisodeId>{}(Id()); }
    friend bool operator==(const IEpisode& left, const IEpisode& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Story
