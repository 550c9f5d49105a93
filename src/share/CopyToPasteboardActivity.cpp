/*
 * The share sheet's copy activity. It checks that the prepared file still exists, then places its
 * URL on the clipboard, both as a URI list and in GNOME's copied-files form. A missing file ends
 * the activity with a reason.
 */
#include "share/CopyToPasteboardActivity.h"

#include "share/ShareActivityType.h"
#include "share/ShareIcon.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

QString CopyToPasteboardActivity::activityType() const
{
    return ShareActivityType::copyToPasteboard;
}

QString CopyToPasteboardActivity::activityTitle() const
{
    return tr("Copy");
}

QIcon CopyToPasteboardActivity::activityImage() const
{
    return ShareIcon::named(QStringLiteral("copy"));
}

void CopyToPasteboardActivity::performActivity(QWidget *)
{
    if (!QFileInfo::exists(preparedPath())) {
        finish(false, tr("The file to copy is missing."));
        return;
    }
    const QUrl url = preparedItem().item();
    auto *data = new QMimeData;
    data->setUrls({url}); // text/uri-list
    // File managers of GNOME and its relatives paste from this form.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    finish(true);
}
