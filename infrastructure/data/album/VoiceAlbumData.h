#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Album {

// One voice of the voice album.
class VoiceAlbumData final {
public:
    VoiceAlbumData(std::int32_t id, std::int32_t fighterId, std::string voiceName, bool isNew, bool isOpen,
                   std::string voiceResourcesId, std::string voiceUnlockMessage)
        : m_id(id),
          m_fighterId(fighterId),
          m_voiceName(std::move(voiceName)),
          m_isNew(isNew),
          m_isOpen(isOpen),
          m_voiceResourcesId(std::move(voiceResourcesId)),
          m_voiceUnlockMessage(std::move(voiceUnlockMessage)) {}

    std::int32_t ID() const noexcept { return m_id; }
    // The fighter who speaks it.
    std::int32_t FighterID() const noexcept { return m_fighterId; }
    // The caption in the album.
    const std::string& VoiceName() const noexcept { return m_voiceName; }
    bool IsNew() const noexcept { return m_isNew; }
    // The player has unlocked the voice.
    bool IsOpen() const noexcept { return m_isOpen; }
    const std::string& VoiceResourcesID() const noexcept { return m_voiceResourcesId; }
    // What a locked voice shows: the intimacy it requires.
    const std::string& VoiceUnlockMessage() const noexcept { return m_voiceUnlockMessage; }

private:
    std::int32_t m_id;
    std::int32_t m_fighterId;
    std::string m_voiceName;
    bool m_isNew;
    bool m_isOpen;
    std::string m_voiceResourcesId;
    std::string m_voiceUnlockMessage;
};

}  // namespace VRDA::Infrastructure::Data::Album
