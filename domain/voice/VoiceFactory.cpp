/*
 * Hides a concrete voice class behind the IVoice interface: callers get a shared pointer to a
 * const voice from Create and cannot name the class itself. The values go in through the
 * constructor and are only read afterwards. Equality looks at the id alone.
 */
#include <utility>

#include "domain/voice/IVoice.h"

namespace VRDA::Domain::Voice {

class VoiceFactory::VoiceImpl final : public IVoice {
public:
    VoiceImpl(VoiceId id, VoiceCategory category, Fighter::FighterId fighterId,
              PlayableFighter::Friendship requiredFriendship, Domain::ResourceCode resourceCode)
        : m_id(id),
          m_category(category),
          m_fighterId(fighterId),
          m_requiredFriendship(requiredFriendship),
          m_resourceCode(std::move(resourceCode)) {}

    VoiceId Id() const override { return m_id; }
    VoiceCategory Category() const override { return m_category; }
    Fighter::FighterId FighterId() const override { return m_fighterId; }
    PlayableFighter::Friendship RequiredFriendship() const override { return m_requiredFriendship; }
    // The reference points into this voice, so it is valid only as long as the voice lives.
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    // Two voices with the same id but different categories or clips are equal, in step with
    // GetHashCode, which hashes the id alone.
    bool Equals(const IVoice& other) const override { return other.Id() == m_id; }

private:
    VoiceId m_id;
    VoiceCategory m_category;
    Fighter::FighterId m_fighterId;
    PlayableFighter::Friendship m_requiredFriendship;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const IVoice> VoiceFactory::Create(VoiceId id, VoiceCategory category,
                                                   Fighter::FighterId fighterId,
                                                   PlayableFighter::Friendship requiredFriendship,
                                                   Domain::ResourceCode resourceCode) {
    return std::make_shared<const VoiceImpl>(id, category, fighterId, requiredFriendship,
                                             std::move(resourceCode));
}

}  // namespace VRDA::Domain::Voice
