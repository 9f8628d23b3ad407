// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up clean-up of the environment, before the application object reads it.

namespace zelmarith {

// Settings that would change the program's look or name behind its back. QT_QPA_PLATFORM is
// left alone: it picks the display the program runs on.
inline constexpr const char* kIgnoredEnvironment[] = {
    "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_FONT_DPI",       "RESOURCE_NAME",
};

// Unsets every variable of kIgnoredEnvironment; the rest of the environment stays as it is.
void ClearIgnoredEnvironment();

}  // namespace zelmarith
