// A module for the module-loader test: one exported function.
extern "C" __attribute__((visibility("default"))) int KavraTestModuleEntry(int value) {
    return value + 1;
}
