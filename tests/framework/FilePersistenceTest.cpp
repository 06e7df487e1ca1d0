/*
 * These tests drive FilePersistence, a store of files addressed by domain folder and file name,
 * through its synchronous and callback forms, and check the result on disk with plain file calls.
 * Each fixture test gets a fresh temporary base folder and a manual synchronization context.
 * Callbacks write into an Outcome, and Await pumps the context on the test thread until one has
 * arrived, so a callback posted to that context runs inside Await. Reads that may block, and pool
 * workers that must be held, run on threads of their own. The last test goes through the static
 * Kestro forms instead.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Exceptions.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/EntriesHolding.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using KestroFramework::Kestro;
using KestroFramework::Persistence::Files::FilePersistence;
using Bytes = FilePersistence::Bytes;
using VRDA::Tests::Support::KestroTestGuard;
using VRDA::Tests::Support::TempDirectory;

// Reads the disk directly, so that an expectation on stored content does not depend on the Load
// under test. A missing file reads as an empty string, so absence needs an fs::exists check of its
// own.
std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Copies the characters without a terminator: "new" becomes three bytes. Passing the result picks
// the Bytes overloads of Update and Append.
Bytes AsBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// One asynchronous outcome: which callback ran, with what, on which thread, and whether before the
// call returned.
struct Outcome {
    // Optional rather than a plain string, so that a failure with an empty message still counts as
    // one.
    std::optional<std::string> failed;
    std::optional<Bytes> loaded;
    bool succeeded = false;
    // Raised by whichever callback runs, so a success followed by a failure gives 2 and is caught
    // in Await just like the same callback running twice.
    int calls = 0;
    // Filled in by Await, not by the callbacks. It is right only if nothing pumps the context
    // between the call under test and Await.
    bool beforeReturn = false;
    std::thread::id thread;

    bool Done() const { return calls > 0; }
};

// Members are built in declaration order, which the constructor relies on: temp must exist before
// files takes its path, and context before scope installs it. Teardown runs the other way, so
// scope ends before the context it refers to is released.
class FilePersistenceTest : public ::testing::Test {
public:
    FilePersistenceTest() : files(temp.Path().string()), scope(context) {}

    // The callback holds a reference, so the Outcome must outlive it. Tests keep the Outcome on
    // the stack and call Await before it goes out of scope; Loaded and Failed work the same way.
    FilePersistence::SucceededAction Succeeded(Outcome& outcome) {
        return [&outcome] {
            outcome.succeeded = true;
            ++outcome.calls;
            outcome.thread = std::this_thread::get_id();
        };
    }
    FilePersistence::LoadedAction Loaded(Outcome& outcome) {
        return [&outcome](Bytes bytes) {
            outcome.loaded = std::move(bytes);
            ++outcome.calls;
            outcome.thread = std::this_thread::get_id();
        };
    }
    FilePersistence::FailedAction Failed(Outcome& outcome) {
        return [&outcome](const std::string& message) {
            outcome.failed = message;
            ++outcome.calls;
            outcome.thread = std::this_thread::get_id();
        };
    }
    // Runs the caller's context until the outcome arrived, then a little longer to catch a second call.
    void Await(Outcome& outcome) {
        // Must be read before the context is pumped: a callback that has already run at this point
        // can only have run inside the call itself.
        outcome.beforeReturn = outcome.Done();
        // A fatal assertion here leaves Await but not the calling test, which goes on to its own
        // expectations with an empty Outcome.
        ASSERT_TRUE(context->RunUntil([&] { return outcome.Done(); }, HANG_GUARD));
        // The predicate never holds, so this pumps for the whole 20 ms.
        context->RunUntil([] { return false; }, 20ms);
        EXPECT_EQ(outcome.calls, 1);
    }

    TempDirectory temp;
    FilePersistence files;
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope;
};

// Walks one store through its synchronous forms in order, each step building on the files left by
// the one before. For a missing file or domain these forms answer with an empty value or false and
// do not throw.
TEST_F(FilePersistenceTest, SynchronousFormsReadWriteListAndDelete) {
    // Never written.
    EXPECT_EQ(files.Load("d", "f"), "");
    EXPECT_TRUE(files.LoadAsBytes("d", "f").empty());
    EXPECT_FALSE(files.IsExist("d", "f"));
    EXPECT_FALSE(files.Delete("d", "f"));
    EXPECT_FALSE(files.DeleteByDomain("d"));
    EXPECT_TRUE(files.FileNamesInDomain("d").empty());
    EXPECT_FALSE(fs::exists(temp / "d")) << "reads and deletes create nothing";

    // Update creates the domain, writes UTF-8 without a byte-order mark, and replaces whole.
    EXPECT_TRUE(files.Update("d", "f", std::string("データ one")));
    EXPECT_EQ(ReadRaw(temp / "d" / "f"), "データ one");
    // The new text is shorter than the old, so any remainder of the earlier content would show in
    // the next Load.
    EXPECT_TRUE(files.Update("d", "f", std::string("2")));
    EXPECT_EQ(files.Load("d", "f"), "2");
    EXPECT_TRUE(files.Append("d", "f", std::string("3")));
    // A zero byte and 0xff, which UTF-8 never contains, show that appended bytes are stored as
    // they are. The file grows from "2" to "23" and then to four bytes.
    EXPECT_TRUE(files.Append("d", "f", Bytes{0x00, 0xff}));
    EXPECT_EQ(files.LoadAsBytes("d", "f"), (Bytes{'2', '3', 0x00, 0xff}));
    EXPECT_TRUE(files.Update("d", "g", AsBytes("bytes")));
    // Neither the two folder levels nor the file exist yet; Append makes them all.
    EXPECT_TRUE(files.Append("nested/deeper", "new", std::string("a")));
    EXPECT_EQ(files.Load("nested/deeper", "new"), "a");

    // Listings: files only, no dot files; folders separately; full paths.
    fs::create_directories(temp / "d" / "c");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // listing is taken.
    std::ofstream(temp / "d" / ".b") << "hidden";
    auto names = files.FileNamesInDomain("d");
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{(temp / "d" / "f").string(), (temp / "d" / "g").string()}));
    EXPECT_EQ(files.DirectoryNamesInDomain("d"), (std::vector<std::string>{(temp / "d" / "c").string()}));

    EXPECT_TRUE(files.Delete("d", "f"));
    EXPECT_FALSE(files.IsExist("d", "f"));
    // The domain still holds g, .b and the folder c here, so this deletes a folder that is not
    // empty.
    EXPECT_TRUE(files.DeleteByDomain("d"));
    EXPECT_FALSE(fs::exists(temp / "d"));

    // Folder operations on full paths.
    const std::string folder = (temp / "x" / "y").string();
    EXPECT_FALSE(files.IsDirectoryExists(folder));
    EXPECT_FALSE(files.DeleteDirectory(folder));
    // Creating is repeatable: the second call finds the folder in place and still returns true,
    // whereas deleting a missing folder above returned false.
    EXPECT_TRUE(files.CreateDirectory(folder));
    EXPECT_TRUE(files.CreateDirectory(folder));
    EXPECT_TRUE(files.IsDirectoryExists(folder));
    EXPECT_TRUE(files.DeleteDirectory(folder));
    EXPECT_FALSE(files.IsDirectoryExists(folder));
}

// A FIFO in a stored file's place held its reader in the open for ever (a stored package list, read
// at start). What is not a regular file is refused unread, and the next write puts a file there: a
// folder, which no rename replaces and which blocked every write for good, is moved aside with what
// it holds.
TEST_F(FilePersistenceTest, AFifoOrAFolderInAFilesPlaceIsRefusedWithoutWaitingAndWrittenOver) {
    fs::create_directories(temp / "d");
    ASSERT_EQ(::mkfifo((temp / "d" / "fifo").c_str(), 0600), 0);
    fs::create_directories(temp / "d" / "folder" / "inside");
    for (const char* name : {"fifo", "folder"}) {
        SCOPED_TRACE(name);
        // On a thread of its own, so that a read that waits fails the test rather than holding the
        // suite: past the watchdog the FIFO is given a writer, which ends the wait.
        auto load = std::async(std::launch::async, [&] { return files.Load("d", name); });
        // The future of std::async waits for its thread when destroyed, so a load stuck in the
        // open would hang the test even after a failure was recorded. That is why the wait has to
        // be ended by hand below.
        if (load.wait_for(3min) != std::future_status::ready) {
            ADD_FAILURE() << "the load waited on the FIFO";
            // Opening a FIFO for writing with O_NONBLOCK returns at once: it succeeds if a reader
            // is there and fails otherwise. Closing it again gives the reader an end of file.
            const int writer = ::open((temp / "d" / "fifo").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
            }
        }
        // get() rethrows on the test thread what Load threw on its own thread.
        EXPECT_THROW(load.get(), Platform::FormatException);
    }
    EXPECT_TRUE(files.Update("d", "fifo", std::string("stored")));
    EXPECT_EQ(files.Load("d", "fifo"), "stored");
    // The limit is inclusive: "stored" is six bytes, so a limit of 6 loads it and a limit of 5
    // throws rather than cutting it short.
    EXPECT_EQ(files.LoadAtMost("d", "fifo", 6), "stored");
    EXPECT_THROW(files.LoadAtMost("d", "fifo", 5), Platform::FormatException);
    EXPECT_TRUE(files.Update("d", "folder", std::string("stored")));
    EXPECT_EQ(files.Load("d", "folder"), "stored");
    const std::vector<std::string> kept = VRDA::Tests::Support::EntriesHolding(temp / "d", "inside");
    // Fatal, because kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix; what follows
    // the prefix is left open.
    EXPECT_EQ(kept[0].rfind(".folder.aside-", 0), 0u) << kept[0];
}

// An append opened its path with a plain open after a look: a FIFO put there meanwhile held the
// write until a reader came, and a link took the bytes to what it names. The open is now the look:
// whatever stands at the path before it is neither waited on nor followed, but moved aside, and
// the append makes the file.
TEST_F(FilePersistenceTest, AnAppendNeitherWaitsOnNorFollowsWhatStandsAtItsPath) {
    // A sibling of the domain folder "d", so the relative link "../outside" placed at d/f leads
    // here as well.
    const fs::path outside = temp / "outside";
    const struct {
        const char* what;
        // Returns void because ASSERT_EQ, used in the first entry, needs a void function.
        std::function<void(const fs::path& file)> put;
    } kinds[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a relative link to a file", [](const fs::path& file) { fs::create_symlink("../outside", file); }},
        {"an absolute link to a file", [&](const fs::path& file) { fs::create_symlink(outside, file); }},
        {"a link to nothing", [&](const fs::path& file) { fs::create_symlink(temp / "nothing", file); }},
    };
    for (const bool later : {false, true}) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.what) + (later ? ", asynchronous" : ", synchronous"));
            // remove_all deletes a link itself and not its target, so clearing the domain leaves
            // the outside file alone.
            fs::remove_all(temp / "d");
            fs::create_directories(temp / "d");
            // Written anew on each pass, so that a change made through a link in one case cannot
            // carry over into the next.
            std::ofstream(outside) << "keep";
            const fs::path file = temp / "d" / "f";
            kind.put(file);
            // On a thread of its own, so that an open that waits fails the test rather than holding
            // the suite: past the watchdog the FIFO is given a reader, which ends the wait.
            auto append = std::async(std::launch::async, [&] {
                if (!later) {
                    return files.Append("d", "f", std::string("x"));
                }
                // Without a context the callback runs on the worker, so this thread may block on
                // the future below. With a context, the callback would wait for someone to pump
                // it.
                Platform::ScopedSynchronizationContext none(nullptr);
                // std::promise cannot be copied, while std::function needs copyable callables; the
                // shared pointer lets both callbacks own the one promise.
                auto done = std::make_shared<std::promise<bool>>();
                files.Append(
                    "d", "f", AsBytes("x"), [done] { done->set_value(true); },
                    [done](const std::string&) { done->set_value(false); });
                return done->get_future().get();
            });
            if (append.wait_for(HANG_GUARD) != std::future_status::ready) {
                ADD_FAILURE() << "the append waited on what stood at its path";
                // A non-blocking open for reading succeeds at once even without a writer, and its
                // presence releases an append that is waiting in its own open.
                const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (reader >= 0) {
                    ::close(reader);
                }
            }
            EXPECT_TRUE(append.get());
            // Both checks are needed: is_regular_file follows links, so on its own it would also
            // accept a link to the outside file.
            EXPECT_FALSE(fs::is_symlink(file));
            EXPECT_TRUE(fs::is_regular_file(file));
            EXPECT_EQ(ReadRaw(file), "x");
            EXPECT_EQ(ReadRaw(outside), "keep");
        }
    }
}

// A framework file is read without following a link in its place: what a link there names is not
// the client's, as a FIFO or a folder there is not.
TEST_F(FilePersistenceTest, AReadDoesNotFollowALinkInAFilesPlace) {
    fs::create_directories(temp / "d");
    // The target is an ordinary readable file, so the link is the one reason left for refusing the
    // read.
    std::ofstream(temp / "outside") << "not ours";
    fs::create_symlink("../outside", temp / "d" / "f");
    EXPECT_THROW(files.Load("d", "f"), Platform::FormatException);
    // The target holds 8 bytes, well below the limit of 100, so the exception cannot come from the
    // size check.
    EXPECT_THROW(files.LoadAtMost("d", "f", 100), Platform::FormatException);
    Outcome outcome;
    // The asynchronous form reports the same refusal through the failure callback instead of
    // throwing.
    files.Load("d", "f", Loaded(outcome), Failed(outcome));
    Await(outcome);
    EXPECT_FALSE(outcome.loaded.has_value());
    EXPECT_TRUE(outcome.failed.has_value());
}

TEST_F(FilePersistenceTest, AsynchronousFormsCallBackOnceOnTheCallersContext) {
    // One row of the table. The file looked at is d/f throughout: arrange prepares the disk with
    // synchronous calls, and act makes the one asynchronous call. An empty failurePrefix means
    // that a failure is expected but its wording is left open.
    struct Case {
        const char* name;
        std::function<void(FilePersistenceTest&)> arrange;
        std::function<void(FilePersistenceTest&, Outcome&)> act;
        // Expected: failure message prefix (nullopt: success), loaded text, file content afterwards.
        std::optional<std::string> failurePrefix;
        std::optional<std::string> loaded;
        // nullopt means that the file must not exist afterwards, not that its content goes
        // unchecked.
        std::optional<std::string> contentAfter;
        bool beforeReturn = false;
    };
    const std::string base = temp.Path().string();
    // The asynchronous Update refuses an existing file, while the synchronous one replaces it, so
    // the two are not interchangeable. Rows that first write "other" do so to make the domain
    // exist, which separates a missing file from a missing domain: Delete succeeds in the first
    // case and fails in the second.
    const std::vector<Case> cases = {
        {"update of a new file", [](auto&) {},
         [](auto& t, Outcome& o) { t.files.Update("d", "f", AsBytes("new"), t.Succeeded(o), t.Failed(o)); },
         std::nullopt, std::nullopt, "new"},
        {"update of an existing file fails and leaves it",
         [](auto& t) { t.files.Update("d", "f", std::string("old")); },
         [](auto& t, Outcome& o) { t.files.Update("d", "f", AsBytes("new"), t.Succeeded(o), t.Failed(o)); },
         "", std::nullopt, "old"},
        {"append adds", [](auto& t) { t.files.Update("d", "f", std::string("old")); },
         [](auto& t, Outcome& o) { t.files.Append("d", "f", AsBytes("+"), t.Succeeded(o), t.Failed(o)); },
         std::nullopt, std::nullopt, "old+"},
        {"load reads the bytes", [](auto& t) { t.files.Update("d", "f", std::string("body")); },
         [](auto& t, Outcome& o) { t.files.Load("d", "f", t.Loaded(o), t.Failed(o)); }, std::nullopt, "body",
         "body"},
        {"load of a missing file fails before returning",
         [](auto& t) { t.files.Update("d", "other", std::string("x")); },
         [](auto& t, Outcome& o) { t.files.Load("d", "f", t.Loaded(o), t.Failed(o)); },
         "file not found:" + base, std::nullopt, std::nullopt, true},
        {"delete of a missing file in an existing domain succeeds",
         [](auto& t) { t.files.Update("d", "other", std::string("x")); },
         [](auto& t, Outcome& o) { t.files.Delete("d", "f", t.Succeeded(o), t.Failed(o)); }, std::nullopt,
         std::nullopt, std::nullopt},
        {"delete in a missing domain fails before returning", [](auto&) {},
         [](auto& t, Outcome& o) { t.files.Delete("d", "f", t.Succeeded(o), t.Failed(o)); },
         "domain not found:" + base, std::nullopt, std::nullopt, true},
        {"delete removes the file", [](auto& t) { t.files.Update("d", "f", std::string("x")); },
         [](auto& t, Outcome& o) { t.files.Delete("d", "f", t.Succeeded(o), t.Failed(o)); }, std::nullopt,
         std::nullopt, std::nullopt},
        {"domain delete of a missing domain fails before returning", [](auto&) {},
         [](auto& t, Outcome& o) { t.files.DeleteByDomain("d", t.Succeeded(o), t.Failed(o)); },
         "domain not found:" + base, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one temporary folder, so each must start without the domain; otherwise
        // the "domain not found" rows would depend on the order of the table.
        fs::remove_all(temp / "d");
        c.arrange(*this);
        Outcome outcome;
        c.act(*this, outcome);
        Await(outcome);
        EXPECT_EQ(outcome.beforeReturn, c.beforeReturn);
        // Holds for both ways of arriving: a callback made before the call returned ran on this
        // thread, and a posted one was run here by Await.
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
        // Any message starts with the empty prefix, so for the "update of an existing file" row
        // the check that the message is not empty is the one that counts.
        if (c.failurePrefix) {
            ASSERT_TRUE(outcome.failed.has_value());
            EXPECT_TRUE(outcome.failed->starts_with(*c.failurePrefix)) << *outcome.failed;
            EXPECT_FALSE(outcome.failed->empty());
        } else {
            EXPECT_TRUE(outcome.succeeded || outcome.loaded) << outcome.failed.value_or("");
        }
        if (c.loaded) {
            ASSERT_TRUE(outcome.loaded.has_value());
            EXPECT_EQ(std::string(outcome.loaded->begin(), outcome.loaded->end()), *c.loaded);
        }
        if (c.contentAfter) {
            EXPECT_EQ(ReadRaw(temp / "d" / "f"), *c.contentAfter);
        } else {
            EXPECT_FALSE(fs::exists(temp / "d" / "f"));
        }
    }
}

TEST_F(FilePersistenceTest, WithoutAContextTheCallbackRunsOnTheWorker) {
    // Replaces the fixture's context with none for the length of this test.
    Platform::ScopedSynchronizationContext none(nullptr);
    std::promise<std::thread::id> thread;
    files.Update(
        "d", "f", AsBytes("x"), [&] { thread.set_value(std::this_thread::get_id()); },
        [&](const std::string&) { thread.set_value({}); });
    auto future = thread.get_future();
    ASSERT_EQ(future.wait_for(HANG_GUARD), std::future_status::ready);
    const auto id = future.get();
    // The failure callback stores a default id, so this line tells a success from a failure, and
    // the next one tells a worker from the calling thread.
    EXPECT_NE(id, std::thread::id());
    EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(FilePersistenceTest, DomainThatCannotBeMadeFailsEveryWrite) {
    // A regular file named "blocked" makes it impossible to create the folder "blocked/d". The
    // synchronous forms then return false, and the asynchronous ones call the failure callback.
    std::ofstream(temp / "blocked") << "a file where the folder should be";
    EXPECT_FALSE(files.Update("blocked/d", "f", std::string("x")));
    EXPECT_FALSE(files.Append("blocked/d", "f", std::string("x")));
    for (bool append : {false, true}) {
        Outcome outcome;
        if (append) {
            files.Append("blocked/d", "f", AsBytes("x"), Succeeded(outcome), Failed(outcome));
        } else {
            files.Update("blocked/d", "f", AsBytes("x"), Succeeded(outcome), Failed(outcome));
        }
        Await(outcome);
        EXPECT_TRUE(outcome.failed.has_value()) << "append=" << append;
    }
}

TEST_F(FilePersistenceTest, WholeFileWriteFailingAtAnyStepKeepsTheOldContent) {
    using Step = FilePersistence::WriteStep;
    ASSERT_TRUE(files.Update("d", "token", std::string("old")));
    // The failure is armed again before each write, one step at a time. Unlike a domain that
    // cannot be made, which returns false, a write that breaks off throws IOException.
    for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        FilePersistence::FailNextWriteForTesting(step);
        EXPECT_THROW(files.Update("d", "token", std::string("new")), Platform::IOException);
        EXPECT_EQ(files.Load("d", "token"), "old");
        // No temporary file is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp / "d"), fs::directory_iterator()), 1);
    }
    // Step::None asks for no failure, so the same update now goes through and shows that the
    // failed attempts left nothing in its way.
    FilePersistence::FailNextWriteForTesting(Step::None);
    EXPECT_TRUE(files.Update("d", "token", std::string("new")));
    EXPECT_EQ(files.Load("d", "token"), "new");
}

TEST_F(FilePersistenceTest, NamesThatLeaveTheBaseFolderAreRefused) {
    const fs::path outside = temp / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret") << "keep";
    // The base of the confined store lies beside "outside" under the same temporary folder, so one
    // ".." from the base is enough to reach the file that must stay untouched.
    const fs::path inner = temp / "base";
    FilePersistence confined(inner.string());
    // Covers relative and absolute escapes in either part. For example, "d/../../outside" goes
    // from base/d back to base, then to the temporary folder, then into "outside", although it
    // starts with a harmless-looking domain.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"../outside", "secret"},      {"d", "../../outside/secret"},
        {outside.string(), "secret"},  {"d", (outside / "secret").string()},
        {"d/../../outside", "secret"},
    };
    for (const auto& [domain, file] : names) {
        SCOPED_TRACE(domain + " | " + file);
        EXPECT_FALSE(confined.IsExist(domain, file));
        EXPECT_EQ(confined.Load(domain, file), "");
        EXPECT_FALSE(confined.Update(domain, file, std::string("x")));
        EXPECT_FALSE(confined.Append(domain, file, std::string("x")));
        EXPECT_FALSE(confined.Delete(domain, file));
        // "d" is itself a proper domain, and only the file name beside it leaves the base, so the
        // empty listing is required just for the domains that escape.
        EXPECT_TRUE(confined.FileNamesInDomain(domain).empty() || domain == "d");
        for (int form = 0; form < 3; ++form) {
            Outcome outcome;
            if (form == 0) {
                confined.Update(domain, file, AsBytes("x"), Succeeded(outcome), Failed(outcome));
            } else if (form == 1) {
                confined.Load(domain, file, Loaded(outcome), Failed(outcome));
            } else {
                confined.Delete(domain, file, Succeeded(outcome), Failed(outcome));
            }
            Await(outcome);
            EXPECT_TRUE(outcome.failed.has_value()) << "form " << form;
        }
    }
    EXPECT_FALSE(confined.DeleteByDomain("../outside"));
    EXPECT_EQ(ReadRaw(outside / "secret"), "keep");
    // Even the refused writes whose domain was the valid "d" must not have created its folder.
    EXPECT_FALSE(fs::exists(inner / "d"));
}

TEST_F(FilePersistenceTest, SecondAsynchronousAccessToAHeldFileFails) {
    // Every worker of the pool waits at a gate, so the first access is held, queued behind them, when
    // the second is asked for: nothing at the path itself can hold a write, which moves aside what
    // is no file.
    const unsigned workers = Platform::TaskScheduler::DefaultWorkerCount();
    std::promise<void> gate;
    // Shared, because each worker waits on its own copy of the same future, and one set_value
    // releases them all.
    const std::shared_future<void> opened = gate.get_future().share();
    std::atomic<unsigned> waiting{0};
    std::vector<Platform::Task<void>> held;
    for (unsigned i = 0; i < workers; ++i) {
        held.push_back(Platform::Tasks::Run([opened, &waiting] {
            ++waiting;
            opened.wait();
        }));
    }
    // Going on before every worker has reached the gate would leave one free to finish the first
    // append, and the second would then find the file no longer held.
    while (waiting < workers) {
        std::this_thread::yield();
    }
    fs::create_directories(temp / "d");
    Outcome first;
    Outcome second;
    // Takes the full path, where Append below takes domain and name; both lead to the same file,
    // so the second call meets the hold of the first.
    auto firstTask =
        files.ProcessAppend((temp / "d" / "file").string(), AsBytes("x"), Succeeded(first), Failed(first));
    files.Append("d", "file", AsBytes("y"), Succeeded(second), Failed(second));
    // The gate must open before the outcomes are awaited, since the first append cannot run while
    // every worker is blocked.
    gate.set_value();
    Await(second);
    ASSERT_TRUE(second.failed.has_value());
    EXPECT_NE(second.failed->find("in use"), std::string::npos);
    Await(first);
    EXPECT_TRUE(first.succeeded);
    // The refused append must leave no trace: "x" and not "xy".
    EXPECT_EQ(ReadRaw(temp / "d" / "file"), "x");
}

TEST(KestroPersistTest, StaticFormsActOnTheFrameworksFiles) {
    // Comes first, so that it is in place before any static form is called; its BasePath is the
    // folder the listing below is compared with.
    KestroTestGuard guard;
    EXPECT_TRUE(Kestro::Persist_Update("framework", "token.kestro", std::string("t")));
    EXPECT_TRUE(Kestro::Persist_IsExist("framework", "token.kestro"));
    EXPECT_TRUE(Kestro::Persist_Append("framework", "token.kestro", std::string("2")));
    EXPECT_EQ(Kestro::Persist_Load("framework", "token.kestro"), "t2");
    EXPECT_EQ(Kestro::Persist_FileNamesInDomain("framework"),
              (std::vector<std::string>{(guard.BasePath() / "framework" / "token.kestro").string()}));
    EXPECT_TRUE(Kestro::Persist_DirectoryNamesInDomain("framework").empty());

    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope(context);
    std::optional<std::string> text;
    bool written = false;
    // The failure callbacks do nothing, so a failed write or load shows up as the wait below
    // running out.
    Kestro::Persist_Update(
        "lists", "main", std::string("テキスト"), [&] { written = true; }, [](const std::string&) {});
    // The load may be asked for only once the write has finished, since a second access to a file
    // still in use fails.
    ASSERT_TRUE(context->RunUntil([&] { return written; }, HANG_GUARD));
    Kestro::Persist_Load(
        "lists", "main", [&](const std::string& loaded) { text = loaded; }, [](const std::string&) {});
    ASSERT_TRUE(context->RunUntil([&] { return text.has_value(); }, HANG_GUARD));
    EXPECT_EQ(text, "テキスト");
    EXPECT_TRUE(Kestro::Persist_Delete("framework", "token.kestro"));
    EXPECT_TRUE(Kestro::Persist_DeleteByDomain("lists"));
}

}  // namespace
