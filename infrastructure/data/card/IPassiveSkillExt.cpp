/*
 * Turns a domain passive skill into the record that the skill rows show. Both Convert overloads
 * settle only the icon, one by searching a list and the other from a row already joined, and then
 * go through Build, which classifies the skill with GetSkillType and unwraps level and text. A
 * missing image is an error in the list form but tolerated in the pointer form.
 */
#include "infrastructure/data/card/IPassiveSkillExt.h"

#include <memory>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Data::Card {
namespace {

// The icon comes by value and is moved into the record, so the record does not depend on the
// lifetime of the image row.
Shared<SkillData> Build(const Domain::Card::IPassiveSkill& skill, std::string icon) {
    return std::make_shared<const SkillData>(skill.Level().Value(), skill.Body().Value(),
                                             IPassiveSkillExt::GetSkillType(skill), skill.IsActive(),
                                             std::move(icon));
}

}  // namespace

Shared<SkillData> IPassiveSkillExt::Convert(const Domain::Card::IPassiveSkill& skill,
                                            const std::vector<DB::Resource::CardSkillImage>& images) {
    for (const auto& image : images) {
        if (image.ResourceCode == skill.ResourceCode().Value()) {
            return Build(skill, image.IconLarge);
        }
    }
    throw Platform::InvalidOperationException("no skill image of resource code " +
                                              skill.ResourceCode().Value());
}

Shared<SkillData> IPassiveSkillExt::Convert(const Domain::Card::IPassiveSkill& skill,
                                            const DB::Resource::CardSkillImage* image) {
    return Build(skill, image ? image->IconLarge : std::string());
}

SkillData::Type IPassiveSkillExt::GetSkillType(const Domain::Card::IPassiveSkill& skill) noexcept {
    using Domain::Card::PassiveSkill::ProcessPattern;
    using Domain::Card::PassiveSkill::Target;
    const ProcessPattern pattern = skill.ProcessPattern();
    const Target target = skill.Target();
    const bool up = skill.EffectValue().IsUp();
    // Only a rise for Allies or a fall for Opponents has a display kind. MultiplicationATK on
    // Opponents with IsUp false gives AtkDown, while the same fall on Allies gives None.
    const bool raisesAllies = target == Target::Allies && up;
    const bool lowersOpponents = target == Target::Opponents && !up;
    switch (pattern) {
        case ProcessPattern::MultiplicationATK:
            return raisesAllies ? SkillData::Type::AtkUp
                                : (lowersOpponents ? SkillData::Type::AtkDown : SkillData::Type::None);
        case ProcessPattern::MultiplicationAGI:
            return raisesAllies ? SkillData::Type::AgiUp
                                : (lowersOpponents ? SkillData::Type::AgiDown : SkillData::Type::None);
        case ProcessPattern::MultiplicationHP:
            return raisesAllies ? SkillData::Type::MaxHpUp
                                : (lowersOpponents ? SkillData::Type::MaxHpDown : SkillData::Type::None);
        // Other patterns yield None instead of throwing, because an exception leaving this
        // noexcept function would terminate the program.
        default:
            return SkillData::Type::None;
    }
}

}  // namespace VRDA::Infrastructure::Data::Card
