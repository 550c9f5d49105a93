/*
 * Paints an author tile for the picker. showAuthor reads the name and a thumbnail path from a
 * model row, loads the picture (falling back to the anonymous picture when it does not load) and
 * stores both. paintEvent draws the portrait clipped to a circle with an outline, and the name
 * below it, elided to two lines.
 */
#include "library/StoryBookCell.h"

#include "library/TitleElision.h"
#include "platform/DeviceProfile.h"
#include "shell/Resources.h"
#include "shell/StyledFont.h"
#include "store/StoreListModel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kNameColor(50, 79, 133);
constexpr qreal kPortraitMargin = 12;
constexpr int kNameLines = 2;
} // namespace

StoryBookCell::StoryBookCell(QWidget *parent) : FeedbackButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void StoryBookCell::showAuthor(const QModelIndex &row)
{
    m_name = row.data(StoreRole::Name).toString();
    // The picture is loaded from the path when the row is shown, not on each paint.
    const QImage photo(row.data(StoreRole::ThumbnailPath).toString());
    m_portrait = photo.isNull() ? Resources::picture(QStringLiteral("user_anoymous")) : QPixmap::fromImage(photo);
    setAccessibleName(m_name.trimmed().isEmpty() ? tr("Author without a name") : m_name);
    update();
}

void StoryBookCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintLayer(painter);
    // The disc's side is the smaller of the width less the 12-point margins and 62% of the height.
    // For example, a 150 by 200 tile gives min(126, 124) = 124.
    const qreal side = qMin<qreal>(width() - 2 * kPortraitMargin, height() * 0.62);
    const QRectF portrait((width() - side) / 2, kPortraitMargin, side, side);
    QPainterPath circle;
    circle.addEllipse(portrait);
    painter.save();
    painter.setClipPath(circle);
    // White goes under the portrait, so a transparent picture shows a white disc.
    painter.fillRect(portrait, Qt::white);
    if (!m_portrait.isNull())
        painter.drawPixmap(portrait, m_portrait, QRectF(m_portrait.rect()));
    painter.restore();
    painter.setPen(QPen(kNameColor, 2));
    painter.drawEllipse(portrait);
    const QFont font = StyledFont::font(QStringLiteral("Montserrat-Regular"),
                                        DeviceProfile::current().isTablet() ? 22 : 17);
    painter.setFont(font);
    // The name band starts 6 points under the disc, with 4-point side margins.
    const QRectF nameArea(4, portrait.bottom() + 6, width() - 8, height() - portrait.bottom() - 6);
    painter.drawText(nameArea, Qt::AlignHCenter | Qt::AlignTop,
                     TitleElision::elided(m_name, font, nameArea.width(), kNameLines));
    paintFocusRing(painter, 10);
}

void StoryBookCell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    FeedbackButton::keyPressEvent(event);
}
