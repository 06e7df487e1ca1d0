/*
 * Declares the creation of an episode from one Fields struct, whose named members stand in for a
 * long parameter list with several values of the same type.
 */
#pragma once

#include <memory>

#include "domain/story/IEpisode.h"

namespace VRDA::Domain::Story {

class EpisodeFactory {
public:
    EpisodeFactory() = delete;

    // What an episode is made of, named at the call: EpisodeFactory::Create({.id = ..., .chapterId = ...}).
    struct Fields {
        // Designated initialisers must follow the order of declaration, so moving a member breaks
        // calls that name it.
        EpisodeId id;
        Story::ChapterId chapterId;
        Story::Seq seq;
        Story::UnlockedInfo unlockedInfo;
        Story::VoiceType voiceType;
        // Becomes false when a call leaves it out.
        bool hasCharacterSong;
        Story::State state;
        Story::PartType::IType partType;
        Story::ChapterName chapterName;
        Story::EpisodeName episodeName;
        Story::RewardTitle rewardTitle;
        Domain::ResourceCode chapterResourceCode;
        Domain::ResourceCode resourceCode;
    };

    static std::shared_ptr<const IEpisode> Create(Fields fields);

private:
    class EpisodeImpl;
};

}  // namespace VRDA::Domain::Story
