#pragma once

#include "shell/StoryButton.h"

#include <QImage>
#include <QPixmap>

class QLabel;

// A book tile: the cover picture inside the frame of the book's cover
// colour ("book_overlayNN"), the title under it (at most two lines, elided,
// so no title can break the grid) and a remove button shown in editing mode.
// Return and Space press a focused tile.
class StoryBookButton : public StoryButton
{
    Q_OBJECT
public:
    // The tile's size in points on this device.
    static QSize tileSize();
    // Lets layouts name "StoryBookButton" (the library's big add-book tile,
    // the popover's copy of the tapped tile).
    static void registerInLayouts();

    explicit StoryBookButton(QWidget *parent = nullptr);

    int cover() const { return m_cover; }
    // Numbers below 2 count as 1.
    void setCover(int cover);
    const QImage &photo() const { return m_photo; }
    void setPhoto(const QImage &photo);
    const QString &name() const { return m_name; }
    void setName(const QString &name);

    QAbstractButton *removeButton() const { return m_removeButton; }
    QLabel *photoView() const { return m_photoView; }
    QLabel *photoOverlayView() const { return m_photoOverlayView; }
    QLabel *titleView() const { return m_titleView; }

    // The cover picture's size in points on this device.
    static QSize photoSize();
    // The frame of that cover number, at the tile's size on this device.
    static QPixmap framePicture(int cover);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutViews();
    void showTitle();

    int m_cover = 1;
    QImage m_photo;
    QString m_name;
    QLabel *m_photoView = nullptr;
    QLabel *m_photoOverlayView = nullptr;
    QLabel *m_titleView = nullptr;
    QAbstractButton *m_removeButton = nullptr;
};
