// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/designfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "numfield/numfield.h"
#include "parts/parts.h"
#include "parts/regulator.h"
#include "widgets/filewriter.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// ---- writing ----

void AppendString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += QByteArray::number(byte, 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Writes members one per line at `indent`; each value is already in JSON.
class ObjectWriter {
public:
    ObjectWriter(QByteArray& out, int indent) : out_(out), indent_(indent) { out_ += '{'; }
    void key(const QString& name)
    {
        out_ += first_ ? "\n" : ",\n";
        first_ = false;
        out_ += QByteArray(indent_ + 4, ' ');
        AppendString(out_, name);
        out_ += ": ";
    }
    void string(const char* name, const QString& value)
    {
        key(QString::fromLatin1(name));
        AppendString(out_, value);
    }
    void integer(const char* name, int value)
    {
        key(QString::fromLatin1(name));
        out_ += QByteArray::number(value);
    }
    void boolean(const char* name, bool value)
    {
        key(QString::fromLatin1(name));
        out_ += value ? "true" : "false";
    }
    void end()
    {
        if (!first_)
            out_ += '\n' + QByteArray(indent_, ' ');
        out_ += '}';
    }
    int inner() const { return indent_ + 4; }
    QByteArray& out() { return out_; }

private:
    QByteArray& out_;
    int indent_;
    bool first_ = true;
};

// The objects of kDesignKeys as their keys come: a key of another object closes the open ones
// it is not in and opens those of its own path.
class NestedWriter {
public:
    explicit NestedWriter(ObjectWriter& top) : top_(top) {}
    ObjectWriter& enter(const QString& path)
    {
        while (!open_.empty() && path != open_.back().path &&
               !path.startsWith(open_.back().path + u'.')) {
            open_.back().writer.end();
            open_.pop_back();
        }
        const QStringList names = path.split(u'.');
        for (qsizetype i = open_.size(); i < names.size(); ++i) {
            ObjectWriter& parent = open_.empty() ? top_ : open_.back().writer;
            parent.key(names[i]);
            open_.push_back({names.mid(0, i + 1).join(u'.'), ObjectWriter(out(), parent.inner())});
        }
        return open_.back().writer;
    }
    void close()
    {
        while (!open_.empty()) {
            open_.back().writer.end();
            open_.pop_back();
        }
    }

private:
    struct Open {
        QString path;
        ObjectWriter writer;
    };
    QByteArray& out() { return top_.out(); }
    ObjectWriter& top_;
    std::deque<Open> open_;
};

// ---- reading ----

// A name or a text of the file inside a problem: a key may be megabytes long, and the problem
// is shown in a box.
QString Quoted(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    qsizetype keep = kLongest - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + u"…"_s;
}

// The first key that one object of `bytes` gives twice, as the dotted path of the problems
// ("parts.diode"), or empty when there is none. QJsonDocument keeps the last of two silently,
// so a file could say two things at once. `bytes` has parsed as JSON already: only the
// brackets, the commas and the strings need reading, each byte once.
QString DuplicateKey(const QByteArray& bytes)
{
    struct Frame {
        bool object = false;
        QString path;  // with a final "." when not empty, for the keys inside
        QSet<QString> keys;
        bool expectKey = false;
    };
    std::vector<Frame> stack;
    QString lastKey;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    const auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : 0;
    };
    while (p < end) {
        const char c = *p++;
        switch (c) {
        case '{':
        case '[': {
            Frame frame;
            frame.object = c == '{';
            frame.expectKey = frame.object;
            if (!stack.empty())
                frame.path =
                    stack.back().path + (stack.back().object ? Quoted(lastKey) : u"[]"_s) + u'.';
            stack.push_back(std::move(frame));
            break;
        }
        case '}':
        case ']':
            if (!stack.empty())
                stack.pop_back();
            break;
        case ',':
            if (!stack.empty() && stack.back().object)
                stack.back().expectKey = true;
            break;
        case '"': {
            const bool key = !stack.empty() && stack.back().object && stack.back().expectKey;
            QString text;
            const char* run = p;
            while (p < end && *p != '"') {
                if (*p != '\\') {
                    ++p;
                    continue;
                }
                if (key)
                    text += QString::fromUtf8(run, p - run);
                ++p;
                if (p < end && *p == 'u' && end - p >= 5) {
                    if (key)
                        text += QChar(char16_t((hex(p[1]) << 12) | (hex(p[2]) << 8) |
                                               (hex(p[3]) << 4) | hex(p[4])));
                    p += 5;
                } else if (p < end) {
                    if (key) {
                        const char e = *p;
                        text += e == 'n'   ? u'\n'
                                : e == 'r' ? u'\r'
                                : e == 't' ? u'\t'
                                : e == 'b' ? u'\b'
                                : e == 'f' ? u'\f'
                                           : QChar(QLatin1Char(e));
                    }
                    ++p;
                }
                run = p;
            }
            if (key) {
                text += QString::fromUtf8(run, p - run);
                Frame& top = stack.back();
                top.expectKey = false;
                if (top.keys.contains(text))
                    return top.path + Quoted(text);
                top.keys.insert(text);
                lastKey = std::move(text);
            }
            ++p;  // the closing quote
            break;
        }
        default:
            break;
        }
    }
    return {};
}

