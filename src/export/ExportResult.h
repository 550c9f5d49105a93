#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// How an export ended: the written file, or why there is none; and what the
// export had to leave out on the way, in plain words naming the page.
struct ExportResult {
    bool succeeded = false;
    QString path;         // empty unless succeeded
    QString reason;       // empty when succeeded
    QStringList warnings; // in page order
};

Q_DECLARE_METATYPE(ExportResult)
