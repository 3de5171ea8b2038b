#include "i18n/u_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <vector>

namespace {
std::vector<QTranslator*> g_translators;
QString g_language;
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
