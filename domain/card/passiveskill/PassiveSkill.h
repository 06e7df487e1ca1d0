#pragma once

#include <memory>

#include "domain/card/IPassiveSkill.h"

namespace VRDA::Domain::Card::PassiveSkill {

// Builds a passive skill holding exactly these values.
std::shared_ptr<const IPassiveSkill> Create(PassiveSkill::Level level, PassiveSkill::Body body,
                                            PassiveSkill::EffectValue effectValue,
                                            PassiveSkill::Target target, PassiveSkill::Scope scope,
                                            PassiveSkill::ProcessPattern processPattern, bool isActive,
                                            Domain::ResourceCode resourceCode);

}  // namespace VRDA::Domain::Card::PassiveSkill
