/*
 * Carries the repository's answers as plain records that start empty and are filled by setters.
 * Nothing records whether a setter was called, so a reader cannot tell a list that was never set
 * from one set to empty.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/ITapVoice.h"
#include "domain/playablefighter/VoiceData.h"

// What the playable-fighter repository answers: records created empty and filled through their
// setters.
namespace VRDA::Domain::PlayableFighter {

class FightersRecord {
public:
    const std::vector<std::shared_ptr<const IFighter>>& Fighters() const noexcept { return m_fighters; }
    // Replaces the whole list; it does not append.
    void SetFighters(std::vector<std::shared_ptr<const IFighter>> fighters) {
        m_fighters = std::move(fighters);
    }

private:
    std::vector<std::shared_ptr<const IFighter>> m_fighters;
};

// Adds no members: the two queries return the same data under different types, so their results
// are not mixed up.
class FetchFightersResult final : public FightersRecord {};
class FindByIdsResult final : public FightersRecord {};

class GetFighterRelationshipInfoDataResult {
public:
    // Null until SetTapVoice is called, so test it before reading lines from it.
    const std::shared_ptr<const ITapVoice>& TapVoice() const noexcept { return m_tapVoice; }
    void SetTapVoice(std::shared_ptr<const ITapVoice> tapVoice) { m_tapVoice = std::move(tapVoice); }
    // Absent until the repository sets it.
    const std::optional<VoiceData>& VoiceWhenFavorite() const noexcept { return m_voiceWhenFavorite; }
    void SetVoiceWhenFavorite(std::optional<VoiceData> voice) { m_voiceWhenFavorite = std::move(voice); }
    const std::optional<VoiceData>& Voice() const noexcept { return m_voice; }
    // Passing an empty optional clears a voice set earlier.
    void SetVoice(std::optional<VoiceData> voice) { m_voice = std::move(voice); }

private:
    std::shared_ptr<const ITapVoice> m_tapVoice;
    std::optional<VoiceData> m_voiceWhenFavorite;
    std::optional<VoiceData> m_voice;
};

}  // namespace VRDA::Domain::PlayableFighter
