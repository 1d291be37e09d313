/*
 * Checks that preferences survive restarts, damaged files, a full disk and a killed process. A
 * `Preferences` object stands for one launch: it holds the folder while it lives and has saved its
 * values by the time it is gone, so the tests open one after another on the same folder. Values
 * set during a frame are committed together by `EndFrame`. The harsher tests use a file-size limit
 * and forked writers to break off real writes.
 */
#include "engine/storage/preferences.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/storage/folder_lock.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    // Has to be declared before `folder`, which is built from its path.
    TemporaryFolder temporary;
    // A space and a question mark have a meaning in shells and URIs, so the path must be passed on
    // with care.
    const std::filesystem::path folder = temporary.Path() / "a save?";
    support::LogCapture log;
};

TEST_F(PreferencesTest, KindsStayApartAcrossLaunches) {
    {
        Preferences first(folder);
        first.SetInt("cash", -5);
        first.SetText("word", "17");
        first.SetFloat("volume", 2);
        first.SetInt("gone", 1);
        first.EndFrame();
        // Comes after the last `EndFrame`, so the closing of `first` has to save it.
        first.Delete("gone");
        EXPECT_THROW(FolderLock{folder}, FolderInUse);
    }
    // Opened only after the block has ended, as `first` would still hold the lock.
    const Preferences second(folder);
    EXPECT_EQ(second.All(), (Preferences::Values{{"cash", -5}, {"volume", 2.0f}, {"word", "17"}}));
    // "17" was stored as text and is not converted, so the default 3 is returned.
    EXPECT_EQ(second.GetInt("word", 3), 3);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideForTheLastGoodOne) {
    // The temporary ends with the statement, which saves the value and frees the folder for the
    // next line.
    Preferences(folder).SetInt("cash", 100);
    EXPECT_EQ(Preferences(folder).GetInt("cash"), 100);
    const std::string good = *ReadFile(folder / "preferences.db");

    int number = 0;
    // The save is in turn replaced by other text, cut off at 5000 bytes, overwritten from byte
    // 4096 on, and emptied.
    for (const std::string& damage :
         {std::string("not a database"), good.substr(0, 5000),
          good.substr(0, 4096) + std::string(4096, '\7'), std::string()}) {
        WriteFile(folder / "preferences.db", damage);
        EXPECT_EQ(Preferences(folder).GetInt("cash"), 100);
        // The damaged file is kept byte for byte under the next free number, so earlier ones are
        // not overwritten.
        EXPECT_EQ(ReadFile(folder / fmt::format("preferences.damaged-{}.db", ++number)), damage);
        // The save was repaired by the first launch: this one reads it without a second error in
        // the log.
        EXPECT_EQ(Preferences(folder).GetInt("cash"), 100);
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("preferences.db")));
    }
}

TEST_F(PreferencesTest, AFullDiskIsToldOnceForEachSpellAndTriedAgain) {
    Preferences(folder).SetInt("cash", 1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file-size limit stands for the full disk. Its signal would end the process, unless the
    // preferences see to it.
    const rlimit full{0, usual.rlim_max};
    // Only the soft limit drops to 0. The hard one stays, since an ordinary process could not
    // raise it again. Set before the preferences open, so that they start on a full disk.
    setrlimit(RLIMIT_FSIZE, &full);
    {
        Preferences preferences(folder);
        std::vector<std::string> told;
        preferences.refused.Add(this, [&] { told.push_back(preferences.Refusal()); });
        // A disk that is full from the launch on, has room again, fills and has room once more.
        for (int episode = 0; episode < 2; ++episode) {
            setrlimit(RLIMIT_FSIZE, &full);
            for (int frame = 0; frame < 500; ++frame) {
                // Counts on from the value in memory, which must keep rising while nothing can be
                // saved.
                preferences.SetInt("cash", preferences.GetInt("cash") + 1);
                preferences.EndFrame();
            }
            setrlimit(RLIMIT_FSIZE, &usual);
            // Changes nothing, so what was refused must be tried again by `EndFrame` itself.
            for (int frame = 0; frame < 200; ++frame) preferences.EndFrame();
            EXPECT_EQ(preferences.Refusal(), "");
        }
        // One call for each spell, not for each of its 500 frames.
        EXPECT_THAT(told, ElementsAre("the disk is full", "the disk is full"));
        EXPECT_THAT(log.lines,
                    ElementsAre(HasSubstr("Cannot save"), "Saving works again",
                                HasSubstr("again (the disk is full)"), "Saving works again"));
        // Only the first spell counts as an error; the second is an ordinary line.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("(the disk is full); playing on")));
    }
    // The first 1 and two spells of 500 steps make 1001, so nothing counted on the full disk was
    // lost.
    EXPECT_EQ(Preferences(folder).GetInt("cash"), 1001);
}

// Runs in the forked child until it is killed. It goes on from the last saved frame and writes
// "paid" and "goods" with a long text between them, so that a frame which is only half saved would
// show as two different numbers.
[[noreturn]] void WriteForEver(const std::filesystem::path& folder, int framesDone) {
    Preferences preferences(folder);
    for (int frame = preferences.GetInt("paid") + 1;; ++frame) {
        preferences.SetInt("paid", frame);
        preferences.SetText("padding", std::string(9000 + frame % 7, 'x'));
        preferences.SetInt("goods", frame);
        preferences.EndFrame();
        // The mark is sent after `EndFrame`, so each byte in the pipe stands for a frame that must
        // be on disk.
        if (write(framesDone, ".", 1) != 1) _exit(1);
    }
}

TEST_F(PreferencesTest, AKilledWriterNeverLeavesHalfAFrame) {
    Generator generator(1);
    int saved = 0;
    for (int kills = 0; kills < 60; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        // Never returns, which keeps the child from running the rest of the test and removing the
        // folder.
        if (writer == 0) WriteForEver(folder, ends[1]);
        // The parent must give up its writing end, or the loop that drains the pipe would never
        // see its end.
        close(ends[1]);

        // Every other writer is first seen to commit; the rest may die while they are still
        // opening.
        char mark = 0;
        int committed = kills % 2 == 1 ? static_cast<int>(read(ends[0], &mark, 1)) : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(generator.Range(0, 15'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that its hold on the folder has ended before
        // the parent opens it.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &mark, 1) == 1) ++committed;
        close(ends[0]);

        const Preferences found(folder);
        ASSERT_EQ(found.GetInt("paid"), found.GetInt("goods"));
        // There may be one frame more than marks, if the kill fell between the commit and the
        // mark; there may never be fewer.
        ASSERT_GE(found.GetInt("paid"), saved + committed);
        saved = found.GetInt("paid");
    }
    // The 30 odd rounds each wait for at least one committed frame.
    EXPECT_GE(saved, 30);
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
}  // namespace engine
