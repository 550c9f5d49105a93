#pragma once

#include "shell/FeedbackButton.h"

#include <QImage>
#include <QString>

// One sticker of a category's strip: its thumbnail, fitted into the sticker
// picture's frame with its proportions kept, on no background. It names
// the sticker for screen readers ("Sticker: Elephant"). A thumbnail that
// cannot be read leaves the item empty.
class StoryStickerItem : public FeedbackButton
{
    Q_OBJECT
public:
    // 100 x 100 points on a tablet, 75 x 75 on a phone.
    static QSize deviceSize();

    explicit StoryStickerItem(QWidget *parent = nullptr);

    // Shows the sticker whose full picture is at the path; its thumbnail
    // comes from the thumbnail cache, at once when it is kept there.
    void showSticker(const QString &stickerPath);
    const QString &stickerPath() const { return m_stickerPath; }
    const QImage &thumbnail() const { return m_thumbnail; }
    // Where the picture goes: the whole item on a tablet, 75 x 75 points
    // at its origin on a phone.
    QRect stickerImageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setThumbnail(const QImage &thumbnail);

    QString m_stickerPath;
    QString m_thumbnailPath;
    QImage m_thumbnail;
};
