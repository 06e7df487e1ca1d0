#pragma once

#include <cstdint>
#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/system/IProtocol.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::PlayableFighter {

// What the protocols of the use cases on one fighter answer.
using FighterIdProtocol = Domain::System::IProtocol<Domain::Fighter::FighterId>;

namespace detail {

// One protocol class per use case, all of the same shape: Create keeps the raw fighter id. Fighter
// ids take any number, so the conversion always succeeds.
template <class UseCaseTag>
class FighterIdProtocolClass {
public:
    FighterIdProtocolClass() = delete;
    static std::shared_ptr<const FighterIdProtocol> Create(std::int32_t fighterId) {
        return MakeValueProtocol<Domain::Fighter::FighterId>(fighterId);
    }
};

}  // namespace detail

using GetFighterDataProtocol = detail::FighterIdProtocolClass<struct GetFighterDataTag>;
using RegisterPartnerFighterProtocol = detail::FighterIdProtocolClass<struct RegisterPartnerFighterTag>;
using UnRegisterPartnerProtocol = detail::FighterIdProtocolClass<struct UnRegisterPartnerTag>;
using TapFighterProtocol = detail::FighterIdProtocolClass<struct TapFighterTag>;
using GetFighterRelationshipInfoDataProtocol =
    detail::FighterIdProtocolClass<struct GetFighterRelationshipInfoDataTag>;

}  // namespace VRDA::UseCase::PlayableFighter
