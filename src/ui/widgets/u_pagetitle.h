#pragma once
// The title at the top of a page or window: larger and bold, the same everywhere.

class QLabel;

void EmphasizeTitle(QLabel* _title);
