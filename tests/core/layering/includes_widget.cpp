// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the widgets live outside the core's include root.
#include "widgets/tedit.h"

int main() { return 0; }
