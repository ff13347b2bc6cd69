/*
 * Loads the toolkit's Czech translation from the first folder that has it and installs it into the
 * running application.
 */
#include "identity/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace identity::ToolkitTranslation {

QStringList folders()
{
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QTranslator* install()
{
    // The application owns the translator once it is installed; when no folder gives one that can
    // be installed, it is deleted below and nullptr is returned.
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders()) {
        if (translator->load(QStringLiteral("qtbase_cs"), folder)
            && QCoreApplication::installTranslator(translator))
            return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace identity::ToolkitTranslation
