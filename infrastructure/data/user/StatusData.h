/*
 * Pairs the header record with the footer record so that both travel as one answer.
 */
#pragma once

#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/user/FooterData.h"
#include "infrastructure/data/user/HeaderData.h"

namespace VRDA::Infrastructure::Data::User {

// What the header and the footer show.
class StatusData final {
public:
    StatusData(Shared<User::HeaderData> headerData, Shared<User::FooterData> footerData)
        : m_headerData(std::move(headerData)), m_footerData(std::move(footerData)) {}

    // The getter has the same name as the type it returns, so inside this class the type must be
    // written User::HeaderData.
    const Shared<User::HeaderData>& HeaderData() const noexcept { return m_headerData; }
    const Shared<User::FooterData>& FooterData() const noexcept { return m_footerData; }

private:
    Shared<User::HeaderData> m_headerData;
    Shared<User::FooterData> m_footerData;
};

}  // namespace VRDA::Infrastructure::Data::User
