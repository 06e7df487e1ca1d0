#pragma once

#include <cstdint>
#include <memory>

#include "domain/mycard/CardId.h"
#include "domain/system/IProtocol.h"
#include "usecase/ValueProtocol.h"

namespace VRDA::UseCase::MyCard {

// What the protocols of the use cases on one owned card answer.
using CardIdProtocol = Domain::System::IProtocol<Domain::MyCard::CardId>;

namespace detail {

// One protocol class per use case, all of the same shape: Create keeps the raw uid. Owned card
// ids take any number, so the conversion always succeeds.
template <class UseCaseTag>
class OwnedCardProtocolClass {
public:
    OwnedCardProtocolClass() = delete;
    static std::shared_ptr<const CardIdProtocol> Create(std::int64_t uid) {
        return MakeValueProtocol<Domain::MyCard::CardId>(uid);
    }
};

}  // namespace detail

using CalculateStrengthenProtocol = detail::OwnedCardProtocolClass<struct CalculateStrengthenTag>;
using CalculateAwakeningProtocol = detail::OwnedCardProtocolClass<struct CalculateAwakeningTag>;
using CalculateLimitbreakProtocol = detail::OwnedCardProtocolClass<struct CalculateLimitbreakTag>;
using LockCardProtocol = detail::OwnedCardProtocolClass<struct LockCardTag>;
using UnlockCardProtocol = detail::OwnedCardProtocolClass<struct UnlockCardTag>;
using GetDetailProtocol = detail::OwnedCardProtocolClass<struct GetDetailTag>;
}  // namespace VRDA::UseCase::MyCard
