// SPDX-License-Identifier: GPL-3.0-or-later
// Design files on their own: what is written, what is read back, and every kind of broken
// file the reader must refuse with a clear problem, without crashing and without waiting.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/designfile.h"

using namespace Qt::StringLiterals;

using zelmarith::Design;
using zelmarith::DesignRead;

namespace {

Design Sample()
{
    Design d;
    d.separator = ',';
    d.entries = {u"12"_s, u"1"_s, u"0,1"_s, u"50"_s, u"1,0"_s, u"0,84"_s, u"2000,002"_s};
    d.scheme = 2;
    d.mode = 1;
    d.rtrEntered = false;
    d.realTime = true;
    d.editR = u"4,7"_s;
    d.editC = u"2,2"_s;
    d.comboBoxKR = u"kilo"_s;
    d.comboBoxKC = u"nano"_s;
    d.trueTime = true;
    d.results = {{u"EditRn"_s, u"12"_s}, {u"Edit1"_s, u"0,604"_s}};
    return d;
}

const QByteArray kExampleFile = R"({"format": "zelmarith-design", "version": 1, "separator": ",",
 "rectifier": {"texts": {"EditU0": "12", "EditI0": "1", "EditKp0": "0,1", "EditF": "50",
                         "EditDUpr": "1,0", "EditRtr": "0,84", "EditC0": "2000,002"},
               "scheme": 2, "mode": 1, "rtrEntered": false, "realTime": true},
 "filters": {"texts": {"EditR": "4,7", "EditC": "2,2", "ComboBoxKR": "kilo", "ComboBoxKC": "nano"},
             "trueTime": true},
 "results": {"EditRn": "12", "Edit1": "0,604"}})";

// Files as this program writes them, byte for byte: a design without parts stays version 1.
const QByteArray kWrittenVersion1 = R"({
    "format": "zelmarith-design",
    "version": 1,
    "separator": ",",
    "rectifier": {
        "texts": {
            "EditU0": "12",
            "EditI0": "1",
            "EditKp0": "0,1",
            "EditF": "50",
            "EditDUpr": "1,0",
            "EditRtr": "0,84",
            "EditC0": "2000,002"
        },
        "scheme": 2,
        "mode": 1,
        "rtrEntered": false,
        "realTime": true
    },
    "filters": {
        "texts": {
            "EditR": "4,7",
            "EditC": "2,2",
            "ComboBoxKR": "kilo",
            "ComboBoxKC": "nano"
        },
        "trueTime": true
    },
    "results": {
        "EditRn": "12",
        "Edit1": "0,604"
    }
}
)";

const QByteArray kWrittenVersion2 = R"({
    "format": "zelmarith-design",
    "version": 2,
    "separator": ",",
    "rectifier": {
        "texts": {
            "EditU0": "12",
            "EditI0": "1",
            "EditKp0": "0,1",
            "EditF": "50",
            "EditDUpr": "1,0",
            "EditRtr": "0,84",
            "EditC0": "2000,002"
        },
        "scheme": 2,
        "mode": 1,
        "rtrEntered": false,
        "realTime": true
    },
    "filters": {
        "texts": {
            "EditR": "4,7",
            "EditC": "2,2",
            "ComboBoxKR": "kilo",
            "ComboBoxKC": "nano"
        },
        "trueTime": true
    },
    "parts": {
        "U2n": "12",
        "S": "30",
        "reg": "10",
        "C0uF": "2200",
        "tol": "20",
        "UC": "25",
        "IC": "",
        "VRRM": "100",
        "IFAV": "3",
        "IFSM": "200",
        "IF1": "3",
        "VF1": "1",
        "IF2": "",
        "VF2": "",
        "margin": "20",
        "diode": "1N5401"
    },
    "results": {
        "EditRn": "12",
        "Edit1": "0,604"
    }
}
)";

const QByteArray kWrittenVersion3 = R"({
    "format": "zelmarith-design",
    "version": 3,
    "separator": ",",
    "rectifier": {
        "texts": {
            "EditU0": "12",
            "EditI0": "1",
            "EditKp0": "0,1",
            "EditF": "50",
            "EditDUpr": "1,0",
            "EditRtr": "0,84",
            "EditC0": "2000,002"
        },
        "scheme": 2,
        "mode": 1,
        "rtrEntered": false,
        "realTime": true
    },
    "filters": {
        "texts": {
            "EditR": "4,7",
            "EditC": "2,2",
            "ComboBoxKR": "kilo",
            "ComboBoxKC": "nano"
        },
        "trueTime": true
    },
    "parts": {
        "U2n": "12",
        "S": "30",
        "reg": "10",
        "C0uF": "2200",
        "tol": "20",
        "UC": "25",
        "IC": "",
        "VRRM": "100",
        "IFAV": "3",
        "IFSM": "200",
        "IF1": "3",
        "VF1": "1",
        "IF2": "",
        "VF2": "",
        "margin": "20",
        "diode": "1N5401"
    },
    "regulator": {
        "texts": {
            "Uout": "9",
            "dropout": "",
            "VinMax": "",
            "VdiffMax": "",
            "Iq": "",
            "Imax": "",
            "RthJC": "",
            "RthJA": "",
            "TjMax": "",
            "rejection": "",
            "Ta": "40",
            "U1": "230"
        },
        "kind": 1,
        "part": "LM317"
    },
    "results": {
        "EditRn": "12",
        "Edit1": "0,604"
    }
}
)";

const QStringList kPartsKeys = {u"U2n"_s, u"S"_s,   u"reg"_s,  u"C0uF"_s, u"tol"_s,
                                u"UC"_s,  u"IC"_s,  u"VRRM"_s, u"IFAV"_s, u"IFSM"_s,
                                u"IF1"_s, u"VF1"_s, u"IF2"_s,  u"VF2"_s,  u"margin"_s};

