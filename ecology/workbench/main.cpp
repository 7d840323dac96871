// kavrabio: the ecology training program. Until the window program joins, every start
// runs a headless mode; without arguments it evaluates the predefined cases.
#include <string>
#include <vector>

#include "ecology/workbench/headless.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return biobench::RunHeadless(args);
}
