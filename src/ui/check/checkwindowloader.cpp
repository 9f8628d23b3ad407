// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkwindowloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace zelmarith {

namespace {

// The installed library beside the program's lib directory first, then the one in the build
// tree, which lets the program and its tests run uninstalled.
QStringList Candidates()
{
    QStringList paths;
    const QDir bin(QCoreApplication::applicationDirPath());
    paths << bin.filePath(QStringLiteral(ZELMARITH_CHECKWINDOW_INSTALLED));
#ifdef ZELMARITH_CHECKWINDOW_BUILT
    paths << QStringLiteral(ZELMARITH_CHECKWINDOW_BUILT);
#endif
    return paths;
}

CreateCheckWindowFunction Factory(QString* error)
{
    // Never unloaded: its windows may live until the program ends.
    static QLibrary library;
    static CreateCheckWindowFunction factory = nullptr;
    if (factory)
        return factory;
    QStringList reasons;
    for (const QString& path : Candidates()) {
        library.setFileName(path);
        if (library.load()) {
            factory = reinterpret_cast<CreateCheckWindowFunction>(
                library.resolve(kCreateCheckWindowSymbol));
            if (factory)
                return factory;
        }
        reasons << library.errorString();
    }
    if (error)
        *error = reasons.join(u"; "_s);
    return nullptr;
}

}  // namespace

std::unique_ptr<CheckWindowView> CreateCheckWindow(QString* error)
{
    const CreateCheckWindowFunction factory = Factory(error);
    if (!factory)
        return nullptr;
    return std::unique_ptr<CheckWindowView>(factory());
}

}  // namespace zelmarith
