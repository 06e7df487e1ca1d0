#pragma once

#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace VRDA::UseCase::Web {

// What the contact page reads of the device save file. The save-file layer implements it; the
// use cases never touch the file themselves.
class ISaveDataConnection {
public:
    // The part of the save record the contact page shows.
    struct Data {
        std::optional<std::string> UserHash;
    };

    virtual ~ISaveDataConnection() = default;

    // Whether the device holds a save file.
    virtual bool Exists() = 0;
    // Reads the save file; the task faults when it is missing or unreadable.
    virtual ::Platform::Task<Data> Load() = 0;
};

}  // namespace VRDA::UseCase::Web