// Whether `bytes` holds more than `most` keys: the colons outside strings, counted in one pass
// before the JSON reader builds an object for each.
bool MoreKeysThan(const QByteArray& bytes, qsizetype most)
{
    qsizetype keys = 0;
    bool inString = false;
    for (const char *p = bytes.constData(), *end = p + bytes.size(); p < end; ++p) {
        if (inString) {
            if (*p == '\\')
                ++p;
            else if (*p == '"')
                inString = false;
        } else if (*p == '"') {
            inString = true;
        } else if (*p == ':' && ++keys > most) {
            return true;
        }
    }
    return false;
}

// The first problem found stops the reading: every check returns false after recording it.
class Checker {
public:
    QString problem;

    bool fail(const QString& where, const QString& what)
    {
        if (problem.isEmpty())
            problem = where.isEmpty() ? what : where + u": "_s + what;
        return false;
    }

    static QString kindOf(const QJsonValue& v)
    {
        switch (v.type()) {
        case QJsonValue::Null:
            return u"null"_s;
        case QJsonValue::Bool:
            return QCoreApplication::translate("DesignFile", "true or false");
        case QJsonValue::Double:
            return QCoreApplication::translate("DesignFile", "a number");
        case QJsonValue::String:
            return QCoreApplication::translate("DesignFile", "a text");
        case QJsonValue::Array:
            return QCoreApplication::translate("DesignFile", "a list");
        case QJsonValue::Object:
            return QCoreApplication::translate("DesignFile", "an object");
        default:
            return u"nothing"_s;
        }
    }

    bool expect(const QString& where, const QJsonValue& v, QJsonValue::Type type,
                const QString& wanted)
    {
        if (v.type() == type)
            return true;
        return fail(where, QCoreApplication::translate("DesignFile", "expected ") + wanted +
                               QCoreApplication::translate("DesignFile", ", found ") + kindOf(v));
    }

