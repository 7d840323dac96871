// The model parameters a planner may calibrate: input-output coefficients, base final
// demands, water-quality coefficients, and measure costs with their distribution over the
// sectors; the working copies the engine reads; the checks of the coefficient columns;
// the label lists of the dimensions; and the model-values file ("*.VAL").
//
// One ModelValues object is owned by the program (or by a test) and handed to the engine
// by const reference: it is read-only while cases are evaluated, so several evaluations
// may read it at once.
//
// Model-values file: no header, 19 blocks of little-endian IEEE doubles in block order,
// matrices row by row, 3360 bytes in all.
//   block  offset  bytes  table                                       member
//     1       0     392   technical coefficients, set 0 (7 x 7)       technical[0]
//     2     392     392   technical coefficients, set 1 (7 x 7)       technical[1]
//     3     784     168   primary-input coefficients, set 0 (3 x 7)   primaryInput[0]
//     4     952     168   primary-input coefficients, set 1 (3 x 7)   primaryInput[1]
//     5    1120      56   base local consumption (7)                  baseLocalConsumption
//     6    1176     112   base investment, export per sector (7 x 2)  baseInvestmentExport
//     7    1288     280   sector emission coefficients (7 x 5)        sectorEmission
//     8    1568      40   population emission coefficients (5)        populationEmission
//     9    1608     392   sector discharge distribution (7 x 7)       sectorDischarge
//    10    2000      56   population discharge distribution (7)       populationDischarge
//    11    2056     280   dilution, areas A-E x locations (5 x 7)     dilution
//    12    2336     448   environmental-measure distribution (7 x 8)  environmentalDistribution
//    13    2784     336   public-works distribution (7 x 6)           publicWorksDistribution
//    14    3120      56   economic-measure distribution (7)           economicDistribution
//    15    3176      56   land-use development distribution (7)       landUseDistribution
//    16    3232      64   environmental-measure costs (8)             environmentalCosts
//    17    3296      48   public-works costs (6)                      publicWorksCosts
//    18    3344       8   economic-measure cost ("New.res.area")      economicCost
//    19    3352       8   land-use development cost ("Land use dev.") landUseCost
// Blocks 12-19 are the members of `investments` (InvestmentTables).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Dimensions of the planning engine.
inline constexpr int kSectors = 7;
inline constexpr int kPrimaryInputs = 3;
inline constexpr int kFinalDemandCategories = 3;
inline constexpr int kLocations = 7;
inline constexpr int kPollutants = 5;
inline constexpr int kDilutionAreas = 5;
inline constexpr int kEnvironmentalMeasures = 8;
inline constexpr int kPublicWorksMeasures = 6;
inline constexpr int kTreatmentItems = 3;

// Sector indices.
enum Sector : int {
    kAgriculture = 0,
    kShrimpFarming = 1,
    kFisheries = 2,
    kGeneralIndustry = 3,
    kPortAndTransport = 4,
    kBuildingAndConstruction = 5,
    kRetailAndServices = 6,
};

// Primary-input rows.
enum PrimaryInput : int { kHouseholdIncome = 0, kOtherIncome = 1, kImports = 2 };

// Location indices.
enum Location : int {
    kRiver = 0,
    kGulfS = 1,
    kGulfM = 2,
    kCapeR = 3,
    kBay = 4,
    kNorth1 = 5,
    kNorth2 = 6,
};

// Pollutant indices.
enum Pollutant : int { kTss = 0, kToxics = 1, kFc = 2, kOil = 3, kNutrients = 4 };

// Columns of the environmental-measure tables (blocks 12 and 16).
enum EnvironmentalMeasure : int {
    kOnSiteInd = 0,
    kOnSitePort = 1,
    kOnSiteShrimp = 2,
    kColDrain = 3,
    kColDrainWith = 4,
    kWwtp1 = 5,
    kWwtp2 = 6,
    kMangSanct = 7,
};

