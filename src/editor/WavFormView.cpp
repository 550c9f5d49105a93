/*
 * Builds the recording panel from the layout "WavFormView", first registering VoiceWaveformView so
 * the loader can create it by name. The waveform, done button and label are found by object name;
 * each may be absent, and each is held by QPointer. The label is then moved onto the button.
 * resizeEvent keeps the loaded widget covering the panel, and a click on the button is re-emitted
 * as doneClicked.
 */
#include "editor/WavFormView.h"

#include "editor/VoiceWaveformView.h"
#include "shell/LayoutLoader.h"
#include "shell/StyledFont.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

WavFormView::WavFormView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wavView"));
    // Registered before loadLayout so the layout's VoiceWaveformView entries can be built.
    LayoutLoader::registerControl(QStringLiteral("VoiceWaveformView"),
                                  [](QWidget *parentWidget) { return new VoiceWaveformView(parentWidget); });
    m_layout = LayoutLoader::loadLayout(QStringLiteral("WavFormView"), this);
    if (m_layout) {
        m_layout->setAttribute(Qt::WA_StyledBackground);
        m_waveform = m_layout->findChild<VoiceWaveformView *>(QStringLiteral("wavView"));
        m_doneButton = m_layout->findChild<QAbstractButton *>(QStringLiteral("doneButton"));
        m_doneLabel = m_layout->findChild<QLabel *>(QStringLiteral("doneLabel"));
    }
    if (m_waveform) {
        m_waveform->setAmplitude(startAmplitude);
        m_waveform->setAccessibleName(tr("Microphone level"));
    }
    if (m_doneLabel) {
        StyledFont::apply(m_doneLabel, QStringLiteral("Montserrat-Bold"));
        m_doneLabel->setText(tr("Done"));
    }
    if (m_doneButton) {
        m_doneButton->setAccessibleName(tr("Stop recording"));
        connect(m_doneButton, &QAbstractButton::clicked, this, &WavFormView::onDoneClicked);
    }
    placeLabelOnButton();
}

// The label is the button's face: presses on it reach the button.
void WavFormView::placeLabelOnButton()
{
    if (!m_doneButton || !m_doneLabel)
        return;
    // Taken out of its old layout first, so that layout no longer positions it once it sits in the
    // button.
    if (QLayout *outer = m_doneLabel->parentWidget()->layout())
        outer->removeWidget(m_doneLabel);
    auto *face = new QHBoxLayout(m_doneButton);
    face->setContentsMargins(0, 0, 0, 0);
    // addWidget reparents the label to the button, and zero margins let it fill the button's face.
    face->addWidget(m_doneLabel);
    m_doneLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WavFormView::resizeEvent(QResizeEvent *event)
{
    // The loaded widget is in no layout of this panel, so it is sized by hand to fill it.
    if (m_layout)
        m_layout->setGeometry(QRect(QPoint(), event->size()));
    QWidget::resizeEvent(event);
}

void WavFormView::onDoneClicked()
{
    Q_EMIT doneClicked();
}