    // Exactly the keys `required`, with `optional` allowed besides.
    bool keys(const QString& where, const QJsonObject& object, const QStringList& required,
              const QStringList& optional = {})
    {
        const QString prefix = where.isEmpty() ? QString() : where + u'.';
        for (const QString& name : required)
            if (!object.contains(name))
                return fail(where.isEmpty()
                                ? QCoreApplication::translate("DesignFile", "the design")
                                : where,
                            QCoreApplication::translate("DesignFile", "the key \"") + name +
                                QCoreApplication::translate("DesignFile", "\" is missing"));
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!required.contains(it.key()) && !optional.contains(it.key()))
                return fail(prefix + Quoted(it.key()),
                            QCoreApplication::translate("DesignFile", "unknown key"));
        return true;
    }

    bool text(const QString& where, const QJsonValue& v, QString& out)
    {
        if (!expect(where, v, QJsonValue::String,
                    QCoreApplication::translate("DesignFile", "a text")))
            return false;
        out = v.toString();
        // An escaped lone surrogate ("\\ud800") parses, but no UTF-8 can hold it: a save would
        // write something else in its place.
        if (!out.isValidUtf16())
            return fail(where,
                        QCoreApplication::translate("DesignFile", "the text is not valid Unicode"));
        if (out.size() > kMaxDesignTextLength)
            return fail(where,
                        QCoreApplication::translate("DesignFile", "the text is longer than ") +
                            QString::number(kMaxDesignTextLength) +
                            QCoreApplication::translate("DesignFile", " characters (") +
                            QString::number(out.size()) + u')');
        return true;
    }

    bool flag(const QString& where, const QJsonValue& v, bool& out)
    {
        if (!expect(where, v, QJsonValue::Bool,
                    QCoreApplication::translate("DesignFile", "true or false")))
            return false;
        out = v.toBool();
        return true;
    }

    // An integer from `low` to `high`.
    bool index(const QString& where, const QJsonValue& v, int low, int high, int& out)
    {
        if (!expect(where, v, QJsonValue::Double,
                    QCoreApplication::translate("DesignFile", "an integer")))
            return false;
        const double d = v.toDouble();
        if (d != std::floor(d))
            return fail(where,
                        QCoreApplication::translate("DesignFile", "expected an integer, found ") +
                            QString::number(d, 'g', 17));
        if (d < low || d > high)
            return fail(where, QString::number(d, 'g', 17) +
                                   QCoreApplication::translate("DesignFile", " is out of range (") +
                                   QString::number(low) +
                                   QCoreApplication::translate("DesignFile", " to ") +
                                   QString::number(high) + u')');
        out = static_cast<int>(d);
        return true;
    }
};

// The keys of the object at `path` ("" for the top) in a file of `version`: its own keys of
// kDesignKeys and the objects below it, in their order.
QStringList KeysOf(const QString& path, int version)
{
    QStringList out;
    for (const DesignKey& key : kDesignKeys) {
        if (key.version > version)
            continue;
        const QString object = QString::fromLatin1(key.object);
        QString name;
        if (object == path)
            name = QString::fromLatin1(key.name);
        else if (path.isEmpty())
            name = object.section(u'.', 0, 0);
        else if (object.startsWith(path + u'.'))
            name = object.mid(path.size() + 1).section(u'.', 0, 0);
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    return out;
}

// A built-in diode comes with its own figures: a file that names one with other figures says
// two things, and would be shown with one and rated with the other. The figures are those the
// page puts in under either separator, since a file keeps its texts as they were typed.
bool DiodeAsBuiltIn(Checker& c, const DesignParts& parts, char separator)
{
    const DiodePart* diode = FindDiode(parts.diode.toStdString());
    if (!diode)
        return true;  // the page names an unknown part itself
    PartsTexts own[2];
    PutDiode(own[0], *diode, separator);
    PutDiode(own[1], *diode, separator == '.' ? ',' : '.');
    for (const PartsEntryInfo& info : kPartsEntries) {
        if (info.entry < PartsEntry::VRRM || info.entry > PartsEntry::VF2)
            continue;
        const std::string typed = parts.texts[static_cast<std::size_t>(info.entry)].toStdString();
        if (typed == own[0][info.entry] || typed == own[1][info.entry])
            continue;
        return c.fail(u"parts."_s + QString::fromLatin1(info.key),
                      u"\""_s + Quoted(QString::fromStdString(typed)) +
                          QCoreApplication::translate(
                              "DesignFile", "\" is not the figure of the built-in diode ") +
                          parts.diode + u" (\""_s + QString::fromStdString(own[0][info.entry]) +
                          u"\")"_s);
    }
    return true;
}

// A part of the regulators' table likewise comes with its own figures: an entry it fixes holds
// the table's figure under either separator, or nothing (the page puts it in). The adjustable
// part's output is the one asked of it, and the conditions are the user's.
// The LM317's R1 before it went to 120 Ω for the part's minimum load.
constexpr double kLm317R1Before = 240;

bool RegulatorAsBuiltIn(Checker& c, const DesignRegulator& regulator, char separator)
{
    if (regulator.kind != int(DesignRegulatorKind::Part))
        return true;
    const RegulatorPart* part = FindRegulator(regulator.part.toStdString());
    if (!part)
        return true;  // the tab names an unknown part itself
    RegulatorTexts own[2];
    PutRegulator(own[0], *part, separator);
    PutRegulator(own[1], *part, separator == '.' ? ',' : '.');
    for (const RegulatorEntryInfo& info : kRegulatorEntries) {
        if (info.entry >= RegulatorEntry::Ta ||
            (info.entry == RegulatorEntry::Uout && part->adjustable))
            continue;
        const std::string typed =
            regulator.texts[static_cast<std::size_t>(info.entry)].toStdString();
        if (typed.empty() || typed == own[0][info.entry] || typed == own[1][info.entry])
            continue;
        // The adjustable part's Iq follows its divider: files written while R1 was 240 Ω hold
        // that divider's figure, which opens as the part it is.
        if (info.entry == RegulatorEntry::Iq && part->adjustable) {
            const double before = Lm317Iq(kLm317R1Before) * 1000;
            if (typed == FormatGeneral(before, 7, ',') || typed == FormatGeneral(before, 7, '.'))
                continue;
        }
        const std::string& figure = own[0][info.entry];
        return c.fail(
            u"regulator.texts."_s + QString::fromLatin1(info.key),
            u"\""_s + Quoted(QString::fromStdString(typed)) +
                QCoreApplication::translate("DesignFile",
                                            "\" is not the figure of the built-in regulator ") +
                regulator.part +
                (figure.empty() ? QCoreApplication::translate("DesignFile", " (it has none)")
                                : u" (\""_s + QString::fromStdString(figure) + u"\")"_s));
    }
    return true;
}

}  // namespace

