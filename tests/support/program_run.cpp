/*
 * Runs a program as a forked child that writes to files rather than pipes, so its output can be
 * read while it runs and a full pipe can never block it. The constructor prepares everything and
 * forks; Wait reaps the child, turns the raw status into a ProgramRun and reads the files. `pid_`
 * links them: it is positive only while there is a child to reap, and the destructor kills such a
 * child. RunProgram joins start and wait, and the refusal checks build on it.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace test_support {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOut = "stdout";
constexpr const char* kErr = "stderr";

// In the child between fork and exec, where only async-signal-safe calls are allowed:
// everything is prepared before the fork.
[[noreturn]] void Exec(const char* program, char* const* argv, const char* workDir,
                       const char* outFile, const char* errFile) {
    // The folder changes first, so a relative program path is looked up from `workDir`. Status 126
    // means that this setup failed, 127 that execv did.
    if (workDir != nullptr && ::chdir(workDir) != 0)
        ::_exit(126);
    // The descriptors opened here close at exec, while the duplicates that dup2 makes do not carry
    // that flag and stay open for the program.
    const int out = ::open(outFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
        ::_exit(126);
    ::execv(program, argv);
    ::_exit(127);
}

// The SigBlk line of a /proc status file; nullopt when it cannot be read.
std::optional<std::uint64_t> BlockedSignals(const fs::path& statusFile) {
    std::ifstream status(statusFile);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigBlk:", 0) != 0)
            continue;
        // Skips the seven characters of "SigBlk:"; the extraction then skips the tab. A mask of
        // 0000000000004002 reads as 0x4002.
        std::istringstream mask(line.substr(7));
        std::uint64_t bits = 0;
        if (mask >> std::hex >> bits)
            return bits;
    }
    return std::nullopt;
}

}  // namespace

RunningProgram::RunningProgram(const fs::path& program, const std::vector<std::string>& args,
                               const fs::path& workDir) {
    // `argv` points into these strings, so `all` must not change once the pointers are taken.
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string outFile = (output_ / kOut).string();
    const std::string errFile = (output_ / kErr).string();
    const std::string dir = workDir.string();
    pid_ = ::fork();
    if (pid_ == 0)
        Exec(all[0].c_str(), argv.data(), dir.empty() ? nullptr : dir.c_str(), outFile.c_str(),
             errFile.c_str());
}

// A child not yet waited for is killed and reaped, so no zombie stays behind. The guard matters:
// kill with -1 would signal every process this user may signal.
RunningProgram::~RunningProgram() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    (void)Wait();
}

// Text the child still holds in its own buffers is missing; C streams writing to a file are
// usually flushed only when full or at exit.
std::string RunningProgram::OutputSoFar() const {
    return ReadText(output_ / kOut);
}

std::string RunningProgram::ErrorSoFar() const {
    return ReadText(output_ / kErr);
}

bool RunningProgram::BlocksExactly(std::initializer_list<int> signals) const {
    if (pid_ <= 0)
        return false;
    // Signal s is bit s - 1 of the mask: SIGINT (2) and SIGTERM (15) give 0x2 | 0x4000 = 0x4002.
    std::uint64_t wanted = 0;
    for (const int s : signals) {
        if (s >= 1 && s <= 64)
            wanted |= std::uint64_t{1} << (s - 1);
    }
    std::error_code ec;
    bool any = false;
    for (const auto& thread :
         fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
        const std::optional<std::uint64_t> blocked = BlockedSignals(thread.path() / "status");
        if (!blocked)
            continue;  // the thread has just ended
        if (*blocked != wanted)
            return false;
        any = true;
    }
    // Without `any`, a child with no readable thread would count as a match.
    return any && !ec;
}

ProgramRun RunningProgram::Wait() {
    ProgramRun run;
    if (pid_ <= 0)
        return run;
    int raw = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(pid_, &raw, 0);
    } while (waited < 0 && errno == EINTR);
    // Cleared even when waitpid fails, so that neither the destructor nor a second Wait acts on an
    // id the system may have given to another process.
    pid_ = -1;
    if (waited < 0)
        return run;
    if (WIFEXITED(raw)) {
        run.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        // SIGKILL (9) gives 137; `killed` tells this apart from a program that exits with 137
        // itself.
        run.status = 128 + WTERMSIG(raw);
        run.killed = true;
    }
    run.out = ReadText(output_ / kOut);
    run.err = ReadText(output_ / kErr);
    return run;
}

ProgramRun RunProgram(const fs::path& program, const std::vector<std::string>& args,
                      const fs::path& workDir) {
    RunningProgram running(program, args, workDir);
    return running.Wait();
}

bool RefusedInOneLine(const ProgramRun& run) {
    // The count of one newline comes before back(), which needs a non-empty string.
    return run.status == 2 && run.out.empty() &&
           std::count(run.err.begin(), run.err.end(), '\n') == 1 && run.err.back() == '\n';
}

std::string RunsNotRefused(const fs::path& program,
                           const std::vector<std::vector<std::string>>& calls,
                           const fs::path& workDir) {
    std::string faults;
    for (const std::vector<std::string>& args : calls) {
        const ProgramRun run = RunProgram(program, args, workDir);
        if (RefusedInOneLine(run))
            continue;
        faults += "[";
        // Compares addresses, not text, so a later argument equal to the first still gets its
        // space: {"a", "a"} gives "a a".
        for (const std::string& a : args)
            faults += (&a == &args.front() ? "" : " ") + a;
        faults += "]: status " + std::to_string(run.status) + ", " +
                  std::to_string(run.out.size()) + " bytes out, error \"" + run.err + "\"\n";
    }
    return faults;
}

bool WaitUntil(const std::function<bool()>& reached, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Asked before the clock is checked, so `reached` runs at least once, even with a limit of
        // 0, and once more after the last sleep.
        if (reached())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace test_support
