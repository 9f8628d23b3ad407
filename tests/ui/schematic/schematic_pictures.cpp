// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the schematics of the four circuits for the documentation: schematic_pictures OUT.png
// (all four, two by two, at 96 dpi) and, with a folder as the second argument, each circuit at
// 96 and 192 dpi and through the check window's replay, to look at.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "schematic/schematic.h"
#include "schematic/schematicview.h"

using namespace Qt::StringLiterals;
using zelmarith::Circuit;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: schematic_pictures OUT.png [FOLDER]\n");
        return 2;
    }
    const Circuit circuits[] = {Circuit::SinglePhase, Circuit::TwoPhase, Circuit::Bridge,
                                Circuit::Doubling};
    QList<QImage> images;
    for (Circuit circuit : circuits) {
        zelmarith::SchematicValues v;
        v.circuit = circuit;
        v.hasValues = true;
        v.U2hh = 12.4;
        v.Rtr = 0.84;
        v.DUpr = 1;
        v.C0uF = 2245.3;
        v.Rn = 12;
        images << zelmarith::SchematicImage(v, 96);
        if (argc < 3)
            continue;
        const QString name =
            QDir(QString::fromLocal8Bit(argv[2])).filePath(QString::number(int(circuit)));
        zelmarith::SchematicImage(v, 192).save(name + u"-192.png"_s);
        // As the window shows it: the picture replayed into a widget-sized pixmap.
        QImage replay(520, 300, QImage::Format_RGB32);
        replay.fill(Qt::white);
        QPainter p(&replay);
        SchematicView::Play(p, zelmarith::SchematicPicture(v), QRectF(replay.rect()));
        p.end();
        replay.save(name + u"-view.png"_s);
        v.hasValues = false;
        v.note = QString::fromUtf8("Значення — після вдалого розрахунку");
        zelmarith::SchematicImage(v, 96).save(name + u"-none.png"_s);
        v.hasValues = true;
        v.transformer = zelmarith::Nameplate{12, 30, 10};
        v.capacitorVoltage = 25;
        v.diodeName = u"1N5408"_s;
        zelmarith::SchematicImage(v, 96).save(name + u"-parts.png"_s);
    }
    int w = 0, h = 0;
    for (int i = 0; i < 2; ++i) {
        w = std::max(w, images[2 * i].width() + images[2 * i + 1].width());
        h += std::max(images[2 * i].height(), images[2 * i + 1].height());
    }
    QImage sheet(w, h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (int i = 0; i < 2; ++i) {
        painter.drawImage(0, y, images[2 * i]);
        painter.drawImage(images[2 * i].width(), y, images[2 * i + 1]);
        y += std::max(images[2 * i].height(), images[2 * i + 1].height());
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