Design SampleWithParts()
{
    Design d = Sample();
    zelmarith::DesignParts parts;
    parts.texts = {u"12"_s, u"30"_s,  u"10"_s, u"2200"_s, u"20"_s, u"25"_s, u""_s,  u"100"_s,
                   u"3"_s,  u"200"_s, u"3"_s,  u"1"_s,    u""_s,   u""_s,   u"20"_s};
    parts.diode = u"1N5401"_s;
    d.parts = parts;
    return d;
}

const QStringList kRegulatorKeys = {u"Uout"_s,  u"dropout"_s,   u"VinMax"_s, u"VdiffMax"_s,
                                    u"Iq"_s,    u"Imax"_s,      u"RthJC"_s,  u"RthJA"_s,
                                    u"TjMax"_s, u"rejection"_s, u"Ta"_s,     u"U1"_s};

Design SampleWithRegulator()
{
    Design d = SampleWithParts();
    zelmarith::DesignRegulator regulator;
    regulator.kind = 1;
    regulator.part = u"LM317"_s;
    regulator.texts = {u"9"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"40"_s, u"230"_s};
    d.regulator = regulator;
    return d;
}

const QJsonValue kRemove(QJsonValue::Undefined);

QJsonObject SampleObject() { return QJsonDocument::fromJson(kExampleFile).object(); }

QByteArray Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// Sets (or, with an undefined value, removes) the member at a dotted path.
QJsonObject With(QJsonObject o, const QString& path, const QJsonValue& value)
{
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0) {
        if (value.isUndefined())
            o.remove(path);
        else
            o[path] = value;
        return o;
    }
    const QString head = path.left(dot);
    o[head] = With(o[head].toObject(), path.mid(dot + 1), value);
    return o;
}

// Every member path of the sample that reading checks.
QStringList RequiredPaths()
{
    QStringList paths{u"format"_s,
                      u"version"_s,
                      u"separator"_s,
                      u"rectifier"_s,
                      u"filters"_s,
                      u"rectifier.texts"_s,
                      u"rectifier.scheme"_s,
                      u"rectifier.mode"_s,
                      u"rectifier.rtrEntered"_s,
                      u"rectifier.realTime"_s,
                      u"filters.texts"_s,
                      u"filters.trueTime"_s};
    for (const char* name :
         {"EditU0", "EditI0", "EditKp0", "EditF", "EditDUpr", "EditRtr", "EditC0"})
        paths << u"rectifier.texts."_s + QString::fromLatin1(name);
    for (const char* name : {"EditR", "EditC", "ComboBoxKR", "ComboBoxKC"})
        paths << u"filters.texts."_s + QString::fromLatin1(name);
    return paths;
}

}  // namespace

class DesignFileTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheDocumentedShape();
    void writesFilesAsTheyWere_data();
    void writesFilesAsTheyWere();
    void regulatorWithoutPartsWritesThePageDefaults();
    void mountingMakesVersion4();
    void builtInRegulatorsOwnFigures();
    void mainsWriteVersion4();
    void readsKeysInAnyOrder();
    void keysUpToTheBound();
    void roundTrip_data();
    void roundTrip();
    void brokenFiles_data();
    void brokenFiles();
    void mutatedFilesNeverCrash();
    void files_data();
    void files();
    void failedWriteKeepsTheOldFile();
};

void DesignFileTest::writesTheDocumentedShape()
{
    const QByteArray bytes = zelmarith::WriteDesign(Sample());
    QVERIFY(
        bytes.startsWith("{\n    \"format\": \"zelmarith-design\",\n    \"version\": 1,\n"
                         "    \"separator\": \",\",\n    \"rectifier\": {\n"
                         "        \"texts\": {\n            \"EditU0\": \"12\",\n"));
    QVERIFY(bytes.endsWith("\"Edit1\": \"0,604\"\n    }\n}\n"));
    // The same content as the example, key for key.
    QCOMPARE(QJsonDocument::fromJson(bytes).object(), SampleObject());
}

void DesignFileTest::writesFilesAsTheyWere_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("withParts");
    QTest::addColumn<bool>("withRegulator");
    QTest::newRow("without parts: version 1") << kWrittenVersion1 << false << false;
    QTest::newRow("with parts: version 2") << kWrittenVersion2 << true << false;
    QTest::newRow("with a regulator: version 3") << kWrittenVersion3 << true << true;
}

void DesignFileTest::writesFilesAsTheyWere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, withParts);
    QFETCH(bool, withRegulator);
    const Design d = withRegulator ? SampleWithRegulator()
                     : withParts   ? SampleWithParts()
                                   : Sample();
    QCOMPARE(zelmarith::WriteDesign(d), bytes);
    const DesignRead read = zelmarith::ReadDesign(bytes);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY(read.design->sameInputs(d));
    QCOMPARE(read.design->parts.has_value(), withParts);
    QCOMPARE(read.design->regulator.has_value(), withRegulator);
    Design again = *read.design;
    again.results = d.results;
    QCOMPARE(zelmarith::WriteDesign(again), bytes);
}

