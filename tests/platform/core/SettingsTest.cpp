/*
 * Checks how layered settings files are turned into values, and above all when a file or a single
 * value is refused. Each test writes small TOML files into a folder of its own, builds a Settings
 * from a shipped path and a user path, and reads typed settings back; the numbers differ by
 * source, so a result tells which layer answered. A refused user value falls back to the shipped
 * file, and a refused shipped one to the declared default. Log captures are opened before the
 * Settings is built, because reading the files can already warn. The last tests cover how the
 * paths are chosen, how an instance is replaced, and the real shipped file.
 */
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/core/AppSettings.h"
#include "platform/core/Log.h"
#include "tests/support/TestEnvironment.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using PlatformTests::EnvironmentGuard;

// A setting is a key with its declared default; the value type decides which TOML values are
// accepted for it.
constexpr Setting<std::string> NAME{"game.name", "declared"};
// The default 3 appears in no file written below, which use 5, 7 and 9, so reading 3 proves that
// neither file supplied the value.
constexpr Setting<std::int64_t> RETRIES{"net.retries", 3};
constexpr Setting<bool> VERBOSE{"debug.verbose", false};
constexpr Setting<double> VOLUME{"sound.volume", 0.5};
// The third argument marks the setting as secret, which brings in the permission checks on the
// user's file.
constexpr Setting<std::string> TOKEN{"net.token", "", true};

// Gives each test a real folder on disk, since the code under test looks at file kinds, sizes and
// modes as well as at text.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps tests within one process apart.
        m_folder =
            fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    // Removes whatever a test left, including a FIFO or a nested folder at the user's path.
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path Write(const char* name, const std::string& text) {
        const fs::path path = m_folder / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a Settings reads it. An existing file of that name is
        // truncated.
        std::ofstream(path) << text;
        return path;
    }

    fs::path m_folder;
};

TEST_F(SettingsTest, DeclaredDefaultsStandInForMissingFiles) {
    Log::ScopedCapture log;
    // The order is shipped file first, user file second; the second takes precedence wherever both
    // give a usable value.
    const Settings settings({m_folder / "absent-defaults.toml", m_folder / "absent-user.toml"});
    EXPECT_EQ(settings.Get(NAME), "declared");
    EXPECT_EQ(settings.Get(RETRIES), 3);
    EXPECT_FALSE(settings.Get(VERBOSE));
    EXPECT_DOUBLE_EQ(settings.Get(VOLUME), 0.5);
    // Only the shipped file is expected to exist.
    EXPECT_TRUE(log.Contains("absent-defaults.toml"));
    // A missing user file is an ordinary state and stays silent.
    EXPECT_FALSE(log.Contains("absent-user.toml"));
}

TEST_F(SettingsTest, TheUserFileOverridesTheShippedOneKeyByKey) {
    const fs::path defaults =
        Write("defaults.toml", "[game]\nname = \"shipped\"\n[net]\nretries = 5\n[sound]\nvolume = 0.8\n");
    // The dotted key at the top level and the [net] table in the shipped file name the same
    // setting, so 7 replaces 5 while the name and the volume, absent here, still come from the
    // shipped file.
    const fs::path user = Write("user.toml", "net.retries = 7\n[debug]\nverbose = true\n");
    const Settings settings({defaults, user});
    EXPECT_EQ(settings.Get(NAME), "shipped");
    EXPECT_EQ(settings.Get(RETRIES), 7);
    EXPECT_TRUE(settings.Get(VERBOSE));
    EXPECT_DOUBLE_EQ(settings.Get(VOLUME), 0.8);
}

