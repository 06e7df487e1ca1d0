#pragma once

#include <string>

#include "domain/story/IEpisode.h"

namespace VRDA::Infrastructure::Api {

// The line a result screen shows for an episode it opened.
class EpisodeText {
public:
    EpisodeText() = delete;

    // The part type's name, an ideographic space, then the reward title and the episode name with
    // nothing between them.
    static std::string Of(const Domain::Story::IEpisode& episode);
};

}  // namespace VRDA::Infrastructure::Api