// Columns of the public-works tables (blocks 13 and 17).
enum PublicWorksMeasure : int {
    kDivCanal = 0,
    kRegulatorWorks = 1,
    kReservoirWorks = 2,
    kRetreat = 3,
    kAdapt = 4,
    kProtect = 5,
};

using TechnicalMatrix = std::array<std::array<double, kSectors>, kSectors>;           // [i][j]
using PrimaryInputMatrix = std::array<std::array<double, kSectors>, kPrimaryInputs>;  // [r][j]
using SectorVector = std::array<double, kSectors>;

// Label lists (row and column titles of the editors and result views), index order.
inline constexpr std::array<std::string_view, kSectors> kSectorLabels = {
    "Agriculture",        "Shrimp farming",     "Fisheries",
    "General Industry",   "Port and Transport", "Building and Construction",
    "Retail and Services"};
inline constexpr std::array<std::string_view, kPrimaryInputs> kPrimaryInputLabels = {
    "Household Income", "Other Income", "Imports"};
inline constexpr std::array<std::string_view, kFinalDemandCategories> kFinalDemandLabels = {
    "Local cons", "Investment", "Export"};
inline constexpr std::array<std::string_view, kLocations> kLocationLabels = {
    "River", "Gulf S", "Gulf M", "Cape R.", "Bay", "North 1", "North 2"};
inline constexpr std::array<std::string_view, kPollutants> kPollutantLabels = {
    "TSS", "Toxics", "FC", "Oil", "Nutrients"};
inline constexpr std::array<std::string_view, kDilutionAreas> kDilutionAreaLabels = {"A", "B", "C",
                                                                                     "D", "E"};
inline constexpr std::array<std::string_view, kEnvironmentalMeasures> kEnvironmentalMeasureLabels =
    {"OnSiteInd",    "OnSitePort", "OnSiteShrimp", "ColDrain",
     "ColDrainWith", "WWTP1",      "WWTP2",        "Mang.Sanct."};
inline constexpr std::array<std::string_view, kPublicWorksMeasures> kPublicWorksMeasureLabels = {
    "Div.Canal", "Regulator", "Reservoir", "Retreat", "Adapt", "Protect"};
inline constexpr std::array<std::string_view, 6> kLandUseLabels = {
    "Agriculture", "Shrimp", "Residential", "Mangrove", "Swamps", "Abandoned"};
inline constexpr std::array<std::string_view, 2> kSingleMeasureLabels = {"Land use dev.",
                                                                         "New.res.area"};

// Outcome of a column check: ok, or the first failing column (0-based).
struct [[nodiscard]] ColumnCheck {
    bool ok = true;
    int failingColumn = -1;

    explicit operator bool() const { return ok; }
};

// Column sums pass when |s - 1| <= 5e-05 or s == 0.
inline constexpr double kColumnSumTolerance = 5e-05;

