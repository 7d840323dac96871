/*
 * Evaluates one case by carrying data through a chain of models. Hydrology and development feed
 * the final demand, whose solved outputs feed the economy accounts and the water quality. The
 * shared marker stage_ records how far the chain has come: each stage method first calls the one
 * before it, then returns if the marker is already there. Restart lowers the marker and swaps the
 * case but keeps the model objects. FillResults brings the chain to its end, then runs the hazard,
 * mangrove and erosion calculations, which the marker does not cover, and writes the result array.
 */
#include "planning/engine/case_evaluator.h"

#include "planning/data/scenario.h"
#include "planning/data/strategy.h"
#include "planning/data/water_quality_measures.h"
#include "planning/engine/development_inputs.h"
#include "planning/engine/erosion_inputs.h"
#include "planning/engine/floods.h"
#include "planning/engine/hazard_inputs.h"
#include "planning/engine/hydrology_inputs.h"

namespace engine {
namespace {

// Both models must have been computed for the current case, since this only reads their present
// values.
FinalDemandInputs MakeFinalDemandInputs(const DevelopmentModel& development,
                                        const HydrologyModel& hydrology) {
    FinalDemandInputs in;
    in.population = development.Population();
    in.shrimpPrice = development.ShrimpPrice();
    // Shifts W16..W27 to a zero-based array: W16 goes to entry 0 and W27 to entry 11.
    for (int k = DevelopmentModel::kFirstInvestment; k <= DevelopmentModel::kLastInvestment; ++k) {
        in.annualInvestment[k - DevelopmentModel::kFirstInvestment] =
            development.AnnualInvestment(k);
    }
    in.exportMultiplier = development.ExportMultiplier();
    in.agriculturalProduction = hydrology.AgriculturalProduction();
    in.shrimpProduction = hydrology.ShrimpProduction();
    return in;
}

// a / b, or 0 when b is 0 (a region without income or people has no such ratio).
double Ratio(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}

}  // namespace

// Start, period and horizon go to the development model alone, and Restart does not change them,
// so a reused evaluator keeps its period for every later case.
CaseEvaluator::CaseEvaluator(const EvaluationContext& context, const planning::Scenario* scenario,
                             const planning::Strategy* strategy,
                             const planning::WaterQualityMeasures* measures, int start, int period,
                             int horizon)
    : context_(context),
      owner_(context.owner),
      scenario_(scenario != nullptr ? scenario : &context.baseScenario),
      strategy_(strategy != nullptr ? strategy : &context.autonomousStrategy),
      measures_(measures != nullptr ? measures : &context.baseMeasures),
      development_(start, period, horizon),
      hydrology_(context.yearFiles),
      erosion_(context.waveSines) {}

void CaseEvaluator::Restart(const planning::Scenario* scenario, const planning::Strategy* strategy,
                            const planning::WaterQualityMeasures* measures) {
    scenario_ = scenario != nullptr ? scenario : &context_.baseScenario;
    strategy_ = strategy != nullptr ? strategy : &context_.autonomousStrategy;
    measures_ = measures != nullptr ? measures : &context_.baseMeasures;
    // Each model's computation overwrites all it computes: the models stay as they are.
    stage_ = kCreated;
    stageRuns_ = {};
    // Zero makes EnsureStage1 run hydrology for the new case; otherwise it would build the final
    // demand from the previous case's yields.
    hydrologyRuns_ = 0;
}

CaseEvaluator::~CaseEvaluator() {
    finalDemand_.reset();
    accounts_.reset();
    waterQuality_.reset();
    stage_ = kDestroyed;
}

void CaseEvaluator::RunHydrology() {
    hydrology_.Run(MakeHydrologyInputs(*scenario_, *strategy_));
    ++hydrologyRuns_;
}

// Hydrology is renewed on each call, whereas stages already reached are left as they are.
void CaseEvaluator::RunAll(const HydrologyModel* hydrology) {
    if (hydrology != nullptr) {
        hydrology_ = *hydrology;
        // Counting the copied hydrology as a run keeps EnsureStage1 from running it again over the
        // copy.
        ++hydrologyRuns_;
    } else {
        RunHydrology();
    }
    EnsureStage1();
    EnsureStage2();
    EnsureStage3();
}

void CaseEvaluator::EnsureStage1() {
    if (stage_ >= kStage1)
        return;
    // The final demand needs the hydrology yields: an evaluator brought to a stage
    // without RunAll (the concentrations of the water-quality view) runs it first.
    if (hydrologyRuns_ == 0)
        RunHydrology();
    // Must precede MakeFinalDemandInputs below, which reads population, shrimp price, investments
    // and the export multiplier from development_.
    development_.Compute(MakeDevelopmentInputs(*scenario_, *strategy_),
                         MakeDevelopmentCosts(context_.values));
    // Created on first use and kept through Restart, so a later case only builds it again.
    if (!finalDemand_)
        finalDemand_.emplace(context_.values);
    finalDemand_->Build(MakeFinalDemandInputs(development_, hydrology_));
    ++stageRuns_[kStage1];
    stage_ = kStage1;
}

void CaseEvaluator::EnsureStage2() {
    EnsureStage1();
    if (stage_ >= kStage2)
        return;
    technical_ = context_.values.TechnicalSet(0);
    const auto costs =
        context_.values.TreatmentCosts(measures_->TreatmentLevel(planning::kMunicipalTreatment),
                                       measures_->TreatmentLevel(planning::kCollectorDrain));
    // A singular I - A gives zero outputs; the message belongs to the editors.
    (void)finalDemand_->Solve(technical_.a, costs, context_.leontief);
    // The accounts take the solved outputs, so this has to follow Solve. The object survives
    // Restart and is then refreshed instead of created.
    if (accounts_) {
        accounts_->Refresh(finalDemand_->Outputs());
    } else {
        accounts_.emplace(finalDemand_->Outputs());
    }
    accounts_->SelectInvestmentVariant(measures_->SectorLevel(planning::kSectorGeneralIndustry));
    SectorVector onSite{};
    for (int i = 0; i < kSectors; ++i)
        onSite[i] = measures_->SectorShare(i);
    accounts_->AddMeasureCosts(onSite, costs);
    accounts_->Compute(technical_);
    ++stageRuns_[kStage2];
    stage_ = kStage2;
}

void CaseEvaluator::EnsureStage3() {
    EnsureStage2();
    if (stage_ >= kStage3)
        return;
    // Leaves out the 40 that a new residential area adds to kPopulation. With 2 % growth over 10
    // years this is 850 * 1.02^10, about 1036, while Population() gives about 1076 if the area is
    // built.
    const double population = development_.Value(DevelopmentModel::kPopulationWithoutNewArea);
    if (waterQuality_) {
        waterQuality_->Refresh(finalDemand_->Outputs(), population);
    } else {
        waterQuality_.emplace(context_.values, finalDemand_->Outputs(), population);
    }
    waterQuality_->Compute(WaterQualityReductions::From(*measures_),
                           WaterQualityFlags::From(*strategy_));
    ++stageRuns_[kStage3];
    stage_ = kStage3;
}

void CaseEvaluator::GetConcentrations(Concentrations& out) {
    EnsureStage3();
    waterQuality_->CopyConcentrations(out);
}

void CaseEvaluator::FillResults(planning::CaseResults& r, const ErosionInputs* scenarioErosion) {
    EnsureStage3();
    const planning::Scenario& scenario = *scenario_;
    const planning::Strategy& strategy = *strategy_;
    // EnsureStage3 has filled both optionals, so dereferencing them here is valid.
    const EconomyAccounts& accounts = *accounts_;
    const FinalDemandModel& demand = *finalDemand_;
    const double population = development_.Population();

    r[0] = accounts.Income();
    r[1] = accounts.OtherIncome();
    r[2] = accounts.Imports();
    r[3] = accounts.EnvironmentalCost();
    r[4] = accounts.RegionalIncome();
    r[5] = demand.TotalExports();
    r[6] = r[5] - r[2];

    const bool sanctuary = strategy.MeasureActive(planning::kMeasureMangroveSanctuary);
    r[7] = waterQuality_->LocationsViolating(sanctuary);
    r[8] = accounts.Employment(0);
    r[9] = accounts.Employment(1);
    r[10] = r[8] + r[9];
    r[11] = waterQuality_->SanctuaryViolations();
    // Gives 1 only for an active sanctuary without violations; a strategy without the sanctuary
    // scores 0 even when r[11] is 0.
    r[12] = sanctuary && r[11] == 0.0 ? 1.0 : 0.0;

    SectorVector investment{};
    for (int i = 0; i < kSectors; ++i)
        investment[i] = demand.FinalDemand()[i].investment;
    const HazardInputs hazard =
        MakeHazardInputs(scenario, strategy, context_.values, development_, investment);
    r[13] = ProtectionValue(hazard);
    r[14] = Ratio(r[13], r[4]) * 100.0;
    // Slots 15, 16 and 41 are constant, but writing them clears whatever a reused result array
    // held.
    r[15] = 0.0;
    r[16] = 0.0;
    r[17] = Ratio(r[4] * 1000.0, population);
    const double labourForce = 0.35 * population;
    // Percentage of the labour force without employment. A population of 1000 gives a labour force
    // of 350, and 315 employed then give 10. Employment above the labour force makes the value
    // negative.
    r[18] = Ratio((labourForce - r[10]) * 100.0, labourForce);
    r[19] = accounts.HouseholdIncome();
    r[20] = 10.0 * demand.TotalInvestment() + r[3];
    // MangroveArea does not read development_, so it gets freshly built inputs. With no measures,
    // land shifts or climate change the rate is 0.04 and the capacity 210, and the first of its
    // ten yearly steps takes 90 km2 to about 92.06.
    r[21] = MangroveArea(MakeDevelopmentInputs(scenario, strategy));

    r[22] = waterQuality_->Violations();

    r[23] = ChangeAffected(hazard, Exposure::kPeople, Hazard::kTyphoon);
    r[24] = ChangeAffected(hazard, Exposure::kPeople, Hazard::kFlood);
    r[25] = ChangeAffected(hazard, Exposure::kCapital, Hazard::kTyphoon);
    r[26] = ChangeAffected(hazard, Exposure::kCapital, Hazard::kFlood);
    r[27] = ChangeAffected(hazard, Exposure::kAgriculturalArea, Hazard::kFlood);
    r[28] = Homeless(hazard);
    int groundwaterCells = 0;
    for (int cell = 1; cell <= planning::kErosionCellCount; ++cell) {
        if (strategy.Groundwater(cell) != 0)
            ++groundwaterCells;
    }
    // Each cell with groundwater use takes a tenth off the shortage: three cells leave 0.7 of the
    // days, ten leave none.
    r[29] = hydrology_.ShortageDays() * (1.0 - groundwaterCells / 10.0);
    r[30] = hydrology_.AgriculturalProduction();
    r[31] = hydrology_.SwampCondition();
    r[32] = hydrology_.ShrimpProduction();
    const planning::EconomicMeasures& economic = strategy.Economic();
    r[36] = (economic.OilGasCell2() ? 0.5 : 0.0) + (economic.OilGasCell9() ? 0.5 : 0.0);

    // A local copy, because the strategy's settings are written into it next; the caller's
    // scenarioErosion is shared by other cases of a batch and must stay unchanged.
    ErosionInputs erosionInputs =
        scenarioErosion != nullptr ? *scenarioErosion
                                   : ScenarioErosionInputs(scenario, context_.scenarioParameters);
    SetStrategyErosionInputs(strategy, erosionInputs);
    erosion_.Run(erosionInputs, context_.calibration);
    r[37] = erosion_.NourishmentCostTotal();
    r[38] = erosion_.DredgingCostTotal();
    r[39] = erosion_.Loss10();
    r[40] = erosion_.Loss100();
    // Slots 33 to 35 are filled out of index order because the retreats exist only after
    // erosion_.Run.
    r[33] = erosion_.TotalRetreat(2, 10);
    r[34] = erosion_.TotalRetreat(3, 10);
    r[35] = erosion_.TotalRetreat(9, 10);
    r[41] = 0.0;
}

}  // namespace engine
