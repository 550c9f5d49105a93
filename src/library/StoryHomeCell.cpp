#include "library/StoryHomeCell.h"

#include "library/PortraitCache.h"
#include "library/StoryAuthorButton.h"
#include "shell/StoryImageButton.h"
#include "store/StoreListModel.h"

StoryHomeCell::StoryHomeCell(QWidget *parent) : QWidget(parent), m_authorButton(new StoryAuthorButton(this))
{
    centreButton();
    connect(m_authorButton, &QAbstractButton::clicked, this, &StoryHomeCell::authorTapped);
    connect(m_authorButton->removeButton(), &QAbstractButton::clicked, this, &StoryHomeCell::removeTapped);
    connect(&PortraitCache::shared(), &PortraitCache::portraitReady, this, [this](const QString &path) {
        if (path == m_photoPath)
            showPortrait();
    });
}

void StoryHomeCell::showAuthor(const QModelIndex &row, bool editing)
{
    const QString name = row.data(StoreRole::Name).toString();
    const QString photoPath = row.data(StoreRole::ThumbnailPath).toString();
    if (photoPath != m_photoPath)
        m_authorButton->setPortrait({});
    m_photoPath = photoPath;
    m_authorButton->setName(name);
    m_authorButton->removeButton()->setVisible(editing);
    m_authorButton->removeButton()->setAccessibleName(tr("Delete %1").arg(name));
    showPortrait();
}

// Until the cache has the portrait the tile keeps what it showed of the same
// author before, so a refresh never flickers.
void StoryHomeCell::showPortrait()
{
    const QPixmap portrait = PortraitCache::shared().portrait(m_photoPath, StoryAuthorButton::portraitShape());
    if (!portrait.isNull())
        m_authorButton->setPortrait(portrait);
}

void StoryHomeCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centreButton();
}

// The button keeps its size unless the cell is narrower (small phones).
void StoryHomeCell::centreButton()
{
    const QSize preferred = StoryAuthorButton::deviceSize();
    const QSize shown(qMin(preferred.width(), width()), preferred.height());
    m_authorButton->setGeometry(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
}
