#pragma once

#include "share/PreparedShareActivity.h"

#include <QProcess>

// Starts a mail with the file attached in the desktop's e-mail program,
// through xdg-email.
class MailActivity : public PreparedShareActivity
{
    Q_OBJECT
public:
    using PreparedShareActivity::PreparedShareActivity;

    void setSubject(const QString &subject) { m_subject = subject; }

    QString activityType() const override;
    QString activityTitle() const override;
    QIcon activityImage() const override;
    void performActivity(QWidget *over) override;

private:
    void ended(int exitCode, QProcess::ExitStatus status);

    QString m_subject;
};