// Blocks 12-19: investment costs of the measures and their distribution over the sectors.
// The file tables and their working copies have this shape.
struct InvestmentTables {
    // Block 12: [sector][measure]; every column sums to 1 or 0.
    std::array<std::array<double, kEnvironmentalMeasures>, kSectors> environmentalDistribution = {{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0.7, 0.9, 0.7, 0, 0.2, 0.6, 0.7, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0.2, 0, 0.1, 0.7, 0.6, 0.3, 0.2, 0},
        {0.1, 0.1, 0.2, 0.3, 0.2, 0.1, 0.1, 1},
    }};
    // Block 13: [sector][measure]; every column sums to 1 or 0.
    std::array<std::array<double, kPublicWorksMeasures>, kSectors> publicWorksDistribution = {{
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0.2, 0.3, 0.2, 0, 0, 0.1},
        {0.1, 0.1, 0.05, 0.8, 0.8, 0.3},
        {0.6, 0.5, 0.7, 0, 0, 0.4},
        {0.1, 0.1, 0.05, 0.2, 0.2, 0.2},
    }};
    // Block 14: "New.res.area" over the sectors; sums to 1 or 0.
    SectorVector economicDistribution = {0, 0, 0, 0.1, 0.2, 0.4, 0.3};
    // Block 15: "Land use dev." over the sectors; sums to 1 or 0.
    SectorVector landUseDistribution = {0, 0, 0, 0.2, 0, 0.5, 0.3};
    // Block 16: million Baht per measure for the evaluation period.
    std::array<double, kEnvironmentalMeasures> environmentalCosts = {0,    0,   0,    1800,
                                                                     3900, 900, 3000, 100};
    // Block 17: million Baht per measure; "Reservoir" per 10^6 m3 of volume.
    std::array<double, kPublicWorksMeasures> publicWorksCosts = {2200, 5600, 5.5, 0, 500, 3700};
    // Block 18: "New.res.area", million Baht.
    double economicCost = 700;
    // Block 19: "Land use dev.", million Baht.
    double landUseCost = 0;

    // CheckDistribution on blocks 12, 13, 14 and 15 (each table's own failing column).
    [[nodiscard]] ColumnCheck CheckEnvironmentalDistribution() const;
    [[nodiscard]] ColumnCheck CheckPublicWorksDistribution() const;
    [[nodiscard]] ColumnCheck CheckEconomicDistribution() const;
    [[nodiscard]] ColumnCheck CheckLandUseDistribution() const;

    bool operator==(const InvestmentTables&) const = default;
};

// Distribution of the three treatment-item costs (municipal treatment, treatment option,
// collector drain) over the producing sectors: [sector][item].
using TreatmentDistribution = std::array<std::array<double, kTreatmentItems>, kSectors>;
inline constexpr TreatmentDistribution kDefaultTreatmentDistribution = {{
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0.2, 0.2, 0.4},
    {0.2, 0.2, 0.2},
    {0.1, 0.1, 0},
}};

// Defaults of blocks 1-4 (both sets hold the same values).
inline constexpr TechnicalMatrix kDefaultTechnical = {{
    {0.219, 0, 0, 0.033, 0, 0, 0.005},
    {0, 0, 0, 0.099, 0, 0, 0.005},
    {0, 0, 0, 0.033, 0, 0, 0},
    {0.073, 0.072, 0.045, 0.02, 0.07, 0.069, 0},
    {0.044, 0.048, 0.067, 0.025, 0.053, 0.052, 0},
    {0.0545, 0.036, 0.034, 0.02, 0.106, 0.103, 0},
    {0.11, 0.144, 0.134, 0.05, 0.211, 0.206, 0.01},
}};
inline constexpr PrimaryInputMatrix kDefaultPrimaryInput = {{
    {0.21875, 0.3171, 0.2702, 0.2821, 0.28, 0.1813, 0.5264},
    {0.09375, 0.1359, 0.1158, 0.1209, 0.12, 0.0777, 0.2256},
    {0.187, 0.247, 0.334, 0.317, 0.16, 0.311, 0.228},
}};

// A technical-coefficient set: the 7 x 7 matrix A and the 3 x 7 primary inputs V.
struct TechnicalCoefficients {
    TechnicalMatrix a{};
    PrimaryInputMatrix v{};

    bool operator==(const TechnicalCoefficients&) const = default;
};

struct ModelValues {
    static constexpr std::size_t kFileBytes = 3360;
    static constexpr int kBlocks = 19;
    // Byte offset of block b (1-based) in the model-values file; kBlockOffset[19] = 3360.
    static constexpr std::array<std::size_t, kBlocks + 1> kBlockOffset = {
        0,    392,  784,  952,  1120, 1176, 1288, 1568, 1608, 2000,
        2056, 2336, 2784, 3120, 3176, 3232, 3296, 3344, 3352, 3360};

