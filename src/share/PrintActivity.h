#pragma once

#include "share/ShareActivity.h"

// Prints a PDF book through the print dialog: one book page per sheet,
// fitted and centred, in colour.
class PrintActivity : public ShareActivity
{
    Q_OBJECT
public:
    using ShareActivity::ShareActivity;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    bool canPerformWithActivityItem(const CustomUrlActivityProvider &item) const override;
    void prepareWithActivityItem(const CustomUrlActivityProvider &item) override;
    void performActivity(QWidget *over) override;
};
