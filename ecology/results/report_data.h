// What the printed reports show, gathered from the definitions before painting: the
// cases' names, bindings and criteria (none for a case that could not be computed,
// whose cells stay empty), the analysed case's water quality, and the header's clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecology/model/eco_definitions.h"
#include "ecology/results/water_quality.h"

namespace ecoresults {

inline constexpr const char* kReportTitle = "version 2.0";

struct ReportCase {
    std::string name;
    std::string scenario;
    std::string strategy;
    std::optional<ecology::EcoCriteria> criteria;  // none: not computable
};

// Day, month, year, hour and minute of the header line.
struct ReportClock {
    int day = 1;
    int month = 1;
    int year = 2000;
    int hour = 0;
    int minute = 0;
};
[[nodiscard]] ReportClock LocalClock();

// The case's criteria, computing it first when needed.
[[nodiscard]] ReportCase ReportCaseOf(const ecology::EcoDefinitions& definitions,
                                      ecology::EcoCase& c);
// Every case of the definitions in collection order.
[[nodiscard]] std::vector<ReportCase> EvaluationCases(const ecology::EcoDefinitions& definitions);

// "KAVRA-DUZ version 2.0    Date: dd/mm/yyyy Time: hh:mm - Step N: NAME - Page p "
[[nodiscard]] std::string ReportHeaderLine(const std::string& title, const ReportClock& clock,
                                           int step, const std::string& stepName, int page);

struct AnalysisReportData {
    ReportCase analysed;
    ReportCase base;
    std::optional<WaterQuality> quality;  // of the analysed case, when computed
};

}  // namespace ecoresults