// A wrong type costs only that one value: retries falls back to the shipped 5, the token to the
// shipped text, and verbose, which the shipped file lacks, to its declared false.
TEST_F(SettingsTest, AValueOfTheWrongTypeIsPassedOverWithoutShowingIt) {
    const fs::path defaults = Write("defaults.toml", "[net]\nretries = 5\ntoken = \"shipped-token\"\n");
    const fs::path user =
        Write("user.toml",
              "[net]\nretries = \"many\"\ntoken = 424242\n[debug]\nverbose = 1\n[sound]\nvolume = 1\n");
    Log::ScopedCapture log;
    const Settings settings({defaults, user});
    EXPECT_EQ(settings.Get(RETRIES), 5);
    EXPECT_EQ(settings.Get(TOKEN), "shipped-token");
    EXPECT_FALSE(settings.Get(VERBOSE));
    // Conversion goes from integer to floating point only; the integer 1 given for the boolean
    // above is refused.
    EXPECT_DOUBLE_EQ(settings.Get(VOLUME), 1.0);  // an integer is a number
    EXPECT_TRUE(log.Contains("net.retries"));
    EXPECT_TRUE(log.Contains("net.token"));
    EXPECT_TRUE(log.Contains("debug.verbose"));
    EXPECT_FALSE(log.Contains("sound.volume"));
    // The warning may name the key but must not quote the rejected value, because a mistyped
    // secret is still a secret.
    EXPECT_FALSE(log.Contains("424242"));
    EXPECT_FALSE(log.Contains("many"));

    // One warning per setting and file, however often it is read.
    const std::size_t warnings = log.Entries().size();
    // The first read of this setting came before the count was taken, so a second warning here
    // would raise it.
    settings.Get(RETRIES);
    EXPECT_EQ(log.Entries().size(), warnings);
}

TEST_F(SettingsTest, AnUnreadableUserFileIsPassedOverWhole) {
    const fs::path defaults = Write("defaults.toml", "[net]\nretries = 5\n");
    // The closing quote is missing, so the file does not parse. The valid retries line before it
    // is dropped too, and the result is 5 rather than 9.
    const fs::path user = Write("user.toml", "net.retries = 9\nnet.token = \"s3cret-value\n");
    Log::ScopedCapture log;
    const Settings settings({defaults, user});
    EXPECT_EQ(settings.Get(RETRIES), 5);
    EXPECT_TRUE(log.Contains("user.toml"));
    // Parser messages tend to quote the offending line; the log must identify the file without
    // repeating its text.
    EXPECT_FALSE(log.Contains("s3cret"));
}

