// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/designfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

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

private:
    QByteArray& out_;
    int indent_;
    bool first_ = true;
};

// ---- reading ----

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
            return u"true or false"_s;
        case QJsonValue::Double:
            return u"a number"_s;
        case QJsonValue::String:
            return u"a text"_s;
        case QJsonValue::Array:
            return u"a list"_s;
        case QJsonValue::Object:
            return u"an object"_s;
        default:
            return u"nothing"_s;
        }
    }

    bool expect(const QString& where, const QJsonValue& v, QJsonValue::Type type,
                const QString& wanted)
    {
        if (v.type() == type)
            return true;
        return fail(where, u"expected "_s + wanted + u", found "_s + kindOf(v));
    }

    // Exactly the keys `required`, with `optional` allowed besides.
    bool keys(const QString& where, const QJsonObject& object, const QStringList& required,
              const QStringList& optional = {})
    {
        const QString prefix = where.isEmpty() ? QString() : where + u'.';
        for (const QString& name : required)
            if (!object.contains(name))
                return fail(where.isEmpty() ? u"the design"_s : where,
                            u"the key \""_s + name + u"\" is missing"_s);
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!required.contains(it.key()) && !optional.contains(it.key()))
                return fail(prefix + it.key(), u"unknown key"_s);
        return true;
    }

    bool text(const QString& where, const QJsonValue& v, QString& out)
    {
        if (!expect(where, v, QJsonValue::String, u"a text"_s))
            return false;
        out = v.toString();
        return true;
    }

    bool flag(const QString& where, const QJsonValue& v, bool& out)
    {
        if (!expect(where, v, QJsonValue::Bool, u"true or false"_s))
            return false;
        out = v.toBool();
        return true;
    }

    // An integer from `low` to `high`.
    bool index(const QString& where, const QJsonValue& v, int low, int high, int& out)
    {
        if (!expect(where, v, QJsonValue::Double, u"an integer"_s))
            return false;
        const double d = v.toDouble();
        if (d != std::floor(d))
            return fail(where, u"expected an integer, found "_s + QString::number(d, 'g', 17));
        if (d < low || d > high)
            return fail(where, QString::number(d, 'g', 17) + u" is out of range ("_s +
                                   QString::number(low) + u" to "_s + QString::number(high) +
                                   u')');
        out = static_cast<int>(d);
        return true;
    }
};

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* name : names)
        out << QString::fromLatin1(name);
    return out;
}

}  // namespace

bool Design::sameInputs(const Design& other) const
{
    return separator == other.separator && entries == other.entries && scheme == other.scheme &&
           mode == other.mode && rtrEntered == other.rtrEntered && realTime == other.realTime &&
           editR == other.editR && editC == other.editC && comboBoxKR == other.comboBoxKR &&
           comboBoxKC == other.comboBoxKC && trueTime == other.trueTime;
}

