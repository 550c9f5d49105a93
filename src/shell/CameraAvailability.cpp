/*
 * Answers whether Qt Multimedia lists any video input. It marks a camera control as disabled with
 * a translated explanation, and removes that explanation again once a camera exists.
 */
#include "shell/CameraAvailability.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QWidget>

bool CameraAvailability::hasCamera()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QString CameraAvailability::noCameraText()
{
    return tr("No camera found");
}

void CameraAvailability::applyTo(QWidget *cameraControl)
{
    applyTo(cameraControl, hasCamera());
}

void CameraAvailability::applyTo(QWidget *cameraControl, bool cameraExists)
{
    const QString noCamera = noCameraText();
    cameraControl->setEnabled(cameraExists);
    if (!cameraExists) {
        cameraControl->setAccessibleDescription(noCamera);
        cameraControl->setToolTip(noCamera);
        return;
    }
    // Only text equal to this class's own message is cleared, so a description or tooltip set
    // elsewhere survives the switch back to having a camera.
    if (cameraControl->accessibleDescription() == noCamera)
        cameraControl->setAccessibleDescription({});
    if (cameraControl->toolTip() == noCamera)
        cameraControl->setToolTip({});
}
