#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

void UseQtTranslations(const QString& language) {
    // One translator at a time, owned by the application.
    static QPointer<QTranslator> inUse;
    delete inUse;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        inUse = translator;
    } else {
        delete translator;
    }
    // Qt posts the change to every window, each of which then repaints whole: delivered now, the repaint
    // joins the one that the caller's own changes ask for, rather than coming as a second one after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
