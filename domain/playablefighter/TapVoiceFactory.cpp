/*
 * Builds the pair of line lists behind ITapVoice, moving both into a private object shared as
 * const. The lists are neither merged, sorted nor filtered by period; a caller that wants only the
 * current lines compares the times itself.
 */
#include "domain/playablefighter/TapVoiceFactory.h"

#include <utility>

namespace VRDA::Domain::PlayableFighter {

class TapVoiceFactory::TapVoiceImpl final : public ITapVoice {
public:
    TapVoiceImpl(std::vector<VoiceData> serif, std::vector<VoiceData> specialSerif)
        : m_serif(std::move(serif)), m_specialSerif(std::move(specialSerif)) {}

    // May be empty, so check before picking a line.
    const std::vector<VoiceData>& Serif() const override { return m_serif; }
    const std::vector<VoiceData>& SpecialSerif() const override { return m_specialSerif; }

private:
    std::vector<VoiceData> m_serif;
    std::vector<VoiceData> m_specialSerif;
};

std::shared_ptr<const ITapVoice> TapVoiceFactory::Create(std::vector<VoiceData> serif,
                                                         std::vector<VoiceData> specialSerif) {
    return std::make_shared<const TapVoiceImpl>(std::move(serif), std::move(specialSerif));
}

}  // namespace VRDA::Domain::PlayableFighter
