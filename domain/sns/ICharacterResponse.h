#pragma once

#include <memory>
#include <optional>

#include "domain/sns/IStamp.h"
#include "domain/sns/Message.h"
#include "domain/sns/ResponseType.h"

namespace VRDA::Domain::Sns {

// One reply of a fighter: a stamp or a message, never both. No equality of its own.
class ICharacterResponse {
public:
    virtual ~ICharacterResponse() = default;

    // Absent (null) in a message reply.
    virtual const std::shared_ptr<const IStamp>& Stamp() const = 0;
    // Absent in a stamp reply.
    virtual const std::optional<Sns::Message>& Message() const = 0;
    virtual Sns::ResponseType ResponseType() const = 0;
};

class CharacterResponseFactory {
public:
    CharacterResponseFactory() = delete;

    // A stamp reply.
    static std::shared_ptr<const ICharacterResponse> Create(std::shared_ptr<const IStamp> stamp);
    // A message reply.
    static std::shared_ptr<const ICharacterResponse> Create(Sns::Message message);

private:
    class CharacterResponseImpl;
};

}  // namespace VRDA::Domain::Sns
