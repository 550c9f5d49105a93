#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// An author's round portrait at any size: the photo filling a white disc
// under the portrait frame, both as large as the view.
class AuthorView : public QWidget
{
    Q_OBJECT
public:
    explicit AuthorView(QWidget *parent = nullptr);

    const QImage &photo() const { return m_photo; }
    // The anonymous portrait shows while the photo is null.
    void setPhoto(const QImage &photo);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderPortrait();

    QImage m_photo;
    QPixmap m_portrait;
};
