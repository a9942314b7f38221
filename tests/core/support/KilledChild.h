// Running a forked child that reports lines and killing it after a delay.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvo::testing {

// Writes one report line to the parent; a child that cannot report ends.
inline void sendLine(int fd, const std::string &line)
{
    const std::string l = line + "\n";
    if (::write(fd, l.data(), l.size()) != ssize_t(l.size()))
        ::_exit(3);
}

// Runs `child` in a forked process that reports lines into the descriptor
// it gets, its first line once it is ready. After that line the child works
// for `delay` microseconds and is killed with SIGKILL. Returns everything it
// reported; a child that ended by itself fails the test.
inline std::string runAndKill(const std::function<void(int report)> &child, useconds_t delay)
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    EXPECT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    // Wait until the child is ready, so that every round kills it somewhere
    // in its work rather than while it starts.
    std::string reports;
    for (char c = 0; c != '\n' && ::read(fds[0], &c, 1) == 1;)
        reports += c;
    ::usleep(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        reports.append(buf, std::size_t(n));
    ::close(fds[0]);
    return reports;
}

} // namespace tarvo::testing
