#pragma once

#include "shell/StoryPopupViewController.h"

#include <QCameraDevice>
#include <QImage>

class CameraCapturePanel;

// The camera over the screen: a live preview with the shutter and cancel
// buttons, over the whole screen or centred in a window of at most
// panelSize. Taking a picture or cancelling closes it.
class CameraPopupViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    explicit CameraPopupViewController(QCameraDevice::Position preferredPosition, QSize panelSize = {},
                                       QWidget *parent = nullptr);

Q_SIGNALS:
    void pictureTaken(const QImage &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_panelSize;
    CameraCapturePanel *m_capturePanel;
};
