#pragma once

#include "share/ShareActivity.h"

// An activity that keeps the item it was prepared with and ends once: a
// second finish (a late answer after a failure) is dropped.
class PreparedShareActivity : public ShareActivity
{
    Q_OBJECT
public:
    using ShareActivity::ShareActivity;

    void prepareWithActivityItem(const CustomUrlActivityProvider &item) override;

protected:
    const CustomUrlActivityProvider &preparedItem() const { return m_item; }
    // The prepared file's path; empty before preparing.
    QString preparedPath() const;
    void finish(bool completed, const QString &reason = {});

private:
    CustomUrlActivityProvider m_item;
    bool m_finished = false;
};
