/*
 * Gives callers one static way to make a track, as a shared pointer to const IMusic.
 */
#pragma once

#include <memory>

#include "domain/music/IMusic.h"

namespace VRDA::Domain::Music {

class MusicFactory {
public:
    MusicFactory() = delete;

    static std::shared_ptr<const IMusic> Create(MusicId id, Music::Name name, Music::PlayTime playTime,
                                                Music::Info info, LockState state,
                                                Story::EpisodeId requiredEpisodeId,
                                                Music::ConditionMessage conditionMessage, Music::Seq seq,
                                                Domain::ResourceCode resourceCode);

private:
    // Declared privately and defined in the source file, so other code depends on IMusic alone.
    class MusicImpl;
};

}  // namespace VRDA::Domain::Music
