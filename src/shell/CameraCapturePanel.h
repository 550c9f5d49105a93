#pragma once

#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QWidget>

class QAbstractButton;
class QCamera;
class QImageCapture;
class QLabel;
class QPushButton;
class QVideoWidget;

// Takes one photo: a live preview of the camera, a big round shutter button
// and a cancel button. The camera runs only while the panel is shown. Without
// a camera, or when the camera fails, the panel says so in place of the
// preview and only cancel works. A plain widget, for a popup to host.
class CameraCapturePanel : public QWidget
{
    Q_OBJECT
public:
    // preferredPosition: the front camera for a portrait, the back one for a
    // page; any camera serves when there is no camera on that side.
    explicit CameraCapturePanel(QCameraDevice::Position preferredPosition, QWidget *parent = nullptr);
    ~CameraCapturePanel() override;

    QAbstractButton *shutterButton() const;
    QAbstractButton *cancelButton() const;
    // The sentence shown instead of the preview; empty while the camera works.
    QString problemText() const;

    // The camera on the preferred side, else the default one; null when there is none.
    static QCameraDevice cameraFor(QCameraDevice::Position preferredPosition);

Q_SIGNALS:
    void pictureTaken(const QImage &picture);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectCamera(const QCameraDevice &device);
    void takePicture();
    void cancel();
    void showProblem(const QString &text);

    QMediaCaptureSession m_session;
    QCamera *m_camera = nullptr;
    QImageCapture *m_imageCapture = nullptr;
    QVideoWidget *m_preview = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_shutterButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