// Made on a thread of its own, so that a read that waits on the path fails the test rather than
// holding the suite: past the watchdog the FIFO there is given a writer, which ends the wait.
std::unique_ptr<Settings> MadeWithoutWaiting(const Settings::Sources& sources) {
    std::promise<std::unique_ptr<Settings>> made;
    std::future<std::unique_ptr<Settings>> ready = made.get_future();
    // The thread borrows the promise and the sources by reference, so it has to be joined before
    // this function returns.
    std::thread maker([&] {
        try {
            // Any exception from the constructor is carried through the promise; escaping from the
            // thread function, it would end the whole process.
            made.set_value(std::make_unique<Settings>(sources));
        } catch (...) {
            made.set_exception(std::current_exception());
        }
    });
    // The limit is generous so that a slow machine does not fail the test; a start that does not
    // block gets past this line as soon as the object is made.
    if (ready.wait_for(std::chrono::minutes(3)) != std::future_status::ready) {
        ADD_FAILURE() << "the settings waited on " << sources.user;
        // Opening a FIFO for writing without blocking succeeds only if a reader has it open or is
        // waiting to open it, so this call cannot hang in its turn. Closing the writer then gives
        // the reader an end of file.
        const int writer = ::open(sources.user.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    maker.join();
    // Hands over the finished object, or rethrows the constructor's exception in the test's own
    // thread.
    return ready.get();
}

// Whatever stands at the user's path, the start goes on at once with the shipped values, and says
// why: a FIFO held the start in its open for ever, a folder ended it with an exception, a file of any
// size was read whole, and an address of any length was taken.
TEST_F(SettingsTest, WhatIsNoSettingsFileAtTheUserPathIsPassedOverWithoutWaitingOnIt) {
    const fs::path defaults =
        Write("defaults.toml", "[net]\nretries = 5\n[server]\napi_base_url = \"https://shipped/\"\n");
    const std::string line = "net.retries = 9\n";
    // Builds a valid file of exactly the given size by filling a comment. For size 100 the line
    // takes 16 bytes, the '#' and the final newline 2, and the filler the other 82. The size must
    // be at least 18, or the subtraction wraps around.
    const auto padded = [&line](std::size_t size) {
        return line + "#" + std::string(size - line.size() - 2, 'x') + "\n";
    };
    // The length includes the 8 characters of the scheme: a length of 20 gives 12 letters after
    // it.
    const auto address = [](std::size_t length) {
        const std::string start = "https://";
        return start + std::string(length - start.size(), 'a');
    };
    const std::string longest = address(AppSettings::MAX_ADDRESS_LENGTH);
    // Retries tells how much was refused: 5 means the whole user file was passed over, 9 that it
    // was read. The overlong address gives 9 with the shipped address, so only that value is
    // dropped. A null told means that nothing at all may be logged.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::int64_t retries;
        std::string api;
        const char* told;
    } cases[] = {
        {"a FIFO", [](const fs::path& user) { ASSERT_EQ(::mkfifo(user.c_str(), 0600), 0); }, 5,
         "https://shipped/", "is not a file; passed over"},
        {"a folder", [](const fs::path& user) { fs::create_directory(user); }, 5, "https://shipped/",
         "is not a file; passed over"},
        {"a file one byte past the bound",
         [&](const fs::path& user) { std::ofstream(user) << padded(Settings::MAX_FILE_BYTES + 1); }, 5,
         "https://shipped/", "is larger than a settings file can be"},
        {"a file at the bound",
         [&](const fs::path& user) { std::ofstream(user) << padded(Settings::MAX_FILE_BYTES); }, 9,
         "https://shipped/", nullptr},
        {"an address one character too long",
         [&](const fs::path& user) {
             std::ofstream(user) << line << "server.api_base_url = \"" << address(longest.size() + 1)
                                 << "\"\n";
         },
         9, "https://shipped/", "'server.api_base_url' in"},
        {"the longest address",
         [&](const fs::path& user) {
             std::ofstream(user) << line << "server.api_base_url = \"" << longest << "\"\n";
         },
         9, longest, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path user = m_folder / "user.toml";
        // Every case uses the same path, and what the previous one left there may be a FIFO or a
        // folder, which has to go before the next can be made.
        fs::remove_all(user);
        c.make(user);
        Log::ScopedCapture log;
        const std::unique_ptr<Settings> settings = MadeWithoutWaiting({defaults, user});
        EXPECT_EQ(settings->Get(RETRIES), c.retries);
        EXPECT_EQ(settings->Get(AppSettings::API_BASE_URL), c.api);
        if (c.told != nullptr) {
            // The file name and the reason are checked separately, as the log must hold both.
            EXPECT_TRUE(log.Contains("user.toml")) << c.told;
            EXPECT_TRUE(log.Contains(c.told));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

// Being writable by others discredits the whole file, while being readable by others matters only
// if it holds secrets.
TEST_F(SettingsTest, AFileOthersCanChangeOrASecretOthersCanReadIsRefused) {
    const fs::path defaults = Write(
        "defaults.toml", "net.retries = 5\nnet.token = \"shipped\"\nsecurity.signing_salt = \"shipped\"\n");
    // The mode is set explicitly so that the umask of the test run has no influence. At 0644 the
    // shipped file's own secrets are still accepted, so the reading rule applies to the user's
    // file alone.
    fs::permissions(defaults, fs::perms(0644));
    struct Case {
        const char* text;
        fs::perms mode;
        std::int64_t retries;
        const char* salt;
        const char* token;
        bool warned;
    };
    // Two secrets are treated differently in a file others can read: with the signing salt at 0644
    // or 0640 the retries fall back to 5, so all of it is refused, but with only the token at 0644
    // the retries are 9 and just the token falls back. At 0600 everything is taken.
    const Case cases[] = {
        {"net.retries = 9\n", fs::perms(0602), 5, "shipped", "shipped", true},
        {"net.retries = 9\n", fs::perms(0666), 5, "shipped", "shipped", true},
        {"net.retries = 9\nsecurity.signing_salt = \"mine-s3cret\"\n", fs::perms(0644), 5, "shipped",
         "shipped", true},
        {"net.retries = 9\nsecurity.signing_salt = \"mine-s3cret\"\n", fs::perms(0640), 5, "shipped",
         "shipped", true},
        {"net.retries = 9\nnet.token = \"mine-s3cret\"\n", fs::perms(0644), 9, "shipped", "shipped", true},
        {"net.retries = 9\n", fs::perms(0644), 9, "shipped", "shipped", false},
        {"net.retries = 9\nsecurity.signing_salt = \"mine\"\nnet.token = \"mine\"\n", fs::perms(0600), 9,
         "mine", "mine", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(static_cast<int>(c.mode)));
        const fs::path user = Write("user.toml", c.text);
        // Must come before the Settings is built, which judges the file by its mode.
        fs::permissions(user, c.mode);
        Log::ScopedCapture log;
        const Settings settings({defaults, user});
        EXPECT_EQ(settings.Get(RETRIES), c.retries);
        EXPECT_EQ(settings.Get(AppSettings::SIGNING_SALT), c.salt);
        EXPECT_EQ(settings.Get(TOKEN), c.token);
        EXPECT_EQ(log.Contains("user.toml"), c.warned) << "the warning names the file";
        EXPECT_FALSE(log.Contains("s3cret"));
        fs::remove(user);
    }

    // The last digit, 6, lets others write. With an empty user path no other layer is left, so the
    // declared 3 is the answer.
    fs::permissions(defaults, fs::perms(0646));
    Log::ScopedCapture log;
    const Settings settings({defaults, fs::path()});
    EXPECT_EQ(settings.Get(RETRIES), 3)
        << "a shipped file others can change gives way to the declared defaults";
    EXPECT_TRUE(log.Contains("defaults.toml"));
}

// The client runs with its log off: a refused secret is said once on standard error, with the file
// and the mode that mends it, however often the settings are read; with the log on, the log says it.
TEST_F(SettingsTest, SecretsOthersCanReadAreToldOnStandardErrorOnceWhenTheLogIsOff) {
    const fs::path defaults = Write("defaults.toml", "net.token = \"shipped\"\n");
    struct Case {
        const char* text;
        fs::perms mode;
        bool logOn;
        const char* told;  // null: nothing on standard error
    };
    // The two told texts match the two degrees of refusal: the signing salt takes the whole file
    // with it, the token only the secrets. A 0644 file without secrets causes no message.
    const Case cases[] = {
        {"security.signing_salt = \"mine-s3cret\"\n", fs::perms(0644), false, "so all of it is passed over"},
        {"net.token = \"mine-s3cret\"\n", fs::perms(0640), false, "so its secrets are passed over"},
        {"net.token = \"mine-s3cret\"\n", fs::perms(0600), false, nullptr},
        {"net.retries = 9\n", fs::perms(0644), false, nullptr},
        {"net.token = \"mine-s3cret\"\n", fs::perms(0644), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path user = Write("user.toml", c.text);
        fs::permissions(user, c.mode);
        // Set before the Settings is built, since this state decides where the message goes.
        Log::SetEnabled(c.logOn);
        ::testing::internal::CaptureStderr();
        {
            const Settings settings({defaults, user});
            // Both secrets are read three times, so a message tied to reads rather than to the
            // file would show up as several lines.
            for (int i = 0; i < 3; ++i) {
                settings.Get(TOKEN);
                settings.Get(AppSettings::SIGNING_SALT);
            }
        }
        const std::string told = ::testing::internal::GetCapturedStderr();
        // The log state is shared by the process, so it is put back to off for the checks and for
        // later tests.
        Log::SetEnabled(false);
        const std::string mode = c.mode == fs::perms(0644) ? "mode 0644" : "mode 0640";
        if (c.told == nullptr) {
            EXPECT_EQ(told.find("chmod 600"), std::string::npos) << told;
        } else {
            // Counting newlines proves that one whole line was written and nothing else.
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            EXPECT_NE(told.find(user.string()), std::string::npos) << told;
            EXPECT_NE(told.find(mode), std::string::npos) << told;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("make it mode 0600"), std::string::npos) << told;
        }
        EXPECT_EQ(told.find("s3cret"), std::string::npos);
        fs::remove(user);
    }
}

TEST_F(SettingsTest, CharactersBeyondAsciiStandOnlyInStringsAndComments) {
    const fs::path defaults = Write("defaults.toml", "[net]\nretries = 5\n");
    // U+0216 outside a string is where the TOML library itself misbehaves.
    for (const char* text :
         {"net.retries = 9\n[game \xC8\x96]\n", "\xC8\x96 = 1\nnet.retries = 9\n",
          "net.retries = 9 \xC8\x96\n", "net.retries = 9\nx = 1.xx'\xC8\x96'\n",
          "net.retries = 9\nx = 1.'\xC8\x96'\n", "s = \"\"\"a \\\n  \xC8\x96\"\"\"\nnet.retries = 9\n"}) {
        // The retries line is valid by itself in every text, so 5 shows that the character made
        // the whole file be refused. The last text has it inside a multi-line string, straight
        // after a line-ending backslash, and that is refused as well.
        SCOPED_TRACE(text);
        const fs::path user = Write("user.toml", text);
        Log::ScopedCapture log;
        const Settings settings({defaults, user});
        EXPECT_EQ(settings.Get(RETRIES), 5);
        EXPECT_TRUE(log.Contains("user.toml"));
    }
    // The accepted places: a comment, a basic string, a quoted key, a literal string and a
    // multi-line literal string.
    const fs::path user = Write("user.toml",
                                "# r\xC3\xA9glages\nnet.retries = 9\ngame.name = \"\xC8\x96\"\n"
                                "\"\xC3\xA9\" = 'lit\xC3\xA9ral'\nm = '''\n\xC3\xA9'''\n");
    const Settings settings({defaults, user});
    EXPECT_EQ(settings.Get(RETRIES), 9);
    EXPECT_EQ(settings.Get(NAME), "\xC8\x96");
}

// Only the composed paths are compared; the files need not exist. The order of preference is the
// explicit file, then the configuration folder, then the home folder.
TEST_F(SettingsTest, TheFilesAreFoundFromTheEnvironment) {
    {
        EnvironmentGuard file("VRDA_SETTINGS_FILE", "/tmp/chosen.toml");
        EnvironmentGuard assets("VRDA_ASSETS_DIR", "/opt/game/assets");
        const Settings::Sources sources = Settings::DefaultSources();
        EXPECT_EQ(sources.user, fs::path("/tmp/chosen.toml"));
        EXPECT_EQ(sources.defaults, fs::path("/opt/game/assets/config/settings.toml"));
    }
    {
        EnvironmentGuard file("VRDA_SETTINGS_FILE", nullptr);
        EnvironmentGuard config("XDG_CONFIG_HOME", "/home/someone/.cfg");
        EXPECT_EQ(Settings::DefaultSources().user, fs::path("/home/someone/.cfg/vrda/settings.toml"));
    }
    {
        EnvironmentGuard file("VRDA_SETTINGS_FILE", nullptr);
        EnvironmentGuard config("XDG_CONFIG_HOME", nullptr);
        EnvironmentGuard home("HOME", "/home/someone");
        EXPECT_EQ(Settings::DefaultSources().user, fs::path("/home/someone/.config/vrda/settings.toml"));
    }
}

TEST_F(SettingsTest, TestsCanInstallTheirOwnSettings) {
    const fs::path defaults = Write("defaults.toml", "[game]\nname = \"installed\"\n");
    // Declared outside the inner block because the override refers to this object, which has to
    // outlive it.
    Settings replacement({defaults, {}});
    {
        ScopedSettingsOverride installed(replacement);
        // Addresses are compared to show that the very object is installed, not a copy of it.
        EXPECT_EQ(&Settings::Instance(), &replacement);
        EXPECT_EQ(Settings::Instance().Get(NAME), "installed");
    }
    EXPECT_NE(&Settings::Instance(), &replacement);
}

// The shipped file gives every deployment setting a value of its type; the non-secret ones agree with
// the declared defaults, and the secrets have values only there.
TEST(ShippedSettingsTest, TheShippedFileCarriesEveryDeploymentSetting) {
    EnvironmentGuard assets("VRDA_ASSETS_DIR", nullptr);
    const fs::path shipped = Settings::DefaultSources().defaults;
    // Stops here if the file is absent, as every later check would then report only a consequence.
    ASSERT_TRUE(fs::exists(shipped)) << shipped;
    Log::ScopedCapture log;
    const Settings settings({shipped, {}});
    for (const auto* setting :
         {&AppSettings::API_BASE_URL, &AppSettings::ASSET_HOST, &AppSettings::WEB_BASE_URL}) {
        SCOPED_TRACE(setting->Name());
        EXPECT_FALSE(setting->IsSecret());
        EXPECT_EQ(settings.Get(*setting), setting->Default());
        // The .invalid top-level domain is reserved and never resolves, so the shipped addresses
        // cannot reach a real server.
        EXPECT_NE(settings.Get(*setting).find(".invalid"), std::string::npos);
    }
    for (const auto* setting :
         {&AppSettings::WEB_BASIC_USER, &AppSettings::WEB_BASIC_PASSWORD, &AppSettings::SIGNING_SALT}) {
        SCOPED_TRACE(setting->Name());
        EXPECT_TRUE(setting->IsSecret());
        EXPECT_EQ(setting->Default(), "");
        EXPECT_NE(settings.Get(*setting), "");
    }
    const std::string salt = settings.Get(AppSettings::SIGNING_SALT);
    EXPECT_EQ(salt.size(), 32u);
    for (const char c : salt) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char may
        // hold.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
    // This setting is a bare host, without a scheme.
    EXPECT_EQ(settings.Get(AppSettings::ASSET_HOST).find("://"), std::string::npos);
    // Comes last so that it covers the warnings of all the reads above, such as one for a value of
    // the wrong type.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Platform