// A part of the table's figures as the tab puts them in, under either separator, or left
// empty for the tab to fill, are its own; the adjustable part's output is the one asked.
void DesignFileTest::builtInRegulatorsOwnFigures()
{
    const QJsonObject three = QJsonDocument::fromJson(kWrittenVersion3).object();
    QJsonObject own = With(three, u"regulator.part"_s, u"7805"_s);
    const QList<QPair<QString, QString>> figures = {
        {u"Uout"_s, u"5"_s},      {u"dropout"_s, u"2"_s}, {u"VinMax"_s, u"35"_s},
        {u"VdiffMax"_s, u""_s},   {u"Iq"_s, u"8"_s},      {u"Imax"_s, u"1.5"_s},
        {u"RthJC"_s, u"5"_s},     {u"RthJA"_s, u"50"_s},  {u"TjMax"_s, u"125"_s},
        {u"rejection"_s, u"62"_s}};
    for (const auto& [key, text] : figures)
        own = With(own, u"regulator.texts."_s + key, text);
    for (const QJsonObject& file : {own, With(own, u"regulator.texts.Imax"_s, u"1,5"_s),
                                    With(own, u"regulator.texts.Imax"_s, u""_s), three,
                                    With(three, u"regulator.texts.Uout"_s, u"24"_s)}) {
        const DesignRead read = zelmarith::ReadDesign(Json(file));
        QVERIFY2(read.design, qPrintable(read.problem));
    }
    // The LM317's Iq follows its divider: the figure of today's R1 and that of the 240 Ω which
    // files written before hold both open, another is refused (the sample is an LM317).
    const QJsonObject& lm = three;
    for (const QString& iq : {u"10.51667"_s, u"5.308333"_s, u"5,308333"_s}) {
        const DesignRead read = zelmarith::ReadDesign(Json(With(lm, u"regulator.texts.Iq"_s, iq)));
        QVERIFY2(read.design, qPrintable(iq + u": "_s + read.problem));
    }
    const DesignRead other = zelmarith::ReadDesign(Json(With(lm, u"regulator.texts.Iq"_s, u"7"_s)));
    QVERIFY(!other.design);
    QVERIFY2(other.problem.contains(u"regulator.texts.Iq"_s), qPrintable(other.problem));
}

// A version-3 file holds the parts whole: a design with a regulator and an untouched parts
// page writes the page's defaults, and writes the same bytes again once read back.
void DesignFileTest::regulatorWithoutPartsWritesThePageDefaults()
{
    Design d = SampleWithRegulator();
    d.parts.reset();
    d.regulator->kind = 2;
    d.regulator->part.clear();
    const QByteArray bytes = zelmarith::WriteDesign(d);
    const DesignRead read = zelmarith::ReadDesign(bytes);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY(read.design->parts && read.design->regulator);
    QCOMPARE(read.design->regulator->kind, 2);
    for (int i = 0; i < zelmarith::kPartsEntryCount; ++i)
        QCOMPARE(read.design->parts->texts[std::size_t(i)],
                 QString::fromUtf8(zelmarith::kPartsEntries[i].defaultText));
    QCOMPARE(read.design->parts->diode, QString());
    Design again = *read.design;
    again.results = d.results;
    QCOMPARE(zelmarith::WriteDesign(again), bytes);
}

// Results beyond any design's, filling the file up to its bound of keys, read; one key more is
// refused before parsing, by name; colons inside texts are no keys.
void DesignFileTest::keysUpToTheBound()
{
    const auto withResults = [](qsizetype keys) {
        QByteArray extra;
        for (qsizetype i = 0; i < keys; ++i)
            extra += "\"r" + QByteArray::number(i) + "\": \"a:b\\\":c\", ";
        return QByteArray(kWrittenVersion2).replace("\"results\": {", "\"results\": {" + extra);
    };
    const qsizetype own = kWrittenVersion2.count(':');
    const DesignRead full = zelmarith::ReadDesign(withResults(zelmarith::kMaxDesignKeys - own));
    QVERIFY2(full.design, qPrintable(full.problem));
    const DesignRead over = zelmarith::ReadDesign(withResults(zelmarith::kMaxDesignKeys - own + 1));
    QVERIFY(!over.design);
    QCOMPARE(over.problem, u"the file holds more than 10000 keys, so it is not read"_s);
}

// A mounting other than paste is written as version 4, read back as it was; a version-3 file
// has none (paste), and a mounting the program does not know, or a figure beside a listed
// mounting, is refused.
void DesignFileTest::mountingMakesVersion4()
{
    Design d = SampleWithRegulator();
    d.regulator->mounting = u"typed"_s;
    d.regulator->RthCS = u"1,2"_s;
    const QByteArray bytes = zelmarith::WriteDesign(d);
    QJsonObject o = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(o[u"version"_s].toInt(), 4);
    const DesignRead read = zelmarith::ReadDesign(bytes);
    QVERIFY2(read.design, qPrintable(read.problem));
    QCOMPARE(read.design->regulator->mounting, u"typed"_s);
    QCOMPARE(read.design->regulator->RthCS, u"1,2"_s);
    // Version 4 holds the mains' tolerances too: a mounting alone writes them at 10 and 10.
    QVERIFY(read.design->mains);
    QCOMPARE(read.design->mains->texts[0], u"10"_s);
    QCOMPARE(read.design->mains->texts[1], u"10"_s);
    Design again = *read.design;
    again.results = d.results;
    QCOMPARE(zelmarith::WriteDesign(again), bytes);
    const DesignRead three = zelmarith::ReadDesign(kWrittenVersion3);
    QVERIFY2(three.design, qPrintable(three.problem));
    QCOMPARE(three.design->regulator->mounting, QString());
    const std::pair<QJsonObject, QString> bad[] = {
        {With(o, u"regulator.mounting"_s, u"glue"_s),
         u"regulator.mounting: \"glue\" is no mounting (mica, pad or typed)"_s},
        {With(o, u"regulator.mounting"_s, u"mica"_s),
         u"regulator.RthCS: a figure is given only for the mounting \"typed\""_s},
        {With(o, u"regulator.RthCS"_s, kRemove), u"regulator: the key \"RthCS\" is missing"_s},
    };
    for (const auto& [object, problem] : bad) {
        const DesignRead r = zelmarith::ReadDesign(Json(object));
        QVERIFY(!r.design);
        QVERIFY2(r.problem.contains(problem), qPrintable(r.problem));
    }
}

