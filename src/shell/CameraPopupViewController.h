#pragma once

#include "shell/StoryPopupViewController.h"

#include <QCameraDevice>
#include <QImage>

class CameraCapturePanel;

// The camera over the whole screen: a live preview with the shutter and
// cancel buttons. Taking a picture or cancelling closes it.
class CameraPopupViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    explicit CameraPopupViewController(QCameraDevice::Position preferredPosition, QWidget *parent = nullptr);

Q_SIGNALS:
    void pictureTaken(const QImage &picture);

private:
    CameraCapturePanel *m_capturePanel;
};
