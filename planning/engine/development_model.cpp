#include "planning/engine/development_model.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Conversion cost per km2, T[from][to], million Baht.
constexpr double kConversionCost[kLandUses][kLandUses] = {
    {0, 100, 20, 0, 0, 0},   // from Agriculture
    {0, 0, 45, 125, 0, 0},   // from Shrimp
    {0, 0, 0, 0, 0, 0},      // from Residential
    {15, 110, 30, 0, 0, 0},  // from Mangrove
    {10, 0, 20, 0, 0, 0},    // from Swamps
    {30, 100, 20, 0, 0, 0},  // from Abandoned
};

constexpr double kBasePopulation = 850.0;
constexpr double kBaseShrimpPrice = 150.0;
constexpr double kNewAreaPopulation = 40.0;
constexpr double kNewAreaSize = 120.0;

// base^t as exp(t ln base); a base of 0 or below (a growth of -100 % or less) gives 0
// rather than a NaN.
double Power(double base, double t) {
    if (!(base > 0.0))
        return 0.0;
    return std::exp(t * std::log(base));
}

}  // namespace

double NetLandUseChange(const LandUseMatrix& shift, int to) {
    double sum = 0.0;
    for (int from = 0; from < kLandUses; ++from)
        sum += shift[from][to];
    return sum;
}

double MangroveArea(const DevelopmentInputs& in) {
    double r = 0.04;
    if (in.diversionCanal)
        r += 0.02;
    if (in.climateChange == 0.0) {
        r -= 0.04;
    } else if (in.climateChange > 0.0) {
        r -= 0.08;
    }
    if (in.mangroveSanctuary)
        r += 0.04;

    const double d = NetLandUseChange(in.landUseShift, kMangroveLand);
    const double capacity = 120.0 + 90.0 + d;
    double area = d < 0.0 ? 90.0 + d : 90.0;
    // No mangrove left (or no room for it): nothing can grow, and the logistic term
    // would divide by a capacity of 0 or push a negative area further down.
    if (!(capacity > 0.0) || !(area > 0.0))
        return 0.0;
    for (int year = 0; year < 10; ++year) {
        if (r > 0.0) {
            area = area + r * area * (1.0 - area / capacity);
        } else {
            area = area + r * area;
        }
    }
    return area < 0.0 ? 0.0 : area;
}

DevelopmentModel::DevelopmentModel(int startOffset, int period, int horizon)
    : startOffset_(startOffset), period_(std::max(period, 1)), horizon_(horizon) {
    Reset();
}

void DevelopmentModel::Reset() {
    base_.fill(0.0);
    change_.fill(0.0);
    base_[kPopulation] = kBasePopulation;
    base_[kShrimpPrice] = kBaseShrimpPrice;
    base_[kPopulationWithoutNewArea] = kBasePopulation;
    base_[kAgricultureArea] = kBaseLandUseArea[kAgricultureLand];
    base_[kShrimpArea] = kBaseLandUseArea[kShrimpLand];
    for (auto& item : investments_)
        item.reset();
    exportMultiplier_ = 1.0;
}

double DevelopmentModel::Base(int k) const {
    return k >= 0 && k < kQuantities ? base_[k] : 0.0;
}

double DevelopmentModel::Change(int k) const {
    return k >= 0 && k < kQuantities ? change_[k] : 0.0;
}

double DevelopmentModel::AnnualInvestment(int k) const {
    return k >= kFirstInvestment && k <= kLastInvestment ? change_[k] : 0.0;
}

const std::optional<DevelopmentModel::Investment>& DevelopmentModel::InvestmentOf(int k) const {
    static constexpr std::optional<Investment> kNone;
    if (k < kFirstInvestment || k > kLastInvestment)
        return kNone;
    return investments_[k - kFirstInvestment];
}

