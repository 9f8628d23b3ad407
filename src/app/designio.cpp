// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/designio.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <iterator>

#include "app/messagedlg.h"
#include "numfield/numfield.h"
#include "filters/tpagesdlg1.h"
#include "mainwindow/tform1.h"
#include "check/checkwindowcontroller.h"
#include "widgets/tedit.h"
#include "widgets/tstatictext.h"

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// The fields a run writes and no run reads, as the results of a file, in the window's order.
constexpr auto kResultFields = [] {
    constexpr std::size_t count = std::count_if(
        std::begin(kRectifierFields), std::end(kRectifierFields),
        [](const RectifierFieldInfo& info) { return info.role == FieldRole::Result; });
    std::array<RectifierField, count> fields{};
    std::size_t n = 0;
    for (const RectifierFieldInfo& info : kRectifierFields)
        if (info.role == FieldRole::Result)
            fields[n++] = info.field;
    return fields;
}();

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Sentence(const QString& problem)
{
    return problem.endsWith(u'.') ? problem : problem + u'.';
}

}  // namespace

std::optional<DesignParts> DesignPartsOf(const PartsTexts& texts)
{
    if (texts == DefaultPartsTexts())
        return std::nullopt;
    DesignParts parts;
    for (std::size_t i = 0; i < parts.texts.size(); ++i)
        parts.texts[i] = QString::fromStdString(texts.texts[i]);
    parts.diode = QString::fromStdString(texts.diode);
    return parts;
}

PartsTexts PartsTextsOf(const std::optional<DesignParts>& parts)
{
    PartsTexts texts = DefaultPartsTexts();
    if (!parts)
        return texts;
    for (std::size_t i = 0; i < parts->texts.size(); ++i)
        texts.texts[i] = parts->texts[i].toStdString();
    texts.diode = parts->diode.toStdString();
    return texts;
}

std::optional<DesignRegulator> DesignRegulatorOf(const RegulatorTexts& texts)
{
    // The RθCS a listed mounting shows is its own, not the page's.
    const RegulatorTexts defaults = DefaultRegulatorTexts(DecimalSeparator());
    RegulatorTexts probe = texts;
    if (probe.mounting == MountingOf(Mounting::Paste).key)
        probe.mounting.clear();
    if (probe.mounting != MountingOf(Mounting::Typed).key)
        probe.RthCS = defaults.RthCS;
    if (probe == defaults)
        return std::nullopt;
    DesignRegulator regulator;
    if (texts.regulator.empty())
        regulator.kind = int(DesignRegulatorKind::None);
    else if (texts.regulator == kTypedRegulatorName)
        regulator.kind = int(DesignRegulatorKind::Typed);
    else {
        regulator.kind = int(DesignRegulatorKind::Part);
        regulator.part = QString::fromStdString(texts.regulator);
    }
    for (std::size_t i = 0; i < regulator.texts.size(); ++i)
        regulator.texts[i] = QString::fromStdString(texts.texts[i]);
    // Paste with no insulator is a file of version 3; a listed mounting brings its own figure.
    if (texts.mounting != MountingOf(Mounting::Paste).key)
        regulator.mounting = QString::fromStdString(texts.mounting);
    if (texts.mounting == MountingOf(Mounting::Typed).key)
        regulator.RthCS = QString::fromStdString(texts.RthCS);
    return regulator;
}

std::optional<DesignMains> DesignMainsOf(const MainsTexts& texts)
{
    if (texts == DefaultMainsTexts())
        return std::nullopt;
    DesignMains mains;
    for (std::size_t i = 0; i < mains.texts.size(); ++i)
        mains.texts[i] = QString::fromStdString(texts.texts[i]);
    return mains;
}

MainsTexts MainsTextsOf(const std::optional<DesignMains>& mains)
{
    MainsTexts texts = DefaultMainsTexts();
    if (!mains)
        return texts;
    for (std::size_t i = 0; i < mains->texts.size(); ++i)
        texts.texts[i] = mains->texts[i].toStdString();
    return texts;
}

RegulatorTexts RegulatorTextsOf(const std::optional<DesignRegulator>& regulator)
{
    RegulatorTexts texts = DefaultRegulatorTexts(DecimalSeparator());
    if (!regulator)
        return texts;
    for (std::size_t i = 0; i < regulator->texts.size(); ++i)
        texts.texts[i] = regulator->texts[i].toStdString();
    texts.mounting = regulator->mounting.toStdString();
    // A listed mounting shows its own figure, the typed one what was typed.
    if (const std::optional<Mounting> m = MountingByKey(texts.mounting); m && *m != Mounting::Typed)
        texts.RthCS = FormatGeneral(MountingOf(*m).RthCS, 7, DecimalSeparator());
    else
        texts.RthCS = regulator->RthCS.toStdString();
    switch (DesignRegulatorKind(regulator->kind)) {
    case DesignRegulatorKind::None:
        texts.regulator.clear();
        break;
    case DesignRegulatorKind::Part:
        texts.regulator = regulator->part.toStdString();
        break;
    case DesignRegulatorKind::Typed:
        texts.regulator = kTypedRegulatorName;
        break;
    }
    return texts;
}

