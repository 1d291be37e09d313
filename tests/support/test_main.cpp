/*
 * Gives each test a child process when more than one is to run. The listener acts at program
 * start: it launches this same program with a filter for one test at a time, counts the failures
 * and exits before the framework runs anything itself. In a child only one test is selected, so
 * the listener returns at once and the test runs as usual.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PassesAlone(std::string test) {
    std::string program = "/proc/self/exe";
    test.insert(0, "--gtest_filter=");
    std::string brief = "--gtest_brief=1";
    char* const arguments[] = {program.data(), test.data(), brief.data(), nullptr};

    // What a passing test prints is only noise.
    FILE* output = std::tmpfile();
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, fileno(output), STDOUT_FILENO);
    pid_t child = 0;
    // Stays -1, and so counts as a failure, when the child cannot be started.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), &redirections, nullptr, arguments, environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&redirections);

    // The child wrote through the same open file, which left the shared position at the end of its
    // output.
    std::rewind(output);
    for (int letter = 0; status != 0 && (letter = std::fgetc(output)) != EOF;) std::putchar(letter);
    std::fclose(output);
    return status == 0;
}

/// A process runs one game, so when several tests are asked for, each gets a process of its own.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1) return;

        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name =
                    std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
                if (!suite.GetTestInfo(t)->should_run() || PassesAlone(name)) continue;
                std::printf("FAILED: %s\n", name.c_str());
                ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        // _exit does not flush stdio, so the summary would be lost without this.
        std::fflush(stdout);
        _exit(failed == 0 ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<OneProcessPerTest>().release());
    return RUN_ALL_TESTS();
}
