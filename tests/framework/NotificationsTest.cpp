/*
 * Checks how app links become key and value pairs and how they reach a receiver by two routes. A
 * link that arrives before a receiver exists is written percent-encoded to a hand-over file, which
 * registration reads, delivers and removes. A link that arrives while the framework runs goes
 * straight to the registered receiver. The tests use temporary folders, so the file's content and
 * its presence afterwards can be checked as well as the parameters received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Kestro.h"
#include "framework/Notification/Notifications.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::Notification::Notifications;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the parameters into a vector in their iteration order, so the comparisons below check the
// order of the pairs as well as their contents.
Pairs PairsOf(const Notifications::Parameters& parameters) {
    Pairs pairs;
    for (const auto& [key, value] : parameters) {
        pairs.emplace_back(key, value);
    }
    return pairs;
}

TEST(NotificationsTest, ReadsTheQueryOfALinkToItsName) {
    // In the third link the repeated a keeps its later value 3, flag has no equals sign and is
    // dropped, and c=x=y yields x because the value ends at the second equals sign. A path after
    // the host or a single slash after the scheme yields no pairs at all.
    const std::pair<const char*, Pairs> cases[] = {
        {"app://open?a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"app://open%3Fa%3D1%26b%3D2", {{"a", "1"}, {"b", "2"}}},
        {"app://open?a=1&a=3&flag&c=x=y", {{"a", "3"}, {"c", "x"}}},
        {"app://open?a=1\n", {{"a", "1\n"}}},
        {"app://open/path?a=1", {}},
        {"app:/open?a=1", {}},
        {"app://open", {}},
        {"", {}},
    };
    for (const auto& [link, expected] : cases) {
        EXPECT_EQ(PairsOf(Notifications::ReadURLScheme(link)), expected) << link;
    }
}

TEST(NotificationsTest, ALinkLeftInTheHandOverFileIsDeliveredOnceAtRegistration) {
    VRDA::Tests::Support::TempDirectory folder;
    std::vector<std::string> registered;
    Notifications notifications(
        [&](const std::string& kind, Notifications::Handler) { registered.push_back(kind); }, folder.Path());
    // The file holds the encoded link plus a line feed. Reading does not trim that line feed, so
    // it comes back at the end of the last value, as mail\n.
    notifications.Debug_WriteURLScheme("app://open?id=7&from=mail");
    std::ifstream in(folder / "URLSchemeFile");
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), "app://open%3Fid%3D7%26from%3Dmail\n");

    std::vector<Pairs> received;
    notifications.SetURLSchemeReceiver(
        [&](const Notifications::Parameters& p) { received.push_back(PairsOf(p)); });
    EXPECT_EQ(received, (std::vector<Pairs>{{{"id", "7"}, {"from", "mail\n"}}}));
    EXPECT_FALSE(fs::exists(folder / "URLSchemeFile"));

    // The file went with the first delivery, so registering again adds no second delivery. The
    // handler kind is still registered a second time.
    notifications.SetURLSchemeReceiver(
        [&](const Notifications::Parameters& p) { received.push_back(PairsOf(p)); });
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(registered, (std::vector<std::string>{"URLScheme", "URLScheme"}));
}

// What stands in the hand-over file's place is read no further than a link's length: a FIFO held the
// registration in its open, a device or a huge file cost its length in memory.
TEST(NotificationsTest, WhatIsNoLinkInTheHandOverFilesPlaceIsPassedOverUnread) {
    const VRDA::Tests::Support::TempDirectory elsewhere;
    const struct {
        const char* what;
        std::function<void(const fs::path& file)> make;
        // Whether the entry is still in the folder after registration. The oversized regular file
        // is removed; the others stay.
        bool left;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true},
        {"a link to a FIFO",
         [&](const fs::path& file) {
             ASSERT_EQ(::mkfifo((elsewhere / "fifo").c_str(), 0600), 0);
             fs::create_symlink(elsewhere / "fifo", file);
         },
         true},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         true},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, true},
        {"a file past any link's length",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << "app://open?id=7";
             // The file begins with a well-formed link and is extended one byte past the limit, so
             // a reader that ignored the size could still find a link to deliver.
             fs::resize_file(file, Notifications::MAX_HAND_OVER_BYTES + 1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VRDA::Tests::Support::TempDirectory folder;
        Notifications notifications([](const std::string&, Notifications::Handler) {}, folder.Path());
        c.make(notifications.HandOverFile());
        int received = 0;
        notifications.SetURLSchemeReceiver([&](const Notifications::Parameters&) { ++received; });
        EXPECT_EQ(received, 0);
        // symlink_status looks at the link itself. A plain exists would follow it and answer for
        // the FIFO or device it points to.
        EXPECT_EQ(fs::exists(fs::symlink_status(notifications.HandOverFile())), c.left);
    }
}

TEST(NotificationsTest, ALinkArrivingWhileRunningReachesTheFrameworksReceiver) {
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    VRDA::Tests::Support::KestroTestGuard guard;
    std::vector<Pairs> received;
    Kestro::Notification_SetURLSchemeReceiver(
        [&](const Kestro::URLSchemeParameters& p) { received.push_back(PairsOf(p)); });
    // A start link written late is dropped by the next live link rather than delivered twice.
    Notifications::WriteHandOverFile(guard.BasePath(), "app://open?stale=1");

    // Delivery reaches the receiver through the running game, so frames have to pass before the
    // result can be compared.
    Notifications::DeliverLink("app://open?x=1&y=2");
    host.RunUntil([&] { return !received.empty(); }, 10);

    EXPECT_EQ(received, (std::vector<Pairs>{{{"x", "1"}, {"y", "2"}}}));
    EXPECT_FALSE(fs::exists(guard.BasePath() / "URLSchemeFile"));
}

}  // namespace
