/*
 * Makes the text entries of a conversation: Create moves the message into a private class and
 * copies the small values beside it, and the entry is then read through IMessageHistory.
 */
#include "domain/sns/MessageHistoryFactory.h"

#include <utility>

namespace VRDA::Domain::Sns {

class MessageHistoryFactory::MessageHistoryImpl final : public IMessageHistory {
public:
    MessageHistoryImpl(Sns::Order order, Sns::Speaker speaker, Sns::Message message,
                       ::Platform::DateTime sendDateTime)
        : m_order(order), m_speaker(speaker), m_message(std::move(message)), m_sendDateTime(sendDateTime) {}

    // The position is the caller's number; it is not worked out from the posting time.
    Sns::Order Order() const override { return m_order; }
    // Stored as given: being a text entry does not set the speaker.
    Sns::Speaker Speaker() const override { return m_speaker; }
    ::Platform::DateTime SendDateTime() const override { return m_sendDateTime; }
    // Refers to the text inside this entry, so it must not outlive the entry.
    const Sns::Message& Message() const override { return m_message; }

private:
    Sns::Order m_order;
    Sns::Speaker m_speaker;
    Sns::Message m_message;
    ::Platform::DateTime m_sendDateTime;
};

std::shared_ptr<const IMessageHistory> MessageHistoryFactory::Create(Sns::Order order, Sns::Speaker speaker,
                                                                     Sns::Message message,
                                                                     ::Platform::DateTime sendDateTime) {
    return std::make_shared<const MessageHistoryImpl>(order, speaker, std::move(message), sendDateTime);
}

}  // namespace VRDA::Domain::Sns
