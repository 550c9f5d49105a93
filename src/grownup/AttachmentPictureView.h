#pragma once

#include <QImage>
#include <QWidget>

// A picture shown whole in the widget's area (aspect-fit, centred); nothing
// is drawn without one.
class AttachmentPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit AttachmentPictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
