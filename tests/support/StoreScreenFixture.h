#pragma once

#include "support/ShellScreen.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QAbstractButton;
class StoryAlertController;
class StoryBook;
class StoryDataManager;
class StoryUser;
class StoryViewController;

namespace fwtest {

// A screen on a real store in a temporary folder: fresh documents and
// temporary folders with a shared root object of their own, a screen of the
// device's size (tablet unless a test picks another) and preferences of
// their own. Screens under test are shown in it full size, panels are
// presented from a root screen in it, and the store can be read back from
// disk as a second start of the program would.
class StoreScreenFixture : public ShellScreen
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString documents() const;
    QString temporary() const;
    QString dataFolder() const;
    StoryDataManager &root() { return *m_root; }
    // A root object on the same folder, as after a restart.
    std::shared_ptr<StoryDataManager> reopenRoot() const;

    // A photo of one colour, as large as a portrait at two pixels per point.
    static QImage photoOf(QColor color, QSize size = {632, 632});
    std::shared_ptr<StoryUser> addAuthor(const QString &name, const QImage &photo = QImage());
    // A book as the library makes it: listed first, with one empty page.
    static std::shared_ptr<StoryBook> addBook(StoryUser &author, const QString &title, int cover);

    // The author, with its books, read from disk afresh; null if it is gone.
    std::shared_ptr<StoryUser> reread(const StoryUser &author);
    // The book, with its pages, read from disk afresh; null if it is gone.
    std::shared_ptr<StoryBook> reread(const StoryBook &book);

    // Shows the widget over the whole screen, parented to it, and waits
    // until it has settled.
    void showFullScreen(QWidget *widget);
    // A root screen over the whole screen that presents panels and screens,
    // as the authors' home does in the program.
    StoryViewController *presenter();

    // Panels of a type on screen that are not closing.
    template <class T>
    QList<T *> shown()
    {
        QList<T *> open;
        const QList<T *> all = screen().template findChildren<T *>();
        for (T *panel : all) {
            if (!panel->isClosing() && panel->isVisible())
                open.append(panel);
        }
        return open;
    }
    // The alert or sheet shown last, if any.
    StoryAlertController *alert();
    static QStringList titlesOf(StoryAlertController *alert);
    // Presses the alert's button with that title and waits for the alert to go.
    void answer(StoryAlertController *alert, const QString &title);
    void answerAlert(const QString &title) { answer(alert(), title); }
    // Clicks a button that is on screen and waits for what it starts.
    void click(QAbstractButton *button);

    // Grabs the screen into $FABLEWICK_SCREENSHOT_DIR/name.png, when that is set.
    void snap(const QString &name);
    static bool snapshotsWanted();

private:
    QTemporaryDir m_folder;
    std::shared_ptr<StoryDataManager> m_root;
    QPointer<StoryViewController> m_presenter;
    // Roots of what reread() handed out, which need them alive.
    std::vector<std::shared_ptr<StoryDataManager>> m_rereadRoots;
};

} // namespace fwtest
