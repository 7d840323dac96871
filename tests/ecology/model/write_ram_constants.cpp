// Writes a whole RAM constants file for the install test: the built-in defaults with
// the guillemot's reproduction doubled (a value only the RAM library uses) and one base
// intensity changed (a value only the program uses), as the RAM input dialogs save it.
// Usage: write_ram_constants OUT.RAM
#include <cstdio>

#include "ecology/model/ram_constants.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_ram_constants OUT.RAM\n");
        return 2;
    }
    ecology::RamConstants edited;
    edited.PopulationParameters[0].repro *= 2;
    edited.BaseIntensity[0][0] += 0.5;
    const core::IoStatus status = ecology::WriteRamConstants(argv[1], edited);
    if (!status) {
        std::fprintf(stderr, "write_ram_constants: %s\n", status.message.c_str());
        return 1;
    }
    return 0;
}
