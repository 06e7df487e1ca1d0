#pragma once

#include <memory>

#include "domain/settings/Volume.h"

namespace VRDA::Domain::Settings {

// The player's device settings: three volumes and whether push notifications are wanted.
class ISettings {
public:
    virtual ~ISettings() = default;
    virtual Volume BGM() const = 0;
    virtual Volume SE() const = 0;
    virtual Volume Voice() const = 0;
    virtual bool IsNotified() const = 0;
};

class Setting {
public:
    Setting() = delete;

    static std::shared_ptr<const ISettings> Create(Volume bgm, Volume se, Volume voice, bool isNotified);
    // One shared instance: volumes 7, 3 and 8, notifications on.
    static const std::shared_ptr<const ISettings>& Default();
};

}  // namespace VRDA::Domain::Settings
