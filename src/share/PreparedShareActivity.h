#pragma once

#include "share/ShareActivity.h"

// An activity on the exported file itself: it takes any item that is a
// file, keeps the item it was prepared with and ends once (a second finish,
// a late answer after a failure, is dropped).
class PreparedShareActivity : public ShareActivity
{
    Q_OBJECT
public:
    using ShareActivity::ShareActivity;

    bool canPerformWithActivityItem(const CustomUrlActivityProvider &item) const override;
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
