#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class StoryDataManager;
class StoryUser;

// Tells a grown-up, once for each mended list, that a list of authors, books
// or pages could not be read whole and how much of it was found again on the
// device (see RecoveredList). Nothing is shown when nothing was mended.
class RecoveredListAlert
{
    Q_DECLARE_TR_FUNCTIONS(RecoveredListAlert)

public:
    // After the root loaded its authors.
    static void tellAboutAuthors(QWidget *over, const StoryDataManager &root);
    // After the author loaded its books.
    static void tellAboutBooks(QWidget *over, const StoryUser &author);

private:
    static void present(QWidget *over, const QString &message);
};
