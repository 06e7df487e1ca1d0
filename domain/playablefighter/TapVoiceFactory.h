/*
 * Declares the way to make an ITapVoice, whose implementation stays private to the factory.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/playablefighter/ITapVoice.h"

namespace VRDA::Domain::PlayableFighter {

class TapVoiceFactory {
public:
    TapVoiceFactory() = delete;

    // The regular lines come first; both parameters have the same type, so swapped arguments
    // compile.
    static std::shared_ptr<const ITapVoice> Create(std::vector<VoiceData> serif,
                                                   std::vector<VoiceData> specialSerif);

private:
    class TapVoiceImpl;
};

}  // namespace VRDA::Domain::PlayableFighter
