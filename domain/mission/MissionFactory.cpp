/*
 * Builds missions as fixed snapshots: Create moves its arguments into a MissionImpl, and the
 * getters return them unchanged. No member has a setter, so new progress or a new status takes a
 * new object, which still compares equal to the old one because IMission compares ids alone. Only
 * CanReceive computes anything, from the stored status, deadline and progress.
 */
#include <utility>

#include "domain/mission/IMission.h"

namespace VRDA::Domain::Mission {

class MissionFactory::MissionImpl final : public IMission {
public:
    MissionImpl(MissionId id, Mission::Attribute::IType attribute, Title missionTitle, State status,
                std::shared_ptr<const Mission::Reward::IType> reward, Mission::LimitDateTime limitDateTime,
                Achievement achieved, Achievement desired)
        : m_id(id),
          m_attribute(attribute),
          m_missionTitle(std::move(missionTitle)),
          m_status(status),
          m_reward(std::move(reward)),
          m_limitDateTime(limitDateTime),
          m_achieved(achieved),
          m_desired(desired) {}

    MissionId Id() const override { return m_id; }
    Mission::Attribute::IType Attribute() const override { return m_attribute; }
    const Title& MissionTitle() const override { return m_missionTitle; }
    State Status() const override { return m_status; }
    // The reference lasts as long as this mission; copy the shared pointer to keep the reward
    // beyond that. A null reward given to Create comes back as null.
    const std::shared_ptr<const Mission::Reward::IType>& Reward() const override { return m_reward; }
    Mission::LimitDateTime LimitDateTime() const override { return m_limitDateTime; }
    Achievement Achieved() const override { return m_achieved; }
    Achievement Desired() const override { return m_desired; }

    bool CanReceive() const override {
        if (m_status != State::Completed) {
            return false;
        }
        // Read from the game clock on each call, so the answer can turn from true to false on an
        // unchanged mission. A deadline equal to now still passes.
        if (m_limitDateTime.IsTimeout()) {
            return false;
        }
        // Reaching the target is enough: 3 of 3 or 4 of 3 gives true, 2 of 3 gives false.
        return m_achieved >= m_desired;
    }

private:
    MissionId m_id;
    Mission::Attribute::IType m_attribute;
    Title m_missionTitle;
    State m_status;
    std::shared_ptr<const Mission::Reward::IType> m_reward;
    Mission::LimitDateTime m_limitDateTime;
    Achievement m_achieved;
    Achievement m_desired;
};

// The last two arguments have the same type, so the compiler won't catch progress and target being
// swapped.
std::shared_ptr<const IMission> MissionFactory::Create(MissionId id, Mission::Attribute::IType attribute,
                                                       Title missionTitle, State status,
                                                       std::shared_ptr<const Mission::Reward::IType> reward,
                                                       Mission::LimitDateTime limitDateTime,
                                                       Achievement achieved, Achievement desired) {
    return std::make_shared<const MissionImpl>(id, attribute, std::move(missionTitle), status,
                                               std::move(reward), limitDateTime, achieved, desired);
}

}  // namespace VRDA::Domain::Mission
