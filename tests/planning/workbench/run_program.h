// Runs kavratrv (or a copy of it) as a child process for the command-line tests and
// collects its exit status, standard output and standard error.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace workbench_test {

struct ProgramRun {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

inline std::filesystem::path ProgramPath() {
    return std::filesystem::path(KAVRA_OUTPUT_DIR) / "kavratrv";
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh, empty directory for one test.
inline std::filesystem::path FreshDirectory(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("kavratrv-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A fresh directory that is removed with everything in it when the test ends.
struct ScratchDirectory {
    explicit ScratchDirectory(const std::string& name) : path(FreshDirectory(name)) {}
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path path;
};

// Starts the program in `workDir` and returns the child's id; its output goes to the
// two files.
inline pid_t StartProgram(const std::filesystem::path& program,
                          const std::vector<std::string>& args,
                          const std::filesystem::path& workDir,
                          const std::filesystem::path& outFile,
                          const std::filesystem::path& errFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(workDir.c_str()) != 0)
            _exit(126);
        if (!std::freopen(outFile.c_str(), "w", stdout))
            _exit(126);
        if (!std::freopen(errFile.c_str(), "w", stderr))
            _exit(126);
        std::vector<char*> argv;
        std::string path = program.string();
        argv.push_back(path.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

inline int WaitForProgram(pid_t pid) {
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid)
        return -1;
    if (WIFEXITED(raw))
        return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw))
        return 128 + WTERMSIG(raw);
    return -1;
}

inline ProgramRun RunProgram(const std::vector<std::string>& args,
                             const std::filesystem::path& workDir,
                             const std::filesystem::path& program = ProgramPath()) {
    const auto outFile = workDir / ".stdout";
    const auto errFile = workDir / ".stderr";
    ProgramRun run;
    run.status = WaitForProgram(StartProgram(program, args, workDir, outFile, errFile));
    run.out = ReadWholeFile(outFile);
    run.err = ReadWholeFile(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace workbench_test
