/*
 * Ties a spoken text to its voice id and to two picture ids, the second being the portrait
 * variant, so that one record supplies all that belongs to the line. The values are set once by
 * the constructor and read through const references.
 */
#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fighter {

// One line the fighter speaks on the interaction screen, with the face it wears for it.
class VoiceData final {
public:
    // The order is text, voice, picture, portrait picture; all four are strings, so a mix-up
    // compiles.
    VoiceData(std::string voiceText, std::string voiceResourceId, std::string imageResourceId,
              std::string imagePortraitResourceId)
        : m_voiceText(std::move(voiceText)),
          m_voiceResourceId(std::move(voiceResourceId)),
          m_imageResourceId(std::move(imageResourceId)),
          m_imagePortraitResourceId(std::move(imagePortraitResourceId)) {}

    const std::string& VoiceText() const noexcept { return m_voiceText; }
    const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }
    const std::string& ImageResourceID() const noexcept { return m_imageResourceId; }
    const std::string& ImagePortraitResourceID() const noexcept { return m_imagePortraitResourceId; }

private:
    std::string m_voiceText;
    std::string m_voiceResourceId;
    std::string m_imageResourceId;
    std::string m_imagePortraitResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
