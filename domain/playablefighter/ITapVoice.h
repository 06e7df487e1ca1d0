#pragma once

#include <vector>

#include "domain/playablefighter/VoiceData.h"

namespace VRDA::Domain::PlayableFighter {

// The lines a fighter says when tapped: the regular ones (open-ended) and those of a limited period.
class ITapVoice {
public:
    virtual ~ITapVoice() = default;

    virtual const std::vector<VoiceData>& Serif() const = 0;
    virtual const std::vector<VoiceData>& SpecialSerif() const = 0;
};

}  // namespace VRDA::Domain::PlayableFighter
