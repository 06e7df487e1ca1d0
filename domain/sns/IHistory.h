#pragma once

#include <memory>

#include "domain/sns/IStamp.h"
#include "domain/sns/Message.h"
#include "domain/sns/Order.h"
#include "domain/sns/Speaker.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Sns {

// One entry of a conversation: a stamp entry (IStampHistory) or a fighter's text (IMessageHistory).
// Entries have no equality of their own: two entries are the same only when they are one object.
class IHistory {
public:
    virtual ~IHistory() = default;

    // In a fetched history the entry's index among the shown entries, from 0; in the answer of a
    // send, 1 for the player's stamp and 2 onward for the replies.
    virtual Sns::Order Order() const = 0;
    virtual Sns::Speaker Speaker() const = 0;
    // When the entry was posted.
    virtual ::Platform::DateTime SendDateTime() const = 0;
};

// A fighter's text message.
class IMessageHistory : public IHistory {
public:
    virtual const Sns::Message& Message() const = 0;
};

// A stamp sent by the player or by a fighter.
class IStampHistory : public IHistory {
public:
    virtual const std::shared_ptr<const IStamp>& Stamp() const = 0;
};

}  // namespace VRDA::Domain::Sns
