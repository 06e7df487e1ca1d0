#pragma once

#include <memory>
#include <vector>

#include "devtools/battle/bat002/model/IFighterWithStatus.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

// Three fighters, held by reference: a fight changes them in place.
class FighterTeam {
public:
    using FighterPtr = std::shared_ptr<Model::IFighterWithStatus>;

    FighterTeam(FighterPtr firstFighter, FighterPtr secondFighter, FighterPtr thirdFighter)
        : m_firstFighter(std::move(firstFighter)),
          m_secondFighter(std::move(secondFighter)),
          m_thirdFighter(std::move(thirdFighter)) {}

    const FighterPtr& FirstFighter() const noexcept { return m_firstFighter; }
    const FighterPtr& SecondFighter() const noexcept { return m_secondFighter; }
    const FighterPtr& ThirdFighter() const noexcept { return m_thirdFighter; }

    // The members still standing, in team order, as they are now.
    std::vector<FighterPtr> AliveFighters() const {
        std::vector<FighterPtr> alive;
        for (const FighterPtr& fighter : {m_firstFighter, m_secondFighter, m_thirdFighter}) {
            if (!fighter->IsDead()) {
                alive.push_back(fighter);
            }
        }
        return alive;
    }
    // The very object, not an equal one.
    bool IsTeamMember(const Model::IFighterWithStatus& fighter) const noexcept {
        return &fighter == m_firstFighter.get() || &fighter == m_secondFighter.get() ||
               &fighter == m_thirdFighter.get();
    }
    bool IsAllDead() const {
        return m_firstFighter->IsDead() && m_secondFighter->IsDead() && m_thirdFighter->IsDead();
    }

private:
    FighterPtr m_firstFighter;
    FighterPtr m_secondFighter;
    FighterPtr m_thirdFighter;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