    // Blocks 1 and 2: technical coefficients a[i][j], input from sector i per unit of
    // output of sector j. The engine uses set 0 only.
    std::array<TechnicalMatrix, 2> technical = {kDefaultTechnical, kDefaultTechnical};
    // Blocks 3 and 4: household income, other income and imports per unit of output.
    std::array<PrimaryInputMatrix, 2> primaryInput = {kDefaultPrimaryInput, kDefaultPrimaryInput};
    // Block 5: base final demand, local consumption, million Baht per sector.
    SectorVector baseLocalConsumption = {1956, 481, 410, 171, 575, 2600, 4393};
    // Block 6: per sector: investment, export (million Baht).
    std::array<std::array<double, 2>, kSectors> baseInvestmentExport = {{
        {115, 230},
        {961, 8172},
        {137, 2185},
        {171, 1197},
        {105, 314},
        {1891, 0},
        {3295, 2197},
    }};
    // Block 7: emission per million Baht of output, [sector][pollutant].
    std::array<std::array<double, kPollutants>, kSectors> sectorEmission = {{
        {0.02, 0.002, 0.02, 0, 0.002},
        {0.08, 0.002, 0.04, 0, 0.001},
        {0, 0, 0, 0.03, 0.003},
        {0, 0.001, 0.02, 0, 0.004},
        {0.01, 0, 0, 0.02, 0},
        {0.01, 0, 0, 0, 0},
        {0.01, 0, 0.02, 0, 0.001},
    }};
    // Block 8: emission per unit of population, per pollutant.
    std::array<double, kPollutants> populationEmission = {0.5, 0.05, 1, 1, 0.01};
    // Block 9: fraction of a sector's discharge reaching each location, [sector][location].
    std::array<std::array<double, kLocations>, kSectors> sectorDischarge = {{
        {1, 0, 0, 0, 0, 0, 0},
        {0.1, 0.25, 0.25, 0, 0, 0.2, 0.2},
        {0, 0, 0, 0, 1, 0, 0},
        {0, 0, 0, 0, 1, 0, 0},
        {0.3, 0, 0, 0, 0.7, 0, 0},
        {0.3, 0, 0, 0, 0.7, 0, 0},
        {0.3, 0, 0, 0, 0.7, 0, 0},
    }};
    // Block 10: fraction of the population's discharge per location.
    std::array<double, kLocations> populationDischarge = {0.5, 0, 0, 0, 0.5, 0, 0};
    // Block 11: dilution in fraction of discharge, [area A-E][location].
    std::array<std::array<double, kLocations>, kDilutionAreas> dilution = {{
        {0.05, 0, 0, 0, 0.025, 0, 0},
        {0, 0.03, 0.02, 0.01, 0, 0, 0},
        {0, 0.015, 0.03, 0.02, 0, 0, 0},
        {0.02, 0.005, 0.01, 0.03, 0.005, 0, 0},
        {0.017, 0.0025, 0.05, 0.015, 0.015, 0, 0},
    }};
    // Blocks 12-19.
    InvestmentTables investments;

    // Working copies (not in the file). The engine reads the investment tables and the
    // treatment distribution only from here; the technical-coefficient working matrices
    // belong to the editors (every evaluation takes its own copy of set 0).
    TechnicalCoefficients working = {kDefaultTechnical, kDefaultPrimaryInput};
    InvestmentTables workingInvestments;
    TreatmentDistribution treatmentDistribution = kDefaultTreatmentDistribution;

    // Copies blocks 12-19 into their working copies (after loading, and when an investment
    // editor opens).
    void TakeWorkingCopies() { workingInvestments = investments; }

    // Set 0 (or 1) of blocks 1 and 3 (2 and 4) as a value, for an evaluation's own use.
    [[nodiscard]] TechnicalCoefficients TechnicalSet(int set) const;
    // CopyTechnicalCoefficients: set 0 (or 1) into the working matrices, then the check.
    ColumnCheck CopyTechnicalCoefficients(int set);
    // StoreTechnicalCoefficients: writes A and V into that set only when they pass.
    [[nodiscard]] bool StoreTechnicalCoefficients(int set, const TechnicalMatrix& a,
                                                  const PrimaryInputMatrix& v);
    // After the environmental-investment editor stores: column 0 of the treatment
    // distribution takes the working "WWTP1" column, column 2 the working "ColDrainWith".
    void UpdateTreatmentDistribution();

