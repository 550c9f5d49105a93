/*
 * The e-mail activity: it runs xdg-email with the subject and the prepared file attached. The
 * outcome is reported once, through finish: from ended when the program exits, or from the error
 * handler when it cannot start.
 */
#include "share/MailActivity.h"

#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"

#include <QStandardPaths>

QString MailActivity::activityType() const
{
    return ShareActivityType::mail;
}

QString MailActivity::activityTitle() const
{
    return tr("E-mail");
}

QIcon MailActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("mail"));
}

void MailActivity::performActivity(QWidget *)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        finish(false, tr("No e-mail program is set up on this computer (xdg-email is missing)."));
        return;
    }
    // Each argument goes to the program as it is; no shell reads the file's name.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!m_subject.isEmpty())
        arguments << QStringLiteral("--subject") << m_subject;
    arguments << QStringLiteral("--attach") << preparedPath();
    // Parented to the activity, so it goes with it even if neither signal arrives.
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Covers both a normal exit and a crash; ended turns them into the activity's result.
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        ended(exitCode, status);
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Other errors, a crash among them, are followed by finished, which reports them; a failed
        // start never emits finished, so only it is handled here.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        finish(false, tr("The e-mail program could not be started (%1).").arg(process->errorString()));
    });
    process->start(program, arguments);
}

void MailActivity::ended(int exitCode, QProcess::ExitStatus status)
{
    // A crash is reported before the exit code is read, because a crashed process's exit code has
    // no meaning; a normal exit with code 3, for example, reports that code in the message.
    if (status != QProcess::NormalExit)
        finish(false, tr("The e-mail program stopped unexpectedly."));
    else if (exitCode != 0)
        finish(false, tr("The e-mail program could not start a mail (xdg-email ended with code %1).").arg(exitCode));
    else
        finish(true);
}
