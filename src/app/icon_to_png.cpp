// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program's icon as a PNG for the desktop's icon theme.
#include <QImage>
#include <cstdio>

#include "app/zelmarith.xpm"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage image(zelmarith_xpm);
    if (image.isNull() || image.width() != 32 || image.height() != 32) {
        std::fprintf(stderr, "%s: the icon does not read as a 32 x 32 image\n", argv[0]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
