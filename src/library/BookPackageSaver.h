#pragma once

#include "share/SaveCopyActivity.h"

#include <QObject>
#include <QPointer>

#include <memory>

class StoryBook;
class StoryViewController;

// "Export book package…": packs the book and opens the save dialog on the
// package, named as packages are (the book's identifier), since an import
// reads the book's identifier from the file's name. Says in an alert whether
// the package was saved.
class BookPackageSaver : public QObject
{
    Q_OBJECT
public:
    explicit BookPackageSaver(StoryViewController *screen);

    void saveBook(const std::shared_ptr<StoryBook> &book);
    // The save step while its dialog is open.
    SaveCopyActivity *activity() const { return m_activity; }

Q_SIGNALS:
    void dialogShown(SaveCopyActivity *activity);

private:
    void saved(bool completed, const QString &reason);
    void showAlert(const QString &title, const QString &message);

    QPointer<StoryViewController> m_screen;
    QPointer<SaveCopyActivity> m_activity;
};
