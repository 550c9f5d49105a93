/*
 * Keeps the item an activity was prepared with and ends the activity once: finish emits
 * activityDidFinish on the first call only, until the next prepare clears the flag.
 */
#include "share/PreparedShareActivity.h"

bool PreparedShareActivity::canPerformWithActivityItem(const CustomUrlActivityProvider &item) const
{
    return item.item().isLocalFile();
}

void PreparedShareActivity::prepareWithActivityItem(const CustomUrlActivityProvider &item)
{
    m_item = item;
    m_finished = false;
}

QString PreparedShareActivity::preparedPath() const
{
    return m_item.item().toLocalFile();
}

void PreparedShareActivity::finish(bool completed, const QString &reason)
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT activityDidFinish(completed, reason);
}
