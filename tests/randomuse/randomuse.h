// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared parts of the random-use tests: a generator that gives the same steps for a seed on
// every platform, the seeds and step counts (with environment overrides for replaying one
// case), the texts a user might type or paste, and a log of the steps taken.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace randomuse {

using namespace Qt::StringLiterals;

// splitmix64: tiny, and the same sequence everywhere (the standard distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const QList<T>& items)
    {
        return items[below(static_cast<int>(items.size()))];
    }
    // An index by weight.
    int weighted(const QList<int>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = below(total);
        for (int i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return i;
            r -= weights[i];
        }
        return static_cast<int>(weights.size()) - 1;
    }

private:
    std::uint64_t state_;
};

// ZELMARITH_RANDOMUSE_SEED replays one seed instead of the fixed list;
// ZELMARITH_RANDOMUSE_STEPS sets the number of steps per seed.
inline QList<std::uint64_t> seeds(const QList<std::uint64_t>& fixed)
{
    const QByteArray one = qgetenv("ZELMARITH_RANDOMUSE_SEED");
    if (!one.isEmpty())
        return {one.toULongLong(nullptr, 0)};
    return fixed;
}

// Under AddressSanitizer, which test-all.sh runs with full stacks on every allocation, each
// step costs some twenty times as much: fewer steps keep the run short.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline int steps(int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZELMARITH_RANDOMUSE_STEPS", &ok);
    if (ok && n > 0)
        return n;
    return kSanitized ? fallback / 6 : fallback;
}

// ZELMARITH_RANDOMUSE_TRACE=1 prints every step as it is taken.
inline bool tracing() { return qEnvironmentVariableIntValue("ZELMARITH_RANDOMUSE_TRACE") != 0; }

// The characters a user types: digits, both marks, signs, exponents, blanks and letters.
// Capital N, A, I and F are left out so that no typed text can spell "NAN" or "INF", which the
// program itself must never show.
inline QString typedKeys(Rng& rng)
{
    static const QString digits = u"0123456789"_s;
    static const QString marks = u",.-+eE "_s;
    static const QString letters = u"xyzqbdklmnpsuvwBCDGHJKLMOPQRSTUVWXYZ/*()'%"_s;
    QString keys;
    const int n = 1 + rng.below(3);
    for (int i = 0; i < n; ++i) {
        const int kind = rng.below(100);
        const QString& from = kind < 70 ? digits : kind < 93 ? marks : letters;
        keys += from[rng.below(static_cast<int>(from.size()))];
    }
    return keys;
}