    // The editors' stores: each writes its file tables and their working copies at once.
    // Both technical-coefficient sets and the working matrices take `c`.
    void SetTechnicalCoefficients(const TechnicalCoefficients& c);
    // Blocks 12 and 16; then the treatment distribution follows (UpdateTreatmentDistribution).
    void SetEnvironmentalInvestments(const InvestmentTables& edited);
    // Blocks 13 and 17.
    void SetPublicWorksInvestments(const InvestmentTables& edited);
    // Blocks 14 and 18.
    void SetEconomicInvestment(const InvestmentTables& edited);
    // Blocks 15 and 19.
    void SetLandUseInvestment(const InvestmentTables& edited);

    // Cost of the three treatment items for the given municipal-treatment and
    // collector-drain levels (working copy of block 16): item 0 "WWTP1"/"WWTP2" at level
    // 1/2, item 2 "ColDrain"/"ColDrainWith" at level 1/2, item 1 and level 0 cost 0.
    [[nodiscard]] std::array<double, kTreatmentItems> TreatmentCosts(int municipalLevel,
                                                                     int collectorLevel) const;

    // Every value of the file tables is finite.
    [[nodiscard]] bool AllFinite() const;

    bool operator==(const ModelValues&) const = default;
};

// CheckTechnicalCoefficients: column j sums the 7 coefficients of A and the 3 of V.
ColumnCheck CheckTechnicalCoefficients(const TechnicalMatrix& a, const PrimaryInputMatrix& v);

// CheckDistribution on a table stored row by row (rows x columns), columns in order.
ColumnCheck CheckDistribution(const double* table, int rows, int columns);

// The discharge rows of the water-quality tables (blocks 9 and 10): each of the 7 sector
// rows, then the population's, sums to 1 within 1e-05 (a zero row fails); the check
// names the first failing row (7 for the population) in failingColumn.
inline constexpr double kDischargeRowTolerance = 1e-05;
ColumnCheck CheckDischargeRows(
    const std::array<std::array<double, kLocations>, kSectors>& sectorDischarge,
    const std::array<double, kLocations>& populationDischarge);

// True when I - A can be inverted, so that the input-output model has a solution (a
// column may pass CheckTechnicalCoefficients with a[j][j] = 1 and still make it singular).
[[nodiscard]] bool TechnicalCoefficientsSolvable(const TechnicalMatrix& a);

// Text written at start-up when the working technical coefficients fail the check.
inline constexpr std::string_view kTechnicalCheckFailedText =
    "TCA matrix-columns do not add up to 1 ";

// Outcome of reading or writing a model-values file.
struct [[nodiscard]] ModelValuesFileStatus {
    enum class Kind { kRead, kMissing, kFailed, kWritten };
    Kind kind = Kind::kRead;
    std::string message;  // names the file; empty for kRead, kMissing and kWritten

    [[nodiscard]] bool Failed() const { return kind == Kind::kFailed; }
};

// LoadModelValues: reads the file when it exists and takes the working copies. A missing
// file keeps the values in force. A short, unreadable or damaged file (a value that is not
// a finite number) changes nothing and returns kFailed with a message naming the file.
ModelValuesFileStatus LoadModelValues(ModelValues& values, const std::filesystem::path& path);

// Writes the 19 blocks in file order (through a temporary file and a rename).
ModelValuesFileStatus SaveModelValues(const ModelValues& values, const std::filesystem::path& path);

// The 3360 bytes of the file form, and parsing them (nothing is changed on failure).
std::vector<std::uint8_t> ModelValuesBytes(const ModelValues& values);
// Needs at least 3360 bytes (later bytes are ignored) and finite values only.
[[nodiscard]] bool ParseModelValues(std::span<const std::uint8_t> bytes, ModelValues& values);

}  // namespace engine
