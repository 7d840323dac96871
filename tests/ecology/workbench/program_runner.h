// Runs a built program as a subprocess with its standard output and error captured in
// files of a scratch folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Passed to posix_spawn so that the program inherits this process's environment.
extern char** environ;

namespace biobench::testing {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The constructor starts the program and Wait collects it. The output file names are fixed, so
// programs running at the same time need different scratch folders.
class RunningProgram {
  public:
    RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch)
        : outPath_(scratch / "stdout.txt"), errPath_(scratch / "stderr.txt") {
        std::vector<std::string> all = {program.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of all, which must stay unchanged until the spawn.
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn returns its error and does not search PATH. After a failure pid_ is -1 and
        // Wait returns a default ProgramRun.
        if (posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    [[nodiscard]] pid_t Pid() const { return pid_; }

    ProgramRun Wait() {
        ProgramRun run;
        if (pid_ <= 0)
            return run;
        int status = 0;
        // A signal may interrupt the wait; only then is it repeated.
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A program killed by a signal leaves exitStatus at -1.
        if (WIFEXITED(status))
            run.exitStatus = WEXITSTATUS(status);
        // Read after the program's end, when its output is complete.
        run.out = ReadText(outPath_);
        run.err = ReadText(errPath_);
        // The id is used up: a second Wait returns at once.
        pid_ = -1;
        return run;
    }

  private:
    std::filesystem::path outPath_;
    std::filesystem::path errPath_;
    pid_t pid_ = -1;
};

inline ProgramRun RunProgram(const std::filesystem::path& program,
                             const std::vector<std::string>& args,
                             const std::filesystem::path& scratch) {
    RunningProgram p(program, args, scratch);
    return p.Wait();
}

}  // namespace biobench::testing
