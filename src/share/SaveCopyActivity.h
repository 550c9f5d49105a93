#pragma once

#include "share/PreparedShareActivity.h"

#include <QPointer>

#include <QFileDialog>

// Saves a copy of the file where the user chooses, starting in the
// documents folder with the book's file name.
class SaveCopyActivity : public PreparedShareActivity
{
    Q_OBJECT
public:
    using PreparedShareActivity::PreparedShareActivity;

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    void performActivity(QWidget *over) override;

    // The save dialog while it is open.
    QFileDialog *dialog() const { return m_dialog; }

private:
    void saveTo(const QString &target);

    QPointer<QFileDialog> m_dialog;
};
