#include "simulation/checkwindowloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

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
    static CreateCheckWindowFunction factory = nullptr;
    static QString failure;
    if (factory)
        return factory;
    QStringList reasons;
    for (const QString& path : Candidates()) {
        auto* library = new QLibrary(path);  // never unloaded: its windows may still exist
        if (library->load()) {
            factory = reinterpret_cast<CreateCheckWindowFunction>(
                library->resolve(kCreateCheckWindowSymbol));
            if (factory)
                return factory;
        }
        reasons << library->errorString();
        delete library;
    }
    failure = reasons.join(QStringLiteral("; "));
    if (error)
        *error = failure;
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
