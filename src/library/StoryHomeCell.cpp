#include "library/StoryHomeCell.h"

#include "library/StoryAuthorButton.h"
#include "shell/StoryImageButton.h"
#include "shell/ThumbnailCache.h"
#include "store/StoreListModel.h"

namespace {
// The round portrait in its frame, drawn from the photo file; an author
// without a photo (or with an unreadable one) shows the anonymous portrait.
ThumbnailCache::Look portraitLook(const CircularPortrait::Shape &shape)
{
    const QString name = QStringLiteral("portrait %1 %2 %3,%4")
                             .arg(shape.frameSide)
                             .arg(shape.photoSide)
                             .arg(shape.photoOffset.x())
                             .arg(shape.photoOffset.y());
    return {name, [shape](const QString &photoPath, QSize) { return CircularPortrait::renderFile(photoPath, shape); }};
}
} // namespace

StoryHomeCell::StoryHomeCell(QWidget *parent) : QWidget(parent), m_authorButton(new StoryAuthorButton(this))
{
    centreButton();
    connect(m_authorButton, &QAbstractButton::clicked, this, &StoryHomeCell::authorTapped);
    connect(m_authorButton->removeButton(), &QAbstractButton::clicked, this, &StoryHomeCell::removeTapped);
    connect(&ThumbnailCache::shared(), &ThumbnailCache::thumbnailReady, this, [this](const QString &path) {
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
    const CircularPortrait::Shape shape = StoryAuthorButton::portraitShape();
    const QSize pixels = QSizeF(shape.frameSide, shape.frameSide).toSize() * shape.scale;
    const QImage portrait = ThumbnailCache::shared().thumbnail(m_photoPath, pixels, portraitLook(shape));
    if (!portrait.isNull())
        m_authorButton->setPortrait(QPixmap::fromImage(portrait));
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
