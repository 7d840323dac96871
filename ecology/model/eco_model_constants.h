// The socio-economic, measure and sea-level-rise constants of the ecology computation,
// with their built-in defaults and the model-constants file (*.KVB).
//
// File layout: 124 little-endian doubles, no header (992 bytes), in this order:
//   index  count  values
//       0     75  MeasureEffect[15 measures][5 areas]
//      75      6  Growth[6 sectors]: shipping, fishing, sand extraction, industry,
//                 harbour, tourism
//      81     10  HYF, EYF, TYF, TBF, TWFv, TWFo, FLC, HLC, ELC, TLC
//      91      5  BaseYield[5 areas]
//      96      9  TCC, EPT, G, DOLP, A, HCRIT, CRC, SAFLEV, CCAT
//     105      4  CRT, CHa, CPRM, CPT
//     109     15  MeasureCost[15 measures]
// The fixed constants below belong to the store but are neither edited nor stored.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

#include "ecology/model/constants_file.h"

namespace ecology {

inline constexpr int kConstantsAreas = 5;
inline constexpr int kConstantsMeasures = 15;
inline constexpr int kConstantsSectors = 6;

struct EcoModelConstants {
    using AreaRow = std::array<double, kConstantsAreas>;

    // Effect of each measure per area. Measure 10 ("Reduc ind discharge") has 0.2 in
    // area A: the reference results of the predefined cases need it.
    std::array<AreaRow, kConstantsMeasures> MeasureEffect = {{
        {0, 1, 0, 1.5, 1.5},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 2, 2},
        {1, 1, 1, 0.8, 1.2},
        {0.8, 0.8, 0.8, 0.8, 0.8},
        {0.9, 0.9, 0.9, 0.9, 0.9},
        {0.95, 0, 0, 0, 0},
        {0.3, 0.3, 0.3, 0.3, 0.3},
        {1, 0.5, 0.5, 1.5, 1.5},
        {0, 0, 0, 0, 0},
        {0.2, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    }};
    std::array<double, kConstantsSectors> Growth = {1.1, 0.9, 0.9, 1.1, 1.1, 1.2};
    double HYF = 1200;
    double EYF = 4.8;
    double TYF = 150;
    double TBF = 0.15;
    double TWFv = 0.03;
    double TWFo = 0.03;
    double FLC = 30.3;
    double HLC = 12.5;
    double ELC = 6.25;
    double TLC = 16.6;
    AreaRow BaseYield = {6.6, 6.6, 6.6, 6.6, 6.6};
    double TCC = 10;
    double EPT = 500;
    double G = 1.1;
    double DOLP = 40000;
    double A = -1.1;
    double HCRIT = 3.2;
    double CRC = 9000;
    double SAFLEV = 0.001;
    double CCAT = 0.9;
    double CRT = 7.5;
    double CHa = 25;
    double CPRM = 60;
    double CPT = 2000;
    std::array<double, kConstantsMeasures> MeasureCost = {3, 1, 1,   15, 4, 1.5, 110, 10,
                                                          2, 1, 120, 1,  1, 1,   1};

    // Fixed constants.
    static constexpr double kGovernmentFloodCostFactor = 0.006;
    static constexpr double kProtectionSandPerMetre = 1.2;
    static constexpr double kPcbStandard = 0.2;  // micrograms per litre
    static constexpr double kTbtStandard = 1.0;  // micrograms per litre
    static constexpr std::array<double, 3> kSpeciesTrendFactor = {0.8, 1.0, 1.2};

    static constexpr std::size_t kValueCount = 124;
    static constexpr std::size_t kFileBytes = kValueCount * 8;

    // The value at `index` (0..123) in file order; nullptr past the end.
    [[nodiscard]] double* Slot(std::size_t index);
    [[nodiscard]] const double* Slot(std::size_t index) const;

    bool operator==(const EcoModelConstants&) const = default;
};

static_assert(EcoModelConstants::kFileBytes == 992);

// Reads a model-constants file into `constants`, value by value in file order (no
// staging copy). A shorter file replaces what it holds and fails with
// "Could not read values"; a longer one is read up to the layout's length.
[[nodiscard]] ConstantsReadStatus ReadModelConstants(const std::filesystem::path& path,
                                                     EcoModelConstants& constants);

// Saves through a temporary file; a failure leaves the earlier file as it was.
[[nodiscard]] core::IoStatus WriteModelConstants(const std::filesystem::path& path,
                                                 const EcoModelConstants& constants);

}  // namespace ecology
