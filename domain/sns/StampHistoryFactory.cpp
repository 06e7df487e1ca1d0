/*
 * Makes the stamp entries of a conversation, the counterpart of the text entries: Create stores
 * position, speaker, stamp and posting time in a private class read through IStampHistory.
 */
#include "domain/sns/StampHistoryFactory.h"

#include <utility>

namespace VRDA::Domain::Sns {

class StampHistoryFactory::StampHistoryImpl final : public IStampHistory {
public:
    StampHistoryImpl(Sns::Order order, Sns::Speaker speaker, std::shared_ptr<const IStamp> stamp,
                     ::Platform::DateTime dateTime)
        : m_order(order), m_speaker(speaker), m_stamp(std::move(stamp)), m_dateTime(dateTime) {}

    // Taken from the caller, who numbers the entries; nothing here keeps positions unique.
    Sns::Order Order() const override { return m_order; }
    Sns::Speaker Speaker() const override { return m_speaker; }
    ::Platform::DateTime SendDateTime() const override { return m_dateTime; }
    const std::shared_ptr<const IStamp>& Stamp() const override { return m_stamp; }

private:
    Sns::Order m_order;
    Sns::Speaker m_speaker;
    // Shared, not copied: several entries may point to one stamp, and each keeps it alive. A null
    // pointer is stored as it comes.
    std::shared_ptr<const IStamp> m_stamp;
    ::Platform::DateTime m_dateTime;
};

std::shared_ptr<const IStampHistory> StampHistoryFactory::Create(Sns::Order order, Sns::Speaker speaker,
                                                                 std::shared_ptr<const IStamp> stamp,
                                                                 ::Platform::DateTime dateTime) {
    return std::make_shared<const StampHistoryImpl>(order, speaker, std::move(stamp), dateTime);
}

}  // namespace VRDA::Domain::Sns
