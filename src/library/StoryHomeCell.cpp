#include "library/StoryHomeCell.h"

#include "library/PortraitCache.h"
#include "library/StoryAuthorButton.h"
#include "library/StoryHomeCellDelegate.h"
#include "shell/StoryImageButton.h"
#include "store/StoryUser.h"

StoryHomeCell::StoryHomeCell(QWidget *parent) : QWidget(parent)
{
    connect(&PortraitCache::shared(), &PortraitCache::portraitReady, this, [this](const QString &path) {
        if (path == m_photoPath)
            showPortrait();
    });
}

StoryAuthorButton *StoryHomeCell::authorButton()
{
    if (m_authorButton)
        return m_authorButton;
    m_authorButton = new StoryAuthorButton(this);
    centreButton();
    m_authorButton->show();
    connect(m_authorButton, &QAbstractButton::clicked, this, [this] {
        if (m_delegate && m_currentStoryUser)
            m_delegate->didTapAuthorButton(m_authorButton, m_currentStoryUser);
    });
    connect(m_authorButton->removeButton(), &QAbstractButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->didTapRemoveAtIndex(m_currentIndex);
    });
    return m_authorButton;
}

void StoryHomeCell::showAuthor(int index, const std::shared_ptr<StoryUser> &user, bool editing)
{
    StoryAuthorButton *button = authorButton();
    m_currentIndex = index;
    m_currentStoryUser = user;
    const QString photoPath = user->photoPath();
    if (photoPath != m_photoPath)
        button->setPortrait({});
    m_photoPath = photoPath;
    button->setName(user->name());
    button->removeButton()->setVisible(editing);
    button->removeButton()->setAccessibleName(tr("Delete %1").arg(user->name()));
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
    if (!m_authorButton)
        return;
    const QSize preferred = StoryAuthorButton::deviceSize();
    const QSize shown(qMin(preferred.width(), width()), preferred.height());
    m_authorButton->setGeometry(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown));
}