namespace {

// ---- the regulator ----

// The version a design is written as: the oldest that holds all it has.
int VersionOf(const Design& d)
{
    // Version 4 holds the mains' tolerances and the regulator's mounting.
    if (d.mains ||
        (d.regulator && (!d.regulator->mounting.isEmpty() || !d.regulator->RthCS.isEmpty())))
        return kDesignVersion;
    if (d.regulator)
        return kDesignVersionWithRegulator;
    return d.parts ? kDesignVersionWithParts : kDesignVersionWithoutParts;
}

// A version-3 file always holds the parts: a design with a regulator and none gets the parts
// page's defaults, which read back as the same page.
void FillPartsForRegulator(Design& d)
{
    // A version-4 file holds the regulator too: an untouched tab, no regulator.
    if (d.mains && !d.regulator) {
        d.regulator.emplace();
        d.regulator->kind = int(DesignRegulatorKind::None);
        const RegulatorTexts defaults = DefaultRegulatorTexts(d.separator == '.' ? '.' : ',');
        for (int i = 0; i < kRegulatorEntryCount; ++i)
            d.regulator->texts[std::size_t(i)] =
                QString::fromStdString(defaults.texts[std::size_t(i)]);
    }
    // ... and the mains' tolerances: a mounting alone writes them at their defaults.
    if (!d.mains && VersionOf(d) == kDesignVersion) {
        d.mains.emplace();
        const MainsTexts defaults = DefaultMainsTexts();
        for (std::size_t i = 0; i < d.mains->texts.size(); ++i)
            d.mains->texts[i] = QString::fromStdString(defaults.texts[i]);
    }
    if (!d.regulator || d.parts)
        return;
    d.parts.emplace();
    for (int i = 0; i < kPartsEntryCount; ++i)
        d.parts->texts[std::size_t(i)] = QString::fromUtf8(kPartsEntries[i].defaultText);
}

// What the keys alone cannot say: a part is named exactly when the kind says a part is chosen.
bool CheckRegulator(Checker& c, const Design& d)
{
    if (!d.regulator)
        return true;
    const bool part = d.regulator->kind == int(DesignRegulatorKind::Part);
    if (part && d.regulator->part.isEmpty())
        return c.fail(u"regulator.part"_s,
                      QCoreApplication::translate(
                          "DesignFile", "kind 1 (a part of the table) needs a part name"));
    if (!part && !d.regulator->part.isEmpty())
        return c.fail(u"regulator.part"_s,
                      u"\""_s + d.regulator->part.left(40) +
                          QCoreApplication::translate("DesignFile", "\" is named, but kind ") +
                          QString::number(d.regulator->kind) +
                          QCoreApplication::translate("DesignFile", " is not a part of the table"));
    const QString& mounting = d.regulator->mounting;
    if (!mounting.isEmpty() && !MountingByKey(mounting.toStdString()))
        return c.fail(u"regulator.mounting"_s,
                      u"\""_s + mounting.left(40) +
                          QCoreApplication::translate("DesignFile",
                                                      "\" is no mounting (mica, pad or typed)"));
    if (!d.regulator->RthCS.isEmpty() && mounting != u"typed"_s)
        return c.fail(u"regulator.RthCS"_s,
                      QCoreApplication::translate(
                          "DesignFile", "a figure is given only for the mounting \"typed\""));
    return true;
}

}  // namespace

