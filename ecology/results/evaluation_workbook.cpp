/*
 * Builds a workbook from evaluated cases: a table of their values, and a provenance list telling
 * which inputs stood behind them. One case list feeds both halves; for the provenance it is
 * reduced to names, which are then looked up in the definitions. Scenarios, strategies and
 * constants are each described by readable text and a SHA-256 of their serialized values, so a
 * changed input shows even where the text stays the same. Entries are added in a fixed order:
 * program, file, constants, scenarios, strategies, cases.
 */
#include "ecology/results/evaluation_workbook.h"

#include <set>
#include <string>

#include "common/core/object_stream.h"
#include "common/export/provenance_items.h"
#include "ecology/model/default_constants.h"
#include "ecology/model/eco_criteria.h"
#include "ecology/model/eco_strategy.h"
#include "ecology/results/criterion_properties.h"

namespace ecoresults {
namespace {

using exporting::Cell;
using exporting::Number;

// The -1 stands where EvaluationTable puts a criterion's decimals: these inputs have no display
// precision of their own here.
Number Value(double v) {
    return {v, -1};
}

// The digest covers the bytes in the order they were written, so changing the order of the writes
// changes it even for equal values.
std::string Digest(const core::StreamWriter& w) {
    return exporting::Sha256Of(w.Bytes());
}

// The constants in force: the default file when it was there, and the digest of the
// values as that file stores them (so equal values give equal digests, whatever file
// they came from).
template <class Constants>
void AddConstants(exporting::Provenance& p, const char* label, const std::filesystem::path& file,
                  std::size_t count, const Constants& constants,
                  const double* (*slot)(const Constants&, std::size_t)) {
    core::StreamWriter values;
    // Slots are written in index order, and one without an address counts as 0.0, so count values
    // always enter the digest.
    for (std::size_t i = 0; i < count; ++i) {
        const double* v = slot(constants, i);
        values.PutReal(v ? *v : 0.0);
    }
    // With the error_code overload a failed check does not throw; exists returns false and the
    // entry reads "built in". The file is only looked for here, as the digest is taken from the
    // constants passed in.
    std::error_code ec;
    p.Add(label, {std::filesystem::exists(file, ec) ? file.string() : std::string("built in"),
                  std::string("SHA-256 of the values in force"), Digest(values)});
}

const double* ModelSlot(const ecology::EcoModelConstants& c, std::size_t i) {
    return c.Slot(i);
}

const double* RamSlot(const ecology::RamConstants& c, std::size_t i) {
    return core::RamConstantSlot(c, i);
}

void AddScenario(exporting::Provenance& p, const ecology::EcoScenario& s) {
    core::StreamWriter record;
    s.Store(record);
    p.Add("Scenario",
          {s.Name(), s.Description(), std::string("economy"), Value(s.Economy()),
           std::string("species trend"), Value(s.TrendFactor()), std::string("pollution"),
           Value(s.Pollution()), std::string("sea level rise"), Value(s.SeaLevelRise()),
           std::string("SHA-256 of the definition"), Digest(record)});
}

// A measure's name without the codes of its list label ("M_NPi/ CNP/ Marine park").
std::string MeasureName(int i) {
    std::string_view label = ecology::MeasureLabel(i);
    // In the example above, the last slash leaves " Marine park", and the loop below strips the
    // leading space. A label without a slash is kept whole.
    if (const std::size_t slash = label.rfind('/'); slash != std::string_view::npos)
        label.remove_prefix(slash + 1);
    while (!label.empty() && label.front() == ' ')
        label.remove_prefix(1);
    return std::string(label);
}

void AddStrategy(exporting::Provenance& p, const ecology::EcoStrategy& s) {
    std::string measures;
    for (int i = 0; i < ecology::kMeasureCount; ++i) {
        const ecology::EcoMeasure m = s.GetMeasure(i);
        const std::string name = MeasureName(i);
        // Inactive measures are left out, as are the placeholder entries labelled "Not used", even
        // when active.
        if (!m.active || name == "Not used")
            continue;
        if (!measures.empty())
            measures += "; ";
        measures += name;
        // A value of zero is not written, so an active measure without a value shows its name
        // alone. Two measures A with 0 and B with 0.5 read "A; B 0.5".
        if (m.value != 0)
            measures += " " + exporting::ShortestText(m.value);
    }
    core::StreamWriter record;
    s.Store(record);
    p.Add("Strategy", {s.Name(), s.Description(), std::string("measures"),
                       measures.empty() ? std::string("none") : measures,
                       std::string("SHA-256 of the definition"), Digest(record)});
}

}  // namespace

exporting::Table EvaluationTable(const std::vector<ReportCase>& cases, const std::string& name) {
    exporting::Table t;
    t.name = name;
    t.titles.push_back("Case");
    // Rows 0 and 1 hold the names, and criterion i sits in row 2 + i, so criterion 0 is the third
    // row. All rows must exist before the loops below append to them.
    t.rows.resize(2 + static_cast<std::size_t>(ecology::kCriteriaCount));
    t.rows[0].emplace_back(std::string("SCENARIO"));
    t.rows[1].emplace_back(std::string("STRATEGY"));
    for (int i = 0; i < ecology::kCriteriaCount; ++i)
        t.rows[2 + static_cast<std::size_t>(i)].emplace_back(
            std::string(ecology::CriterionLabel(i)));
    // Each case appends one title and one cell to every row, which keeps the columns aligned. A
    // case without criteria therefore still needs its empty cells, or the values of later cases
    // would move under the wrong title.
    for (const ReportCase& c : cases) {
        t.titles.push_back(c.name);
        t.rows[0].emplace_back(c.scenario);
        t.rows[1].emplace_back(c.strategy);
        for (int i = 0; i < ecology::kCriteriaCount; ++i) {
            std::vector<Cell>& row = t.rows[2 + static_cast<std::size_t>(i)];
            if (c.criteria) {
                row.emplace_back(
                    Number{(*c.criteria)[static_cast<std::size_t>(i)], CriterionDecimals(i)});
            } else {
                row.emplace_back();  // not computable: an empty cell, as in the window
            }
        }
    }
    return t;
}

exporting::Provenance EcologyProvenance(const EcologySource& source,
                                        const std::vector<exporting::CaseRef>& cases) {
    exporting::Provenance p;
    exporting::AddProgram(p, "kavrabio");
    exporting::AddSavedFile(p, "File", source.file, "none: the predefined definitions");
    AddConstants(p, "Model constants", source.constantsFolder / ecology::kDefaultModelConstantsFile,
                 ecology::EcoModelConstants::kValueCount, source.model, &ModelSlot);
    AddConstants(p, "RAM constants", source.constantsFolder / ecology::kDefaultRamConstantsFile,
                 ecology::RamConstants::kValueCount, source.ram, &RamSlot);
    // The sets hold addresses within the definitions, so a scenario or strategy shared by several
    // cases is described once, at its first use.
    std::set<const ecology::EcoScenario*> seenScenarios;
    std::set<const ecology::EcoStrategy*> seenStrategies;
    for (const exporting::CaseRef& c : cases) {
        // A name the definitions do not know is passed over; the null test comes first, so a null
        // pointer never enters the set.
        if (const ecology::EcoScenario* s = source.definitions.FindScenario(c.scenario);
            s && seenScenarios.insert(s).second)
            AddScenario(p, *s);
    }
    for (const exporting::CaseRef& c : cases) {
        if (const ecology::EcoStrategy* s = source.definitions.FindStrategy(c.strategy);
            s && seenStrategies.insert(s).second)
            AddStrategy(p, *s);
    }
    // Every case is listed, repeated ones too, with its names even if the lookups above found
    // nothing.
    for (const exporting::CaseRef& c : cases)
        p.Add("Case",
              {c.name.empty() ? std::string("(not saved)") : c.name, c.scenario, c.strategy});
    return p;
}

std::vector<exporting::CaseRef> CaseRefs(const std::vector<ReportCase>& cases) {
    std::vector<exporting::CaseRef> refs;
    for (const ReportCase& c : cases)
        refs.push_back({c.name, c.scenario, c.strategy});
    return refs;
}

exporting::Workbook EvaluationWorkbook(const std::vector<ReportCase>& cases,
                                       const EcologySource& source, std::time_t exported) {
    exporting::Workbook w;
    // The time comes from the caller; no clock is read here.
    w.exported = exported;
    w.table = EvaluationTable(cases, kEvaluationSheet);
    w.provenance = EcologyProvenance(source, CaseRefs(cases));
    return w;
}

}  // namespace ecoresults
