// The memory this process holds, as the kernel counts it (/proc/self/status), for the
// benchmarks that report what a step leaves held.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// The resident and the peak resident memory, in MB; 0 where they cannot be read.
struct Resident {
    double now = 0;
    double peak = 0;
};

inline Resident ResidentMemory() {
    Resident r;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const double mb = std::strtod(line.c_str() + line.find(':') + 1, nullptr) / 1024;
        if (line.starts_with("VmRSS:"))
            r.now = mb;
        else if (line.starts_with("VmHWM:"))
            r.peak = mb;
    }
    return r;
}

}  // namespace bench