// The mains' tolerances make a version-4 file, after the regulator, with the parts and the
// regulator whole (an untouched tab: no regulator, its defaults); the same bytes again once
// read back. A version-4 file must hold them; an older one never does.
void DesignFileTest::mainsWriteVersion4()
{
    Design d = SampleWithParts();
    d.mains = zelmarith::DesignMains{{u"15"_s, u"7,5"_s}};
    const QByteArray bytes = zelmarith::WriteDesign(d);
    QVERIFY(bytes.contains("\"version\": 4,"));
    QVERIFY(
        bytes.contains("\"part\": \"\",\n        \"mounting\": \"\",\n        \"RthCS\": \"\"\n"
                       "    },\n    \"mains\": {\n        \"mainsLow\": \"15\",\n        "
                       "\"mainsHigh\": \"7,5\"\n    }"));
    const DesignRead read = zelmarith::ReadDesign(bytes);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY(read.design->mains && read.design->regulator && read.design->parts);
    QCOMPARE(read.design->mains->texts[1], u"7,5"_s);
    QCOMPARE(read.design->regulator->kind, 0);
    Design again = *read.design;
    again.results = d.results;
    QCOMPARE(zelmarith::WriteDesign(again), bytes);

    QJsonObject top = QJsonDocument::fromJson(bytes).object();
    top.remove(u"mains"_s);
    const DesignRead without = zelmarith::ReadDesign(QJsonDocument(top).toJson());
    QVERIFY(!without.design);
    QVERIFY2(without.problem.contains(u"mains"_s), qPrintable(without.problem));
    top = QJsonDocument::fromJson(kWrittenVersion3).object();
    top.insert(u"mains"_s, QJsonObject{{u"mainsLow"_s, u"15"_s}, {u"mainsHigh"_s, u"10"_s}});
    QVERIFY(!zelmarith::ReadDesign(QJsonDocument(top).toJson()).design);
    // An older file opens with no tolerances of its own: the window's 10 and 10.
    QVERIFY(!zelmarith::ReadDesign(kWrittenVersion3).design->mains);
}

void DesignFileTest::readsKeysInAnyOrder()
{
    const DesignRead read = zelmarith::ReadDesign(kExampleFile);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY(read.design->sameInputs(Sample()));
    // Reordered keys, results left out, the other separator.
    const QByteArray reordered =
        R"({"filters": {"trueTime": false, "texts": {"ComboBoxKC": "micro", "ComboBoxKR": "Mega ",
        "EditC": "1", "EditR": "1.5"}}, "rectifier": {"realTime": false, "rtrEntered": true,
        "mode": 0, "scheme": 0, "texts": {"EditC0": "100", "EditRtr": "0.5", "EditDUpr": "0.7",
        "EditF": "60", "EditKp0": "", "EditI0": "2", "EditU0": "5"}}, "separator": ".",
        "version": 1, "format": "zelmarith-design"})";
    const DesignRead other = zelmarith::ReadDesign(reordered);
    QVERIFY2(other.design, qPrintable(other.problem));
    QCOMPARE(other.design->separator, '.');
    QCOMPARE(other.design->entries[5], u"0.5"_s);
    QCOMPARE(other.design->entries[2], QString());
    QCOMPARE(other.design->comboBoxKR, u"Mega "_s);
    QCOMPARE(other.design->scheme, 0);
    QCOMPARE(other.design->mode, 0);
    QVERIFY(other.design->rtrEntered && !other.design->realTime && !other.design->trueTime);
    QVERIFY(!other.design->parts);

    // Version 2 with its parts reversed, and a character outside the BMP as an escaped pair.
    QJsonObject parts;
    for (qsizetype i = kPartsKeys.size() - 1; i >= 0; --i)
        parts[kPartsKeys[i]] = QString::number(i);
    QByteArray two = Json(With(With(SampleObject(), u"version"_s, 2), u"parts"_s, parts));
    two.replace("\"parts\":{", "\"parts\":{\"diode\":\"\\ud83d\\ude42\",");
    const DesignRead withParts = zelmarith::ReadDesign(two);
    QVERIFY2(withParts.design, qPrintable(withParts.problem));
    QVERIFY(withParts.design->parts);
    for (qsizetype i = 0; i < kPartsKeys.size(); ++i)
        QCOMPARE(withParts.design->parts->texts[std::size_t(i)], QString::number(i));
    QCOMPARE(withParts.design->parts->diode, u"🙂"_s);
}

void DesignFileTest::roundTrip_data()
{
    QTest::addColumn<QString>("text");    // into EditU0 and EditR, and the parts' first and last
    QTest::addColumn<bool>("withParts");  // and their diode
    QTest::addColumn<bool>("withRegulator");  // its first and last text, and its part
    for (const auto& [withParts, withRegulator] :
         {std::pair(false, false), std::pair(true, false), std::pair(true, true)}) {
        const char* what = withRegulator ? "with a regulator"
                           : withParts   ? "with parts"
                                         : "without parts";
        QTest::addRow("plain, %s", what) << u"12"_s << withParts << withRegulator;
        QTest::addRow("empty, %s", what) << QString() << withParts << withRegulator;
        QTest::addRow("quotes and backslashes, %s", what)
            << u"\"1\\2\"/"_s << withParts << withRegulator;
        QTest::addRow("control characters, %s", what)
            << u"a\tb\nc\rd\u0001e\u001f\bf"_s << withParts << withRegulator;
        QTest::addRow("Cyrillic and more, %s", what)
            << u"Кп0 ≈ 0,1 µF 🙂"_s << withParts << withRegulator;
        QTest::addRow("noncharacters, %s", what)
            << u"\uFFFE\uFFFF\U0010FFFF"_s << withParts << withRegulator;
        QTest::addRow("blanks kept, %s", what) << u"  1,5  "_s << withParts << withRegulator;
        QTest::addRow("the longest text, %s", what)
            << QString(zelmarith::kMaxDesignTextLength, u'7') << withParts << withRegulator;
    }
}

