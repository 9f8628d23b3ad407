// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the core's include root holds no Qt, and the core links none.
#include <QString>

int main() { return QString().size(); }
