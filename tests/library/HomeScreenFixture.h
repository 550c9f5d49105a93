#pragma once

#include "library/StoryAuthorButton.h"
#include "library/StoryHomeCell.h"
#include "library/StoryHomeViewController.h"
#include "platform/Paths.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/ThumbnailCache.h"
#include "shell/TileGridView.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/ShellScreen.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <memory>

namespace fwtest {

// The authors' home on a real store in a temporary documents folder, shown
// in a screen of the device's size.
class HomeScreenFixture : public ShellScreen
{
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        ASSERT_TRUE(m_documents.isValid());
        Paths::setDocumentsFolder(m_documents.path());
        m_root = reopenRoot();
        StoryDataManager::setSharedStoryDataManager(m_root);
        ThumbnailCache::shared().clear();
    }

    void TearDown() override
    {
        delete m_home;
        StoryDataManager::setSharedStoryDataManager(nullptr);
        Paths::setDocumentsFolder(QString());
        ShellScreen::TearDown();
    }

    std::shared_ptr<StoryDataManager> reopenRoot() const
    {
        return std::make_shared<StoryDataManager>(QStringLiteral("Data"), m_documents.path());
    }
    StoryDataManager &root() { return *m_root; }
    QString documents() const { return m_documents.path(); }
    QString dataFolder() const { return m_documents.path() + QStringLiteral("/Data"); }

    // A photo of one colour, as large as a portrait at two pixels per point.
    static QImage photoOf(QColor color, QSize size = {632, 632})
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(color);
        return photo;
    }

    std::shared_ptr<StoryUser> addAuthor(const QString &name, QColor color = Qt::red)
    {
        auto user = m_root->addUserWithAName(name, photoOf(color));
        EXPECT_NE(user, nullptr) << qPrintable(name);
        return user;
    }

    StoryHomeViewController *showHome()
    {
        delete m_home;
        m_home = StoryHomeViewController::viewControllerItself();
        m_home->setParent(&screen());
        m_home->setGeometry(screen().rect());
        m_home->show();
        EXPECT_TRUE(waitForTransitions(&screen()));
        return m_home;
    }
    StoryHomeViewController *home() const { return m_home; }

    // The tile of an author, scrolled into sight; null past the last.
    StoryHomeCell *cell(int index) const
    {
        TileGridView *grid = m_home->collectionView();
        if (!grid || index >= grid->cellCount())
            return nullptr;
        grid->scrollToCell(index);
        return m_home->cellAt(index);
    }

    StoryAuthorButton *tile(int index) const
    {
        StoryHomeCell *shown = cell(index);
        return shown ? shown->authorButton() : nullptr;
    }

    QStringList tileNames() const
    {
        QStringList names;
        for (int i = 0; tile(i); ++i)
            names.append(tile(i)->name());
        return names;
    }

    template <class T = QAbstractButton>
    T *control(const char *name) const
    {
        return m_home->findChild<T *>(QLatin1String(name));
    }

    // The alert or sheet shown now, if any.
    StoryAlertController *alert()
    {
        const auto alerts = screen().findChildren<StoryAlertController *>();
        for (StoryAlertController *shown : alerts) {
            if (shown->isVisible() && !shown->isClosing())
                return shown;
        }
        return nullptr;
    }

    // Presses the shown alert's button with that title.
    void answerAlert(const QString &title)
    {
        StoryAlertController *shown = alert();
        ASSERT_NE(shown, nullptr);
        for (StoryButton *button : shown->actionButtons()) {
            if (button->text() == title) {
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_TRUE(waitForTransitions(&screen()));
                return;
            }
        }
        FAIL() << "no button " << qPrintable(title);
    }

    // Types the text into the field key by key, as a keyboard whose layout
    // has every character would (a character outside the BMP in one key).
    static void typeText(QWidget *field, const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString character = text.mid(i, length);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
            i += length - 1;
        }
    }

    bool overlayShown()
    {
        const auto overlays = screen().findChildren<StoryProgressOverlay *>();
        return std::any_of(overlays.begin(), overlays.end(), [](QWidget *overlay) { return overlay->isVisible(); });
    }

    static bool waitForPortraits(StoryHomeViewController *home)
    {
        return QTest::qWaitFor([home] {
            const QList<int> cells = home->collectionView()->laidOutCells();
            return std::all_of(cells.begin(), cells.end(),
                               [home](int cell) { return home->cellAt(cell)->authorButton()->hasPortrait(); });
        });
    }

    // The colour at the middle of a tile's portrait.
    static QColor portraitCentre(const StoryAuthorButton *button)
    {
        const QImage portrait = button->portrait().toImage();
        return portrait.pixelColor(portrait.width() / 2, portrait.height() / 2);
    }

private:
    QTemporaryDir m_documents;
    std::shared_ptr<StoryDataManager> m_root;
    QPointer<StoryHomeViewController> m_home;
};

} // namespace fwtest
