#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ScopedInstanceOverride.h"
#include "platform/core/Setting.h"

namespace Platform {

// The settings of the client, read once from two TOML files: the shipped defaults and the user's
// overrides. A value is taken from the user file, else from the shipped file, else from the setting's
// declared default; a value of the wrong type is passed over with a warning in the log (which names the
// setting, never its value). A missing user file is normal; an unreadable one is passed over whole,
// as is anything at its path that is not a regular file, or a file larger than MAX_FILE_BYTES.
class Settings {
public:
    // Far more than a settings file takes (the shipped one holds a few kilobytes): a larger file is
    // refused by its size, unread.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

    struct Sources {
        std::filesystem::path defaults;
        std::filesystem::path user;
    };

    // The shipped file: $VRDA_ASSETS_DIR/config/settings.toml, else the first assets/config/settings.toml
    // found beside the executable or in one of its parent folders.
    // The user file: $VRDA_SETTINGS_FILE, else $XDG_CONFIG_HOME/vrda/settings.toml, else
    // ~/.config/vrda/settings.toml.
    static Sources DefaultSources();

    explicit Settings(const Sources& sources);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    std::string Get(const Setting<std::string>& setting) const;
    std::int64_t Get(const Setting<std::int64_t>& setting) const;
    bool Get(const Setting<bool>& setting) const;
    double Get(const Setting<double>& setting) const;

    // Made from DefaultSources() on first use, unless a test installed another.
    static Settings& Instance();
    // Installs `settings` (null puts the real ones back) and answers the previous replacement.
    // Use ScopedSettingsOverride rather than calling this directly.
    static Settings* SetInstanceForTesting(Settings* settings);

private:
    struct Files;
    std::unique_ptr<Files> m_files;
};

using ScopedSettingsOverride = ScopedInstanceOverride<Settings>;

}  // namespace Platform
