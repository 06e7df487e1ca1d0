#pragma once

#include <memory>

#include "domain/voice/IVoice.h"
#include "infrastructure/db/master/Voice.h"

namespace VRDA::Infrastructure::DB::Master {

class VoiceExt {
public:
    VoiceExt() = delete;

    // A line of the voice query, with the friendship its mission asks for; the category number
    // passes unchanged.
    static std::shared_ptr<const Domain::Voice::IVoice> Convert(const Voice& voice);
};

}  // namespace VRDA::Infrastructure::DB::Master
