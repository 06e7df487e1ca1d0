#pragma once

#include <cstddef>
#include <functional>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/music/ConditionMessage.h"
#include "domain/music/Info.h"
#include "domain/music/LockState.h"
#include "domain/music/MusicId.h"
#include "domain/music/Name.h"
#include "domain/music/PlayTime.h"
#include "domain/music/Seq.h"
#include "domain/story/EpisodeId.h"

namespace VRDA::Domain::Music {

// A track of the music room. Its state changes only through the music repository.
class IMusic : public IEntity<MusicId> {
public:
    virtual const Music::Name& Name() const = 0;
    virtual Music::PlayTime PlayTime() const = 0;
    virtual const Music::Info& Info() const = 0;
    virtual LockState State() const = 0;
    // The story episode the unlock condition names.
    virtual Story::EpisodeId RequiredEpisodeId() const = 0;
    virtual const Music::ConditionMessage& ConditionMessage() const = 0;
    virtual Music::Seq Seq() const = 0;
    // The package and clip of the track.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    std::size_t GetHashCode() const { return std::hash<MusicId>{}(Id()); }
    friend bool operator==(const IMusic& left, const IMusic& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Music
