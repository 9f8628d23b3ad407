#include "simulation/simulate.h"

namespace zelmarith {

ExactDesign SolveExactDesign(Circuit, const SimulationParameters&, int, double, double)
{
    return ExactDesign{};
}

}  // namespace zelmarith
