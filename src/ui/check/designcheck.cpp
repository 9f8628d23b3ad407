// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/designcheck.h"

#include <QString>

#include "numfield/numfield.h"
#include "text/messages.h"

namespace zelmarith {

void DesignCheck::check(const RunRecord& run)
{
    run_ = run;
    design_.reset();
    if (run.failed()) {
        comparison_ = FailedRunComparison(text::CalcFailureText(*run.failure));
        return;
    }
    // From the run's own record, not from the rounded texts of the fields.
    design_ = CheckDesignOf(run);
    ++simulations_;
    comparison_ = CompareWithSimulation(*design_, DecimalSeparator(), kPlotSamplesPerPeriod, {},
                                        mains_.mains);
    if (mains_.fault)
        DropCorners(comparison_, *mains_.fault);
}

void DesignCheck::noRun()
{
    run_.reset();
    design_.reset();
    comparison_ = NoRunComparison();
}

}  // namespace zelmarith
