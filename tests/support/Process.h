#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace torvane {

/// Another program, started without a shell. One that is still running when this goes is asked to end.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, const std::string& input = "");
    ~Process();

    /// Its exit status, or -1 if a signal ended it.
    int Wait();
    /// Sends SIGTERM, and waits.
    int Terminate();
    /// Sends SIGTERM and waits that long at most. One that is still running then is killed, and gives nothing.
    std::optional<int> Terminate(std::chrono::milliseconds patience);

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder m_Streams;
    pid_t m_Id = 0;
};

/// Waits for a child process and gives its exit status, or -1 if a signal ended it.
int WaitForExit(pid_t id);

}  // namespace torvane
