/*
 * Offers a save panel for the prepared file and copies the file to the chosen path off the
 * window's thread. performActivity opens a non-modal Qt dialog: choosing a path leads to saveTo,
 * and rejecting it ends the activity as cancelled. saveTo runs FileCopy::copy through
 * BackgroundWork and reports the copy's result with finish.
 */
#include "share/SaveCopyActivity.h"

#include "share/FileCopy.h"
#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"
#include "share/UserFolders.h"
#include "shell/BackgroundWork.h"
#include "shell/DesktopWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>

QString SaveCopyActivity::activityType() const
{
    return ShareActivityType::saveCopy;
}

QString SaveCopyActivity::activityTitle() const
{
    return tr("Save a copy…");
}

QIcon SaveCopyActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("save_copy"));
}

void SaveCopyActivity::performActivity(QWidget *over)
{
    // A desktop without a documents folder starts in the home folder.
    const QString documents = UserFolders::documents();
    // isDir is false both for a missing path and for a path naming a file, so either case falls
    // back to the home folder.
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // Qt's own dialog, opened without a nested event loop: the same on every
    // desktop, and the keyboard and the tests reach it like any panel.
    auto *dialog = new QFileDialog(DesktopWindow::of(over), tr("Save a copy"), folder);
    dialog->setObjectName(QStringLiteral("saveCopyDialog"));
    dialog->setAccessibleName(tr("Save a copy"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is freed when it closes, and m_dialog is a QPointer, so dialog() then returns
    // null instead of a dangling pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(preparedItem().suggestedFileName());
    connect(dialog, &QFileDialog::fileSelected, this, &SaveCopyActivity::saveTo);
    // Finishing with no reason means the user cancelled, not that the save failed.
    connect(dialog, &QFileDialog::rejected, this, [this] { finish(false); });
    m_dialog = dialog;
    dialog->open();
}

void SaveCopyActivity::saveTo(const QString &target)
{
    struct Result {
        bool copied = false;
        QString reason;
    };
    // The path is read here, on the window's thread, and captured by value, so the worker touches
    // no member.
    const QString source = preparedPath();
    BackgroundWork::run<Result>(
        this,
        [source, target] {
            Result result;
            result.copied = FileCopy::copy(source, target, &result.reason);
            return result;
        },
        [this](Result result) { finish(result.copied, result.reason); });
}
