/*
 * Writes and reads the calibration values as 18 untagged reals, so Store and Load must go through
 * the fields in the same order.
 */
#include "planning/data/calibration_parameters.h"

namespace planning {

void CalibrationParameters::Store(core::StreamWriter& w) const {
    for (const double v :
         {MarineShare, AverageSlope, ActiveHeight, AlluvialAgricultureShare, DiversionFactor,
          RegulatorFactor, ReservoirFactor, GroundwaterSubsidence}) {
        w.PutReal(v);
    }
    // The eight scalars fill bytes 0 to 63, so the ten rates start at byte 64 and end the block at
    // 144.
    for (const double v : CurrentErosionRate)
        w.PutReal(v);
}

CalibrationParameters CalibrationParameters::Load(core::StreamReader& r) {
    CalibrationParameters p;
    for (double* v :
         {&p.MarineShare, &p.AverageSlope, &p.ActiveHeight, &p.AlluvialAgricultureShare,
          &p.DiversionFactor, &p.RegulatorFactor, &p.ReservoirFactor, &p.GroundwaterSubsidence}) {
        *v = r.FiniteReal();
    }
    for (double& v : p.CurrentErosionRate)
        v = r.FiniteReal();
    return p;
}

}  // namespace planning