QString DesignTextsProblem(const Design& design)
{
    Design d = design;
    FillPartsForRegulator(d);  // as WriteDesign writes it
    const int version = VersionOf(d);
    for (const DesignKey& key : kDesignKeys) {
        if (key.value != DesignValue::Text || key.version > version)
            continue;
        const qsizetype size = key.text(d, key.slot).size();
        if (size > kMaxDesignTextLength)
            return QString::fromLatin1(key.object) + u'.' + QString::fromLatin1(key.name) +
                   QCoreApplication::translate("DesignFile", ": the text is longer than ") +
                   QString::number(kMaxDesignTextLength) +
                   QCoreApplication::translate("DesignFile", " characters (") +
                   QString::number(size) + u')';
    }
    return {};
}

bool Design::sameInputs(const Design& other) const
{
    return separator == other.separator && entries == other.entries && scheme == other.scheme &&
           mode == other.mode && rtrEntered == other.rtrEntered && realTime == other.realTime &&
           editR == other.editR && editC == other.editC && comboBoxKR == other.comboBoxKR &&
           comboBoxKC == other.comboBoxKC && trueTime == other.trueTime && parts == other.parts &&
           regulator == other.regulator && mains == other.mains;
}

QByteArray WriteDesign(const Design& design)
{
    // The members are reached as kDesignKeys reach them, through a copy: its texts are shared.
    Design d = design;
    FillPartsForRegulator(d);
    const int version = VersionOf(d);
    QByteArray out;
    ObjectWriter top(out, 0);
    top.string("format", QString::fromLatin1(kDesignFormat));
    top.integer("version", version);
    top.string("separator", QString(QLatin1Char(design.separator == '.' ? '.' : ',')));

    NestedWriter objects(top);
    for (const DesignKey& key : kDesignKeys) {
        if (key.version > version)
            continue;
        ObjectWriter& object = objects.enter(QString::fromLatin1(key.object));
        switch (key.value) {
        case DesignValue::Text:
            object.string(key.name, key.text(d, key.slot));
            break;
        case DesignValue::Index:
            object.integer(key.name, key.index(d, key.slot));
            break;
        case DesignValue::Flag:
            object.boolean(key.name, key.flag(d, key.slot));
            break;
        }
    }
    objects.close();

    if (!design.results.isEmpty()) {
        top.key(u"results"_s);
        ObjectWriter results(out, top.inner());
        for (const auto& [name, value] : design.results) {
            results.key(name);
            AppendString(out, value);
        }
        results.end();
    }
    top.end();
    out += '\n';
    return out;
}

