/*
 * Sums, trims and classifies sets of four rates with their icons. Each operation builds a new Buff
 * and leaves its operands as they were. A plain sum keeps negative rates, so they still count
 * against positive ones added later; Normalize drops what is below 0 and therefore belongs after
 * the last addition.
 */
#include "domain/fight/statuseffect/Buff.h"

#include <utility>

namespace VRDA::Domain::Fight::StatusEffect {

Buff::Buff(StatusEffect::AttackRate attackRate, StatusEffect::DefenseRate defenseRate,
           StatusEffect::AgilityRate agilityRate, StatusEffect::HPRate hpRate,
           std::vector<Domain::ResourceCode> resourceCodes)
    : m_attackRate(attackRate),
      m_defenseRate(defenseRate),
      m_agilityRate(agilityRate),
      m_hpRate(hpRate),
      m_resourceCodes(std::move(resourceCodes)) {}

// The icon list gets exactly one entry here, whatever the code holds; a buff without icons needs
// the other constructor.
Buff::Buff(std::int32_t attackRateValue, std::int32_t defenseRateValue, std::int32_t agilityRateValue,
           std::int32_t hpRateValue, Domain::ResourceCode resourceCode)
    : Buff(StatusEffect::AttackRate(attackRateValue), StatusEffect::DefenseRate(defenseRateValue),
           StatusEffect::AgilityRate(agilityRateValue), StatusEffect::HPRate(hpRateValue),
           std::vector<Domain::ResourceCode>{std::move(resourceCode)}) {}

// Built on the first call and shared from then on; the language makes that first initialisation
// thread-safe.
const Buff& Buff::Default() {
    static const Buff instance(StatusEffect::AttackRate::Min(), StatusEffect::DefenseRate::Min(),
                               StatusEffect::AgilityRate::Min(), StatusEffect::HPRate::Min(), {});
    return instance;
}

Buff operator+(const Buff& self, const Buff& that) {
    std::vector<Domain::ResourceCode> codes;
    codes.reserve(self.m_resourceCodes.size() + that.m_resourceCodes.size());
    // Duplicates stay: two buffs with the same icon list it twice.
    codes.insert(codes.end(), self.m_resourceCodes.begin(), self.m_resourceCodes.end());
    codes.insert(codes.end(), that.m_resourceCodes.begin(), that.m_resourceCodes.end());
    return Buff(self.m_attackRate + that.m_attackRate, self.m_defenseRate + that.m_defenseRate,
                self.m_agilityRate + that.m_agilityRate, self.m_hpRate + that.m_hpRate, std::move(codes));
}

namespace {
template <class R>
R Normalized(R rate) {
    return rate.HasToNormalize() ? R::Min() : rate;
}
}  // namespace

Buff Buff::Normalize() const {
    return Buff(Normalized(m_attackRate), Normalized(m_defenseRate), Normalized(m_agilityRate),
                Normalized(m_hpRate), m_resourceCodes);
}

BuffStatus Buff::GetBuffStatus() const noexcept {
    // The favourable test has to come first: attack 100 with agility -50 is Up, and would be Down
    // if the tests were swapped. Rates are ints, so only four zeros reach None.
    if (m_attackRate.Value() >= 1 || m_defenseRate.Value() < 0 || m_agilityRate.Value() >= 1 ||
        m_hpRate.Value() >= 1) {
        return BuffStatus::Up;
    }
    if (m_attackRate.Value() < 0 || m_defenseRate.Value() >= 1 || m_agilityRate.Value() < 0 ||
        m_hpRate.Value() < 0) {
        return BuffStatus::Down;
    }
    return BuffStatus::None;
}

}  // namespace VRDA::Domain::Fight::StatusEffect