// A text to paste: a number in one of many spellings, a short piece of junk, or now and then
// one of 100,000 characters.
inline QString pastedText(Rng& rng, int longPercent)
{
    if (rng.chance(longPercent)) {
        constexpr int n = 100'000;
        switch (rng.below(6)) {
        case 0:  // too many digits for any double
            return u"1"_s + QString(n - 1, u'0');
        case 1:  // a tiny value: reads as 0
            return u"0,"_s + QString(n - 3, u'0') + u"1"_s;
        case 2: {  // a valid number with a long fraction
            QString t = u"1,"_s;
            t.reserve(n);
            while (t.size() < n)
                t += QChar(u'0' + rng.below(10));
            return t;
        }
        case 3:  // blanks around a number
            return QString(n - 1, u' ') + u"5"_s;
        case 4:
            return u"7"_s + QString(n - 1, u' ');
        default: {  // junk
            QString t;
            t.reserve(n);
            static const QString junk = u"ab c,.-+eE9 x"_s;
            while (t.size() < n)
                t += junk[rng.below(static_cast<int>(junk.size()))];
            return t;
        }
        }
    }
    static const QStringList fixed = {
        u"12"_s,
        u"13"_s,
        u"1"_s,
        u"0"_s,
        u"-0"_s,
        u"0,1"_s,
        u"0.1"_s,
        u"0,15"_s,
        u"0,16"_s,
        u"50"_s,
        u"60"_s,
        u"1,0"_s,
        u"2000"_s,
        u"1000"_s,
        u"2000,002"_s,
        u"-12"_s,
        u"3"_s,
        u"0,84"_s,
        u"1e308"_s,
        u"1e309"_s,
        u"-1e308"_s,
        u"1e-400"_s,
        u"5e-324"_s,
        u"1e4932"_s,
        u"1e4933"_s,
        u"6e307"_s,
        u"0,000001"_s,
        u"-0,000001"_s,
        u","_s,
        u"."_s,
        u"1,2.3"_s,
        u"1.2,3"_s,
        u" 12 "_s,
        u"\t12"_s,
        u"1 2"_s,
        u"+5"_s,
        u"--5"_s,
        u"1e"_s,
        u"1e+"_s,
        u"e5"_s,
        u"1E-3"_s,
        u"nan"_s,
        u"inf"_s,
        u"abc"_s,
        u"12\u0435"_s,  // a Cyrillic e
        u"\u2212"
        "12"_s,  // the minus sign
        u"1\u00A0"
        "2"_s,              // a no-break space
        u"\uFF11\uFF12"_s,  // full-width digits
        u"\U0001F600"_s,    // outside the basic plane
        u"'%s'"_s,
        u"%n%n"_s,  // formats must stay plain text
        QString(),
    };
    if (rng.chance(60))
        return fixed[rng.below(static_cast<int>(fixed.size()))];
    // A number built from parts.
    QString t;
    if (rng.chance(20))
        t += u' ';
    if (rng.chance(30))
        t += rng.chance(70) ? u'-' : u'+';
    for (int i = rng.below(4); i > 0; --i)
        t += QChar(u'0' + rng.below(10));
    if (rng.chance(50)) {
        t += rng.chance(50) ? u',' : u'.';
        for (int i = rng.below(4); i > 0; --i)
            t += QChar(u'0' + rng.below(10));
    }
    if (rng.chance(30)) {
        t += rng.chance(50) ? u'E' : u'e';
        if (rng.chance(50))
            t += rng.chance(50) ? u'-' : u'+';
        for (int i = rng.below(4); i > 0; --i)
            t += QChar(u'0' + rng.below(10));
    }
    if (rng.chance(15))
        t += u' ';
    return t;
}

// A value that makes sense in the field named `field`, written with either mark, so that
// runs get past their reads and reach the later steps and the nested writes.
inline QString sensibleValue(Rng& rng, const QString& field)
{
    auto number = [&](int low, int high, int decimals) {
        QString t = QString::number(low + rng.below(high - low + 1));
        if (decimals > 0 && rng.chance(60)) {
            t += rng.chance(50) ? u',' : u'.';
            for (int i = 1 + rng.below(decimals); i > 0; --i)
                t += QChar(u'0' + rng.below(10));
        }
        return t;
    };
    if (field == u"EditU0")
        return number(3, 400, 2);
    if (field == u"EditI0")
        return rng.chance(30) ? u"0,"_s + number(1, 99, 0) : number(1, 20, 2);
    if (field == u"EditKp0")  // up to 0.15 passes; now and then above
        return u"0,"_s + (rng.chance(85) ? u"0"_s + number(1, 9, 2) : number(10, 20, 1));
    if (field == u"EditF")
        return rng.chance(60) ? (rng.chance(50) ? u"50"_s : u"60"_s) : number(10, 1000, 1);
    if (field == u"EditDUpr")
        return rng.chance(50) ? u"0,"_s + number(3, 9, 1) : number(1, 2, 1);
    if (field == u"EditRtr")
        return number(0, 20, 2);
    if (field == u"EditC0")
        return number(100, 30000, 3);
    return number(0, 100, 2);
}

// A text for a message: short texts as they are, long ones cut with their length.
inline QString shortened(const QString& text)
{
    QString shown = text;
    shown.replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
    if (shown.size() <= 60)
        return u'"' + shown + u'"';
    return u'"' + shown.left(40) + u"\"... ("_s + QString::number(text.size()) + u" chars)"_s;
}

// The last steps taken, for the message of a failure.
class StepLog {
public:
    void add(int step, const QString& what)
    {
        if (tracing())
            qInfo("step %d: %s", step, qPrintable(what));
        entries_.append(QString::number(step) + u": "_s + what);
        if (entries_.size() > kKept)
            entries_.removeFirst();
    }
    QString recent() const { return u"  "_s + entries_.join(u"\n  "_s); }

private:
    static constexpr int kKept = 12;
    QStringList entries_;
};

}  // namespace randomuse
