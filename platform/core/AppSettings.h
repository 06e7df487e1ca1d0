#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Setting.h"

// The client's deployment settings. The shipped assets/config/settings.toml carries a value for each;
// a user's settings.toml in the config folder overrides it. The defaults here are used only when
// neither file gives a value; secrets have none in code, so their values come from the files alone.
namespace Platform::AppSettings {

// The longest address the client takes from its settings. Servers commonly refuse a request line
// much past this, and every request carries the address with its path; a longer value is no address.
inline constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;

// Base address of the game-server API; endpoint paths are appended to it.
inline constexpr Setting<std::string> API_BASE_URL =
    Setting<std::string>{"server.api_base_url", "https://api.game.invalid/"}.AtMost(MAX_ADDRESS_LENGTH);
// Host name (no scheme) of the content server that serves the asset packages.
inline constexpr Setting<std::string> ASSET_HOST =
    Setting<std::string>{"server.asset_host", "assets.game.invalid"}.AtMost(MAX_ADDRESS_LENGTH);
// Base address (scheme and host, no trailing slash) of the web-content server: pages and news.
inline constexpr Setting<std::string> WEB_BASE_URL =
    Setting<std::string>{"web.base_url", "https://web.game.invalid"}.AtMost(MAX_ADDRESS_LENGTH);
// HTTP Basic credentials of the web-content server.
inline constexpr Setting<std::string> WEB_BASIC_USER{"web.basic_user", "", true};
inline constexpr Setting<std::string> WEB_BASIC_PASSWORD{"web.basic_password", "", true};
// The 32-character constant mixed into every request signature; the server holds the same value.
inline constexpr Setting<std::string> SIGNING_SALT{"security.signing_salt", "", true};

// The developer tools and the development scenes: off as shipped, turned on by a development
// settings file.
inline constexpr Setting<bool> DEVELOPMENT_ENABLED{"development.enabled", false};

// The secrets above: a user file that holds one must be readable by its owner alone.
inline constexpr std::string_view SECRET_NAMES[] = {WEB_BASIC_USER.Name(), WEB_BASIC_PASSWORD.Name(),
                                                    SIGNING_SALT.Name()};

}  // namespace Platform::AppSettings