DesignRead ReadDesign(const QByteArray& bytes)
{
    Checker c;
    const auto failed = [&c] { return DesignRead{std::nullopt, c.problem}; };

    if (MoreKeysThan(bytes, kMaxDesignKeys)) {
        c.fail({}, QCoreApplication::translate("DesignFile", "the file holds more than ") +
                       QString::number(kMaxDesignKeys) +
                       QCoreApplication::translate("DesignFile", " keys, so it is not read"));
        return failed();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        c.fail({}, QCoreApplication::translate("DesignFile", "not JSON (") + error.errorString() +
                       QCoreApplication::translate("DesignFile", " at byte ") +
                       QString::number(error.offset) + u')');
        return failed();
    }
    if (!document.isObject()) {
        c.fail({}, QCoreApplication::translate("DesignFile",
                                               "expected an object at the top, found a list"));
        return failed();
    }
    if (const QString twice = DuplicateKey(bytes); !twice.isEmpty()) {
        c.fail(twice, QCoreApplication::translate("DesignFile", "the key is given twice"));
        return failed();
    }
    const QJsonObject top = document.object();

    // Format and version first: a file of some other kind gets told so, not a list of keys.
    if (!top.contains(u"format"_s)) {
        c.fail({}, QCoreApplication::translate(
                       "DesignFile", "not a Zelmarith design: the key \"format\" is missing"));
        return failed();
    }
    QString format;
    if (!c.text(u"format"_s, top[u"format"_s], format))
        return failed();
    if (format != QLatin1String(kDesignFormat)) {
        c.fail(u"format"_s, u"\""_s + format.left(40) +
                                QCoreApplication::translate("DesignFile", "\" is not \"") +
                                QLatin1String(kDesignFormat) + u'"');
        return failed();
    }
    if (!top.contains(u"version"_s)) {
        c.fail({}, QCoreApplication::translate("DesignFile", "the key \"version\" is missing"));
        return failed();
    }
    const QJsonValue versionValue = top[u"version"_s];
    if (!c.expect(u"version"_s, versionValue, QJsonValue::Double,
                  QCoreApplication::translate("DesignFile", "an integer")))
        return failed();
    const double versionNumber = versionValue.toDouble();
    if (versionNumber != kDesignVersionWithoutParts && versionNumber != kDesignVersionWithParts &&
        versionNumber != kDesignVersionWithRegulator && versionNumber != kDesignVersion) {
        c.fail(u"version"_s,
               QCoreApplication::translate("DesignFile", "version ") +
                   QString::number(versionNumber, 'g', 17) +
                   QCoreApplication::translate("DesignFile",
                                               " is not supported (this program reads versions ") +
                   QString::number(kDesignVersionWithoutParts) +
                   QCoreApplication::translate("DesignFile", " to ") +
                   QString::number(kDesignVersion) + u')');
        return failed();
    }
    const int version = static_cast<int>(versionNumber);
    if (!c.keys({}, top,
                QStringList{u"format"_s, u"version"_s, u"separator"_s} + KeysOf({}, version),
                QStringList{u"results"_s}))
        return failed();

    Design d;
    QString separator;
    if (!c.text(u"separator"_s, top[u"separator"_s], separator))
        return failed();
    if (separator != u","_s && separator != u"."_s) {
        c.fail(u"separator"_s,
               QCoreApplication::translate("DesignFile", "expected \",\" or \".\", found \"") +
                   separator.left(40) + u'"');
        return failed();
    }
    d.separator = separator == u"."_s ? '.' : ',';
    if (version >= kDesignVersionWithParts)
        d.parts.emplace();
    if (version >= kDesignVersionWithRegulator)
        d.regulator.emplace();
    if (version >= kDesignVersion)
        d.mains.emplace();

    // Each object is checked, whole, when its first key comes.
    QHash<QString, QJsonObject> objects{{QString(), top}};
    const auto object = [&](const QString& path) -> const QJsonObject* {
        const QStringList names = path.split(u'.');
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString inner = names.mid(0, i + 1).join(u'.');
            if (objects.contains(inner))
                continue;
            const QJsonValue value = objects[names.mid(0, i).join(u'.')][names[i]];
            if (!c.expect(inner, value, QJsonValue::Object,
                          QCoreApplication::translate("DesignFile", "an object")) ||
                !c.keys(inner, value.toObject(), KeysOf(inner, version)))
                return nullptr;
            objects.insert(inner, value.toObject());
        }
        return &objects[path];
    };
    for (const DesignKey& key : kDesignKeys) {
        if (key.version > version)
            continue;
        const QString path = QString::fromLatin1(key.object);
        const QJsonObject* holder = object(path);
        if (!holder)
            return failed();
        const QString name = QString::fromLatin1(key.name);
        const QString where = path + u'.' + name;
        const QJsonValue value = (*holder)[name];
        bool good = false;
        switch (key.value) {
        case DesignValue::Text:
            good = c.text(where, value, key.text(d, key.slot));
            break;
        case DesignValue::Index:
            good = c.index(where, value, key.low, key.high, key.index(d, key.slot));
            break;
        case DesignValue::Flag:
            good = c.flag(where, value, key.flag(d, key.slot));
            break;
        }
        if (!good)
            return failed();
    }
    if (!CheckRegulator(c, d))
        return failed();

    if (d.parts && !DiodeAsBuiltIn(c, *d.parts, d.separator))
        return failed();
    if (d.regulator && !RegulatorAsBuiltIn(c, *d.regulator, d.separator))
        return failed();

    if (top.contains(u"results"_s) &&
        !c.expect(u"results"_s, top[u"results"_s], QJsonValue::Object,
                  QCoreApplication::translate("DesignFile", "an object")))
        return failed();
    return DesignRead{d, {}};
}

