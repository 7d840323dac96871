/*
 * Writes RAM results as three comma-separated texts, built in memory and returned as strings. The
 * contents come from the step functions and from RamCharts, so a change there changes this output
 * too. Table cells go through Shown with four decimals, while map and chart values go through
 * Exact.
 */
#include "ecology/results/ram_demo_csv.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/cli/results_csv.h"
#include "common/map/map_view.h"
#include "ecology/model/ram_labels.h"
#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {
namespace {

// Seventeen significant digits are enough to read the same double back. Infinity and NaN give an
// empty field instead of text such as inf.
std::string Exact(double v) {
    if (!std::isfinite(v))
        return {};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// A cell of "#0.0000" or "0.0000".
std::string Shown(double v) {
    if (!std::isfinite(v))
        return {};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    return buffer;
}

// Pads to three cells so that each line has five fields: a risk row with two cells ends in a
// comma. Cells beyond the third are dropped. The row argument goes out unquoted, which works
// because the callers pass "title" or a plain number.
void Row(std::string& out, const std::string& table, const std::string& row,
         const std::vector<std::string>& cells) {
    out += cli::CsvField(table) + "," + row;
    for (std::size_t k = 0; k < 3; ++k)
        out += "," + (k < cells.size() ? cli::CsvField(cells[k]) : std::string());
    out += "\n";
}

std::string Hex(const maps::MapColour& c) {
    char buffer[8];
    // Eight bytes hold the hash sign, six digits and the terminator as long as each channel is at
    // most 255; 255, 128, 0 gives #ff8000.
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

}  // namespace

std::string RamTablesCsv(const ecology::EcoCaseResults& analysed) {
    const core::RamResult& ram = analysed.Ram;
    std::string out = "table,row,c0,c1,c2\n";
    Row(out, "risk", "title", {"Species", "Pop.risk value"});
    for (int s = 0; s < core::kRamSpecies; ++s) {
        Row(out, "risk", std::to_string(s),
            {std::string(ecology::kRamSpeciesNames[static_cast<std::size_t>(s)]),
             Shown(ram.PopulationRisk[s])});
    }
    for (int a = 0; a < core::kRamAreas; ++a) {
        const std::string table = "step1-" + std::string(ecology::kRamAreaNames[a]);
        Row(out, table, "title", {"User function", "Intensities"});
        int r = 0;
        for (const RamTableRow& row : StepOneTable(analysed, a)) {
            // A Title row inside the table has no value to show, so its cell stays empty while the
            // row still takes a number.
            Row(out, table, std::to_string(r++),
                {row.name, row.kind == RamRowKind::Title ? std::string() : Shown(row.value)});
        }
    }
    for (int s = 0; s < core::kRamSpecies; ++s) {
        const std::string table = "step2-" + std::to_string(s);
        Row(out, table, "title", {"Disturbance", "Survival", "Reproduction"});
        int r = 0;
        for (const RamTableRow& row : StepTwoTable(ram, s)) {
            // An area header shows just its name; the other rows pair a numeric survival value
            // with reproduction as ready-made text.
            const bool header = row.kind == RamRowKind::AreaHeader;
            Row(out, table, std::to_string(r++),
                {row.name, header ? std::string() : Shown(row.value),
                 header ? std::string() : row.text});
        }
        for (const int step : {kStepIntegrated, kStepRiskPerArea, kStepDistribution}) {
            const StepSummary summary = StepSummaryOf(ram, step, s);
            // Steps are numbered from kStepIntensities as 1, so the table name does not depend on
            // where the step constants start.
            const std::string name =
                "step" + std::to_string(step - kStepIntensities + 1) + "-" + std::to_string(s);
            // When the second column is not shown, its title and cells are empty but the fields
            // remain.
            Row(out, name, "title",
                {"Area", summary.firstTitle, summary.secondShown ? summary.secondTitle : ""});
            for (std::size_t a = 0; a < summary.areas.size(); ++a) {
                Row(out, name, std::to_string(a),
                    {summary.areas[a], Shown(summary.values[a][0]),
                     summary.secondShown ? Shown(summary.values[a][1]) : std::string()});
            }
        }
    }
    return out;
}

std::string RamMapsCsv(const ecology::EcoCaseResults& analysed) {
    std::string out = "step,species,area,value,class,colour\n";
    for (const int step : {kStepRiskPerArea, kStepDistribution}) {
        for (int s = 0; s < core::kRamSpecies; ++s) {
            const StepMap map = StepMapOf(analysed.Ram, step, s);
            for (int a = 0; a < core::kRamAreas; ++a) {
                const double v = map.values[static_cast<std::size_t>(a)];
                // When ColourIndex finds no class for the value, the class and colour fields are
                // both left empty; the value field is filled independently of that.
                const auto colour = maps::ColourIndex(v, static_cast<int>(map.colours.size()));
                out +=
                    std::to_string(step - kStepIntensities + 1) + "," + std::to_string(s) + "," +
                    std::string(ecology::kRamAreaNames[a]) + "," + Exact(v) + "," +
                    (colour ? std::to_string(*colour) : std::string()) + "," +
                    (colour ? Hex(map.colours[static_cast<std::size_t>(*colour)]) : std::string()) +
                    "\n";
            }
        }
    }
    return out;
}

std::string RamChartsCsv(const ecology::EcoCaseResults& analysed,
                         const ecology::EcoCaseResults& base) {
    std::string out = "chart,title,point,set,legend,value\n";
    const auto models = RamCharts(analysed, base);
    for (int i = 0; i < kRamChartCount; ++i) {
        const charts::ChartModel& m = models[static_cast<std::size_t>(i)];
        // One line per point and set, the set changing fastest. The set is written as a number
        // from 0, with its name in the legend field.
        for (int p = 0; p < m.points; ++p) {
            for (int j = 0; j < m.sets; ++j) {
                out += std::string(RamChartName(i)) + "," + cli::CsvField(m.title) + "," +
                       cli::CsvField(m.labels[static_cast<std::size_t>(p)]) + "," +
                       std::to_string(j) + "," +
                       cli::CsvField(m.legend[static_cast<std::size_t>(j)]) + "," +
                       Exact(m.Value(p, j)) + "\n";
            }
        }
    }
    return out;
}

}  // namespace ecoresults
