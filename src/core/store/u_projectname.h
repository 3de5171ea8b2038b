#pragma once
// Names of new projects: the proposal of the new-project and duplicate dialogs and the check that
// a name survives as a folder name and in the 8-bit name.cnt.

#include <QString>

enum tContainerNameCheck : int
{
    cnOk = 1,
    cnEmpty = 0,
    // A character above U+00FF: name.cnt holds one byte per character and would lose it.
    cnNotLatin1 = -1,
    // "/", "\", a control character, "." or "..", or a blank at either end: no usable folder name.
    cnBadFolderName = -2
};

tContainerNameCheck CheckContainerName(const QString& _name);

// _base + n for the smallest n from 1 upward whose folder does not exist in _projectsPath.
QString ProposeContainerName(const QString& _projectsPath, const QString& _base);