void DesignFileTest::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, withParts);
    QFETCH(bool, withRegulator);
    Design d = withRegulator ? SampleWithRegulator() : withParts ? SampleWithParts() : Sample();
    d.entries[0] = text;
    d.editR = text;
    if (withParts) {
        d.parts->texts.front() = text;
        d.parts->texts.back() = text;
        d.parts->diode = text;
    }
    if (withRegulator) {
        d.regulator->texts.front() = text;
        d.regulator->texts.back() = text;
        if (!text.isEmpty())
            d.regulator->part = text;
    }
    d.separator = '.';
    const QByteArray first = zelmarith::WriteDesign(d);
    const DesignRead read = zelmarith::ReadDesign(first);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY(read.design->sameInputs(d));
    Design again = *read.design;
    again.results = d.results;  // never read back: the window supplies them
    QCOMPARE(zelmarith::WriteDesign(again), first);
}

void DesignFileTest::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");  // a part of the problem's text

    // Every truncation of a good file (the final newline alone may go).
    const QByteArray good = zelmarith::WriteDesign(Sample());
    for (qsizetype n = 0; n < good.size() - 1; ++n)
        QTest::addRow("truncated to %lld bytes", qlonglong(n)) << good.left(n) << u""_s;

    QTest::newRow("empty") << QByteArray() << u"not JSON"_s;
    QTest::newRow("a list") << QByteArray("[1, 2]") << u"expected an object"_s;
    QTest::newRow("null") << QByteArray("null") << u"not JSON"_s;
    QTest::newRow("text after the object") << good + "x" << u"not JSON"_s;
    QTest::newRow("two objects") << good + good << u"not JSON"_s;
    QTest::newRow("NUL in a key") << QByteArray(good).insert(10, '\0') << u""_s;
    QTest::newRow("NUL between members") << QByteArray(good).insert(2, '\0') << u"not JSON"_s;
    QTest::newRow("invalid UTF-8 in a text")
        << QByteArray(kExampleFile).replace("\"kilo\"", "\"ki\xC3\x28lo\"") << u"not JSON"_s;
    QTest::newRow("deeply nested")
        << QByteArray(5000, '[') + QByteArray(5000, ']') << u"not JSON"_s;
    QRandomGenerator junk(12);
    for (int len : {1, 7, 64, 512, 4096}) {
        QByteArray bytes(len, '\0');
        for (char& c : bytes)
            c = char(junk.bounded(256));
        QTest::addRow("binary junk, %d bytes", len) << bytes << u"not JSON"_s;
    }

    // Format and version.
    const QJsonObject o = SampleObject();
    QTest::newRow("no format") << Json(With(o, u"format"_s, kRemove))
                               << u"not a Zelmarith design"_s;
    QTest::newRow("another format")
        << Json(With(o, u"format"_s, u"zelmarith"_s)) << u"format: \"zelmarith\" is not"_s;
    for (const QJsonValue& v : {QJsonValue(0), QJsonValue(5), QJsonValue(1.5), QJsonValue(-1)})
        QTest::addRow("version %s", qPrintable(QString::number(v.toDouble())))
            << Json(With(o, u"version"_s, v)) << u"is not supported"_s;
    QTest::newRow("version as text")
        << Json(With(o, u"version"_s, u"1"_s)) << u"version: expected an integer, found a text"_s;
    QTest::newRow("no version") << Json(With(o, u"version"_s, kRemove))
                                << u"\"version\" is missing"_s;

    // Every required key missing, in turn; an unknown key at every level.
    for (const QString& path : RequiredPaths()) {
        if (path == u"format"_s || path == u"version"_s)
            continue;
        const QString name = path.section(u'.', -1);
        QTest::addRow("missing %s", qPrintable(path))
            << Json(With(o, path, kRemove)) << u"the key \""_s + name + u"\" is missing"_s;
    }
    for (const QString& where :
         {u""_s, u"rectifier."_s, u"rectifier.texts."_s, u"filters."_s, u"filters.texts."_s}) {
        QTest::addRow("unknown key in %s", qPrintable(where.isEmpty() ? u"the top"_s : where))
            << Json(With(o, where + u"Extra"_s, 1)) << where + u"Extra: unknown key"_s;
        QTest::addRow("misspelt key in %s", qPrintable(where.isEmpty() ? u"the top"_s : where))
            << Json(With(o, where + u"editu0"_s, u"1"_s)) << u"unknown key"_s;
    }

    // Texts too long to be typed, named by their entry; a huge key cut in the problem.
    const QString tooLong(zelmarith::kMaxDesignTextLength + 1, u'1');
    QTest::newRow("an entry of 1001 characters")
        << Json(With(o, u"rectifier.texts.EditI0"_s, tooLong))
        << u"rectifier.texts.EditI0: the text is longer than 1000 characters (1001)"_s;
    QTest::newRow("a filter text of 1001 characters")
        << Json(With(o, u"filters.texts.ComboBoxKR"_s, tooLong))
        << u"filters.texts.ComboBoxKR: the text is longer"_s;
    const QJsonObject v2 = QJsonDocument::fromJson(kWrittenVersion2).object();
    QTest::newRow("a part's text of a megabyte")
        << Json(With(v2, u"parts.U2n"_s, QString(1 << 20, u'1')))
        << u"parts.U2n: the text is longer than 1000 characters (1048576)"_s;
    QTest::newRow("a diode name of a megabyte")
        << Json(With(v2, u"parts.diode"_s, QString(1 << 20, u'D')))
        << u"parts.diode: the text is longer than 1000 characters (1048576)"_s;
    QTest::newRow("a key of a megabyte")
        << Json(With(o, QString(1 << 20, u'k'), 1)) << u"kkkkkkkk…: unknown key"_s;

    // Files that say two things at once: a key given twice, at any depth and however spelt.
    const auto twice = [&](const QByteArray& key, const QByteArray& value) {
        QByteArray bytes = kWrittenVersion2;
        const qsizetype at = bytes.indexOf(key + ':');
        return bytes.insert(at, key + ": " + value + ", ");
    };
    QTest::newRow("format twice") << twice("\"format\"", "\"zelmarith-design\"")
                                  << u"format: the key is given twice"_s;
    QTest::newRow("version twice")
        << twice("\"version\"", "1") << u"version: the key is given twice"_s;
    QTest::newRow("an entry twice")
        << twice("\"EditU0\"", "\"5\"") << u"rectifier.texts.EditU0: the key is given twice"_s;
    QTest::newRow("the diode twice")
        << twice("\"diode\"", "\"\"") << u"parts.diode: the key is given twice"_s;
    QTest::newRow("the parts twice")
        << twice("\"parts\"", "{}") << u"parts: the key is given twice"_s;
    QTest::newRow("a key twice, once escaped")
        << twice("\"EditI0\"", "\"1\"")
               .replace("\"EditI0\": \"1\"", "\"Edit\\u0049\\u0030\": \"1\"")
        << u"rectifier.texts.EditI0: the key is given twice"_s;
    QTest::newRow("a result twice")
        << twice("\"Edit1\"", "\"0\"") << u"results.Edit1: the key is given twice"_s;
    QTest::newRow("a built-in diode with a figure of its own")
        << QByteArray(kWrittenVersion2).replace("\"VRRM\": \"100\"", "\"VRRM\": \"99999\"")
        << u"parts.VRRM: \"99999\" is not the figure of the built-in diode 1N5401 (\"100\")"_s;
    QTest::newRow("a built-in diode without its forward point")
        << QByteArray(kWrittenVersion2).replace("\"VF1\": \"1\"", "\"VF1\": \"\"")
        << u"parts.VF1: \"\" is not the figure"_s;

    // Wrong types for every member.
    const QList<QPair<QString, QJsonValue>> kinds = {
        {u"a text"_s, QJsonValue(u"x"_s)},      {u"a number"_s, QJsonValue(1)},
        {u"true or false"_s, QJsonValue(true)}, {u"null"_s, QJsonValue(QJsonValue::Null)},
        {u"a list"_s, QJsonArray{1}},           {u"an object"_s, QJsonObject{}}};
    for (const QString& path : RequiredPaths()) {
        const QJsonValue original = path.contains(u'.')
                                        ? (path.startsWith(u"rectifier.texts."_s)
                                               ? o[u"rectifier"_s][u"texts"_s][path.mid(16)]
                                           : path.startsWith(u"filters.texts."_s)
                                               ? o[u"filters"_s][u"texts"_s][path.mid(14)]
                                               : o[path.section(u'.', 0, 0)][path.section(u'.', 1)])
                                        : o[path];
        for (const auto& [kind, value] : kinds) {
            if (value.type() == original.type())
                continue;
            if (path == u"version"_s && value.isDouble())
                continue;  // a number: a version of its own, above
            QTest::addRow("%s as %s", qPrintable(path), qPrintable(kind))
                << Json(With(o, path, value)) << path + u": expected"_s;
        }
    }
    QTest::newRow("results as a list") << Json(With(o, u"results"_s, QJsonArray{}))
                                       << u"results: expected an object, found a list"_s;

    // The parts: only in version 2, and there whole.
    const QJsonObject two = QJsonDocument::fromJson(kWrittenVersion2).object();
    QTest::newRow("version 2 without parts")
        << Json(With(two, u"parts"_s, kRemove)) << u"the design: the key \"parts\" is missing"_s;
    QTest::newRow("parts in version 1")
        << Json(With(two, u"version"_s, 1)) << u"parts: unknown key"_s;
    QTest::newRow("parts as a list") << Json(With(two, u"parts"_s, QJsonArray{}))
                                     << u"parts: expected an object, found a list"_s;
    for (const QString& key : kPartsKeys + QStringList{u"diode"_s}) {
        QTest::addRow("missing parts.%s", qPrintable(key))
            << Json(With(two, u"parts."_s + key, kRemove))
            << u"parts: the key \""_s + key + u"\" is missing"_s;
        QTest::addRow("parts.%s as a number", qPrintable(key))
            << Json(With(two, u"parts."_s + key, 1))
            << u"parts."_s + key + u": expected a text, found a number"_s;
    }
    QTest::newRow("unknown key in parts")
        << Json(With(two, u"parts.Extra"_s, u""_s)) << u"parts.Extra: unknown key"_s;
    QTest::newRow("a key of the parts in the rectifier's texts")
        << Json(With(two, u"rectifier.texts.U2n"_s, u""_s))
        << u"rectifier.texts.U2n: unknown key"_s;

    // The regulator: only in version 3, and there whole and consistent.
    const QJsonObject three = QJsonDocument::fromJson(kWrittenVersion3).object();
    QTest::newRow("version 3 without a regulator")
        << Json(With(three, u"regulator"_s, kRemove))
        << u"the design: the key \"regulator\" is missing"_s;
    QTest::newRow("version 3 without parts")
        << Json(With(three, u"parts"_s, kRemove)) << u"the design: the key \"parts\" is missing"_s;
    QTest::newRow("a regulator in version 2")
        << Json(With(three, u"version"_s, 2)) << u"regulator: unknown key"_s;
    QTest::newRow("regulator as a text") << Json(With(three, u"regulator"_s, u"7812"_s))
                                         << u"regulator: expected an object, found a text"_s;
    for (const QString& key : kRegulatorKeys) {
        QTest::addRow("missing regulator.texts.%s", qPrintable(key))
            << Json(With(three, u"regulator.texts."_s + key, kRemove))
            << u"regulator.texts: the key \""_s + key + u"\" is missing"_s;
        QTest::addRow("regulator.texts.%s as a number", qPrintable(key))
            << Json(With(three, u"regulator.texts."_s + key, 9))
            << u"regulator.texts."_s + key + u": expected a text, found a number"_s;
    }
    for (const QString& key : {u"texts"_s, u"kind"_s, u"part"_s})
        QTest::addRow("missing regulator.%s", qPrintable(key))
            << Json(With(three, u"regulator."_s + key, kRemove))
            << u"regulator: the key \""_s + key + u"\" is missing"_s;
    for (const QString& where : {u"regulator."_s, u"regulator.texts."_s})
        QTest::addRow("unknown key in %s", qPrintable(where))
            << Json(With(three, where + u"Extra"_s, u""_s)) << where + u"Extra: unknown key"_s;
    QTest::newRow("a key of the regulator in the parts")
        << Json(With(three, u"parts.Ta"_s, u"40"_s)) << u"parts.Ta: unknown key"_s;
    const QList<QPair<QJsonValue, QString>> kinds3 = {
        {QJsonValue(-1), u"regulator.kind: -1 is out of range (0 to 2)"_s},
        {QJsonValue(3), u"regulator.kind: 3 is out of range (0 to 2)"_s},
        {QJsonValue(1.5), u"regulator.kind: expected an integer, found 1.5"_s},
        {QJsonValue(true), u"regulator.kind: expected an integer, found true or false"_s},
        {QJsonValue(u"1"_s), u"regulator.kind: expected an integer, found a text"_s}};
    for (const auto& [v, problem] : kinds3)
        QTest::addRow("regulator.kind %s", qPrintable(problem.section(u' ', 1)))
            << Json(With(three, u"regulator.kind"_s, v)) << problem;
    QTest::newRow("regulator.part as null")
        << Json(With(three, u"regulator.part"_s, QJsonValue::Null))
        << u"regulator.part: expected a text, found null"_s;
    QTest::newRow("a part of the table without its name")
        << Json(With(three, u"regulator.part"_s, u""_s))
        << u"regulator.part: kind 1 (a part of the table) needs a part name"_s;
    for (const int kind : {0, 2})
        QTest::addRow("kind %d with a part named", kind)
            << Json(With(three, u"regulator.kind"_s, kind))
            << u"regulator.part: \"LM317\" is named, but kind "_s + QString::number(kind) +
                   u" is not a part of the table"_s;
    // A part of the table comes with its figures, as a built-in diode does.
    QTest::newRow("a regulator of the table with a figure of its own")
        << Json(With(three, u"regulator.texts.Imax"_s, u"100"_s))
        << u"regulator.texts.Imax: \"100\" is not the figure of the built-in regulator LM317 "
           u"(\"1,5\")"_s;
    const QJsonObject fixed = With(three, u"regulator.part"_s, u"7805"_s);
    QTest::newRow("a fixed regulator with another output")
        << Json(With(fixed, u"regulator.texts.Uout"_s, u"24"_s))
        << u"regulator.texts.Uout: \"24\" is not the figure of the built-in regulator 7805 "
           u"(\"5\")"_s;
    QTest::newRow("a fixed regulator with a limit it has not")
        << Json(With(With(fixed, u"regulator.texts.Uout"_s, u"5"_s), u"regulator.texts.VdiffMax"_s,
                     u"40"_s))
        << u"regulator.texts.VdiffMax: \"40\" is not the figure of the built-in regulator 7805 "
           u"(it has none)"_s;

    // Texts that are not Unicode: an escaped surrogate without its other half parses, but no
    // save could write it back. A pair in its order is a character (readsKeysInAnyOrder).
    const QList<QPair<QByteArray, QByteArray>> surrogates = {
        {R"("1\ud8002")", "a lone high surrogate"},
        {R"("\udc00")", "a lone low surrogate"},
        {R"("12\uD800")", "a high surrogate at the end"},
        {R"("\udc00\ud800")", "a pair the wrong way round"},
        {R"("\ud800\ud800\udc00")", "two high surrogates"},
    };
    for (const auto& [text, what] : surrogates) {
        QTest::addRow("EditU0: %s", what.constData())
            << QByteArray(kWrittenVersion2).replace(R"("EditU0": "12")", "\"EditU0\": " + text)
            << u"rectifier.texts.EditU0: the text is not valid Unicode"_s;
        QTest::addRow("ComboBoxKC: %s", what.constData())
            << QByteArray(kWrittenVersion1).replace(R"("nano")", text)
            << u"filters.texts.ComboBoxKC: the text is not valid Unicode"_s;
        QTest::addRow("parts.diode: %s", what.constData())
            << QByteArray(kWrittenVersion2).replace(R"("1N5401")", text)
            << u"parts.diode: the text is not valid Unicode"_s;
        QTest::addRow("regulator.texts.Ta: %s", what.constData())
            << QByteArray(kWrittenVersion3).replace(R"("Ta": "40")", "\"Ta\": " + text)
            << u"regulator.texts.Ta: the text is not valid Unicode"_s;
    }
    // UTF-8 that is not: a surrogate encoded, an overlong form, beyond U+10FFFF, cut short.
    for (const QByteArray& bytes :
         {QByteArray("\xED\xA0\x80"), QByteArray("\xC0\xAF"), QByteArray("\xF4\x90\x80\x80"),
          QByteArray("\xE2\x82"), QByteArray("\xFF")})
        QTest::addRow("raw bytes %s in a text", bytes.toHex(' ').constData())
            << QByteArray(kWrittenVersion2).replace("1N5401", "1N" + bytes + "5401")
            << u"not JSON"_s;

    // Indices and the separator out of their ranges.
    const QList<QPair<QString, double>> indices = {
        {u"rectifier.scheme"_s, -1},    {u"rectifier.scheme"_s, 4},
        {u"rectifier.scheme"_s, 1e300}, {u"rectifier.scheme"_s, 2.5},
        {u"rectifier.mode"_s, -1},      {u"rectifier.mode"_s, 2},
        {u"rectifier.mode"_s, 0.5},     {u"rectifier.scheme"_s, 2147483648.0}};
    for (const auto& [path, v] : indices)
        QTest::addRow("%s %g", qPrintable(path), v)
            << Json(With(o, path, v))
            << path + (v == std::floor(v)
                           ? u": "_s + QString::number(v, 'g', 17) + u" is out of range"_s
                           : u": expected an integer"_s);
    for (const QString& s : {u""_s, u";"_s, u",,"_s, u" "_s, u"\u066B"_s})
        QTest::addRow("separator \"%s\"", qPrintable(s))
            << Json(With(o, u"separator"_s, s)) << u"separator: expected \",\" or \".\""_s;
}

