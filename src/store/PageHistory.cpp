/*
 * Keeps a page's undo history as a list of whole-page snapshots and an index to the one shown.
 * Edits call snapshotOf and push; undo and redo move the index and return the snapshot to restore.
 * Step 0 is the earliest state that can be restored, since canUndo needs an index of at least 1.
 */
#include "store/PageHistory.h"

#include "store/StoryPage.h"

PageSnapshot PageHistory::snapshotOf(const PageContent &content)
{
    PageSnapshot step;
    // A null title or background is stored as an empty string, so restoring a snapshot never sets
    // a null one.
    step.title = content.title.isNull() ? QStringLiteral("") : content.title;
    step.lines = content.lines;
    step.images.reserve(content.images.size());
    for (const auto &item : content.images)
        step.images.append(item->recordedState());
    step.penStyle = content.penStyle;
    step.penWidth = content.penWidth;
    step.bgColor = content.bgColor;
    step.bgImage = content.bgImage.isNull() ? QStringLiteral("") : content.bgImage;
    return step;
}

void PageHistory::push(const PageSnapshot &step)
{
    // Keeps steps 0 through the current one. With 5 steps and current 2, the list shrinks to 3,
    // the new step becomes the fourth, and current becomes 3; with current -1 the list is emptied
    // first.
    m_steps.resize(qMax(0, m_currentAction + 1));
    m_steps.append(step);
    ++m_currentAction;
}

std::optional<PageSnapshot> PageHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    --m_currentAction;
    return m_steps[m_currentAction];
}

std::optional<PageSnapshot> PageHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++m_currentAction;
    return m_steps[m_currentAction];
}

std::optional<PageSnapshot> PageHistory::duplicateSource() const
{
    if (m_steps.isEmpty())
        return std::nullopt;
    const bool shownIsInside = m_currentAction > 0 && m_currentAction < m_steps.size();
    return shownIsInside ? m_steps[m_currentAction] : m_steps.last();
}

void PageHistory::clear()
{
    m_steps.clear();
    m_currentAction = -1;
}

void PageHistory::movePicture(const QString &fileName, const QString &newImagePath)
{
    for (PageSnapshot &step : m_steps) {
        for (ItemState &item : step.images) {
            if (item.pictureName() == fileName)
                item.imagePath = newImagePath;
        }
    }
}

QSet<QString> PageHistory::pictureNames() const
{
    QSet<QString> names;
    for (const PageSnapshot &step : m_steps) {
        for (const ItemState &item : step.images)
            names.insert(item.pictureName());
    }
    return names;
}
