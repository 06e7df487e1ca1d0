#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace PlatformTests {

// Sets (or, with null, removes) an environment variable for the life of a test and puts it back.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name)) {
            m_previous = previous;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentGuard() {
        if (m_previous) {
            setenv(m_name.c_str(), m_previous->c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

// Sets the process time zone (TZ, then tzset) for the life of a test and puts the previous one back.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) : m_variable("TZ", zone) {
        if (!std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone)) {
            ADD_FAILURE() << "no zone data for " << zone << ": install tzdata (scripts/bootstrap)";
        }
        tzset();
    }

private:
    struct ReadZoneAgain {
        ~ReadZoneAgain() { tzset(); }
    };
    // Destroyed in reverse order: TZ is put back first, then read again.
    ReadZoneAgain m_readAgain;
    EnvironmentGuard m_variable;
};

}  // namespace PlatformTests