namespace {

// What a path that is not a regular file names, for the problem.
QString NotRegular(mode_t mode)
{
    const QString what =
        S_ISFIFO(mode)                   ? QCoreApplication::translate("DesignFile", "a named pipe")
        : S_ISCHR(mode) || S_ISBLK(mode) ? QCoreApplication::translate("DesignFile", "a device")
        : S_ISSOCK(mode)                 ? QCoreApplication::translate("DesignFile", "a socket")
        : S_ISDIR(mode)                  ? QCoreApplication::translate("DesignFile", "a folder")
                        : QCoreApplication::translate("DesignFile", "something else");
    return QCoreApplication::translate("DesignFile", "this is ") + what +
           QCoreApplication::translate("DesignFile", ", not a regular file");
}

}  // namespace

DesignRead ReadDesignFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QCoreApplication::translate("DesignFile", "the file does not exist")};
    if (info.isDir())
        return {std::nullopt,
                QCoreApplication::translate("DesignFile", "this is a folder, not a file")};
    // A named pipe would keep open() waiting for a writer, a device could give anything: only a
    // regular file is opened.
    struct stat before {};
    if (::stat(QFile::encodeName(path).constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return {std::nullopt, NotRegular(before.st_mode)};
    if (info.size() > kMaxDesignFileSize)
        return {std::nullopt,
                QCoreApplication::translate("DesignFile", "the file is larger than 16 MB (") +
                    QString::number(info.size()) +
                    QCoreApplication::translate("DesignFile", " bytes), so it is not read")};
    // Opened without waiting, in case the path has become a pipe since; what was opened is
    // checked again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, QCoreApplication::translate("DesignFile", "cannot be opened: ") +
                                  QString::fromLocal8Bit(std::strerror(errno))};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {std::nullopt, NotRegular(opened.st_mode)};
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return {std::nullopt,
                QCoreApplication::translate("DesignFile", "cannot be opened: ") + why};
    }
    QFile file;  // owns the descriptor from here on
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {std::nullopt, QCoreApplication::translate("DesignFile", "cannot be opened: ") +
                                  file.errorString()};
    // A file that grows while it is read stops at the limit.
    const QByteArray bytes = file.read(kMaxDesignFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt,
                QCoreApplication::translate("DesignFile", "cannot be read: ") + file.errorString()};
    if (bytes.size() > kMaxDesignFileSize)
        return {std::nullopt,
                QCoreApplication::translate("DesignFile",
                                            "the file is larger than 16 MB, so it is not read")};
    return ReadDesign(bytes);
}

QString WriteDesignFile(const QString& path, const QByteArray& bytes)
{
    const QString reason = WriteWholeFile(path, bytes);
    return reason.isEmpty()
               ? QString()
               : QCoreApplication::translate("DesignFile", "cannot be written: ") + reason;
}

}  // namespace zelmarith
