/*
 * Starts a child program whose three standard streams are files in a temporary folder, and ends it
 * through its process id. Input is written in full before the start, and output goes to files, so
 * no pipe can fill up and block either side. A positive m_Id means the child has not yet been
 * waited for; the waiting methods set it to 0.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "engine/base/Files.h"

namespace torvane {

Process::Process(std::vector<std::string> arguments, const std::string& input) {
    const std::filesystem::path& folder = m_Streams.Path();
    if (const auto error = Files::Write(folder / "in", input, Files::Durability::SurviveCrash))
        throw std::system_error(error);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    std::vector<char*> words;
    // The pointers lead into `arguments`, which is this constructor's own copy and outlives the
    // spawn. The list must end with a null pointer.
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    // Looks the program up in PATH. The error comes back as the result, not in errno.
    const int error = posix_spawnp(&m_Id, words.front(), &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments.front());
}

Process::~Process() {
    Terminate();
}

int Process::Wait() {
    // Clearing the id first means that a child is waited for once; a second call gives -1.
    return m_Id > 0 ? WaitForExit(std::exchange(m_Id, 0)) : -1;
}

int Process::Terminate() {
    // The check matters: kill with an id of 0 would signal the whole process group of the test
    // itself.
    if (m_Id > 0) kill(m_Id, SIGTERM);
    return Wait();
}

std::optional<int> Process::Terminate(std::chrono::milliseconds patience) {
    if (m_Id <= 0) return std::nullopt;
    kill(m_Id, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int status = 0; std::chrono::steady_clock::now() < deadline;) {
        // WNOHANG makes waitpid give 0 while the child still runs. A child that SIGTERM itself
        // ended gives -1 here, not an empty result.
        if (waitpid(m_Id, &status, WNOHANG) == m_Id) {
            m_Id = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so the wait that follows ends, and it leaves no zombie behind.
    kill(m_Id, SIGKILL);
    Wait();
    return std::nullopt;
}

std::string Process::Output() const {
    return Files::Read(m_Streams.Path() / "out").value_or("");
}
std::string Process::Errors() const {
    return Files::Read(m_Streams.Path() / "err").value_or("");
}

int WaitForExit(pid_t id) {
    int status = 0;
    // Also -1 if waitpid itself fails, as it does for an id that is no child of this process.
    return waitpid(id, &status, 0) == id && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace torvane
