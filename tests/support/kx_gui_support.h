#pragma once
// Shared pieces of the GUI tests: a temporary program data folder with projects, and waiting for
// posted events without fixed sleeps.

#include "dialogs/u_dlg_message.h"
#include "i18n/u_language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class tTempDataFolder
{
public:
    QString Path() const { return m_dir.path(); }
    QStringList Args() const { return {QStringLiteral("kxmanager"), QStringLiteral("--data-dir"), Path()}; }

    // A project folder with its name.cnt (the name's bytes, no line end) and stand-ins for the parts
    // a whole project has (the storages and settings.cfg), for tests that open it through a seam.
    void AddProject(const QString& _name) const
    {
        AddBareProject(_name);
        const QString folder = QStringLiteral("projects/") + _name;
        for (const char* part : {"/admin/keystorage.kxs", "/settings/keystorage.kxs", "/settings.cfg"})
            WriteFile(folder + QLatin1String(part), "stand-in");
    }
    // A project folder with only its name.cnt, as a creation cut short leaves it.
    void AddBareProject(const QString& _name) const
    {
        const QString folder = Path() + QStringLiteral("/projects/") + _name;
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/name.cnt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(_name.toLatin1());
    }

    void WriteFile(const QString& _relative, const QByteArray& _bytes) const
    {
        const QString path = Path() + QLatin1Char('/') + _relative;
        QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(_bytes);
    }

    QByteArray ReadFile(const QString& _relative) const
    {
        QFile f(Path() + QLatin1Char('/') + _relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

// The folder for the documentation's pictures, named by KX_SCREENSHOT_DIR (docs/screenshots when
// refreshing them); empty when unset, and a screenshot test then skips, so a plain test run never
// rewrites files in the source tree.
QString ScreenshotDir();

// Paints _w as the documentation's picture _file shows it, and writes the picture into _dir unless
// _dir is empty; the painting runs either way.
void Picture(QWidget* _w, const QString& _dir, const QString& _file);

// Runs pending events until _done holds or _ms (five seconds) passed; returns _done().
bool WaitFor(const std::function<bool()>& _done, int _ms = 5000);

// Lets posted events (language change, layout) run once.
void Settle();

// Switches the language (SetLanguage) and lets it settle in two rounds: the texts, then the layouts
// the new texts changed (else a picture shows German texts in the widths of the English ones).
void SettleInLanguage(const QString& _lang);

// The child control _name of _w; a missing one fails the test.
template <typename T> T* Ctl(QWidget* _w, const char* _name)
{
    T* c = _w->findChild<T*>(QLatin1String(_name));
    if (!c)
        ADD_FAILURE() << "no control " << _name;
    return c;
}

// _text put into the text field _edit and its editing ended (as Enter or leaving the field does):
// a view writes a text field then, not per keystroke.
void TypeText(QLineEdit* _edit, const QString& _text);

// Runs _steps once the modal _dlg is up; a dialog still open afterwards is cancelled, so no test
// can hang on it.
void WhenShown(QDialog* _dlg, std::function<void()> _steps);

// The same for a dialog of type T that a static function makes and shows itself: _steps runs on it
// once it is the modal window.
template <typename T> void WhenModalShown(std::function<void(T*)> _steps)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto left = std::make_shared<int>(2000);
    QObject::connect(poll, &QTimer::timeout, [poll, _steps, left] {
        T* dlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (--*left < 0) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QPointer<T> guard(dlg);
        _steps(dlg);
        if (guard && guard->isVisible())
            guard->reject();
    });
    poll->start();
}

// No queued message-box answers and no recorded message boxes.
void ForgetMessages();

// _count message boxes answered with _answer (mrOk, say) through the test seam.
void QueueAnswers(int _answer, int _count);

// The texts of the message boxes shown through the test seam since its calls were last cleared.
QStringList Messages();

// The same joined, for a failing test's output.
std::string Shown();

// Every GUI test starts in English with no queued dialog answers and no recorded calls, and leaves
// English behind.
class tGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ForgetMessages();
        SetLanguage(QStringLiteral("EN"));
        Settle();
    }
    void TearDown() override
    {
        SetLanguage(QStringLiteral("EN"));
        Settle();
        TfrmMessage::ClearQueue();
    }
};
