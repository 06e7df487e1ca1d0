/*
 * Turns player and fighter records into a common rank status, then derives from a before and after
 * pair how far a gauge must travel and how long a count-up beside it should take.
 */
#include "ui/scene/training/tra003/ui/GaugeStatus.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {
namespace {

template <class Status>
GaugeStatus From(const Status* status) noexcept {
    if (!status)
        return {};
    // The order must match the constructor: the last three values share one type, so a swap would
    // compile unnoticed.
    return {status->Rank(), status->NextExp(), status->MinExp(), status->MaxExp()};
}

}  // namespace

GaugeStatus GaugeStatus::Convert(const PlayerData::Status* status) noexcept {
    return From(status);
}

GaugeStatus GaugeStatus::Convert(const FighterData::Status* status) noexcept {
    return From(status);
}

GaugeStatus::Pair GaugeStatus::Convert(const PlayerData& data) noexcept {
    return {Convert(data.BeforeStatus().get()), Convert(data.AfterStatus().get())};
}

GaugeStatus::Pair GaugeStatus::Convert(const FighterData& data) noexcept {
    return {Convert(data.BeforeStatus().get()), Convert(data.AfterStatus().get())};
}

// NextExp is what is still missing to the next rank. With MinExp 100, MaxExp 300 and NextExp 50
// the fill is (200 - 50) / 200 = 0.75.
float GaugePlan::Fill(const GaugeStatus& status, std::int32_t rankMax) noexcept {
    if (status.Rank() >= rankMax)
        return 0;
    const std::int64_t span = status.MaxExp() - status.MinExp();
    if (span <= 0)
        return 0;
    return static_cast<float>(span - status.NextExp()) / static_cast<float>(span);
}

GaugePlan GaugePlan::Make(const GaugeStatus& before, const GaugeStatus& after,
                          std::int32_t rankMax) noexcept {
    GaugePlan plan;
    plan.startFill = Fill(before, rankMax);
    plan.addRank = after.Rank() - before.Rank();
    plan.isSetNewLevelZero = after.MaxExp() - after.MinExp() - after.NextExp() < 1;
    plan.finalFill = Fill(after, rankMax);
    if (plan.addRank < 1) {
        plan.addGauge = plan.finalFill - plan.startFill;
    } else {
        // Finishes the current bar, adds the whole bars between, then the final fill. From 0.75 up
        // two ranks to 0.5 gives 0.25 + 0.5 + 1 = 1.75.
        plan.addGauge = (1 - plan.startFill) + (plan.finalFill + static_cast<float>(plan.addRank - 1));
    }
    return plan;
}

// The cast drops the fraction, leaving the number of full bars: a start of 0.75 plus 1.75 reaches
// 2.5, so two flashes, and 1.75 + 0.4 = 2.15 seconds.
float GaugePlan::CountUpTime() const noexcept {
    return addGauge + 0.2f * static_cast<float>(static_cast<std::int32_t>(startFill + addGauge));
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI
