#pragma once

#include "share/CustomUrlActivityProvider.h"
#include "shell/StoryPopupViewController.h"

#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class ShareActivity;

// The share sheet: a small panel listing what can be done with one exported
// file: the standard activities (save a copy, e-mail, copy, print) and the
// application's own, less the excluded ones and those that cannot handle the
// file. Choosing one prepares and performs it; the sheet then closes and
// tells completed(). Closing the sheet without a choice tells completed()
// with an empty activity type.
//
//     auto *sheet = ShareSheetViewController::initWithActivityItem(item, {openIn, saveToCameraRoll});
//     sheet->setSubject(tr("I want to share a story with you"));
//     sheet->setExcludedActivityTypes({ShareActivityType::copyToPasteboard});
//     connect(sheet, &ShareSheetViewController::completed, this, &Screen::shareEnded);
//     sheet->presentFrom(this, anchorInWindow);
class ShareSheetViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static ShareSheetViewController *initWithActivityItem(const CustomUrlActivityProvider &item,
                                                          std::vector<ShareActivity *> applicationActivities);

    // The subject of a mail.
    void setSubject(const QString &subject);
    void setExcludedActivityTypes(const QStringList &types);
    // On a tablet the sheet points at anchor (window coordinates); on a
    // phone it rises from the bottom.
    void presentFrom(QWidget *over, const QRectF &anchor = {});

    // The activities offered, in the order shown.
    std::vector<ShareActivity *> shownActivities() const;

Q_SIGNALS:
    // activityType is empty when the sheet was closed without a choice.
    void completed(const QString &activityType, bool completed, const QString &reason);
};
