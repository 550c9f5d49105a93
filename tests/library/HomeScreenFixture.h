#pragma once

#include "library/StoryAuthorButton.h"
#include "library/StoryHomeCell.h"
#include "library/StoryHomeViewController.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/TileGridView.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"
#include "support/StoreScreenFixture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>

#include <memory>

namespace fwtest {

// The authors' home on a real store, shown in a screen of the device's size.
class HomeScreenFixture : public StoreScreenFixture
{
protected:
    void TearDown() override
    {
        delete m_home;
        StoreScreenFixture::TearDown();
    }

    // An author with a photo of one colour.
    std::shared_ptr<StoryUser> addAuthor(const QString &name, QColor color = Qt::red)
    {
        return StoreScreenFixture::addAuthor(name, photoOf(color));
    }

    StoryHomeViewController *showHome()
    {
        delete m_home;
        m_home = StoryHomeViewController::viewControllerItself();
        showFullScreen(m_home);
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
    QPointer<StoryHomeViewController> m_home;
};

} // namespace fwtest
