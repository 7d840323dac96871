/*
 * Writes and reads the parameter block field by field in one fixed order, with the two 16-bit
 * directions between the reals and the cell tables; a change to one side needs the same change on
 * the other.
 */
#include "planning/data/scenario_parameters.h"

namespace planning {

namespace {

// No count is written, so the table length is part of the format.
void PutTable(core::StreamWriter& w, const CellTable& t) {
    for (const double v : t)
        w.PutReal(v);
}

void GetTable(core::StreamReader& r, CellTable& t) {
    for (double& v : t)
        v = r.FiniteReal();
}

}  // namespace

void ScenarioParameters::Store(core::StreamWriter& w) const {
    w.PutReal(TectonicModerate);
    w.PutReal(TectonicHigh);
    w.PutReal(SeaLevelLow);
    w.PutReal(SeaLevelHigh);
    w.PutInt16(WaveDirectionModerate);
    w.PutInt16(WaveDirectionHigh);
    PutTable(w, WaveHeightCurrent);
    PutTable(w, WaveHeightModerate);
    PutTable(w, WaveHeightHigh);
    PutTable(w, GrainSizeCurrent);
    PutTable(w, GrainSizeModerate);
    PutTable(w, GrainSizeHigh);
}

ScenarioParameters ScenarioParameters::Load(core::StreamReader& r) {
    // Begins with the defaults and does not test the reader, so the caller must check r.Ok()
    // before using the result.
    ScenarioParameters p;
    p.TectonicModerate = r.FiniteReal();
    p.TectonicHigh = r.FiniteReal();
    p.SeaLevelLow = r.FiniteReal();
    p.SeaLevelHigh = r.FiniteReal();
    p.WaveDirectionModerate = r.Int16();
    p.WaveDirectionHigh = r.Int16();
    GetTable(r, p.WaveHeightCurrent);
    GetTable(r, p.WaveHeightModerate);
    GetTable(r, p.WaveHeightHigh);
    GetTable(r, p.GrainSizeCurrent);
    GetTable(r, p.GrainSizeModerate);
    GetTable(r, p.GrainSizeHigh);
    return p;
}

}  // namespace planning
