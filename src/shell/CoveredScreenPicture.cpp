/*
 * Replaces a widget with a pixmap of itself. cover() grabs the widget, places a sibling of the
 * same geometry in its slot of the stacking order and hides the original. uncover(), or destroying
 * the picture, shows the original again. The picture itself is hidden from screen readers.
 */
#include "shell/CoveredScreenPicture.h"

#include "shell/ControlAccessibility.h"

#include <QPainter>

CoveredScreenPicture::CoveredScreenPicture(QWidget *covered)
    : QWidget(covered->parentWidget()), m_covered(covered), m_picture(covered->grab())
{
    setObjectName(QStringLiteral("coveredScreenPicture"));
    // The picture claims to paint every pixel only when the covered widget is opaque. With a
    // translucent widget, what lies beneath must still show through the pixmap.
    setAttribute(Qt::WA_OpaquePaintEvent, !covered->testAttribute(Qt::WA_TranslucentBackground));
    ControlAccessibility::hideFromScreenReaders(this);
    setGeometry(covered->geometry());
}

CoveredScreenPicture *CoveredScreenPicture::cover(QWidget *covered)
{
    // Returns null when there is nothing to cover, when no sibling can be made (no parent), or
    // when the widget is already hidden.
    if (!covered || !covered->parentWidget() || covered->isHidden())
        return nullptr;
    auto *picture = new CoveredScreenPicture(covered);
    // Just above the covered widget, so whatever was over it stays over.
    picture->stackUnder(covered);
    covered->stackUnder(picture);
    picture->show();
    // Hiding the covered widget takes its controls out of the display, the focus chain and the
    // accessibility tree.
    covered->hide();
    return picture;
}

CoveredScreenPicture::~CoveredScreenPicture()
{
    // Shows the covered widget again when the picture is destroyed without uncover(), for example
    // together with its parent.
    if (m_covered)
        m_covered->show();
}

void CoveredScreenPicture::uncover()
{
    if (m_covered)
        m_covered->show();
    // Cleared before deletion, so the destructor does not show the widget a second time.
    m_covered = nullptr;
    hide();
    deleteLater();
}

void CoveredScreenPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}
