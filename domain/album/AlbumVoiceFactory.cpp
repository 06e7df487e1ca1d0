/*
 * Builds the voice album's entries as read-only objects behind IAlbumVoice. The shorter Create
 * takes the voice's own values from an existing voice and passes them on to the longer one, which
 * makes the object. Marking a voice as heard does not alter it: Finish returns a changed copy, and
 * whoever stores the voice must put that copy in its place.
 */
#include <utility>

#include "domain/album/IAlbumVoice.h"
#include "domain/system/Result.h"

namespace VRDA::Domain::Album {

class AlbumVoiceFactory::AlbumVoiceImpl final : public IAlbumVoice {
public:
    // The caption and the resource code arrive by value and are moved into the members, so a
    // caller that passes temporaries or moved values avoids a copy.
    AlbumVoiceImpl(Voice::VoiceId id, Voice::VoiceCategory category, Album::AlbumCaption albumCaption,
                   Fighter::FighterId fighterId, PlayableFighter::Friendship requiredFriendship, bool isNew,
                   bool isPossession, Domain::ResourceCode resourceCode)
        : m_id(id),
          m_category(category),
          m_albumCaption(std::move(albumCaption)),
          m_fighterId(fighterId),
          m_requiredFriendship(requiredFriendship),
          m_isNew(isNew),
          m_isPossession(isPossession),
          m_resourceCode(std::move(resourceCode)) {}

    Voice::VoiceId Id() const override { return m_id; }
    Voice::VoiceCategory Category() const override { return m_category; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    PlayableFighter::Friendship RequiredFriendship() const override { return m_requiredFriendship; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    // Compares addresses, not ids: two entries made from the same voice are unequal, and so are an
    // entry and the copy that Finish makes of it. To find the same voice again, compare Id.
    bool Equals(const Voice::IVoice& other) const override { return &other == this; }
    const Album::AlbumCaption& AlbumCaption() const override { return m_albumCaption; }
    bool IsNew() const override { return m_isNew; }
    bool IsPossession() const override { return m_isPossession; }

    System::IResult<std::shared_ptr<const IAlbumVoice>> Finish() const override {
        // Copies each member, IsPossession included, so only the new flag can differ. On a voice
        // that is no longer new this still yields a separate object with equal values.
        auto finished = std::make_shared<AlbumVoiceImpl>(*this);
        finished->m_isNew = false;
        // The pointer turns const here, after the last change to the copy.
        return System::Result::Success(std::shared_ptr<const IAlbumVoice>(std::move(finished)));
    }

private:
    Voice::VoiceId m_id;
    Voice::VoiceCategory m_category;
    Album::AlbumCaption m_albumCaption;
    Fighter::FighterId m_fighterId;
    PlayableFighter::Friendship m_requiredFriendship;
    bool m_isNew;
    bool m_isPossession;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const IAlbumVoice> AlbumVoiceFactory::Create(Voice::VoiceId id, Voice::VoiceCategory category,
                                                             Album::AlbumCaption albumCaption,
                                                             Fighter::FighterId fighterId,
                                                             PlayableFighter::Friendship requiredFriendship,
                                                             bool isNew, bool isPossession,
                                                             Domain::ResourceCode resourceCode) {
    return std::make_shared<const AlbumVoiceImpl>(id, category, std::move(albumCaption), fighterId,
                                                  requiredFriendship, isNew, isPossession,
                                                  std::move(resourceCode));
}

std::shared_ptr<const IAlbumVoice> AlbumVoiceFactory::Create(const Voice::IVoice& voice,
                                                             Album::AlbumCaption albumCaption, bool isNew,
                                                             bool isPossession) {
    // Reads the source voice once and keeps no reference to it; its resource code is copied, so
    // the source may go away afterwards. The caption comes from the argument because IVoice is not
    // asked for one.
    return Create(voice.Id(), voice.Category(), std::move(albumCaption), voice.FighterId(),
                  voice.RequiredFriendship(), isNew, isPossession, voice.ResourceCode());
}

}  // namespace VRDA::Domain::Album
