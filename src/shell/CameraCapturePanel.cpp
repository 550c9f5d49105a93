/*
 * Builds the controls first, then either shows the no-camera sentence or joins a QCamera and a
 * QImageCapture in one QMediaCaptureSession that feeds a QVideoWidget preview. The shutter starts
 * disabled and then follows the capture's readiness. Showing and hiding start and stop the camera.
 * Escape and the cancel button both stop it and emit cancelled. Failures of the camera or of a
 * capture are logged and shown as a sentence in the label over the preview.
 */
#include "shell/CameraCapturePanel.h"

#include "platform/Logging.h"
#include "shell/CameraAvailability.h"

#include <QCamera>
#include <QGridLayout>
#include <QImageCapture>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QVideoWidget>

namespace {
constexpr int shutterDiameter = 76;

// A radius of 38 is half the 76-pixel fixed size, which makes the shutter a circle.
const char shutterStyle[] = "QPushButton { border-radius: 38px; border: 7px solid rgb(200, 200, 200);"
                            " background: white; }"
                            "QPushButton:pressed { background: rgb(215, 215, 215); }"
                            "QPushButton:focus { border-color: rgb(90, 160, 255); }"
                            "QPushButton:disabled { background: rgb(70, 70, 70); border-color: rgb(50, 50, 50); }";
const char cancelStyle[] = "QPushButton { color: white; background: transparent; border: none;"
                           " font-size: 18px; padding: 12px; }"
                           "QPushButton:focus { text-decoration: underline; }";
const char problemStyle[] = "QLabel { color: white; font-size: 18px; }";
} // namespace

CameraCapturePanel::CameraCapturePanel(QCameraDevice::Position preferredPosition, QWidget *parent)
    : QWidget(parent)
{
    buildControls();
    const QCameraDevice device = cameraFor(preferredPosition);
    // With no camera, m_camera and m_imageCapture stay null. showEvent, hideEvent, cancel and
    // takePicture check for that and skip the camera.
    if (device.isNull()) {
        showProblem(CameraAvailability::noCameraText());
        // Disables the shutter and gives it the no-camera tooltip and description.
        CameraAvailability::applyTo(m_shutterButton, false);
        return;
    }
    connectCamera(device);
}

CameraCapturePanel::~CameraCapturePanel() = default;

QAbstractButton *CameraCapturePanel::shutterButton() const
{
    return m_shutterButton;
}

QAbstractButton *CameraCapturePanel::cancelButton() const
{
    return m_cancelButton;
}

QString CameraCapturePanel::problemText() const
{
    // A hidden label counts as no problem, even though it keeps its old text.
    return m_problem->isHidden() ? QString() : m_problem->text();
}

QCameraDevice CameraCapturePanel::cameraFor(QCameraDevice::Position preferredPosition)
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    // The first camera on the preferred side wins.
    for (const QCameraDevice &camera : cameras) {
        if (camera.position() == preferredPosition)
            return camera;
    }
    // This device is null when the machine has no video input.
    return QMediaDevices::defaultVideoInput();
}

void CameraCapturePanel::buildControls()
{
    setAccessibleName(tr("Camera"));
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);

    m_problem = new QLabel(this);
    m_problem->setStyleSheet(QString::fromLatin1(problemStyle));
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setWordWrap(true);
    m_problem->hide();

    m_shutterButton = new QPushButton(this);
    m_shutterButton->setAccessibleName(tr("Take picture"));
    m_shutterButton->setToolTip(tr("Take picture"));
    m_shutterButton->setFixedSize(shutterDiameter, shutterDiameter);
    m_shutterButton->setStyleSheet(QString::fromLatin1(shutterStyle));
    // Stays disabled until readyForCaptureChanged(true) arrives from a connected capture.
    m_shutterButton->setEnabled(false);
    connect(m_shutterButton, &QPushButton::clicked, this, &CameraCapturePanel::takePicture);

    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setAccessibleName(tr("Cancel"));
    m_cancelButton->setStyleSheet(QString::fromLatin1(cancelStyle));
    connect(m_cancelButton, &QPushButton::clicked, this, &CameraCapturePanel::cancel);

    auto *grid = new QGridLayout(this);
    // The problem label shares row 0, across all three columns, with the preview added later. Row
    // 0's stretch gives it all spare height. Columns 0 and 2 stretch equally, so the shutter in
    // column 1 stays centred while cancel sits at the left.
    grid->addWidget(m_problem, 0, 0, 1, 3);
    grid->addWidget(m_cancelButton, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_shutterButton, 1, 1, Qt::AlignCenter);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
}

void CameraCapturePanel::connectCamera(const QCameraDevice &device)
{
    m_preview = new QVideoWidget(this);
    m_preview->setAccessibleName(tr("Camera preview"));
    // The cast relies on buildControls having installed a QGridLayout. The preview goes into the
    // label's cell after the label, so it would cover the label; raise puts the label back on top.
    static_cast<QGridLayout *>(layout())->addWidget(m_preview, 0, 0, 1, 3);
    m_problem->raise();

    m_camera = new QCamera(device, this);
    m_imageCapture = new QImageCapture(this);
    m_session.setCamera(m_camera);
    m_session.setImageCapture(m_imageCapture);
    m_session.setVideoOutput(m_preview);

    // Readiness drives the shutter directly: it is enabled only while a capture can be taken.
    connect(m_imageCapture, &QImageCapture::readyForCaptureChanged, m_shutterButton, &QWidget::setEnabled);
    connect(m_imageCapture, &QImageCapture::imageCaptured, this,
            [this](int, const QImage &picture) { Q_EMIT pictureTaken(picture); });
    connect(m_imageCapture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &message) {
                qCWarning(lcShell) << "Taking a picture failed:" << message;
                showProblem(tr("The picture could not be taken. Try again."));
            });
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &message) {
        qCWarning(lcShell) << "The camera failed:" << message;
        // A camera failure disables the shutter, leaving only cancel usable.
        m_shutterButton->setEnabled(false);
        showProblem(tr("The camera could not be started."));
    });
}

void CameraCapturePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Started on every show and stopped on every hide, so the camera runs only while the panel is
    // visible.
    if (m_camera)
        m_camera->start();
}

void CameraCapturePanel::hideEvent(QHideEvent *event)
{
    if (m_camera)
        m_camera->stop();
    QWidget::hideEvent(event);
}

void CameraCapturePanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CameraCapturePanel::takePicture()
{
    // Ignores presses when there is no capture, or while one is still in progress and the capture
    // is not ready.
    if (!m_imageCapture || !m_imageCapture->isReadyForCapture())
        return;
    // A new attempt hides the sentence from a previous failure.
    m_problem->hide();
    m_imageCapture->capture();
}

void CameraCapturePanel::cancel()
{
    // Stopped before cancelled is emitted, so the camera is off even if the receiver keeps the
    // panel on screen.
    if (m_camera)
        m_camera->stop();
    Q_EMIT cancelled();
}

void CameraCapturePanel::showProblem(const QString &text)
{
    m_problem->setText(text);
    m_problem->show();
}
