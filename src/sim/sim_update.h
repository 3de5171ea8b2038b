#pragma once
// Fetches a firmware image the way the device does: http:// or tftp:// through libcurl.

#include <QByteArray>
#include <QString>

bool SimFetch(const QString& _url, QByteArray& _data, QString& _error);
