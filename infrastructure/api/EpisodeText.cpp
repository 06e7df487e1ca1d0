/*
 * Builds one display string from names an episode carries, looking up the part type's name through
 * PartType::NameOf.
 */
#include "infrastructure/api/EpisodeText.h"

#include "domain/story/PartType.h"

namespace VRDA::Infrastructure::Api {

std::string EpisodeText::Of(const Domain::Story::IEpisode& episode) {
    return Domain::Story::PartType::NameOf(episode.PartType()).Value() + "\u3000" +
           episode.RewardTitle().Value() + episode.EpisodeName().Value();
}

}  // namespace VRDA::Infrastructure::Api
