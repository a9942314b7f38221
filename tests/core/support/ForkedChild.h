// A forked child process that reports its progress, for the tests that kill it.
#pragma once

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvo::testing {

// A child process for the kill tests: it runs `body` with the write end of a
// pipe on which it reports its progress byte by byte; the test reads the
// reports and kills it with SIGKILL whenever it chooses. `body` must not
// return: it ends with _exit or waits to be killed.
class ForkedChild {
public:
    explicit ForkedChild(const std::function<void(int report)> &body)
    {
        int fds[2] = {-1, -1};
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(5);
        }
        ::close(fds[1]);
        m_reports = fds[0];
    }
    ~ForkedChild()
    {
        kill();
        if (m_reports >= 0)
            ::close(m_reports);
    }
    ForkedChild(const ForkedChild &) = delete;
    ForkedChild &operator=(const ForkedChild &) = delete;

    bool started() const { return m_pid > 0 && m_reports >= 0; }

    // The next report byte; 0 when the child closed the pipe or died.
    char readReport()
    {
        char c = 0;
        return ::read(m_reports, &c, 1) == 1 ? c : 0;
    }

    // Kills the child (if it still runs) and returns its wait status.
    int kill()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &m_status, 0);
            m_pid = -1;
        }
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_reports = -1;
    int m_status = 0;
};

} // namespace tarvo::testing
