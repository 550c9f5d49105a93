/*
 * Packs a book with BookPackage, hands the package to a SaveCopyActivity over the screen, and
 * reports the outcome in an alert. Only one save runs at a time: m_activity is set while its
 * dialog is open and becomes null once the activity is deleted after finishing.
 */
#include "library/BookPackageSaver.h"

#include "share/CustomUrlActivityProvider.h"
#include "share/SaveCopyActivity.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryViewController.h"
#include "store/BookPackage.h"
#include "store/StoryBook.h"

BookPackageSaver::BookPackageSaver(StoryViewController *screen)
    : QObject(screen), m_screen(screen)
{
}

void BookPackageSaver::saveBook(const std::shared_ptr<StoryBook> &book)
{
    // Nothing happens without a book, while a save dialog is already open, or once the screen is
    // gone.
    if (!book || m_activity || !m_screen)
        return;
    QString error;
    const std::optional<QString> package = BookPackage::exportBook(*book, &error);
    if (!package) {
        showAlert(tr("The book could not be exported"), error);
        return;
    }
    // Without a title or an author the copy keeps the package's own name.
    const CustomUrlActivityProvider item(BookExportFormat::BookPackage, *package, std::nullopt, QString());
    auto *activity = new SaveCopyActivity(this);
    // Connected before the activity runs, so its finish is always reported to saved().
    connect(activity, &ShareActivity::activityDidFinish, this, &BookPackageSaver::saved);
    activity->prepareWithActivityItem(item);
    m_activity = activity;
    activity->performActivity(m_screen);
    Q_EMIT dialogShown(activity);
}

void BookPackageSaver::saved(bool completed, const QString &reason)
{
    // The activity is deleted later; the QPointer then turns null, and saveBook takes a new
    // request.
    if (m_activity)
        m_activity->deleteLater();
    // A finish that is neither completed nor given a reason is taken as cancelled and shows no
    // alert.
    if (completed)
        showAlert(tr("The book package has been saved"), QString());
    else if (!reason.isEmpty())
        showAlert(tr("The book package could not be saved"), reason);
}

void BookPackageSaver::showAlert(const QString &title, const QString &message)
{
    if (!m_screen)
        return;
    auto *alert = StoryAlertController::alertControllerWithTitle(title, message, StoryAlertController::Style::Alert);
    alert->addAction(tr("OK"), StoryAlertController::ActionStyle::Default);
    alert->presentFrom(m_screen);
}
