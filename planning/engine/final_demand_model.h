// Final demand of the regional economy in the evaluation year and the input-output
// solution for the sector outputs (x = (I - A)^-1 y).
//
// Build turns the base-case final demand of the model values into the case's final demand
// (population growth, the hydrology yields, the shrimp price, the export multiplier of the
// new residential area, and the annual investments of the strategy distributed over the
// sectors). Solve inverts I - A with the Gauss-Jordan elimination of gauss_jordan.h; a
// singular I - A (possible only with edited coefficients) gives zero outputs and a message.
#pragma once

#include <array>
#include <string>

#include "planning/engine/gauss_jordan.h"
#include "planning/engine/model_values.h"

namespace engine {

// Final demand of one sector, million Baht per year.
struct FinalDemandRow {
    double localConsumption = 0.0;
    double investment = 0.0;
    double exports = 0.0;
};

// What Build reads of the development model and of hydrology.
struct FinalDemandInputs {
    double population = 850.0;                  // development value 1, thousands
    double shrimpPrice = 150.0;                 // development value 3
    std::array<double, 12> annualInvestment{};  // W16..W27 (index k - 16)
    double exportMultiplier = 1.0;              // 3 with the new residential area
    double agriculturalProduction = 0.0;        // hydrology, million Baht
    double shrimpProduction = 0.0;              // hydrology, at the base price 150
};

// Base population and shrimp price of the development model.
inline constexpr double kBasePopulation = 850.0;
inline constexpr double kBaseShrimpPrice = 150.0;

// (I - A)^-1 of one matrix A. A depends only on the model values, so the calculator
// inverts it once and its evaluations share the inverse read-only; Solve uses it only
// for the very A it was made from (bit for bit), so an edited A is inverted afresh.
struct LeontiefInverse {
    TechnicalMatrix a{};
    SquareMatrix<kSectors> inverse{};  // I - A unchanged when singular
    InversionResult inversion;

    [[nodiscard]] static LeontiefInverse Of(const TechnicalMatrix& a);
    [[nodiscard]] bool IsOf(const TechnicalMatrix& other) const;
};

class FinalDemandModel {
  public:
    // The model values are read, not owned, and must outlive the model.
    explicit FinalDemandModel(const ModelValues& values) : values_(&values) {}

    // Fills the final demand (stage 1).
    void Build(const FinalDemandInputs& in);

    // Solves for the sector outputs with the evaluation's technical coefficients A and the
    // costs of the three treatment items (ModelValues::TreatmentCosts). Returns false when
    // I - A is singular: the outputs are then 0 and Message() says why. `shared`, when
    // given and made from this A, saves the inversion.
    bool Solve(const TechnicalMatrix& a, const std::array<double, kTreatmentItems>& treatmentCosts,
               const LeontiefInverse* shared = nullptr);

    [[nodiscard]] const std::array<FinalDemandRow, kSectors>& FinalDemand() const {
        return finalDemand_;
    }
    [[nodiscard]] const SectorVector& Outputs() const { return outputs_; }
    // Demand y of the last solution (final demand plus the treatment-item deliveries).
    [[nodiscard]] const SectorVector& TotalDemand() const { return totalDemand_; }
    // Determinant of I - A of the last solution (0 when singular).
    [[nodiscard]] double Determinant() const { return determinant_; }
    [[nodiscard]] bool Singular() const { return singular_; }
    [[nodiscard]] const std::string& Message() const { return message_; }

    [[nodiscard]] double TotalInvestment() const;
    [[nodiscard]] double TotalExports() const;

  private:
    const ModelValues* values_;
    std::array<FinalDemandRow, kSectors> finalDemand_{};
    SectorVector outputs_{};
    SectorVector totalDemand_{};
    double determinant_ = 0.0;
    bool singular_ = false;
    std::string message_;
};

}  // namespace engine
