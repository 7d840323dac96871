/*
 * Multiplies coefficient columns by sector outputs to get deliveries, primary inputs and jobs, and
 * sums rows of the results on demand for the totals. Compute and AddMeasureCosts both read the
 * stored outputs but fill separate members, so either may run first; both must run again after
 * Refresh, or the totals mix old and new outputs. AddMeasureCosts also reads the on-site
 * coefficients at once, so the investment variant has to be selected before it.
 */
#include "planning/engine/economy_accounts.h"

namespace engine {

EmploymentMatrix OnSiteEmploymentFor(int level) {
    EmploymentMatrix f{};
    switch (level) {
        case 2:
            f[0][kGeneralIndustry] = 0.010973;
            f[1][kGeneralIndustry] = 0.003619;
            break;
        case 3:
            f[0][kGeneralIndustry] = 0.007315;
            f[1][kGeneralIndustry] = 0.002412;
            break;
        // Levels 0 and 1 and any unknown level land here. Level 2 has about 60 % of these values
        // and level 3 about 40 %: 0.018288 x 0.6 = 0.010973.
        default:
            f[0][kGeneralIndustry] = 0.018288;
            f[1][kGeneralIndustry] = 0.006031;
            break;
    }
    return f;
}

void EconomyAccounts::AddMeasureCosts(const SectorVector& onSiteFraction,
                                      const std::array<double, kTreatmentItems>& treatmentCosts) {
    for (int i = 0; i < kSectors; ++i)
        onSiteSpending_[i] = outputs_[i] * onSiteFraction[i];
    treatmentCosts_ = treatmentCosts;
    for (int r = 0; r < 2; ++r) {
        for (int j = 0; j < kSectors; ++j)
            measureEmployment_[r][j] = onSiteEmployment_[r][j] * onSiteSpending_[j];
        double items = 0.0;
        for (int k = 0; k < kTreatmentItems; ++k)
            items += kTreatmentEmployment[r][k] * treatmentCosts_[k];
        // Comes on top of what this column got from on-site spending. The loop above assigns
        // afresh, so repeated calls do not pile up.
        measureEmployment_[r][kRetailAndServices] += items;
    }
}

void EconomyAccounts::Compute(const TechnicalCoefficients& coefficients) {
    for (int j = 0; j < kSectors; ++j) {
        const double x = outputs_[j];
        for (int i = 0; i < kSectors; ++i)
            deliveries_[i][j] = coefficients.a[i][j] * x;
        for (int r = 0; r < kPrimaryInputs; ++r)
            primaryInputs_[r][j] = coefficients.v[r][j] * x;
        for (int r = 0; r < 2; ++r)
            outputEmployment_[r][j] = kOutputEmployment[r][j] * x;
    }
}

namespace {
double Sum(const SectorVector& v) {
    double s = 0.0;
    for (double x : v)
        s += x;
    return s;
}
}  // namespace

double EconomyAccounts::HouseholdIncome() const {
    return Sum(primaryInputs_[kHouseholdIncome]);
}

double EconomyAccounts::OtherIncome() const {
    return Sum(primaryInputs_[kOtherIncome]);
}

double EconomyAccounts::Imports() const {
    return Sum(primaryInputs_[kImports]);
}

double EconomyAccounts::EnvironmentalCost() const {
    double s = Sum(onSiteSpending_);
    for (double c : treatmentCosts_)
        s += c;
    return s;
}

double EconomyAccounts::Employment(int kind) const {
    if (kind != 0 && kind != 1)
        return 0.0;
    return Sum(outputEmployment_[kind]) + Sum(measureEmployment_[kind]);
}

}  // namespace engine
