#include "editor/StoryChooseColorView.h"

#include "canvas/BrushPalette.h"
#include "editor/StoryChooseColorViewDelegate.h"
#include "shell/ColorButton.h"
#include "shell/LayoutLoader.h"
#include "shell/Resources.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

namespace {
constexpr int kScrollAnimationMs = 250;

QList<QColor> paletteColors()
{
    QList<QColor> colors;
    for (int index = 0; index < BrushPalette::colorCount; ++index)
        colors.append(BrushPalette::colorForIndex(index));
    return colors;
}
} // namespace

StoryChooseColorView::StoryChooseColorView(QWidget *parent)
    : QWidget(parent), m_collectionView(new QScrollArea(this)), m_cells(new QWidget), m_selectionView(new QLabel(m_cells))
{
    setAccessibleName(tr("Colours"));
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setStyleSheet(QStringLiteral("QScrollArea { background: #d3d3d3; }"));
    m_collectionView->setWidget(m_cells);
    m_cells->setAutoFillBackground(false);
    QScroller::grabGesture(m_collectionView->viewport(), QScroller::TouchGesture);

    m_selectionView->setObjectName(QStringLiteral("selectionView"));
    m_selectionView->setAlignment(Qt::AlignCenter);
    m_selectionView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectionView->hide();
}

StoryChooseColorView *StoryChooseColorView::fromLayout(QWidget *parent)
{
    auto *strip = new StoryChooseColorView(parent);
    strip->setAttribute(Qt::WA_TranslucentBackground);
    strip->setColors(paletteColors());
    return strip;
}

void StoryChooseColorView::registerWithLayouts()
{
    LayoutLoader::registerControl(layoutClassName, [](QWidget *parent) { return fromLayout(parent); });
}

void StoryChooseColorView::setColors(const std::optional<QList<QColor>> &colors)
{
    m_colors = colors;
    rebuildCells();
}

ColorButton *StoryChooseColorView::cell(int colorIndex) const
{
    return colorIndex >= 0 && colorIndex < m_cellButtons.size() ? m_cellButtons.at(colorIndex) : nullptr;
}

void StoryChooseColorView::rebuildCells()
{
    qDeleteAll(m_cellButtons);
    m_cellButtons.clear();
    const QList<QColor> colors = m_colors.value_or(QList<QColor>());
    for (int index = 0; index < colors.size(); ++index) {
        auto *button = new ColorButton(m_cells);
        button->setTag(index);
        button->setColor(colors.at(index));
        button->setGeometry(index * cellSide, 0, cellSide, cellSide);
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (m_delegate)
                m_delegate->colorPanelWithColorView(this, index);
        });
        button->show();
        m_cellButtons.append(button);
    }
    m_cells->resize(int(colors.size()) * cellSide, cellSide);
    m_selectionView->raise();
    placeMark();
}

void StoryChooseColorView::setColorIndexWithCIndex(int colorIndex)
{
    m_colorIndex = colorIndex;
    placeMark();
}

void StoryChooseColorView::placeMark()
{
    m_selectionHighlighted = m_colorIndex == 0;
    m_selectionView->setPixmap(Resources::picture(m_selectionHighlighted ? QStringLiteral("color_check_black")
                                                                         : QStringLiteral("color_check")));
    m_selectionView->setGeometry(m_colorIndex * cellSide, 0, cellSide, cellSide);
    m_selectionView->setVisible(m_colorIndex >= 0);
    m_selectionView->raise();
    for (int index = 0; index < m_cellButtons.size(); ++index)
        m_cellButtons.at(index)->setAccessibleDescription(index == m_colorIndex ? tr("Chosen") : QString());
}

void StoryChooseColorView::scrollToColorIndex()
{
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    const int centred = m_colorIndex * cellSide + cellSide / 2 - m_collectionView->viewport()->width() / 2;
    const int target = std::clamp(centred, bar->minimum(), bar->maximum());
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(kScrollAnimationMs);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void StoryChooseColorView::resizeEvent(QResizeEvent *event)
{
    m_collectionView->setGeometry(0, 0, width(), cellSide);
    QWidget::resizeEvent(event);
}
