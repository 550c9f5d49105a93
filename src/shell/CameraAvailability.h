#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Whether the machine has a camera, and how a control that would open it
// shows that there is none: disabled, saying "No camera found" to screen
// readers and in its tooltip, rather than a button that does nothing.
class CameraAvailability
{
    Q_DECLARE_TR_FUNCTIONS(CameraAvailability)
public:
    static bool hasCamera();
    static QString noCameraText();

    // Applies what hasCamera() answers now.
    static void applyTo(QWidget *cameraControl);
    static void applyTo(QWidget *cameraControl, bool cameraExists);
};
