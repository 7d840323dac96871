// Land use change and regional development of one case over the evaluation period:
// population, shrimp price, land-use areas and the annual investment of every measure
// category, plus the mangrove-area model read as a criterion.
//
// Every quantity k (0..27) has a base and a change; its value is base + change. The
// quantities other models read are named below (population 1, shrimp price 3, population
// without the new residential area 4, agriculture area 5, shrimp area 6, annual
// investments W16..W27). The model is driven by plain inputs so that it can be computed
// and tested without the planning objects; development_inputs.h builds them from a
// scenario, a strategy and the model values.
#pragma once

#include <array>
#include <optional>

namespace engine {

// Land-use classes in index order.
enum LandUse : int {
    kAgricultureLand = 0,
    kShrimpLand = 1,
    kResidentialLand = 2,
    kMangroveLand = 3,
    kSwampLand = 4,
    kAbandonedLand = 5,
};
inline constexpr int kLandUses = 6;

using LandUseMatrix = std::array<std::array<double, kLandUses>, kLandUses>;

// Base land-use areas, km2.
inline constexpr std::array<double, kLandUses> kBaseLandUseArea = {2856.0, 110.0, 275.0,
                                                                   90.0,   310.0, 0.0};

// Coastal protection options as the strategy stores them.
enum class CoastalOption : int { kProtect = 0, kAdapt = 1, kRetreat = 2 };

// Measure costs (working copies of the model values), million Baht.
struct DevelopmentCosts {
    double newResidentialArea = 700.0;  // "New.res.area"
    double mangroveSanctuary = 100.0;   // "Mang.Sanct."
    double diversionCanal = 2200.0;     // "Div.Canal"
    double regulator = 5600.0;          // "Regulator"
    double reservoir = 5.5;             // "Reservoir", per 10^6 m3
    double retreat = 0.0;               // "Retreat"
    double adapt = 500.0;               // "Adapt"
    double protect = 3700.0;            // "Protect"
};

// What the model reads of a scenario and a strategy.
struct DevelopmentInputs {
    double populationGrowth = 2.0;     // % per year
    double shrimpPriceIncrease = 0.0;  // % per year
    double climateChange = -1.0;       // < 0 none, 0 low, > 0 high
    LandUseMatrix landUseShift{};      // [from][to], km2
    bool mangroveSanctuary = false;    // measure slot 0
    bool reservoir = false;            // slot 3
    double reservoirVolume = 0.0;      // slot 3 value, 10^6 m3
    bool regulator = false;            // slot 4
    bool diversionCanal = false;       // slot 5
    bool newResidentialArea = false;   // slot 6
    CoastalOption coastalOption = CoastalOption::kRetreat;
};

// Net change of land use `to` over the period: the column sum of the shift matrix.
double NetLandUseChange(const LandUseMatrix& shift, int to);

// Mangrove cover after ten years of logistic growth (or geometric decline), km2.
double MangroveArea(const DevelopmentInputs& in);

class DevelopmentModel {
  public:
    static constexpr int kQuantities = 28;
    static constexpr int kPopulation = 1;
    static constexpr int kShrimpPrice = 3;
    static constexpr int kPopulationWithoutNewArea = 4;
    static constexpr int kAgricultureArea = 5;
    static constexpr int kShrimpArea = 6;
    static constexpr int kFirstInvestment = 16;  // W16
    static constexpr int kLastInvestment = 27;   // W27
    static constexpr int kInvestmentCategories = kLastInvestment - kFirstInvestment + 1;

    // Investment category indices W16..W27.
    static constexpr int kToResidential = 16;
    static constexpr int kToAgriculture = 17;
    static constexpr int kToShrimp = 18;
    static constexpr int kToMangrove = 19;
    static constexpr int kToSwamps = 20;
    static constexpr int kToAbandoned = 21;
    static constexpr int kNewResidentialArea = 22;
    static constexpr int kMangroveSanctuary = 23;
    static constexpr int kRegulator = 24;
    static constexpr int kReservoir = 25;
    static constexpr int kDiversionCanal = 26;
    static constexpr int kCoastalProtection = 27;

    // One investment of a category: its total cost, spread over `duration` years.
    struct Investment {
        double cost = 0.0;
        int duration = 1;
        double spent = 0.0;
    };

    // The evaluator passes start offset 0, period 10, horizon 10. A period below one
    // year is taken as one year (it divides the investments).
    DevelopmentModel(int startOffset = 0, int period = 10, int horizon = 10);

    // Computes every quantity afresh from the inputs (a second call starts over).
    void Compute(const DevelopmentInputs& in, const DevelopmentCosts& costs);

    [[nodiscard]] double Base(int k) const;
    [[nodiscard]] double Change(int k) const;
    [[nodiscard]] double Value(int k) const { return Base(k) + Change(k); }
    // W_k for k = 16..27 (0 outside that range).
    [[nodiscard]] double AnnualInvestment(int k) const;
    [[nodiscard]] const std::optional<Investment>& InvestmentOf(int k) const;

    [[nodiscard]] double Population() const { return Value(kPopulation); }
    [[nodiscard]] double ShrimpPrice() const { return Value(kShrimpPrice); }
    [[nodiscard]] double AgricultureArea() const { return Value(kAgricultureArea); }
    [[nodiscard]] double ShrimpArea() const { return Value(kShrimpArea); }
    // 3 with the new residential area, otherwise 1 (multiplies two sectors' exports).
    [[nodiscard]] double ExportMultiplier() const { return exportMultiplier_; }

    [[nodiscard]] int StartOffset() const { return startOffset_; }
    [[nodiscard]] int Period() const { return period_; }
    [[nodiscard]] int Horizon() const { return horizon_; }

  private:
    void Reset();
    // Puts an investment of that cost into category k and sets W_k from it.
    void Invest(int k, double cost);

    int startOffset_;
    int period_;
    int horizon_;
    std::array<double, kQuantities> base_{};
    std::array<double, kQuantities> change_{};
    std::array<std::optional<Investment>, kInvestmentCategories> investments_{};
    double exportMultiplier_ = 1.0;
};

}  // namespace engine