void DevelopmentModel::Invest(int k, double cost) {
    auto& item = investments_[k - kFirstInvestment];
    item = Investment{cost, 1, 0.0};
    // What the item spends within the period, spread evenly over its years. Spending
    // stops at what remains of the cost; a negative cost (a credit entered as a model
    // value) is bounded the same way, by its size.
    const double n = period_;
    const double planned = item->cost / item->duration * n;
    const double remaining = item->cost - item->spent;
    const double amount = std::fabs(planned) < std::fabs(remaining) ? planned : remaining;
    change_[k] = amount / n;
}

void DevelopmentModel::Compute(const DevelopmentInputs& in, const DevelopmentCosts& costs) {
    Reset();
    const double n = period_;

    const double growth = Power(1.0 + in.populationGrowth / 100.0, n) - 1.0;
    change_[kPopulation] = growth * kBasePopulation;
    change_[kPopulationWithoutNewArea] = change_[kPopulation];

    // Conversions, by the class that gains the land.
    struct Conversion {
        int to;
        int category;
        int quantity;  // area quantity it changes, or -1
    };
    constexpr Conversion kConversions[] = {
        {kResidentialLand, kToResidential, -1},
        {kAgricultureLand, kToAgriculture, 5},
        {kShrimpLand, kToShrimp, 6},
        {kMangroveLand, kToMangrove, -1},
        {kSwampLand, kToSwamps, -1},
        {kAbandonedLand, kToAbandoned, -1},
    };
    for (const Conversion& c : kConversions) {
        double total = 0.0;
        for (int from = 0; from < kLandUses; ++from) {
            const double s = in.landUseShift[from][c.to];
            if (s > 0.0)
                total += s * kConversionCost[from][c.to];
        }
        if (total > 0.0)
            Invest(c.category, total);
        if (c.quantity >= 0)
            change_[c.quantity] = NetLandUseChange(in.landUseShift, c.to);
    }

    change_[kShrimpPrice] =
        kBaseShrimpPrice * Power(1.0 + in.shrimpPriceIncrease / 100.0, n) - kBaseShrimpPrice;

    if (in.newResidentialArea) {
        // The new area takes 120 km2: 84 of agriculture and 36 of shrimp land, or all the
        // shrimp land there is and the rest of agriculture.
        const double shrimpArea = Value(kShrimpArea);
        if (shrimpArea > 36.0) {
            change_[kAgricultureArea] -= 84.0;
            change_[kShrimpArea] -= 36.0;
        } else {
            change_[kAgricultureArea] = change_[kAgricultureArea] - kNewAreaSize + shrimpArea;
            change_[kShrimpArea] = -base_[kShrimpArea];
        }
        change_[kPopulation] += kNewAreaPopulation;
        exportMultiplier_ = 3.0;
    } else {
        exportMultiplier_ = 1.0;
    }

    // A measure that is built invests its cost, whatever the cost's sign.
    if (in.newResidentialArea)
        Invest(kNewResidentialArea, costs.newResidentialArea);
    if (in.mangroveSanctuary)
        Invest(kMangroveSanctuary, costs.mangroveSanctuary);
    if (in.regulator)
        Invest(kRegulator, costs.regulator);
    if (in.reservoir)
        Invest(kReservoir, (in.reservoirVolume + 250.0) * costs.reservoir);
    if (in.diversionCanal)
        Invest(kDiversionCanal, costs.diversionCanal);

    const double c = in.climateChange;
    double coastal = 0.0;
    switch (in.coastalOption) {
        case CoastalOption::kRetreat:
            coastal = 0.01 * costs.retreat * kBasePopulation * 1000.0;
            if (c == 0.0) {
                coastal *= 2.0;
            } else if (c > 0.0) {
                coastal *= 8.0;
            }
            break;
        case CoastalOption::kAdapt:
            coastal = costs.adapt;
            if (c == 0.0) {
                coastal *= 3.0;
            } else if (c > 0.0) {
                coastal *= 10.0;
            }
            break;
        case CoastalOption::kProtect:
            coastal = costs.protect;
            break;
    }
    Invest(kCoastalProtection, coastal);
}

}  // namespace engine
