// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/environment.h"

#include <cstdlib>

namespace zelmarith {

void ClearIgnoredEnvironment()
{
    for (const char* name : kIgnoredEnvironment)
        unsetenv(name);
}

}  // namespace zelmarith
