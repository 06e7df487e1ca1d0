#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::AssetBundle {

// The version of a package list, written "year.month.day.number" like the client's own version
// 2019.10.31.00. The text is the version's identity: two versions are equal when their texts are,
// so 2019.10.31.00 and 2019.10.31.0 are not equal although their four numbers are.
//
// Ordering compares the four numbers, year first. Against a text, the text is read as four numbers
// (a missing or unreadable part is 0); a text is never equal to a version, so against a text >=
// and <= answer what > and < answer. Ordering against nothing (nullptr) raises an
// InvalidOperationException; against anything else that is neither a version nor a text it does
// not compile.
//
// The concrete forms are the default below and the version of the stored package lists.
class Version {
public:
    using Parts = std::array<std::int32_t, 4>;

    static constexpr std::string_view DEFAULT_VALUE = "2019.10.31.00";

    virtual ~Version() = default;

    virtual const std::string& Value() const = 0;
    virtual void SetValue(std::string value) = 0;
    virtual std::int32_t Year() const = 0;
    virtual void SetYear(std::int32_t value) = 0;
    virtual std::int32_t Month() const = 0;
    virtual void SetMonth(std::int32_t value) = 0;
    virtual std::int32_t Day() const = 0;
    virtual void SetDay(std::int32_t value) = 0;
    virtual std::int32_t Number() const = 0;
    virtual void SetNumber(std::int32_t value) = 0;

    // The client's own version, made once on first use: "2019.10.31.00", read as 2019, 10, 31, 0.
    static const Version& Default();

    // The text split at each "." and parts 0 to 3 read as 32-bit decimal numbers (surrounding
    // white space and a leading sign allowed); a part that is missing, empty, not a number or out of
    // range reads 0, and parts after the fourth are ignored. "2020.1" reads 2020, 1, 0, 0.
    static Parts ReadParts(std::string_view text);

    bool Equals(const Version& that) const { return Value() == that.Value(); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(Value()); }

    friend bool operator==(const Version& left, const Version& right) { return left.Equals(right); }

    friend bool operator>(const Version& left, const Version& right) {
        return !left.Equals(right) && left.Order(right.PartsOf()) > 0;
    }
    friend bool operator<(const Version& left, const Version& right) {
        return !left.Equals(right) && left.Order(right.PartsOf()) < 0;
    }
    friend bool operator>=(const Version& left, const Version& right) {
        return left.Equals(right) || left > right;
    }
    friend bool operator<=(const Version& left, const Version& right) {
        return left.Equals(right) || left < right;
    }

    friend bool operator>(const Version& left, std::string_view right) {
        return left.Order(ReadParts(right)) > 0;
    }
    friend bool operator<(const Version& left, std::string_view right) {
        return left.Order(ReadParts(right)) < 0;
    }
    friend bool operator>=(const Version& left, std::string_view right) { return left > right; }
    friend bool operator<=(const Version& left, std::string_view right) { return left < right; }

    friend bool operator>(const Version&, std::nullptr_t) { throw ::Platform::InvalidOperationException(); }
    friend bool operator<(const Version&, std::nullptr_t) { throw ::Platform::InvalidOperationException(); }
    friend bool operator>=(const Version&, std::nullptr_t) { throw ::Platform::InvalidOperationException(); }
    friend bool operator<=(const Version&, std::nullptr_t) { throw ::Platform::InvalidOperationException(); }

protected:
    Version() = default;
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

private:
    Parts PartsOf() const { return {Year(), Month(), Day(), Number()}; }
    // Negative, 0 or positive as this version's numbers are below, equal to or above other.
    int Order(const Parts& other) const;

    class DefaultImpl;
};

}  // namespace VRDA::Domain::AssetBundle

template <>
struct std::hash<VRDA::Domain::AssetBundle::Version> {
    std::size_t operator()(const VRDA::Domain::AssetBundle::Version& version) const {
        return version.GetHashCode();
    }
};
