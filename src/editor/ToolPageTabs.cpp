/*
 * Makes a tab bar whose tabs scale with the bar's height. fitToHeight sets the icon size and the
 * font as shares of the height, once at construction and again on each resize. tabSizeHint builds
 * each tab's width from that icon, the width of the text in that font, and padding. A page takes a
 * resource picture, or a painted square of four palette colours when the name is empty.
 */
#include "editor/ToolPageTabs.h"

#include "canvas/BrushPalette.h"
#include "shell/Resources.h"
#include "shell/StyledFont.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Shares of the bar's height.
constexpr qreal kIconShare = 0.8;
constexpr qreal kTextShare = 0.34;
constexpr qreal kPaddingShare = 0.3;

// Four swatches of the palette, for the page of colours.
QPixmap colorsPicture()
{
    // A 96-pixel square with two swatches per row and an 8-pixel gap, so each swatch is (96 - 8) /
    // 2 = 44 wide.
    constexpr int side = 96;
    constexpr int gap = 8;
    constexpr int swatch = (side - gap) / 2;
    const int colors[] = {7, 11, 17, 19};
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::lightGray), 2));
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(BrushPalette::colorForIndex(colors[i]));
        // i % 2 picks the column and i / 2 the row, and each swatch is inset by 1 and drawn 2
        // smaller for the 2-pixel pen. For i = 3 that gives (53, 53), 42 square.
        painter.drawRoundedRect(QRectF(i % 2 * (swatch + gap) + 1, i / 2 * (swatch + gap) + 1, swatch - 2, swatch - 2),
                                12, 12);
    }
    return picture;
}
} // namespace

ToolPageTabs::ToolPageTabs(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Tool pages"));
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { color: #4a3b2b; background: #fff6e0; border: 2px solid #eadcc3; border-radius: 14px; }"
        "QTabBar::tab:selected { color: white; background: #e0663f; border-color: #e0663f; }"
        "QTabBar::tab:focus { border: 3px solid #1e6fd9; }"));
    fitToHeight();
}

void ToolPageTabs::addPage(const QString &pictureName, const QString &title)
{
    const QPixmap picture = pictureName.isEmpty() ? colorsPicture() : Resources::picture(pictureName);
    const int index = addTab(QIcon(picture), title);
    setAccessibleTabName(index, title);
    setTabToolTip(index, title);
}

void ToolPageTabs::resizeEvent(QResizeEvent *event)
{
    // Refitted before the base class handles the resize, so it lays the tabs out with the new icon
    // size and font.
    fitToHeight();
    QTabBar::resizeEvent(event);
}

void ToolPageTabs::fitToHeight()
{
    const int side = height();
    setIconSize(QSize(qRound(side * kIconShare), qRound(side * kIconShare)));
    // The text is sized at 0.34 of the height, so a 50-pixel bar gets 17.
    setFont(StyledFont::font(QStringLiteral("Montserrat-Bold"), side * kTextShare));
}

QSize ToolPageTabs::tabSizeHint(int index) const
{
    const int side = height();
    const int padding = qRound(side * kPaddingShare);
    const int textWidth = fontMetrics().horizontalAdvance(tabText(index));
    // Padding, icon, half a padding, text, padding. For example, at height 50 the padding is 15
    // and the icon 40, so 60-pixel text gives 15 + 40 + 7 + 60 + 15 = 137.
    return {padding + iconSize().width() + padding / 2 + textWidth + padding, side};
}
