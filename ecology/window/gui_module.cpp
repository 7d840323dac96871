#include "ecology/window/gui_module.h"
#include "ecology/window/gui.h"

extern "C" __attribute__((visibility("default"))) int KavrabioRunGui(int argc, char** argv,
                                                                     const char* file) {
    return biobench::RunGui(argc, argv,
                            file ? std::optional<std::string>(file) : std::optional<std::string>());
}
