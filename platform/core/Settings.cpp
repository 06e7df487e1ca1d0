#include "platform/core/Settings.h"

#include <toml++/toml.h>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "platform/core/DevicePaths.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr const char* APP_FOLDER = "vrda";

std::atomic<Settings*> g_override{nullptr};

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path FindShippedDefaults() {
    return DevicePaths::StreamingAssetsPath() / "config" / "settings.toml";
}

const char* TypeName(SettingType type) {
    switch (type) {
        case SettingType::String:
            return "text";
        case SettingType::Int:
            return "an integer";
        case SettingType::Bool:
            return "a boolean";
        case SettingType::Double:
            return "a number";
    }
    return "?";
}

}  // namespace

struct Settings::Files {
    struct File {
        std::string label;
        toml::table table;
    };
    File user;
    File defaults;
    mutable std::mutex warnedMutex;
    mutable std::set<std::string> warned;

    // Warns once per file and setting, naming the setting only.
    void WarnWrongType(const File& file, std::string_view name, SettingType type) const {
        std::string key = file.label + "\n" + std::string(name);
        {
            std::lock_guard lock(warnedMutex);
            if (!warned.insert(key).second) {
                return;
            }
        }
        Log::Warning("setting '" + std::string(name) + "' in " + file.label + " is not " + TypeName(type) +
                     "; passed over");
    }

    template <class T>
    std::optional<T> Read(const File& file, const Setting<T>& setting) const {
        const auto node = file.table.at_path(setting.Name());
        if (!node) {
            return std::nullopt;
        }
        std::optional<T> value;
        if constexpr (std::is_same_v<T, double>) {
            value = node.template value<double>();  // an integer is a number too
        } else {
            value = node.template value_exact<T>();
        }
        if (!value) {
            WarnWrongType(file, setting.Name(), setting.Type());
        }
        return value;
    }

    template <class T>
    T Resolve(const Setting<T>& setting) const {
        if (auto value = Read(user, setting)) {
            return *value;
        }
        if (auto value = Read(defaults, setting)) {
            return *value;
        }
        return setting.Default();
    }
};

namespace {

void Load(const std::filesystem::path& path, bool required, toml::table& table) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) {
        if (required) {
            Log::Warning("settings file " + path.string() + " not found; using the built-in defaults");
        }
        return;
    }
    try {
        table = toml::parse_file(path.string());
    } catch (const toml::parse_error& e) {
        // The parser's description may quote the text around the fault, which may be a secret.
        Log::Warning("settings file " + path.string() + " is not valid TOML (line " +
                     std::to_string(e.source().begin.line) + "); passed over");
        table = toml::table();
    }
}

}  // namespace

Settings::Sources Settings::DefaultSources() {
    Sources sources;
    sources.defaults = FindShippedDefaults();
    if (const auto file = FromEnvironment("VRDA_SETTINGS_FILE")) {
        sources.user = *file;
    } else if (const auto config = FromEnvironment("XDG_CONFIG_HOME")) {
        sources.user = *config / APP_FOLDER / "settings.toml";
    } else if (const auto home = FromEnvironment("HOME")) {
        sources.user = *home / ".config" / APP_FOLDER / "settings.toml";
    }
    return sources;
}

Settings::Settings(const Sources& sources) : m_files(std::make_unique<Files>()) {
    m_files->defaults.label = sources.defaults.string();
    m_files->user.label = sources.user.string();
    Load(sources.defaults, true, m_files->defaults.table);
    Load(sources.user, false, m_files->user.table);
}

Settings::~Settings() = default;

std::string Settings::Get(const Setting<std::string>& setting) const {
    return m_files->Resolve(setting);
}
std::int64_t Settings::Get(const Setting<std::int64_t>& setting) const {
    return m_files->Resolve(setting);
}
bool Settings::Get(const Setting<bool>& setting) const {
    return m_files->Resolve(setting);
}
double Settings::Get(const Setting<double>& setting) const {
    return m_files->Resolve(setting);
}

Settings& Settings::Instance() {
    if (Settings* replacement = g_override.load(std::memory_order_acquire)) {
        return *replacement;
    }
    static Settings real(DefaultSources());
    return real;
}

Settings* Settings::SetInstanceForTesting(Settings* settings) {
    return g_override.exchange(settings, std::memory_order_acq_rel);
}

}  // namespace Platform