void DesignFileTest::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const DesignRead read = zelmarith::ReadDesign(bytes);
    QVERIFY(!read.design);
    QVERIFY(!read.problem.isEmpty());
    QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
    QVERIFY2(read.problem.size() < 200, qPrintable(read.problem));
}

// Single bytes changed all over a good file: a file that still reads must be a whole design,
// one that does not must say why.
void DesignFileTest::mutatedFilesNeverCrash()
{
    const QByteArray good = zelmarith::WriteDesign(Sample());
    int refused = 0;
    for (qsizetype i = 0; i < good.size(); ++i) {
        for (char c : {'\0', '"', '}', '{', ',', ':', '\\', 'x', '9', char(0xFF)}) {
            QByteArray bytes = good;
            bytes[i] = c;
            const DesignRead read = zelmarith::ReadDesign(bytes);
            if (read.design) {
                QVERIFY(read.problem.isEmpty());
                QCOMPARE(
                    zelmarith::ReadDesign(zelmarith::WriteDesign(*read.design)).design.has_value(),
                    true);
            } else {
                QVERIFY2(!read.problem.isEmpty(), qPrintable(QString::number(i)));
                ++refused;
            }
        }
    }
    QVERIFY(refused > good.size());  // most changes break the file
}

void DesignFileTest::files_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << u"missing"_s << u"does not exist"_s;
    QTest::newRow("a folder") << u"folder"_s << u"a folder"_s;
    QTest::newRow("over 16 MB") << u"big"_s << u"larger than 16 MB (16777217 bytes)"_s;
    QTest::newRow("exactly 16 MB") << u"limit"_s << QString();
    QTest::newRow("good") << u"good"_s << QString();
    // Never opened for reading: a pipe would wait there for a writer.
    QTest::newRow("a named pipe") << u"fifo"_s << u"this is a named pipe, not a regular file"_s;
    QTest::newRow("a link to a named pipe")
        << u"link to fifo"_s << u"this is a named pipe, not a regular file"_s;
    QTest::newRow("a device") << u"/dev/null"_s << u"this is a device, not a regular file"_s;
    QTest::newRow("a socket") << u"socket"_s << u"this is a socket, not a regular file"_s;
    QTest::newRow("a link to a good file") << u"link to good"_s << QString();
}

