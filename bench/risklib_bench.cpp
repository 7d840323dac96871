// CALCULATERAM alone, called through the loaded library as the program calls it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstring>

#include "risklib/ram_layout.h"

namespace {

void CalculateRam(benchmark::State& state) {
    void* handle = dlopen(RISKLIB_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        state.SkipWithError(dlerror());
        return;
    }
    const auto calculate =
        reinterpret_cast<core::CalculateRamFunction>(dlsym(handle, core::kCalculateRamSymbol));
    if (calculate == nullptr) {
        state.SkipWithError("CALCULATERAM not found");
        dlclose(handle);
        return;
    }
    // The base intensities: every relation meets a disturbance in some area.
    const core::RamConstantValues constants;
    core::IntensityTable in;
    for (int c = 0; c < core::kRamIntensityCodes; ++c) {
        for (int a = 0; a < core::kRamAreas; ++a)
            in.Value[c][a] = constants.BaseIntensity[c][a] * 2.0;
    }
    core::RamResult out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&in);
        calculate(&in, &out, 1.0, 10.0);
        benchmark::DoNotOptimize(&out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    dlclose(handle);
}
BENCHMARK(CalculateRam);

}  // namespace
