// Running tarvo-cli from the tests and collecting its exit code and output.
#pragma once

#include "../core/support/TempDir.h"

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace tarvo::testing {

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

// Starts tarvo-cli with the arguments, its output going to files in `dir`.
inline pid_t startCli(const std::vector<std::string> &args, const std::string &dir)
{
    std::vector<std::string> all = {TARVO_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir + "cli.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir + "cli.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs tarvo-cli to its end. Its output goes through a folder of its own,
// apart from the test's TempDir.
inline CliResult runCli(const std::vector<std::string> &args)
{
    std::string dir = (std::filesystem::temp_directory_path() / "tarvo-cli-run-XXXXXX").string();
    if (!::mkdtemp(dir.data()))
        return {};
    dir += "/";
    const pid_t pid = startCli(args, dir);
    int status = 0;
    waitpid(pid, &status, 0);
    CliResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempDir::read(dir + "cli.out"),
                TempDir::read(dir + "cli.err")};
    std::filesystem::remove_all(dir);
    return r;
}

} // namespace tarvo::testing
