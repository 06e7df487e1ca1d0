#pragma once

#include <cstdint>
#include <utility>

namespace VRDA::Domain::Algorithm::Ramdom {

// A candidate and its relative weight; weights need not add up to any total.
template <class T>
class Weighted {
public:
    Weighted(std::int32_t weight, T value) : m_weight(weight), m_value(std::move(value)) {}

    std::int32_t Weight() const noexcept { return m_weight; }
    const T& Value() const noexcept { return m_value; }

    friend bool operator==(const Weighted&, const Weighted&) = default;

private:
    std::int32_t m_weight;
    T m_value;
};

}  // namespace VRDA::Domain::Algorithm::Ramdom
