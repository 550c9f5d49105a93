#pragma once

#include "library/CircularPortrait.h"
#include "shell/StoryButton.h"

#include <QImage>
#include <QPixmap>

class StoryImageButton;

// An author's tile: the round portrait with the author's name under it, and
// in editing mode a remove button at its top right corner. Return and Space
// press it like a tap. The name keeps every character as typed; every tile
// shows it in one size on one line at one baseline, elided at the end, so no
// name can stretch the tile.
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
    // Shows an already drawn portrait (see ThumbnailCache); null shows none yet.
    void setPortrait(const QPixmap &portrait);
    bool hasPortrait() const { return !m_portrait.isNull(); }
    const QPixmap &portrait() const { return m_portrait; }
    // The layout's way of giving the photo: one of the application's pictures.
    QString photoName() const { return m_photoName; }
    void setPhotoName(const QString &name);

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    // The title as drawn: the name on one line, elided if needed.
    const QString &titleText() const { return m_titleText; }
    // The title's point size, the same for every name.
    qreal titlePointSize() const;
    // Where the title's baseline lies, from the button's top.
    qreal titleBaseline() const;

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
    QString m_titleText;
    QFont m_titleFont;
    StoryImageButton *m_removeButton = nullptr;
};
