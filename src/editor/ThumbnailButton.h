#pragma once

#include "shell/FeedbackButton.h"

#include <QPixmap>

// A cell of the background picture grid: the picture's thumbnail fitted
// into the button, keeping its proportions, on a light card.
class ThumbnailButton : public FeedbackButton
{
    Q_OBJECT
public:
    explicit ThumbnailButton(QWidget *parent = nullptr);

    const QPixmap &thumbnail() const { return m_thumbnail; }
    void setThumbnail(const QPixmap &thumbnail);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_thumbnail;
};
