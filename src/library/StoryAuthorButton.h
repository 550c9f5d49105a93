#pragma once

#include "library/CircularPortrait.h"
#include "shell/StoryButton.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

class StoryImageButton;

// An author's tile: the round portrait with the author's name under it, and
// in editing mode a remove button at its top right corner. Return and Space
// press it like a tap. The name keeps every character as typed and is shown
// on at most two lines, elided at the end, so no name can stretch the tile.
class StoryAuthorButton : public StoryButton
{
    Q_OBJECT
    Q_PROPERTY(QString photoName READ photoName WRITE setPhotoName)
public:
    static constexpr int tabletHeight = 244;
    static constexpr int phoneHeight = 224;
    static constexpr int preferredWidth = 204;
    static constexpr qreal frameCentreY = 92;
    static constexpr int removeSide = 40;
    static constexpr qreal titleMargin = 12;

    explicit StoryAuthorButton(QWidget *parent = nullptr);

    // The button's size on the current device.
    static QSize deviceSize();
    // The portrait's frame and disc on the current device.
    static CircularPortrait::Shape portraitShape();

    const QImage &photo() const { return m_photo; }
    // Shows the photo (the anonymous portrait when it is null).
    void setPhoto(const QImage &photo);
    // Shows an already drawn portrait (see PortraitCache); null shows none yet.
    void setPortrait(const QPixmap &portrait);
    bool hasPortrait() const { return !m_portrait.isNull(); }
    const QPixmap &portrait() const { return m_portrait; }
    // The layout's way of giving the photo: one of the application's pictures.
    QString photoName() const { return m_photoName; }
    void setPhotoName(const QString &name);

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    // The title as drawn: one or two lines, the last one elided if needed.
    const QStringList &titleLines() const { return m_titleLines; }
    // The title's point size: the smaller one for names that fit on one line.
    qreal titlePointSize() const;

    StoryImageButton *removeButton() const { return m_removeButton; }
    QRectF photoOverlayRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutTitle();
    void paintHighlight(QPainter &painter) const;
    QRectF titleRect() const;

    QImage m_photo;
    QPixmap m_portrait;
    QString m_photoName;
    QString m_name;
    QStringList m_titleLines;
    QFont m_titleFont;
    qreal m_titleSize = 0;
    StoryImageButton *m_removeButton = nullptr;
};
