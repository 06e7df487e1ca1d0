/*
 * Builds the domain's voice object from a Voice row.
 */
#include "infrastructure/db/master/VoiceExt.h"

namespace VRDA::Infrastructure::DB::Master {

// RequireFavoritePoints is not a column: fill it before calling, or the voice gets a Friendship
// made from 0.
std::shared_ptr<const Domain::Voice::IVoice> VoiceExt::Convert(const Voice& voice) {
    return Domain::Voice::VoiceFactory::Create(
        Domain::Voice::VoiceId(voice.VoiceId), static_cast<Domain::Voice::VoiceCategory>(voice.VoiceCategory),
        Domain::Fighter::FighterId(voice.FighterId),
        Domain::PlayableFighter::Friendship(voice.RequireFavoritePoints),
        Domain::ResourceCode(voice.ResourceCode));
}

}  // namespace VRDA::Infrastructure::DB::Master
