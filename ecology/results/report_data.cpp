/*
 * Collects what the printed reports show as plain values: the local time, the cases' names and
 * criteria, and the header line. EvaluationCases passes each case through ReportCaseOf, which may
 * compute it on the way, so gathering can change the cases.
 */
#include "ecology/results/report_data.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ecoresults {

ReportClock LocalClock() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900: 2 and 124 become 3 and 2024.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min};
}

ReportCase ReportCaseOf(const ecology::EcoDefinitions& definitions, ecology::EcoCase& c) {
    ReportCase r;
    r.name = c.Name();
    r.scenario = std::string(c.ScenarioName());
    r.strategy = std::string(c.StrategyName());
    // Has to precede the IsComputed test; a case still not computed afterwards keeps its criteria
    // empty.
    definitions.EnsureCriteria(c);
    if (c.IsComputed())
        r.criteria = c.Criteria();
    return r;
}

std::vector<ReportCase> EvaluationCases(const ecology::EcoDefinitions& definitions) {
    std::vector<ReportCase> cases;
    cases.reserve(static_cast<std::size_t>(definitions.Cases().Count()));
    for (ecology::EcoCase& c : definitions.Cases().Items())
        cases.push_back(ReportCaseOf(definitions, c));
    return cases;
}

std::string ReportHeaderLine(const std::string& title, const ReportClock& clock, int step,
                             const std::string& stepName, int page) {
    // Only the numbers pass through the fixed buffer; the title and step name are joined as
    // strings, so it does not limit their length.
    char when[96];
    std::snprintf(when, sizeof when,
                  "    Date: %02d/%02d/%d Time: %02d:%02d - Step %d: ", clock.day, clock.month,
                  clock.year, clock.hour, clock.minute, step);
    return "KAVRA-DUZ " + title + when + stepName + " - Page " + std::to_string(page) + " ";
}

}  // namespace ecoresults
