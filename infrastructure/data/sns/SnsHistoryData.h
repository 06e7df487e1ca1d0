#pragma once

#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Sns {

// One entry of a conversation: a text entry has an empty stamp, a stamp entry an empty message.
class SnsHistoryData final {
public:
    SnsHistoryData(bool isPlayer, Platform::DateTime sendDateTime, std::string message,
                   std::string stampResourceId)
        : m_isPlayer(isPlayer),
          m_sendDateTime(sendDateTime),
          m_message(std::move(message)),
          m_stampResourceId(std::move(stampResourceId)) {}

    // The player sent the entry.
    bool IsPlayer() const noexcept { return m_isPlayer; }
    Platform::DateTime SendDateTime() const noexcept { return m_sendDateTime; }
    const std::string& Message() const noexcept { return m_message; }
    const std::string& StampResourceID() const noexcept { return m_stampResourceId; }

private:
    bool m_isPlayer;
    Platform::DateTime m_sendDateTime;
    std::string m_message;
    std::string m_stampResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Sns
