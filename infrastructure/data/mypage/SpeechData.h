#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Mypage {

// One line of a home-screen fighter.
class SpeechData final {
public:
    // A line without voice.
    SpeechData(std::int32_t id, std::string speech) : m_id(id), m_speech(std::move(speech)) {}
    SpeechData(std::int32_t id, std::string speech, std::string voiceResourceId)
        : m_id(id), m_speech(std::move(speech)), m_voiceResourceId(std::move(voiceResourceId)) {}

    // The voice id.
    std::int32_t ID() const noexcept { return m_id; }
    const std::string& Speech() const noexcept { return m_speech; }
    // Absent when the line has no voice.
    const std::optional<std::string>& VoiceResourceID() const noexcept { return m_voiceResourceId; }
    bool ExistsVoice() const noexcept { return m_voiceResourceId.has_value(); }

private:
    std::int32_t m_id;
    std::string m_speech;
    std::optional<std::string> m_voiceResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Mypage
