#pragma once
// Names of new projects: the proposal of the new-project and duplicate dialogs and the check that
// a name survives as a folder name and in the 8-bit name.cnt.

#include <QString>

// The longest file name the usual file systems take.
constexpr int cMaxFileNameBytes = 255;

enum tContainerNameCheck : int
{
    cnOk = 1,
    cnEmpty = 0,
    // A character above U+00FF: name.cnt holds one byte per character and would lose it.
    cnNotLatin1 = -1,
    // "/", "\", a control character, "." or "..", a blank at either end, or longer than 255 bytes
    // as a file name: no usable folder name.
    cnBadFolderName = -2
};

// The one check of a project name: the new-project and duplicate dialogs and the import of a
// project archive all use it.
tContainerNameCheck CheckContainerName(const QString& _name);

// The project name held in the name.cnt file _file: its single value without the line ends and
// blanks an editor may have added at its end (a folder of that name would not exist otherwise).
// Empty when the file is missing or empty.
QString ReadContainerNameFile(const QString& _file);

// _base + n for the smallest n from 1 upward whose folder does not exist in _projectsPath.
QString ProposeContainerName(const QString& _projectsPath, const QString& _base);

// The least length of a project user's password, where a password is set.
constexpr int cMinProjectPasswordLength = 8;

// What makes a new project's name, description or admin password unusable, in the order they are
// checked (the new-project dialog and kxctl new tell the first one found).
enum class tNewProjectCheck
{
    Ok,
    PasswordTooShort,     // shorter than _minPasswordLength (an empty one counts unless _noPassword)
    NameEmpty,            // CheckContainerName: cnEmpty
    NameNotLatin1,        // cnNotLatin1
    NameBadFolder,        // cnBadFolderName
    DescriptionNotLatin1, // the settings files hold one byte per character
    NameExists            // a folder of that name is in the projects folder
};

tNewProjectCheck CheckNewProject(const QString& _projectsPath, const QString& _name,
                                 const QString& _description, const QString& _password, bool _noPassword,
                                 int _minPasswordLength = cMinProjectPasswordLength);