Design DesignOf(const TForm1& form, const TPagesDlg1* filters, const CheckWindowController* check)
{
    Design d;
    d.separator = DecimalSeparator();
    const TForm1::Inputs in = form.inputs();
    for (std::size_t i = 0; i < d.entries.size(); ++i)
        d.entries[i] = in.entries[i];
    d.scheme = in.scheme;
    d.mode = in.mode;
    d.rtrEntered = in.rtrEntered;
    d.realTime = in.realTime;
    for (RectifierField f : kResultFields)
        d.results.append({QString::fromLatin1(RectifierFieldName(f)), form.edit(f)->text()});
    if (!form.errorLabel()->isHidden() && !form.errorLabel()->caption().isEmpty())
        d.results.append({u"StTextError"_s, form.errorLabel()->caption()});
    if (filters) {
        const TPagesDlg1::Inputs rc = filters->inputs();
        d.editR = rc.editR;
        d.editC = rc.editC;
        d.comboBoxKR = rc.comboBoxKR;
        d.comboBoxKC = rc.comboBoxKC;
        d.trueTime = rc.trueTime;
        d.results.append({u"filters.EditF"_s, filters->EditF->text()});
        d.results.append({u"filters.Edit1"_s, filters->Edit1->text()});
    }
    if (check) {
        d.parts = DesignPartsOf(check->partsTexts());
        d.regulator = DesignRegulatorOf(check->regulatorTexts());
        d.mains = DesignMainsOf(check->mainsTexts());
    }
    return d;
}

QString OpenProblemText(const QString& path, const QString& problem)
{
    return QCoreApplication::translate("DesignFile", "The design \"") + Shown(path) +
           QCoreApplication::translate("DesignFile", "\" was not opened:\r") + Sentence(problem);
}

QString SaveProblemText(const QString& path, const QString& problem)
{
    return QCoreApplication::translate("DesignFile", "The design was not saved to \"") +
           Shown(path) + u"\":\r"_s + Sentence(problem);
}

bool OpenDesign(TForm1& form, TPagesDlg1* filters, const QString& path,
                CheckWindowController* check)
{
    const DesignRead read = ReadDesignFile(path);
    if (!read.design) {
        ErrorBox(OpenProblemText(path, read.problem));
        return false;
    }
    ShowDesign(form, filters, path, *read.design, check);
    return true;
}

void ShowDesign(TForm1& form, TPagesDlg1* filters, const QString& path, const Design& d,
                CheckWindowController* check)
{
    TForm1::Inputs in;
    for (std::size_t i = 0; i < in.entries.size(); ++i)
        in.entries[i] = d.entries[i];
    in.scheme = d.scheme;
    in.mode = d.mode;
    in.rtrEntered = d.rtrEntered;
    in.realTime = d.realTime;
    form.setInputsQuietly(in);
    if (filters)
        filters->setInputsQuietly({d.editR, d.editC, d.comboBoxKR, d.comboBoxKC, d.trueTime});
    // Before the run: the check window, if shown, checks the parts with it.
    if (check) {
        check->setMainsTexts(MainsTextsOf(d.mains));
        check->setRegulatorTexts(RegulatorTextsOf(d.regulator));
        check->setPartsTexts(PartsTextsOf(d.parts));
    }
    form.setDesignPath(path);
    // Everything is in place: now the one calculation of each window, as its button makes it.
    form.ButtonRaschetClick();
    if (filters)
        filters->Button1Click();
}

bool SaveDesign(TForm1& form, const TPagesDlg1* filters, const QString& path,
                const CheckWindowController* check)
{
    const Design design = DesignOf(form, filters, check);
    // A text the file could not be read back with is refused before anything is written.
    QString problem = DesignTextsProblem(design);
    if (problem.isEmpty())
        problem = WriteDesignFile(path, WriteDesign(design));
    if (!problem.isEmpty()) {
        ErrorBox(SaveProblemText(path, problem));
        return false;
    }
    form.setDesignPath(path);
    return true;
}

QString WithDesignSuffix(const QString& path)
{
    const QString suffix = u'.' + QString::fromLatin1(kDesignSuffix);
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

}  // namespace zelmarith
