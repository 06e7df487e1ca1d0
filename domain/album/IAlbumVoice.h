#pragma once

#include <memory>

#include "domain/album/AlbumCaption.h"
#include "domain/system/IResult.h"
#include "domain/voice/IVoice.h"

namespace VRDA::Domain::Album {

// A voice line as the voice album shows it, with its caption. Equal only to itself.
class IAlbumVoice : public Voice::IVoice {
public:
    virtual const Album::AlbumCaption& AlbumCaption() const = 0;
    // Obtained and not yet listened to.
    virtual bool IsNew() const = 0;
    // Obtained at least once.
    virtual bool IsPossession() const = 0;

    // A copy that is no longer new, whatever the flags are now; never fails.
    virtual System::IResult<std::shared_ptr<const IAlbumVoice>> Finish() const = 0;
};

class AlbumVoiceFactory {
public:
    AlbumVoiceFactory() = delete;

    static std::shared_ptr<const IAlbumVoice> Create(Voice::VoiceId id, Voice::VoiceCategory category,
                                                     Album::AlbumCaption albumCaption,
                                                     Fighter::FighterId fighterId,
                                                     PlayableFighter::Friendship requiredFriendship,
                                                     bool isNew, bool isPossession,
                                                     Domain::ResourceCode resourceCode);
    // The voice's id, category, fighter, required friendship and clip with the album's values.
    static std::shared_ptr<const IAlbumVoice> Create(const Voice::IVoice& voice,
                                                     Album::AlbumCaption albumCaption, bool isNew,
                                                     bool isPossession);

private:
    class AlbumVoiceImpl;
};

}  // namespace VRDA::Domain::Album
