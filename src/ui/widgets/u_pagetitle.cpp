/*
 * Makes a label's font bold and 1.4 times its size.
 */
#include "widgets/u_pagetitle.h"

#include <QLabel>

void EmphasizeTitle(QLabel* _title)
{
    QFont f = _title->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    _title->setFont(f);
}
