#include "i18n/u_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <vector>

namespace {
std::vector<QTranslator*> g_translators;
QString g_language;

// Qt's own table for _lang: where the Qt build keeps them, else beside the program (a bundled Qt).
QTranslator* LoadQtTranslation(const QString& _lang)
{
    const QString file = QStringLiteral("qtbase_") + _lang;
    const QStringList dirs{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& dir : dirs) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(file, dir))
            return t;
        delete t;
    }
    return nullptr;
}
} // namespace

bool SetLanguage(const QString& _lang)
{
    const QString lang = (_lang == QLatin1String("DE")) ? QStringLiteral("DE") : QStringLiteral("EN");
    const QString suffix = lang == QLatin1String("DE") ? QStringLiteral("_de.qm") : QStringLiteral("_en.qm");

    std::vector<QTranslator*> next;
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
        if (!f.endsWith(suffix))
            continue;
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(dir.filePath(f)))
            next.push_back(t);
        else
            delete t;
    }
    if (next.empty())
        return false;
    // Qt's own texts (file dialogs, standard buttons) are English in the source; German comes
    // from Qt's translations. Without them those texts stay English and nothing else changes.
    if (lang == QLatin1String("DE"))
        if (QTranslator* qt = LoadQtTranslation(QStringLiteral("de")))
            next.push_back(qt);
    for (QTranslator* t : g_translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    g_translators = next;
    g_language = lang;
    // Installing posts LanguageChange to every widget; one event per table is harmless.
    for (QTranslator* t : g_translators)
        QCoreApplication::installTranslator(t);
    return true;
}

QString CurrentLanguage()
{
    return g_language.isEmpty() ? QStringLiteral("EN") : g_language;
}

QLocale LanguageLocale()
{
    return CurrentLanguage() == QLatin1String("DE") ? QLocale(QLocale::German, QLocale::Germany)
                                                    : QLocale(QLocale::English, QLocale::UnitedKingdom);
}
