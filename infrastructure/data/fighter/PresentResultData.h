#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Fighter {

// The result of giving a fighter a present.
class PresentResultData final {
public:
    PresentResultData(std::int32_t intimacy, bool isSuccess) : m_intimacy(intimacy), m_isSuccess(isSuccess) {}

    // The intimacy the screen shows after the present.
    std::int32_t Intimacy() const noexcept { return m_intimacy; }
    // The present counted as a success: the screen plays the success line, else the ordinary one.
    bool IsSuccess() const noexcept { return m_isSuccess; }

private:
    std::int32_t m_intimacy;
    bool m_isSuccess;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
