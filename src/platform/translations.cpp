/*
 * Installs Qt's Spanish translator on the application at most once. An earlier install is
 * recognised by its object name among the application's direct children.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace pluvarin {

bool installSpanishTranslations(QCoreApplication &application) {
    const QString name = QStringLiteral("qtbase_es");
    if (application.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(name);
    // A failed load drops the translator with the unique_ptr, so nothing is installed.
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(&application); // the application owns it from here on
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace pluvarin
