#pragma once

#include <QCoreApplication>
#include <QString>

// What a parent reads when a page cannot be saved: the cause in plain words
// and what happens next, without the file's path (that goes to the log).
class SaveFailureMessage
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailureMessage)
public:
    // From a store write error ("cannot write <path>: <system's reason>").
    static QString forWriteError(const QString &writeError);
};
