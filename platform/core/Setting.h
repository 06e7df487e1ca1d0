#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

enum class SettingType { String, Int, Bool, Double };

// The declaration of one setting: its dotted name in the settings file ("server.api_base_url"), its
// type (std::string, std::int64_t, bool or double) and the default used when no file gives a value of
// that type. A secret's value is never written to the log. A text may be given the most characters it
// can hold (an address, say): a longer value is passed over as a value of the wrong type is.
template <class T>
class Setting {
    static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, double>,
                  "a setting is a string, an int64, a bool or a double");

public:
    // Text defaults are held as views so that declarations need no dynamic initialisation.
    using DefaultType = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    constexpr Setting(std::string_view name, DefaultType defaultValue, bool secret = false)
        : m_name(name), m_default(defaultValue), m_secret(secret) {}

    // The same setting, whose values longer than maxLength are passed over.
    constexpr Setting AtMost(std::size_t maxLength) const {
        static_assert(std::is_same_v<T, std::string>, "only a text has a length");
        Setting bounded = *this;
        bounded.m_maxLength = maxLength;
        return bounded;
    }

    constexpr std::string_view Name() const { return m_name; }
    T Default() const { return T(m_default); }
    constexpr bool IsSecret() const { return m_secret; }
    constexpr std::size_t MaxLength() const { return m_maxLength; }
    static constexpr SettingType Type() {
        if constexpr (std::is_same_v<T, std::string>) {
            return SettingType::String;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return SettingType::Int;
        } else if constexpr (std::is_same_v<T, bool>) {
            return SettingType::Bool;
        } else {
            return SettingType::Double;
        }
    }

private:
    std::string_view m_name;
    DefaultType m_default;
    bool m_secret;
    std::size_t m_maxLength = std::numeric_limits<std::size_t>::max();
};

}  // namespace Platform
