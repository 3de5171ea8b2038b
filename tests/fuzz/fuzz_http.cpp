// An HTTP request head from anyone on the network, answered from an updates folder holding one
// image and a file beside the folder: no crash, and a file is only ever served from inside the
// folder and only when its name ends in ".swu".
//
// Input: the request head (what arrived up to the empty line).

#include "fuzz_common.h"
#include "updates/u_httpfileserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
struct Folder
{
    QTemporaryDir Dir;
    QString Updates;
    Folder()
    {
        QDir(Dir.path()).mkdir(QStringLiteral("updates"));
        Updates = QFileInfo(Dir.filePath(QStringLiteral("updates"))).canonicalFilePath();
        for (const QString& f :
             QStringList{Updates + QStringLiteral("/fw.swu"), Dir.filePath(QStringLiteral("secret.swu")),
                         Updates + QStringLiteral("/notes.txt")}) {
            QFile file(f);
            if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
                std::abort();
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    static const Folder folder;
    const QByteArray head(reinterpret_cast<const char*>(_data), qsizetype(_size));
    const tHttpAnswer a = AnswerHttpHead(folder.Updates, head);
    if (a.File.isEmpty())
        return 0;
    const QFileInfo served(a.File);
    if (a.Status != 200 || !a.Body.isEmpty() || served.canonicalPath() != folder.Updates ||
        !served.fileName().endsWith(QLatin1String(".swu")))
        FuzzFail("a file served that is no image of the updates folder", {FuzzLatin1(_data, _size)},
                 {a.File});
    return 0;
}
