// Speed of the hydraulic engine: the friction factor alone, one straight pipe and one fitting
// through the whole calculation run.
#include "engine/CalcState.h"
#include "engine/EngineHost.h"
#include "engine/FlowState.h"
#include "engine/PressureLoss.h"

#include <benchmark/benchmark.h>

namespace {

// Answers the engine's question about the roughness at once with the 0.1 that
// FrictionFactorTurbulent also passes.
class FixedRoughness : public EngineHost
{
public:
    std::optional<double> askRoughness() override { return 0.1; }
    void showMessage(EngineMessageKind, const QString &) override { }
};

// Sets the inputs both element benchmarks share; what is not set here keeps its default from
// CalcState.
CalcState water(int group, int type, double va1, double va2)
{
    CalcState s;
    s.ElementGroup = group;
    s.ElementType = type;
    s.Va1 = va1;
    s.Va2 = va2;
    s.Va5 = 1;
    s.Volumenstrom = 10;
    s.Dichte = 998.2;
    s.Viskositaet = 1002;
    return s;
}

void FrictionFactorTurbulent(benchmark::State &state)
{
    double re = 70467.27;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FrictionFactor(0.1, re, 50));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrictionFactorTurbulent);

// Passes a roughness of 0, where the benchmark above passes 0.1.
void FrictionFactorSmoothHighReynolds(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FrictionFactor(0, 1e8, 500));
}
BENCHMARK(FrictionFactorSmoothHighReynolds);

void StraightPipeCalculation(benchmark::State &state)
{
    // The inputs are set once and the state is used again in every pass, so each calculation
    // starts from the results of the one before. CalcFlowState runs before CalcPressureLoss, as in
    // the other benchmarks.
    CalcState s = water(1, 1, 50, 100);
    FixedRoughness host;
    for (auto _ : state) {
        CalcFlowState(s);
        CalcPressureLoss(host, s);
        benchmark::DoNotOptimize(s.Dp_bar);
    }
}
BENCHMARK(StraightPipeCalculation);

void BranchPieceCalculation(benchmark::State &state)
{
    CalcState s = water(5, 5, 50, 0);
    // The branch needs a second flow, which water() does not set: 4 beside the 10 in Volumenstrom.
    s.Volumenstrom_abzw = 4;
    FixedRoughness host;
    for (auto _ : state) {
        CalcFlowState(s);
        CalcPressureLoss(host, s);
        benchmark::DoNotOptimize(s.Dp_bar);
    }
}
BENCHMARK(BranchPieceCalculation);

} // namespace