void DesignFileTest::files()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QString path = dir.filePath(u"a.zelmarith"_s);
    const QByteArray good = zelmarith::WriteDesign(Sample());
    const QByteArray name = QFile::encodeName(path);
    int listening = -1;
    if (kind.startsWith(u"link to "_s)) {
        kind = kind.mid(8);
        path = dir.filePath(u"link.zelmarith"_s);
        QVERIFY(QFile::link(dir.filePath(u"a.zelmarith"_s), path));
    }
    if (kind == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"a.zelmarith"_s));
    } else if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"socket"_s) {
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listening, 1), 0);
    } else if (kind.startsWith(u'/')) {
        path = kind;
    } else if (kind != u"missing"_s) {
        QByteArray bytes = good;
        if (kind == u"big"_s || kind == u"limit"_s)  // good JSON padded with blanks
            bytes +=
                QByteArray(zelmarith::kMaxDesignFileSize - bytes.size() + (kind == u"big"_s), ' ');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Read on a thread of its own, so that a read stuck on a pipe fails the test, not hangs it:
    // a writer that comes and goes lets the read end.
    std::promise<DesignRead> promise;
    std::future<DesignRead> future = promise.get_future();
    std::thread reader([&] { promise.set_value(zelmarith::ReadDesignFile(path)); });
    const bool stuck = future.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    if (stuck)
        ::close(::open(name.constData(), O_WRONLY));
    reader.join();
    if (listening >= 0)
        ::close(listening);
    QVERIFY2(!stuck, "the read waited on the file");

    const DesignRead read = future.get();
    if (problem.isEmpty()) {
        QVERIFY2(read.design, qPrintable(read.problem));
        QVERIFY(read.design->sameInputs(Sample()));
    } else {
        QVERIFY(!read.design);
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
    }
}

// A disk that fills up during the write: the old file stays whole and the problem says why.
void DesignFileTest::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.zelmarith"_s);
    QCOMPARE(zelmarith::WriteDesignFile(path, "old"), QString());
    Design big = Sample();
    big.entries[0] = QString(4096, u'1');

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString problem = zelmarith::WriteDesignFile(path, zelmarith::WriteDesign(big));
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY2(problem.startsWith(u"cannot be written: "_s) && problem.size() > 20,
             qPrintable(problem));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"a.zelmarith"_s});

    // A folder that has gone.
    const QString gone = dir.filePath(u"gone/a.zelmarith"_s);
    QVERIFY(zelmarith::WriteDesignFile(gone, "x").startsWith(u"cannot be written: "_s));
}

QTEST_MAIN(DesignFileTest)
#include "designfile_test.moc"
