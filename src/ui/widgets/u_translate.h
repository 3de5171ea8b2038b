#pragma once
// Texts of widgets, actions and menus by id. A control keeps the id of its text in a dynamic
// property (set in the .ui file or with SetTrId); RetranslateTexts sets every text below a root
// again from the current language, so a form's Retranslate() is one call for all its controls.
//
//   "trId"      text of a button, label, action or check box; title of a menu or group box
//   "trTab"     caption of the tab that shows this page of a QTabWidget
//   "trTitle"   window title
//   "trToolTip" tool-tip

#include <QString>

class QObject;

// qtTrId for an id held as a QString.
QString TrId(const QString& _id);

void SetTrId(QObject* _obj, const char* _id);
void SetTrTab(QObject* _page, const char* _id);
void SetTrTitle(QObject* _obj, const char* _id);
void SetTrToolTip(QObject* _obj, const char* _id);

// _root and all its descendants.
void RetranslateTexts(QObject* _root);
