/*
 * Checks and proposes project names so that each can be a folder name and fit name.cnt's one byte
 * per character. CheckContainerName is the shared name rule. CheckNewProject runs it between the
 * password check and the description and existing-folder checks, and reports the first failure.
 * ProposeContainerName produces free names, and ReadContainerNameFile recovers a stored name.
 */
#include "store/u_projectname.h"

#include "io/u_textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

tContainerNameCheck CheckContainerName(const QString& _name)
{
    if (_name.isEmpty())
        return cnEmpty;
    // The Latin-1 test runs first, so a name holding both "é"-like characters above U+00FF and "/"
    // reports cnNotLatin1.
    for (const QChar c : _name)
        if (c.unicode() > 0xFF)
            return cnNotLatin1;
    if (_name == QLatin1String(".") || _name == QLatin1String(".."))
        return cnBadFolderName;
    // Blanks at the ends get lost or confuse the comparison with the folder list.
    if (_name.front().isSpace() || _name.back().isSpace())
        return cnBadFolderName;
    for (const QChar c : _name) {
        // Below U+0100 the control characters are C0, DEL and C1.
        const ushort u = c.unicode();
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return cnBadFolderName;
    }
    // Under a UTF-8 file-name encoding, 200 characters such as "é" take 400 bytes and are refused.
    if (QFile::encodeName(_name).size() > cMaxFileNameBytes)
        return cnBadFolderName;
    return cnOk;
}

QString ReadContainerNameFile(const QString& _file)
{
    QString name = FileParamRead(_file);
    qsizetype end = name.size();
    // Only trailing blanks are cut; a leading blank stays and fails CheckContainerName.
    while (end > 0 && name.at(end - 1).isSpace())
        --end;
    name.truncate(end);
    return name;
}

QString ProposeContainerName(const QString& _projectsPath, const QString& _base)
{
    const QDir dir(_projectsPath);
    // No upper bound: with "Project1" and "Project2" present, base "Project" gives "Project3"; a
    // plain file of that name also counts as taken.
    for (int n = 1;; ++n) {
        const QString name = _base + QString::number(n);
        if (!QFileInfo(dir.filePath(name)).exists())
            return name;
    }
}

tNewProjectCheck CheckNewProject(const QString& _projectsPath, const QString& _name,
                                 const QString& _description, const QString& _password, bool _noPassword,
                                 int _minPasswordLength)
{
    // The password comes first: "abc" against a minimum of 8 gives PasswordTooShort even when the
    // name is empty.
    if (!_noPassword && _password.size() < _minPasswordLength)
        return tNewProjectCheck::PasswordTooShort;
    switch (CheckContainerName(_name)) {
    case cnEmpty:
        return tNewProjectCheck::NameEmpty;
    case cnNotLatin1:
        return tNewProjectCheck::NameNotLatin1;
    case cnBadFolderName:
        return tNewProjectCheck::NameBadFolder;
    case cnOk:
        break;
    }
    for (const QChar c : _description)
        if (c.unicode() > 0xFF)
            return tNewProjectCheck::DescriptionNotLatin1;
    if (QFileInfo::exists(_projectsPath + QLatin1Char('/') + _name))
        return tNewProjectCheck::NameExists;
    return tNewProjectCheck::Ok;
}
