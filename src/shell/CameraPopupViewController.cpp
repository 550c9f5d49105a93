#include "shell/CameraPopupViewController.h"

#include "shell/CameraCapturePanel.h"

#include <QVBoxLayout>

CameraPopupViewController::CameraPopupViewController(QCameraDevice::Position preferredPosition, QSize panelSize,
                                                     QWidget *parent)
    : StoryPopupViewController(parent), m_capturePanel(new CameraCapturePanel(preferredPosition, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (panelSize.isValid()) {
        m_capturePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_capturePanel->setMaximumSize(panelSize);
        layout->addWidget(m_capturePanel, 0, Qt::AlignCenter);
    } else {
        layout->addWidget(m_capturePanel);
    }
    setContentView(m_capturePanel);
    connect(m_capturePanel, &CameraCapturePanel::pictureTaken, this, [this](const QImage &picture) {
        Q_EMIT pictureTaken(picture);
        closePopup();
    });
    connect(m_capturePanel, &CameraCapturePanel::cancelled, this, &StoryPopupViewController::closePopup);
}
