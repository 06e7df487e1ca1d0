/*
 * Declares the static factory for text entries of a conversation; the concrete class is only named
 * here, so its layout can change without touching callers.
 */
#pragma once

#include <memory>

#include "domain/sns/IHistory.h"

namespace VRDA::Domain::Sns {

class MessageHistoryFactory {
public:
    MessageHistoryFactory() = delete;

    static std::shared_ptr<const IMessageHistory> Create(Sns::Order order, Sns::Speaker speaker,
                                                         Sns::Message message,
                                                         ::Platform::DateTime sendDateTime);

private:
    class MessageHistoryImpl;
};

}  // namespace VRDA::Domain::Sns
