// Accounts of the regional economy derived from the sector outputs of one case:
// deliveries between sectors, primary inputs (household income, other income, imports),
// employment from output and from the water-quality measures, on-site treatment spending
// and the costs of the three treatment items, with the totals the case results read.
#pragma once

#include <array>

#include "planning/engine/model_values.h"

namespace engine {

// Employment coefficients, rows = the two kinds of employment, columns = sectors.
using EmploymentMatrix = std::array<SectorVector, 2>;

// Employment per million Baht of output, e.
inline constexpr EmploymentMatrix kOutputEmployment = {{
    {0.012, 0.003, 0.008, 0.003, 0.004, 0.006, 0.006},
    {0, 0, 0, 0, 0, 0, 0},
}};

// Employment per million Baht of treatment-item cost, g (kinds x items).
inline constexpr std::array<std::array<double, kTreatmentItems>, 2> kTreatmentEmployment = {{
    {0.006374, 0.006374, 0.006374},
    {0.006386, 0.006386, 0.006386},
}};

// Investment-distribution variant: employment per million Baht of on-site spending, f,
// whose General Industry column depends on the level of on-site treatment item 3.
EmploymentMatrix OnSiteEmploymentFor(int level);

class EconomyAccounts {
  public:
    explicit EconomyAccounts(const SectorVector& outputs) { Refresh(outputs); }

    // Takes the outputs of a new solution.
    void Refresh(const SectorVector& outputs) { outputs_ = outputs; }
    // Sets f from the level of on-site treatment item 3 (done before every solution).
    void SelectInvestmentVariant(int level) { onSiteEmployment_ = OnSiteEmploymentFor(level); }
    // On-site spending from the sectors' on-site treatment fractions, the treatment-item
    // costs, and the employment of both.
    void AddMeasureCosts(const SectorVector& onSiteFraction,
                         const std::array<double, kTreatmentItems>& treatmentCosts);
    // Deliveries, primary inputs and output employment from the evaluation's coefficients.
    void Compute(const TechnicalCoefficients& coefficients);

    [[nodiscard]] const SectorVector& Outputs() const { return outputs_; }
    [[nodiscard]] const SectorVector& OnSiteSpending() const { return onSiteSpending_; }
    [[nodiscard]] const std::array<double, kTreatmentItems>& TreatmentCosts() const {
        return treatmentCosts_;
    }
    [[nodiscard]] const TechnicalMatrix& Deliveries() const { return deliveries_; }
    [[nodiscard]] const PrimaryInputMatrix& PrimaryInputs() const { return primaryInputs_; }
    [[nodiscard]] const EmploymentMatrix& OutputEmployment() const { return outputEmployment_; }
    [[nodiscard]] const EmploymentMatrix& MeasureEmployment() const { return measureEmployment_; }
    [[nodiscard]] const EmploymentMatrix& OnSiteEmployment() const { return onSiteEmployment_; }

    // Totals read by the case results.
    [[nodiscard]] double HouseholdIncome() const;                                      // H
    [[nodiscard]] double OtherIncome() const;                                          // O
    [[nodiscard]] double Imports() const;                                              // M
    [[nodiscard]] double Income() const { return HouseholdIncome() + OtherIncome(); }  // Y
    [[nodiscard]] double EnvironmentalCost() const;                                    // C
    [[nodiscard]] double RegionalIncome() const { return Income() - EnvironmentalCost(); }
    [[nodiscard]] double Employment(int kind) const;  // kind 0 or 1
    [[nodiscard]] double TotalEmployment() const { return Employment(0) + Employment(1); }

  private:
    SectorVector outputs_{};
    SectorVector onSiteSpending_{};
    std::array<double, kTreatmentItems> treatmentCosts_{};
    TechnicalMatrix deliveries_{};
    PrimaryInputMatrix primaryInputs_{};
    EmploymentMatrix outputEmployment_{};
    EmploymentMatrix measureEmployment_{};
    EmploymentMatrix onSiteEmployment_ = OnSiteEmploymentFor(0);
};

}  // namespace engine
