/*
 * Carries the currency's name, description, free and paid quantities and thumbnail id, all fixed
 * at construction and read through const accessors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Item {

// The premium currency as a recovery option.
class CrystalData final {
public:
    // The free quantity comes before the paid one and both are plain integers, so swapped
    // arguments still compile.
    CrystalData(std::string name, std::string descript, std::int32_t freeQuantity, std::int32_t paidQuantity,
                std::string thumnailResourseId)
        : m_name(std::move(name)),
          m_descript(std::move(descript)),
          m_freeQuantity(freeQuantity),
          m_paidQuantity(paidQuantity),
          m_thumnailResourseId(std::move(thumnailResourseId)) {}

    const std::string& Name() const noexcept { return m_name; }
    const std::string& Descript() const noexcept { return m_descript; }
    // Free and paid amounts stay separate and no total is kept; a reader that needs the sum adds
    // the two.
    std::int32_t FreeQuantity() const noexcept { return m_freeQuantity; }
    std::int32_t PaidQuantity() const noexcept { return m_paidQuantity; }
    const std::string& ThumnailResourseID() const noexcept { return m_thumnailResourseId; }

private:
    std::string m_name;
    std::string m_descript;
    std::int32_t m_freeQuantity;
    std::int32_t m_paidQuantity;
    std::string m_thumnailResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Item
