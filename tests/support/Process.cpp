/*
 * Starts other programs for tests and waits on what they do. The constructor runs the command
 * through env, with standard input read from a file in a temporary folder and both outputs sent to
 * files there, which output() and errorOutput() read afresh at each call. wait() collects the exit
 * code once and keeps it; terminate(), kill() and the destructor all end in it.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/io/Files.h"

namespace zivrel::test {
namespace {

using namespace std::chrono_literals;

/// A command that runs `command` in the changed environment.
std::vector<std::string> throughEnv(const std::vector<std::string>& command, const std::vector<std::string>& changes) {
    std::vector<std::string> words{"env"};
    for (const std::string& change : changes) {
        // env wants its options before the assignments, so removals go in right behind "env" and
        // assignments at the end: "A=1" and then "B" give "env -u B A=1".
        words.insert(change.find('=') == std::string::npos ? words.insert(words.begin() + 1, "-u") + 1 : words.end(),
                     change);
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

}  // namespace

std::string builtFile(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

bool eventually(const std::function<bool()>& condition) {
    // The steady clock keeps the limit at 90 seconds even when the wall clock is changed.
    for (const auto deadline = std::chrono::steady_clock::now() + 90s; !condition();) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const Setup& setup) {
    std::vector<std::string> words = throughEnv(command, setup.environment);
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must stay unchanged until the program is started.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The input file must be there before the start, because the child opens it without O_CREAT.
    streams_.write("in", setup.input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, streams_.path("in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, streams_.path("out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, streams_.path("err").c_str(), O_WRONLY | O_CREAT, 0600);
    // This reports a failure to start env. A command that env can't find shows up later, as exit
    // code 127.
    const int failure = posix_spawnp(&id_, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw std::runtime_error("can't start " + command.front());
}

Process::~Process() {
    terminate();
}

int Process::wait() {
    // A collected child's id may be given to another process, so it must not be waited for or
    // signalled again.
    if (exitCode_) return *exitCode_;
    int status = 0;
    // With WNOHANG, waitpid gives 0 for as long as the child runs.
    if (!eventually([&] { return ::waitpid(id_, &status, WNOHANG) != 0; })) {
        ::kill(id_, SIGKILL);
        ::waitpid(id_, &status, 0);
    }
    // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode_;
}

int Process::terminate() {
    if (!exitCode_) ::kill(id_, SIGTERM);
    return wait();
}

int Process::kill() {
    if (!exitCode_) ::kill(id_, SIGKILL);
    return wait();
}

std::string Process::output() const {
    return engine::readFile(streams_.path("out")).bytes;
}

std::string Process::errorOutput() const {
    return engine::readFile(streams_.path("err")).bytes;
}

std::string Process::awaitLine(const std::string& start) const {
    std::string line;
    const auto hasCome = [&] {
        // Each poll starts again from the first line, so an earlier match is found again. Reaching
        // the end of the text means that the line has no line feed yet and may be half written.
        for (std::istringstream lines(output()); std::getline(lines, line) && !lines.eof();) {
            if (line.starts_with(start)) return true;
        }
        return false;
    };
    if (!eventually(hasCome)) throw std::runtime_error("no line \"" + start + "...\" came; " + errorOutput());
    return line.substr(start.size());
}

}  // namespace zivrel::test
