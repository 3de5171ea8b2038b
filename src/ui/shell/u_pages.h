#pragma once
// Which view a menu id of the project tree shows.

#include <QString>

struct tPageDef
{
    int MenuId;
    const char* View;      // class of the view that shows the page
    const char* CaptionId; // text id of the page's name
    int Mode;              // mode number handed to the view; -1 when it takes none
};

// nullptr for a menu id without a page.
const tPageDef* FindPage(int _menuId);
