#pragma once

#include "grownup/SupportRequestContent.h"

#include <QCoreApplication>
#include <QString>

// A support request kept as files for the grown-up to send themselves, when
// no support service is configured: "<name>.txt" with the subject, the
// requester, the program's version and the description, and the picture
// beside it as "<name>.jpg". Each file is replaced in one piece.
class SupportRequestFile
{
    Q_DECLARE_TR_FUNCTIONS(SupportRequestFile)
public:
    // The text file's path as chosen (".txt" is added when it is not there);
    // false with the reason when a file could not be written.
    static bool save(const QString &textPath, const SupportRequestContent &content, QString *errorString);

    static QString textPathFor(const QString &chosenPath);
    static QString picturePathFor(const QString &textPath);
    static QString textOf(const SupportRequestContent &content, const QString &pictureFileName);
};
