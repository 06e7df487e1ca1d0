#include "platform/core/Settings.h"

#include <sys/stat.h>
#include <toml++/toml.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/AppSettings.h"
#include "platform/core/BoundedRead.h"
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
        // Only for the user file: whoever else can read it must not find a secret there.
        bool secretsRefused = false;
    };
    File user;
    File defaults;
    mutable std::mutex warnedMutex;
    mutable std::set<std::string> warned;
    mutable bool secretsNoticeGiven = false;
    mode_t userMode = 0;

    // The client runs with its log off, so a refusal of the user's secrets would go unseen and
    // the player would never learn why the file has no effect: it is said on standard error too,
    // once, with the mode that mends it.
    void TellSecretsPassedOver(bool wholeFile) const {
        {
            std::lock_guard lock(warnedMutex);
            if (std::exchange(secretsNoticeGiven, true)) {
                return;
            }
        }
        if (Log::IsEnabled()) {
            return;
        }
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(userMode & 07777));
        std::fprintf(stderr,
                     "settings file %s holds secrets and can be read by other users (mode %s), so %s "
                     "passed over; make it mode 0600 (chmod 600 %s)\n",
                     user.label.c_str(), mode, wholeFile ? "all of it is" : "its secrets are",
                     user.label.c_str());
    }

    // Warns once per file and setting, naming the setting only.
    void WarnOnce(const File& file, std::string_view name, const std::string& message) const {
        std::string key = file.label + "\n" + std::string(name);
        {
            std::lock_guard lock(warnedMutex);
            if (!warned.insert(key).second) {
                return;
            }
        }
        Log::Warning(message);
    }

    void WarnWrongType(const File& file, std::string_view name, SettingType type) const {
        WarnOnce(file, name,
                 "setting '" + std::string(name) + "' in " + file.label + " is not " + TypeName(type) +
                     "; passed over");
    }

    template <class T>
    std::optional<T> Read(const File& file, const Setting<T>& setting) const {
        const auto node = file.table.at_path(setting.Name());
        if (!node) {
            return std::nullopt;
        }
        if (setting.IsSecret() && file.secretsRefused) {
            WarnOnce(file, setting.Name(),
                     "setting '" + std::string(setting.Name()) + "' in " + file.label +
                         " is a secret in a file other users can read; passed over");
            TellSecretsPassedOver(false);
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
        if constexpr (std::is_same_v<T, std::string>) {
            if (value && value->size() > setting.MaxLength()) {
                WarnOnce(file, setting.Name(),
                         "setting '" + std::string(setting.Name()) + "' in " + file.label +
                             " is longer than " + std::to_string(setting.MaxLength()) +
                             " characters; passed over");
                return std::nullopt;
            }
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

// TOML allows characters beyond ASCII only inside strings and comments. The TOML library reaches
// undefined behaviour when it tests some of them (U+0216, say) for white space, which it does
// wherever white space may stand and while it reports a fault in the text around it. So a file is
// first parsed as its ASCII shadow, the same text with every such character inside a string or a
// comment replaced by "x": only a file whose shadow is sound TOML reaches the parser as it is. A
// character beyond ASCII anywhere else means the file is not TOML; no shadow is made for it.
// A quote opens a string only where a key or value may start, as it does for the parser; where the
// two might disagree the shadow fails to parse, and the file is refused rather than risked.
// After a backslash in a basic string the parser reads an escape, or for a line-ending backslash
// skips the white space that follows, testing each character itself: none of those may lie beyond
// ASCII.
bool EscapesStayAscii(std::string_view body) {
    for (std::size_t j = 0; j < body.size(); ++j) {
        if (body[j] != '\\') {
            continue;
        }
        std::size_t k = j + 1;
        while (k < body.size() && (body[k] == ' ' || body[k] == '\t' || body[k] == '\r' || body[k] == '\n')) {
            ++k;
        }
        if (k < body.size() && static_cast<unsigned char>(body[k]) >= 0x80) {
            return false;
        }
        ++j;
    }
    return true;
}

std::optional<std::string> AsciiShadow(std::string_view t) {
    auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    std::string shadow(t);
    auto cover = [&](std::size_t from, std::size_t to) {
        for (std::size_t j = from; j < to && j < shadow.size(); ++j) {
            if (beyondAscii(shadow[j])) {
                shadow[j] = 'x';
            }
        }
    };
    // The last character that was neither a space nor a tab (a new line counts as one), and whether
    // it stands in a value (after "=" on its line), where a "." belongs to a number, not a dotted key.
    char previous = '\n';
    bool inValue = false;
    auto opensString = [&](char before) {
        return before == '\n' || before == '=' || before == '[' || before == ',' || before == '{' ||
               (before == '.' && !inValue);
    };
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n) {
        const char c = t[i];
        const std::size_t from = i;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            while (i < n && t[i] != '\n') {
                ++i;
            }
            cover(from, i);
            continue;
        }
        const bool quote = c == '"' || c == '\'';
        // Taken for a multi-line string only as a key's value; elsewhere the parser may read it otherwise.
        if (quote && previous == '=' && (t.compare(i, 3, "\"\"\"") == 0 || t.compare(i, 3, "'''") == 0)) {
            const std::size_t end = t.find(t.substr(i, 3), i + 3);
            i = end == std::string_view::npos ? n : end + 3;
            if (c == '"' && !EscapesStayAscii(t.substr(from + 3, i - from - 3))) {
                return std::nullopt;
            }
            cover(from, i);
        } else if (quote && opensString(previous)) {
            ++i;
            while (i < n && t[i] != c && t[i] != '\n') {
                i += (c == '"' && t[i] == '\\') ? 2 : 1;
            }
            if (c == '"' && !EscapesStayAscii(t.substr(from + 1, i - from - 1))) {
                return std::nullopt;
            }
            cover(from, i);
            if (i < n && t[i] == '\n') {
                // Not closed on its line: what follows starts afresh, as after any line.
                previous = '\n';
                inValue = false;
                continue;
            }
            ++i;
        } else if (beyondAscii(c)) {
            return std::nullopt;
        } else {
            ++i;
        }
        previous = quote ? '"' : c;
        if (c == '=') {
            inValue = true;
        } else if (c == '\n') {
            inValue = false;
        }
    }
    return shadow;
}

bool HoldsAppSecret(const toml::table& table) {
    for (const std::string_view name : AppSettings::SECRET_NAMES) {
        if (table.at_path(name)) {
            return true;
        }
    }
    return false;
}

void Load(const std::filesystem::path& path, bool required, toml::table& table, mode_t& mode) {
    mode = 0;
    const auto passOver = [&path](const std::string& why) {
        Log::Warning("settings file " + path.string() + " " + why + "; passed over");
    };
    BoundedRead file;
    file.outcome = BoundedRead::Outcome::Absent;
    if (!path.empty()) {
        file = BoundedRead::Of(path, Settings::MAX_FILE_BYTES);
    }
    switch (file.outcome) {
        case BoundedRead::Outcome::Absent:
            if (required) {
                Log::Warning("settings file " + path.string() + " not found; using the built-in defaults");
            }
            return;
        case BoundedRead::Outcome::NotAFile:
            passOver("is not a file");
            return;
        case BoundedRead::Outcome::TooLarge:
            passOver("is larger than a settings file can be (more than " +
                     std::to_string(Settings::MAX_FILE_BYTES) + " bytes)");
            return;
        case BoundedRead::Outcome::Failed:
            passOver("cannot be read");
            return;
        case BoundedRead::Outcome::Read:
            break;
    }
    mode = file.mode;
    // A file anyone may change could point the client anywhere: nothing in it is taken.
    if ((mode & S_IWOTH) != 0) {
        passOver("can be written by other users");
        return;
    }
    const std::string& text = file.bytes;
    const std::optional<std::string> shadow = AsciiShadow(text);
    if (!shadow) {
        Log::Warning(
            "settings file " + path.string() +
            " is not valid TOML (characters beyond ASCII outside strings and comments); passed over");
        return;
    }
    try {
        static_cast<void>(toml::parse(*shadow, path.string()));
        table = toml::parse(text, path.string());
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
    mode_t mode = 0;
    Load(sources.defaults, true, m_files->defaults.table, mode);
    Load(sources.user, false, m_files->user.table, mode);
    // The shipped file is installed readable by all and carries the deployment's secrets; the user's
    // own file must keep any secret it holds from other users.
    m_files->userMode = mode;
    if ((mode & (S_IRGRP | S_IROTH)) != 0) {
        if (HoldsAppSecret(m_files->user.table)) {
            Log::Warning("settings file " + sources.user.string() +
                         " holds secrets and can be read by other users (make it mode 0600); passed over");
            m_files->user.table = toml::table();
            m_files->TellSecretsPassedOver(true);
        }
        m_files->user.secretsRefused = true;
    }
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
