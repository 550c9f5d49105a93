/*
 * Hosts a CameraCapturePanel in a popup. Without a panel size, the panel fills the popup through a
 * margin-free layout. With one, resizeEvent centres the panel at that size, shrunk to fit the
 * popup. A taken picture is passed on before the popup closes, and cancelling closes it directly.
 */
#include "shell/CameraPopupViewController.h"

#include "shell/CameraCapturePanel.h"

#include <QVBoxLayout>

CameraPopupViewController::CameraPopupViewController(QCameraDevice::Position preferredPosition, QSize panelSize,
                                                     QWidget *parent)
    : StoryPopupViewController(parent), m_panelSize(panelSize),
      m_capturePanel(new CameraCapturePanel(preferredPosition, this))
{
    // A panel of its own size is placed on every resize instead.
    if (!m_panelSize.isValid()) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_capturePanel);
    }
    setContentView(m_capturePanel);
    connect(m_capturePanel, &CameraCapturePanel::pictureTaken, this, [this](const QImage &picture) {
        // Emitted before closePopup, so receivers get the picture while the popup still stands.
        Q_EMIT pictureTaken(picture);
        closePopup();
    });
    connect(m_capturePanel, &CameraCapturePanel::cancelled, this, &StoryPopupViewController::closePopup);
}

void CameraPopupViewController::resizeEvent(QResizeEvent *event)
{
    StoryPopupViewController::resizeEvent(event);
    if (!m_panelSize.isValid())
        return;
    // A 600x800 panel in a 1024x700 popup becomes 600x700, placed at (212, 0).
    const QSize size = m_panelSize.boundedTo(this->size());
    m_capturePanel->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}
