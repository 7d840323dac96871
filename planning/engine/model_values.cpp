/*
 * Maps the model parameters to and from their flat binary file, checks the coefficient tables and
 * keeps the working copies in step with the file tables. One visitor, ForEachFileValue, fixes the
 * order of the values, and writing, parsing and the finiteness test all go through it. Loading
 * parses into a temporary object and replaces the caller's values only when the whole file is
 * good, then refreshes the working investment tables. The Set functions write file tables and
 * working copies together, while the checks only report the first failing column or row and leave
 * the reaction to the caller.
 */
#include "planning/engine/model_values.h"

#include <cmath>
#include <string>

#include "common/core/file_io.h"
#include "common/core/object_stream.h"
#include "planning/engine/gauss_jordan.h"

namespace engine {
namespace {

// Each block's size in the file is the size of its table (8-byte doubles, no padding).
constexpr std::size_t BlockBytes(int block) {
    // Blocks count from 1 and the offset table has one extra entry for the end, so a size is the
    // difference of two neighbours: block 5 is 1176 - 1120 = 56 bytes, seven doubles.
    return ModelValues::kBlockOffset[static_cast<std::size_t>(block)] -
           ModelValues::kBlockOffset[static_cast<std::size_t>(block - 1)];
}
// Changing a dimension without the offsets stops the build here. The asserts compare sizes only,
// so two tables of equal size, such as blocks 14 and 15, could trade places unnoticed; their order
// rests on ForEachFileValue.
static_assert(sizeof(double) == 8);
static_assert(BlockBytes(1) == sizeof(TechnicalMatrix));
static_assert(BlockBytes(2) == sizeof(TechnicalMatrix));
static_assert(BlockBytes(3) == sizeof(PrimaryInputMatrix));
static_assert(BlockBytes(4) == sizeof(PrimaryInputMatrix));
static_assert(BlockBytes(5) == sizeof(ModelValues::baseLocalConsumption));
static_assert(BlockBytes(6) == sizeof(ModelValues::baseInvestmentExport));
static_assert(BlockBytes(7) == sizeof(ModelValues::sectorEmission));
static_assert(BlockBytes(8) == sizeof(ModelValues::populationEmission));
static_assert(BlockBytes(9) == sizeof(ModelValues::sectorDischarge));
static_assert(BlockBytes(10) == sizeof(ModelValues::populationDischarge));
static_assert(BlockBytes(11) == sizeof(ModelValues::dilution));
static_assert(BlockBytes(12) == sizeof(InvestmentTables::environmentalDistribution));
static_assert(BlockBytes(13) == sizeof(InvestmentTables::publicWorksDistribution));
static_assert(BlockBytes(14) == sizeof(InvestmentTables::economicDistribution));
static_assert(BlockBytes(15) == sizeof(InvestmentTables::landUseDistribution));
static_assert(BlockBytes(16) == sizeof(InvestmentTables::environmentalCosts));
static_assert(BlockBytes(17) == sizeof(InvestmentTables::publicWorksCosts));
static_assert(BlockBytes(18) == sizeof(InvestmentTables::economicCost));
static_assert(BlockBytes(19) == sizeof(InvestmentTables::landUseCost));
static_assert(ModelValues::kBlockOffset.back() == ModelValues::kFileBytes);

bool ColumnSumPasses(double s) {
    // The exact zero lets an unused column pass. Otherwise 0.99996 passes and 0.9999 fails; a NaN
    // sum fails both comparisons and is refused.
    return s == 0.0 || std::fabs(s - 1.0) <= kColumnSumTolerance;
}

// Visits every double of the file tables in file order (blocks 1-19, matrices row by row).
template <typename Values, typename F>
void ForEachFileValue(Values& m, F&& f) {
    // Values may be const or not, so the same walk serves reading and writing. Reordering the
    // calls below changes the file format.
    auto all = [&f](auto& table) {
        for (auto& row : table) {
            // A matrix row has size() and is walked element by element; in a one-dimensional table
            // the element is already the double.
            if constexpr (requires { row.size(); }) {
                for (auto& x : row)
                    f(x);
            } else {
                f(row);
            }
        }
    };
    all(m.technical[0]);
    all(m.technical[1]);
    all(m.primaryInput[0]);
    all(m.primaryInput[1]);
    all(m.baseLocalConsumption);
    all(m.baseInvestmentExport);
    all(m.sectorEmission);
    all(m.populationEmission);
    all(m.sectorDischarge);
    all(m.populationDischarge);
    all(m.dilution);
    auto& inv = m.investments;
    all(inv.environmentalDistribution);
    all(inv.publicWorksDistribution);
    all(inv.economicDistribution);
    all(inv.landUseDistribution);
    all(inv.environmentalCosts);
    all(inv.publicWorksCosts);
    // The two costs are single doubles, not ranges, so they go to f directly.
    f(inv.economicCost);
    f(inv.landUseCost);
}

std::string FileText(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

// Adds A and V because together they account for one unit of a sector's output. For the default
// column 0, A gives 0.5005 and V gives 0.4995, so the sum is 1.
ColumnCheck CheckTechnicalCoefficients(const TechnicalMatrix& a, const PrimaryInputMatrix& v) {
    for (int j = 0; j < kSectors; ++j) {
        double s = 0.0;
        for (int i = 0; i < kSectors; ++i)
            s += a[i][j];
        for (int k = 0; k < kPrimaryInputs; ++k)
            s += v[k][j];
        if (!ColumnSumPasses(s))
            return {false, j};
    }
    return {};
}

// The table is read as one flat run, so `columns` must be the real row length: with 8 columns, row
// 3 and column 1 is element 25.
ColumnCheck CheckDistribution(const double* table, int rows, int columns) {
    for (int j = 0; j < columns; ++j) {
        double s = 0.0;
        for (int i = 0; i < rows; ++i)
            s += table[i * columns + j];
        if (!ColumnSumPasses(s))
            return {false, j};
    }
    return {};
}

ColumnCheck InvestmentTables::CheckEnvironmentalDistribution() const {
    // The pointer starts at row 0 and runs on through the following rows, which lie next to each
    // other without padding.
    return CheckDistribution(environmentalDistribution[0].data(), kSectors, kEnvironmentalMeasures);
}

ColumnCheck InvestmentTables::CheckPublicWorksDistribution() const {
    return CheckDistribution(publicWorksDistribution[0].data(), kSectors, kPublicWorksMeasures);
}

ColumnCheck InvestmentTables::CheckEconomicDistribution() const {
    // A single column, so a failure always names column 0.
    return CheckDistribution(economicDistribution.data(), kSectors, 1);
}

ColumnCheck InvestmentTables::CheckLandUseDistribution() const {
    return CheckDistribution(landUseDistribution.data(), kSectors, 1);
}

TechnicalCoefficients ModelValues::TechnicalSet(int set) const {
    // Every value other than 1 selects set 0, so the index cannot leave the array.
    const int s = set == 1 ? 1 : 0;
    return {technical[s], primaryInput[s]};
}

ColumnCheck ModelValues::CopyTechnicalCoefficients(int set) {
    // The copy comes before the check, so the working matrices hold the set even when the result
    // reports a failure.
    working = TechnicalSet(set);
    return CheckTechnicalCoefficients(working.a, working.v);
}

bool ModelValues::StoreTechnicalCoefficients(int set, const TechnicalMatrix& a,
                                             const PrimaryInputMatrix& v) {
    // Both tables are checked before either is written, so a refused edit leaves the set's A and V
    // as a matching pair.
    if (!CheckTechnicalCoefficients(a, v))
        return false;
    const int s = set == 1 ? 1 : 0;
    technical[s] = a;
    primaryInput[s] = v;
    return true;
}

void ModelValues::UpdateTreatmentDistribution() {
    for (int i = 0; i < kSectors; ++i) {
        // Column 1 is left as it was.
        treatmentDistribution[i][0] = workingInvestments.environmentalDistribution[i][kWwtp1];
        treatmentDistribution[i][2] =
            workingInvestments.environmentalDistribution[i][kColDrainWith];
    }
}

void ModelValues::SetTechnicalCoefficients(const TechnicalCoefficients& c) {
    technical = {c.a, c.a};
    primaryInput = {c.v, c.v};
    working = c;
}

void ModelValues::SetEnvironmentalInvestments(const InvestmentTables& edited) {
    // Writing both copies keeps a later TakeWorkingCopies from undoing the edit. Only these two
    // members are taken from `edited`; its other tables are ignored.
    for (InvestmentTables* t : {&investments, &workingInvestments}) {
        t->environmentalDistribution = edited.environmentalDistribution;
        t->environmentalCosts = edited.environmentalCosts;
    }
    // Must follow the loop, because it reads the working distribution just stored.
    UpdateTreatmentDistribution();
}

void ModelValues::SetPublicWorksInvestments(const InvestmentTables& edited) {
    for (InvestmentTables* t : {&investments, &workingInvestments}) {
        t->publicWorksDistribution = edited.publicWorksDistribution;
        t->publicWorksCosts = edited.publicWorksCosts;
    }
}

void ModelValues::SetEconomicInvestment(const InvestmentTables& edited) {
    for (InvestmentTables* t : {&investments, &workingInvestments}) {
        t->economicDistribution = edited.economicDistribution;
        t->economicCost = edited.economicCost;
    }
}

void ModelValues::SetLandUseInvestment(const InvestmentTables& edited) {
    for (InvestmentTables* t : {&investments, &workingInvestments}) {
        t->landUseDistribution = edited.landUseDistribution;
        t->landUseCost = edited.landUseCost;
    }
}

ColumnCheck CheckDischargeRows(
    const std::array<std::array<double, kLocations>, kSectors>& sectorDischarge,
    const std::array<double, kLocations>& populationDischarge) {
    // Unlike the column checks there is no exception for zero: an all-zero row would lose the
    // discharge, so it fails.
    const auto passes = [](const std::array<double, kLocations>& row) {
        double s = 0.0;
        for (const double v : row)
            s += v;
        return std::fabs(s - 1.0) <= kDischargeRowTolerance;
    };
    for (int i = 0; i < kSectors; ++i) {
        if (!passes(sectorDischarge[i]))
            return {false, i};
    }
    // Index 7, one past the last sector, stands for the population row.
    if (!passes(populationDischarge))
        return {false, kSectors};
    return {};
}

bool TechnicalCoefficientsSolvable(const TechnicalMatrix& a) {
    // Builds I - A in a local matrix, so the caller's coefficients stay untouched.
    SquareMatrix<kSectors> m{};
    for (int i = 0; i < kSectors; ++i) {
        for (int j = 0; j < kSectors; ++j)
            m[i][j] = (i == j ? 1.0 : 0.0) - a[i][j];
    }
    const InversionResult r = InvertGaussJordan(m);
    // The determinant must be finite as well, so an inversion that reports success with an
    // overflowed or NaN determinant is still refused.
    return r.ok && std::isfinite(r.determinant);
}

std::array<double, kTreatmentItems> ModelValues::TreatmentCosts(int municipalLevel,
                                                                int collectorLevel) const {
    const auto& c = workingInvestments.environmentalCosts;
    // Starts at zero, so item 1 and any level other than 1 or 2 cost nothing. With the default
    // costs, municipal level 2 and collector level 1 give {3000, 0, 1800}.
    std::array<double, kTreatmentItems> cost{};
    if (municipalLevel == 1)
        cost[0] = c[kWwtp1];
    else if (municipalLevel == 2)
        cost[0] = c[kWwtp2];
    if (collectorLevel == 1)
        cost[2] = c[kColDrain];
    else if (collectorLevel == 2)
        cost[2] = c[kColDrainWith];
    return cost;
}

bool ModelValues::AllFinite() const {
    bool finite = true;
    ForEachFileValue(*this, [&finite](double x) { finite = finite && std::isfinite(x); });
    return finite;
}

std::vector<std::uint8_t> ModelValuesBytes(const ModelValues& values) {
    core::StreamWriter w;
    // Only the file tables are visited; the working copies and the treatment distribution are not
    // written.
    ForEachFileValue(values, [&w](double x) { w.PutReal(x); });
    return w.Bytes();
}

bool ParseModelValues(std::span<const std::uint8_t> bytes, ModelValues& values) {
    if (bytes.size() < ModelValues::kFileBytes)
        return false;
    core::StreamReader r(bytes.first(ModelValues::kFileBytes));
    // Starts as a copy of the current values so that the members outside the file survive the
    // final assignment. Reading straight into `values` would leave it half overwritten when a
    // later number is bad.
    ModelValues parsed = values;
    ForEachFileValue(parsed, [&r](double& x) { x = r.Real(); });
    if (!r.Ok() || !parsed.AllFinite())
        return false;
    values = parsed;
    return true;
}

ModelValuesFileStatus LoadModelValues(ModelValues& values, const std::filesystem::path& path) {
    using Kind = ModelValuesFileStatus::Kind;
    std::error_code ec;
    // The error_code overload does not throw, and it separates a path that cannot be examined, a
    // failure, from a file that is simply absent, which is a normal outcome.
    const bool present = std::filesystem::exists(path, ec);
    if (ec) {
        return {Kind::kFailed, "The model values file " + FileText(path) + " could not be read (" +
                                   ec.message() + "); the model values in force are kept."};
    }
    if (!present) {
        // The file tables stay in force, but the working investment tables are reset to them here
        // too.
        values.TakeWorkingCopies();
        return {Kind::kMissing, {}};
    }
    // A model-values file is 3360 bytes; anything far larger is not one.
    constexpr std::size_t kMaxBytes = 1 << 20;
    std::string error;
    const auto bytes = core::ReadFileBytes(path, kMaxBytes, error);
    if (!bytes) {
        return {Kind::kFailed, "The model values file " + FileText(path) + " could not be read (" +
                                   error + "); the model values in force are kept."};
    }
    // ParseModelValues also refuses short input, but returns only false; testing the length first
    // allows a message with the byte counts.
    if (bytes->size() < ModelValues::kFileBytes) {
        return {Kind::kFailed, "The model values file " + FileText(path) + " is too short (" +
                                   std::to_string(bytes->size()) + " of " +
                                   std::to_string(ModelValues::kFileBytes) +
                                   " bytes); the model values in force are kept."};
    }
    if (!ParseModelValues(*bytes, values)) {
        return {Kind::kFailed, "The model values file " + FileText(path) +
                                   " holds a value that is not a finite number; the model "
                                   "values in force are kept."};
    }
    // Needed after parsing, which carries over the old working tables; without it the engine would
    // go on using the previous investment data.
    values.TakeWorkingCopies();
    // The distribution checks are not acted upon here; the editors report them.
    return {Kind::kRead, {}};
}

ModelValuesFileStatus SaveModelValues(const ModelValues& values,
                                      const std::filesystem::path& path) {
    using Kind = ModelValuesFileStatus::Kind;
    const auto bytes = ModelValuesBytes(values);
    const core::IoStatus status = core::WriteFileAtomically(path, bytes);
    if (!status) {
        return {Kind::kFailed, "The model values file " + FileText(path) +
                                   " could not be written: " + status.message + "."};
    }
    return {Kind::kWritten, {}};
}

}  // namespace engine
