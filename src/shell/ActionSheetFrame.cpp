/*
 * Picks an action sheet's container by device: a popover on a tablet, a rounded panel on a phone.
 * contentMargins and place tell the two apart with qobject_cast, so a container takes the tablet
 * path only when it is a StoryVerticalPopoverView. heightFor asks the container's layout for its
 * height at a width.
 */
#include "shell/ActionSheetFrame.h"

#include "platform/DeviceProfile.h"
#include "shell/StoryRoundedCornerView.h"
#include "shell/StoryUtils.h"
#include "shell/StoryVerticalPopoverView.h"

#include <QPainter>
#include <QWidget>

QWidget *ActionSheetFrame::makeContainer(QWidget *panel)
{
    if (DeviceProfile::current().isTablet())
        return new StoryVerticalPopoverView(panel);
    return new StoryRoundedCornerView(panel);
}

QMargins ActionSheetFrame::contentMargins(const QWidget *container)
{
    // A phone panel gets margin, 20, on every side.
    if (!qobject_cast<const StoryVerticalPopoverView *>(container))
        return {margin, margin, margin, margin};
    const int arrow = qRound(StoryVerticalPopoverView::arrowSize());
    // With an arrow size of 10, this gives left 24, top 30, right 20, bottom 30: the arrow's room
    // is added at both top and bottom.
    return {margin + 4, margin + arrow, margin, margin + arrow};
}

int ActionSheetFrame::heightFor(QWidget *container, int width)
{
    const int height = container->heightForWidth(width);
    // heightForWidth answers -1 when the layout has no height-for-width, so the size hint's height
    // is used instead.
    return height > 0 ? height : container->sizeHint().height();
}

void ActionSheetFrame::place(QWidget *container, const QRectF &sourceRect, int popoverWidth, int phoneWidth)
{
    if (auto *popover = qobject_cast<StoryVerticalPopoverView *>(container)) {
        popover->resize(popoverWidth, heightFor(container, popoverWidth));
        popover->positionForSourceRect(sourceRect);
        return;
    }
    const QSize screen(qRound(StoryUtils::screenWidth()), qRound(StoryUtils::screenHeight()));
    // For a screen 390 wide, width is min(390 - 40, 420) = 350, and x is (390 - 350) / 2 = 20. The
    // panel's bottom sits 10 pixels above the screen's bottom.
    const int width = qMin(screen.width() - 2 * margin, phoneWidth);
    const int height = heightFor(container, width);
    container->setGeometry((screen.width() - width) / 2, screen.height() - height - 10, width, height);
}

bool ActionSheetFrame::dimsScreen()
{
    return !DeviceProfile::current().isTablet();
}

void ActionSheetFrame::paintDimming(QWidget *panel)
{
    QPainter painter(panel);
    // Black at alpha 90 of 255, about 35% cover.
    painter.fillRect(panel->rect(), QColor(0, 0, 0, 90));
}
