#include "share/SaveCopyActivity.h"

#include "share/FileCopy.h"
#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"
#include "share/UserFolders.h"
#include "shell/BackgroundWork.h"

#include <QDir>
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

bool SaveCopyActivity::canPerformWithActivityItem(const CustomUrlActivityProvider &item) const
{
    return item.item().isLocalFile();
}

void SaveCopyActivity::performActivity(QWidget *over)
{
    const QString start = QDir(UserFolders::documents()).filePath(preparedItem().suggestedFileName());
    // Qt's own dialog, opened without a nested event loop: the same on every
    // desktop, and the keyboard and the tests reach it like any panel.
    auto *dialog = new QFileDialog(over ? over->window() : nullptr, tr("Save a copy"), start);
    dialog->setObjectName(QStringLiteral("saveCopyDialog"));
    dialog->setAccessibleName(tr("Save a copy"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(start);
    connect(dialog, &QFileDialog::fileSelected, this, &SaveCopyActivity::saveTo);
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
