#pragma once
// The refusal of a service page's field (u_servicechecks.h): the field marked with the reason, and
// the person told which field and why.

#include "settings/u_servicechecks.h"

class QWidget;

// The reason _check gives for the field captioned _caption.
QString ServiceFaultText(const tServiceCheck& _check, const QString& _caption);
// Marks _field and, unless the person is typing in it, shows the reason; returns false, what a
// refused ReadControls returns.
bool RefuseServiceField(QWidget* _field, const tServiceCheck& _check);
