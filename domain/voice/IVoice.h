#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "domain/IValueObject.h"
#include "domain/ResourceCode.h"
#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/voice/VoiceCategory.h"
#include "domain/voice/VoiceId.h"

namespace VRDA::Domain::Voice {

// A voice line of a fighter.
class IVoice : public IEntity<VoiceId> {
public:
    virtual VoiceCategory Category() const = 0;
    virtual Fighter::FighterId FighterId() const = 0;
    // The friendship the line asks for; shown in its unlock message, never compared with a fighter's.
    virtual PlayableFighter::Friendship RequiredFriendship() const = 0;
    // The voice clip.
    virtual const Domain::ResourceCode& ResourceCode() const = 0;

    // A voice equals any voice with an equal id; an album voice only itself.
    virtual bool Equals(const IVoice& other) const = 0;
    std::size_t GetHashCode() const { return std::hash<VoiceId>{}(Id()); }

    friend bool operator==(const IVoice& left, const IVoice& right) { return left.Equals(right); }
};

class VoiceFactory {
public:
    VoiceFactory() = delete;

    // Stores the values as given; the category number is not checked.
    static std::shared_ptr<const IVoice> Create(VoiceId id, VoiceCategory category,
                                                Fighter::FighterId fighterId,
                                                PlayableFighter::Friendship requiredFriendship,
                                                Domain::ResourceCode resourceCode);

private:
    class VoiceImpl;
};

}  // namespace VRDA::Domain::Voice
