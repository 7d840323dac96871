// A built program run as a child process, with its exit status and what it wrote to
// standard output and standard error; and waiting for a child to reach a point.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace test_support {

struct ProgramRun {
    int status = -1;      // the exit status; 128 + the signal when a signal ended it
    bool killed = false;  // ended by a signal rather than by exiting
    std::string out;
    std::string err;
};

class RunningProgram {
  public:
    // Starts `program` with `args` in `workDir` (this process's current folder when
    // empty). Its standard output and error go to files of a folder of its own, so that
    // they never mix with the files a test looks at. Pid() is -1 when it cannot start.
    RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& workDir = {});
    // A child still running is killed and waited for.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    [[nodiscard]] pid_t Pid() const { return pid_; }
    // What the child has written to standard output and standard error so far.
    [[nodiscard]] std::string OutputSoFar() const;
    [[nodiscard]] std::string ErrorSoFar() const;
    // True while every thread of the child blocks exactly `signals`: the state of a
    // program that watches for them with a blocked mask, which takes such a signal when
    // it next looks rather than dying of it. (The moment around a thread's creation,
    // when every signal is blocked, does not count.)
    [[nodiscard]] bool BlocksExactly(std::initializer_list<int> signals) const;
    // Waits for the child to end; once ended, later calls give a run with status -1.
    ProgramRun Wait();

  private:
    ScratchFolder output_{"run"};
    pid_t pid_ = -1;
};

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir = {});

// True when the run was refused as a mistake: exit status 2, nothing on standard output
// and one line on standard error.
[[nodiscard]] bool RefusedInOneLine(const ProgramRun& run);

// Runs `program` in `workDir` once per argument list, each of which it should refuse in
// one line. Returns a line per run it did not refuse so (its arguments, status and
// standard error), so that a failing test names them all; empty when it refused all.
[[nodiscard]] std::string RunsNotRefused(const std::filesystem::path& program,
                                         const std::vector<std::vector<std::string>>& calls,
                                         const std::filesystem::path& workDir);

// Asks `reached` every few milliseconds until it answers true or `limit` has passed;
// returns its last answer. For waiting on a child's progress (a file, a state) instead
// of sleeping for a time that is too long on a fast machine and too short on a slow one.
bool WaitUntil(const std::function<bool()>& reached,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace test_support
