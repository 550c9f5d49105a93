#pragma once

#include "share/PreparedShareActivity.h"

// Puts the file on the clipboard, to be pasted into a file manager or a
// program that takes files.
class CopyToPasteboardActivity : public PreparedShareActivity
{
    Q_OBJECT
public:
    using PreparedShareActivity::PreparedShareActivity;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    void performActivity(QWidget *over) override;
};
