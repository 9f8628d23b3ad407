// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program asked to end by a signal ends as its Quit does: SIGTERM, SIGINT and SIGHUP end
// the event loop, main() returns and every destructor runs (a run of ngspice is stopped with
// its whole process group, and its private folder removed). A second signal of the same kind
// while the program winds down ends it at once, as the system's default does.
class QCoreApplication;

namespace zelmarith {

// After the application object is made, which must outlive the loop. Called again, it arms
// the signals again (the first application's loop is still the one that ends).
void QuitOnTerminationSignals(QCoreApplication* app);

}  // namespace zelmarith
