#include "share/SaveCopyActivity.h"

#include "share/FileCopy.h"
#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"
#include "share/UserFolders.h"
#include "shell/BackgroundWork.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
// The desktop's window that shows the widget. The screens live in a scaled
// scene; a dialog parented inside it would be drawn into the scene, scaled
// down with the screen (too small on a phone's screen), instead of being a
// dialog of its own on the desktop.
QWidget *saveCopyDesktopWindowOf(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    while (window && window->graphicsProxyWidget()) {
        const QList<QGraphicsView *> views = window->graphicsProxyWidget()->scene()->views();
        if (views.isEmpty())
            break;
        window = views.first()->window();
    }
    return window;
}
} // namespace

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
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // Qt's own dialog, opened without a nested event loop: the same on every
    // desktop, and the keyboard and the tests reach it like any panel.
    auto *dialog = new QFileDialog(saveCopyDesktopWindowOf(over), tr("Save a copy"), folder);
    dialog->setObjectName(QStringLiteral("saveCopyDialog"));
    dialog->setAccessibleName(tr("Save a copy"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectFile(preparedItem().suggestedFileName());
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
