#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "domain/assetbundle/Version.h"

namespace VRDA::Infrastructure::Asset {

// The asset version the client holds, sent with every game-server request. The text is four
// decimal numbers joined by ".": year, month, day and the build count of that day. The server moves
// it forward with a 426 reply; the change lives in memory only, so the next start derives it again
// from the stored package lists.
class Version final : public Domain::AssetBundle::Version {
public:
    // The client's own version, the least the current version can be.
    static constexpr std::string_view DefaultValue = DEFAULT_VALUE;

    // What the framework has stored: the version text of the first package list, or none when no
    // list is stored or its version is null.
    using StoredListVersionSource = std::function<std::optional<std::string>()>;

    // The process-wide current version, made on first use from the stored lists (see Create).
    // Read and written on the main thread.
    static Version& Instance();
    // The framework registers where the stored lists are before the first request; without a
    // source the current version starts at the default.
    static void SetStoredListVersionSource(StoredListVersionSource source);

    // The stored list's version when the default is not greater than it, else the default.
    static Version Create(const std::optional<std::string>& storedListVersion);

    explicit Version(std::string value) { Init(std::move(value)); }

    const std::string& Value() const override { return m_value; }
    void SetValue(std::string value) override { Init(std::move(value)); }
    std::int32_t Year() const override { return m_year; }
    void SetYear(std::int32_t value) override { m_year = value; }
    std::int32_t Month() const override { return m_month; }
    void SetMonth(std::int32_t value) override { m_month = value; }
    std::int32_t Day() const override { return m_day; }
    void SetDay(std::int32_t value) override { m_day = value; }
    std::int32_t Number() const override { return m_number; }
    void SetNumber(std::int32_t value) override { m_number = value; }

    // Keeps value as it is and reads the four numbers from it: a part that is missing or not a
    // 32-bit decimal number gives 0; parts after the fourth are ignored.
    void Init(std::string value);

    // True when this version is greater than text, comparing year, month, day and number in turn
    // (the text read as Init reads it); four equal numbers are not greater.
    bool IsGreaterThan(std::string_view text) const;

private:
    std::string m_value;
    std::int32_t m_year = 0;
    std::int32_t m_month = 0;
    std::int32_t m_day = 0;
    std::int32_t m_number = 0;
};

}  // namespace VRDA::Infrastructure::Asset
