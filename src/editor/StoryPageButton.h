#pragma once

#include "shell/FeedbackButton.h"

#include <QImage>
#include <QString>

// A page's thumbnail as a button in the page manager: the picture on white
// inside a white border (blue while its row is selected), with a grey shadow
// down and to the right and the page frame "page_overlay" over the picture.
// A page without a thumbnail shows white.
class StoryPageButton : public FeedbackButton
{
    Q_OBJECT
public:
    static constexpr qreal borderWidth = 4;
    static constexpr qreal shadowOffset = 3.5;
    static inline const QColor selectedBorder{52, 152, 219};
    static inline const QColor shadowColor{201, 204, 205};

    explicit StoryPageButton(QWidget *parent = nullptr);

    const QImage &thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QImage &thumbnail);
    // The page's subtitle; also the button's text.
    const QString &title() const { return m_title; }
    void setTitle(const QString &title);
    bool isRowSelected() const { return m_rowSelected; }
    void setRowSelected(bool selected);
    QColor borderColor() const { return m_rowSelected ? selectedBorder : QColor(Qt::white); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF borderRect() const;

    QImage m_thumbnail;
    QString m_title;
    bool m_rowSelected = false;
};
