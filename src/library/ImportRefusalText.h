#pragma once

#include "store/ImportRefusal.h"

#include <QCoreApplication>
#include <QString>

// What a person is told when a book package is not imported: a title that
// says what is wrong and a line that says nothing was added.
class ImportRefusalText
{
    Q_DECLARE_TR_FUNCTIONS(ImportRefusalText)
public:
    static QString title(ImportRefusal refusal);
    static QString message(ImportRefusal refusal);
};
