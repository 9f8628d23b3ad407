// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the shell's headers are outside the windows' include roots.
#include "app/designio.h"

int main() { return 0; }
