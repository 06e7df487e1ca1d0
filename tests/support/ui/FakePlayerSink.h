/*
 * Records player updates for tests: each setter appends to one shared list, then overwrites its
 * latest values, so a test can check order and repeats through Updates or just the end state
 * through the getters. The static builders make expected entries to compare with recorded ones.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "ui/api/IApiPlayerSink.h"

namespace VRDA::Tests::Support::UI {

// A player sink that keeps what it was told, in order, beside the latest values.
class FakePlayerSink final : public VRDA::UI::Api::IApiPlayerSink {
public:
    struct Update {
        enum class Kind { Crystal, FightStar };
        Kind kind;
        std::int32_t first;   // free crystals, or the fight stars
        std::int32_t second;  // paid crystals; 0 for fight stars
        // Kind counts too, so FightStars(5) differs from Crystal(5, 0) although both hold 5 and 0.
        bool operator==(const Update&) const = default;
    };

    void SetCrystal(std::int32_t freeCrystal, std::int32_t paidCrystal) override {
        m_updates.push_back({Update::Kind::Crystal, freeCrystal, paidCrystal});
        m_freeCrystal = freeCrystal;
        m_paidCrystal = paidCrystal;
    }
    void SetFightStar(std::int32_t fightStar) override {
        m_updates.push_back({Update::Kind::FightStar, fightStar, 0});
        m_fightStar = fightStar;
    }

    const std::vector<Update>& Updates() const noexcept { return m_updates; }
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    std::int32_t FightStar() const noexcept { return m_fightStar; }

    static Update Crystal(std::int32_t freeCrystal, std::int32_t paidCrystal) {
        return {Update::Kind::Crystal, freeCrystal, paidCrystal};
    }
    static Update FightStars(std::int32_t fightStar) { return {Update::Kind::FightStar, fightStar, 0}; }

private:
    std::vector<Update> m_updates;
    // The latest values start at 0, so only Updates tells a reported 0 from no report.
    std::int32_t m_freeCrystal = 0;
    std::int32_t m_paidCrystal = 0;
    std::int32_t m_fightStar = 0;
};

}  // namespace VRDA::Tests::Support::UI