QByteArray WriteDesign(const Design& design)
{
    QByteArray out;
    ObjectWriter top(out, 0);
    top.string("format", QString::fromLatin1(kDesignFormat));
    top.integer("version", kDesignVersion);
    top.string("separator", QString(QLatin1Char(design.separator == '.' ? '.' : ',')));

    top.key(u"rectifier"_s);
    ObjectWriter rectifier(out, top.inner());
    rectifier.key(u"texts"_s);
    ObjectWriter texts(out, rectifier.inner());
    for (std::size_t i = 0; i < kDesignEntryNames.size(); ++i)
        texts.string(kDesignEntryNames[i], design.entries[i]);
    texts.end();
    rectifier.integer("scheme", design.scheme);
    rectifier.integer("mode", design.mode);
    rectifier.boolean("rtrEntered", design.rtrEntered);
    rectifier.boolean("realTime", design.realTime);
    rectifier.end();

    top.key(u"filters"_s);
    ObjectWriter filters(out, top.inner());
    filters.key(u"texts"_s);
    ObjectWriter inputs(out, filters.inner());
    inputs.string("EditR", design.editR);
    inputs.string("EditC", design.editC);
    inputs.string("ComboBoxKR", design.comboBoxKR);
    inputs.string("ComboBoxKC", design.comboBoxKC);
    inputs.end();
    filters.boolean("trueTime", design.trueTime);
    filters.end();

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

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        c.fail({}, u"not JSON ("_s + error.errorString() + u" at byte "_s +
                       QString::number(error.offset) + u')');
        return failed();
    }
    if (!document.isObject()) {
        c.fail({}, u"expected an object at the top, found a list"_s);
        return failed();
    }
    const QJsonObject top = document.object();

    // Format and version first: a file of some other kind gets told so, not a list of keys.
    if (!top.contains(u"format"_s)) {
        c.fail({}, u"not a Zelmarith design: the key \"format\" is missing"_s);
        return failed();
    }
    QString format;
    if (!c.text(u"format"_s, top[u"format"_s], format))
        return failed();
    if (format != QLatin1String(kDesignFormat)) {
        c.fail(u"format"_s, u"\""_s + format.left(40) + u"\" is not \""_s +
                                 QLatin1String(kDesignFormat) + u'"');
        return failed();
    }
    if (!top.contains(u"version"_s)) {
        c.fail({}, u"the key \"version\" is missing"_s);
        return failed();
    }
    const QJsonValue version = top[u"version"_s];
    if (!c.expect(u"version"_s, version, QJsonValue::Double, u"an integer"_s))
        return failed();
    if (version.toDouble() != kDesignVersion) {
        c.fail(u"version"_s, u"version "_s + QString::number(version.toDouble(), 'g', 17) +
                                  u" is not supported (this program reads version "_s +
                                  QString::number(kDesignVersion) + u')');
        return failed();
    }
    if (!c.keys({}, top, Names({"format", "version", "separator", "rectifier", "filters"}),
                Names({"results"})))
        return failed();

    Design d;
    QString separator;
    if (!c.text(u"separator"_s, top[u"separator"_s], separator))
        return failed();
    if (separator != u","_s && separator != u"."_s) {
        c.fail(u"separator"_s,
               u"expected \",\" or \".\", found \""_s + separator.left(40) + u'"');
        return failed();
    }
    d.separator = separator == u"."_s ? '.' : ',';

    // The main window.
    const QJsonValue rectifierValue = top[u"rectifier"_s];
    if (!c.expect(u"rectifier"_s, rectifierValue, QJsonValue::Object, u"an object"_s))
        return failed();
    const QJsonObject rectifier = rectifierValue.toObject();
    if (!c.keys(u"rectifier"_s, rectifier,
                Names({"texts", "scheme", "mode", "rtrEntered", "realTime"})))
        return failed();
    const QJsonValue textsValue = rectifier[u"texts"_s];
    if (!c.expect(u"rectifier.texts"_s, textsValue, QJsonValue::Object, u"an object"_s))
        return failed();
    const QJsonObject texts = textsValue.toObject();
    QStringList entryNames;
    for (const char* name : kDesignEntryNames)
        entryNames << QString::fromLatin1(name);
    if (!c.keys(u"rectifier.texts"_s, texts, entryNames))
        return failed();
    for (qsizetype i = 0; i < entryNames.size(); ++i)
        if (!c.text(u"rectifier.texts."_s + entryNames[i], texts[entryNames[i]],
                    d.entries[static_cast<std::size_t>(i)]))
            return failed();
    if (!c.index(u"rectifier.scheme"_s, rectifier[u"scheme"_s], 0, kDesignSchemeCount - 1,
                 d.scheme) ||
        !c.index(u"rectifier.mode"_s, rectifier[u"mode"_s], 0, kDesignModeCount - 1, d.mode) ||
        !c.flag(u"rectifier.rtrEntered"_s, rectifier[u"rtrEntered"_s], d.rtrEntered) ||
        !c.flag(u"rectifier.realTime"_s, rectifier[u"realTime"_s], d.realTime))
        return failed();

    // The filters dialog.
    const QJsonValue filtersValue = top[u"filters"_s];
    if (!c.expect(u"filters"_s, filtersValue, QJsonValue::Object, u"an object"_s))
        return failed();
    const QJsonObject filters = filtersValue.toObject();
    if (!c.keys(u"filters"_s, filters, Names({"texts", "trueTime"})))
        return failed();
    const QJsonValue inputsValue = filters[u"texts"_s];
    if (!c.expect(u"filters.texts"_s, inputsValue, QJsonValue::Object, u"an object"_s))
        return failed();
    const QJsonObject inputs = inputsValue.toObject();
    if (!c.keys(u"filters.texts"_s, inputs, Names({"EditR", "EditC", "ComboBoxKR", "ComboBoxKC"})))
        return failed();
    if (!c.text(u"filters.texts.EditR"_s, inputs[u"EditR"_s], d.editR) ||
        !c.text(u"filters.texts.EditC"_s, inputs[u"EditC"_s], d.editC) ||
        !c.text(u"filters.texts.ComboBoxKR"_s, inputs[u"ComboBoxKR"_s], d.comboBoxKR) ||
        !c.text(u"filters.texts.ComboBoxKC"_s, inputs[u"ComboBoxKC"_s], d.comboBoxKC) ||
        !c.flag(u"filters.trueTime"_s, filters[u"trueTime"_s], d.trueTime))
        return failed();

    if (top.contains(u"results"_s) &&
        !c.expect(u"results"_s, top[u"results"_s], QJsonValue::Object, u"an object"_s))
        return failed();
    return DesignRead{d, {}};
}

DesignRead ReadDesignFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, u"the file does not exist"_s};
    if (info.isDir())
        return {std::nullopt, u"this is a folder, not a file"_s};
    if (info.size() > kMaxDesignFileSize)
        return {std::nullopt, u"the file is larger than 16 MB ("_s + QString::number(info.size()) +
                                  u" bytes), so it is not read"_s};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, u"cannot be opened: "_s + file.errorString()};
    // A file that grows while it is read, or a device without a size, stops at the limit.
    const QByteArray bytes = file.read(kMaxDesignFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, u"cannot be read: "_s + file.errorString()};
    if (bytes.size() > kMaxDesignFileSize)
        return {std::nullopt, u"the file is larger than 16 MB, so it is not read"_s};
    return ReadDesign(bytes);
}

QString WriteDesignFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"cannot be written: "_s + file.errorString();
    // Written straight to the descriptor: QFileDevice reports a short write (a full disk, a
    // file size limit) as a whole one, and commit() would then put a truncated file in place.
    const int fd = file.handle();
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
            file.cancelWriting();
            file.commit();  // removes the temporary file
            return u"cannot be written: "_s + why;
        }
        data += n;
        left -= n;
    }
    if (!file.commit())
        return u"cannot be written: "_s + file.errorString();
    return {};
}

}  // namespace zelmarith
