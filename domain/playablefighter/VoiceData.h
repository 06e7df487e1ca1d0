/*
 * Holds a line's text, face and clip together with the start and end of its period. The first
 * three can be replaced later, while the period is fixed when the object is built.
 */
#pragma once

#include <utility>

#include "domain/ResourceCode.h"
#include "domain/playablefighter/FaceId.h"
#include "domain/playablefighter/Serif.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::PlayableFighter {

// One voice line and the period in which it is offered.
class VoiceData {
public:
    // The two times are stored as given: their order is not checked, and they are not compared
    // with the current time.
    VoiceData(Serif voiceText, PlayableFighter::FaceId faceId, ResourceCode voiceResourceID,
              ::Platform::DateTime startTime, ::Platform::DateTime endTime)
        : m_voiceText(std::move(voiceText)),
          m_faceId(faceId),
          m_voiceResourceID(std::move(voiceResourceID)),
          m_startTime(startTime),
          m_endTime(endTime) {}

    const Serif& VoiceText() const noexcept { return m_voiceText; }
    // Needs a non-const object. Lines lent out by ITapVoice are const, so copy one before changing
    // it.
    void SetVoiceText(Serif voiceText) { m_voiceText = std::move(voiceText); }
    PlayableFighter::FaceId FaceId() const noexcept { return m_faceId; }
    void SetFaceId(PlayableFighter::FaceId faceId) noexcept { m_faceId = faceId; }
    // The voice clip.
    const ResourceCode& VoiceResourceID() const noexcept { return m_voiceResourceID; }
    void SetVoiceResourceID(ResourceCode voiceResourceID) { m_voiceResourceID = std::move(voiceResourceID); }
    ::Platform::DateTime StartTime() const noexcept { return m_startTime; }
    ::Platform::DateTime EndTime() const noexcept { return m_endTime; }

private:
    // The getter lends this string by reference, so a later SetVoiceText shows through a reference
    // taken earlier.
    Serif m_voiceText;
    PlayableFighter::FaceId m_faceId;
    ResourceCode m_voiceResourceID;
    ::Platform::DateTime m_startTime;
    ::Platform::DateTime m_endTime;
};

}  // namespace VRDA::Domain::PlayableFighter
