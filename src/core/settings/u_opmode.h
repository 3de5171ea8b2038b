#pragma once
// The operation mode: transparent bridge or routing gateway.

#include "settings/u_settings_core.h"

struct tSettings;

struct tSetSystemOPMode
{
    QString value;
    tStatusSettings Status;

    // 0 "bridge", 1 "gateway"; other indices give "bridge".
    static QString GetFromIndex(int _idx);
    // Exact comparison; unknown text gives 0 (bridge).
    static int GetFromString(const QString& _str);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
