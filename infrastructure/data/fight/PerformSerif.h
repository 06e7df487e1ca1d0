/*
 * Keeps two matching sets of name, line and voice, one for each leader, plus one background effect
 * id, all as plain strings. The constructor moves its by-value arguments into the members, and the
 * getters return const references to those members, so a reference must not outlive the record it
 * came from.
 */
#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fight {

// The lines the two leaders exchange before a fight.
class PerformSerif {
public:
    // All seven parameters are strings, so the compiler accepts them in any order: with
    // playerSerif and enemySerif swapped, each leader would get the other's line and no error
    // would show.
    PerformSerif(std::string playerName, std::string playerSerif, std::string playerVoice,
                 std::string enemyName, std::string enemySerif, std::string enemyVoice,
                 std::string bgEffectPrefabResourceId)
        : m_playerName(std::move(playerName)),
          m_playerSerif(std::move(playerSerif)),
          m_playerVoice(std::move(playerVoice)),
          m_enemyName(std::move(enemyName)),
          m_enemySerif(std::move(enemySerif)),
          m_enemyVoice(std::move(enemyVoice)),
          m_bgEffectPrefabResourceId(std::move(bgEffectPrefabResourceId)) {}

    const std::string& PlayerName() const noexcept { return m_playerName; }
    // The player leader's line to the enemy leader.
    const std::string& PlayerSerif() const noexcept { return m_playerSerif; }
    const std::string& PlayerVoice() const noexcept { return m_playerVoice; }
    const std::string& EnemyName() const noexcept { return m_enemyName; }
    const std::string& EnemySerif() const noexcept { return m_enemySerif; }
    const std::string& EnemyVoice() const noexcept { return m_enemyVoice; }
    const std::string& BgEffectPrefabResourceID() const noexcept { return m_bgEffectPrefabResourceId; }

private:
    std::string m_playerName;
    std::string m_playerSerif;
    std::string m_playerVoice;
    std::string m_enemyName;
    std::string m_enemySerif;
    std::string m_enemyVoice;
    std::string m_bgEffectPrefabResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fight
