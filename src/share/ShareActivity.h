#pragma once

#include "share/CustomUrlActivityProvider.h"

#include <QIcon>
#include <QObject>
#include <QString>

// One thing the share sheet offers to do with an exported file. The sheet
// asks whether it can handle the item, prepares it with the item when it is
// chosen, then performs it; the activity ends, once, with activityDidFinish.
class ShareActivity : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // One of the ShareActivityType names.
    virtual QString activityType() const = 0;
    // The button's text, translated.
    virtual QString activityTitle() const = 0;
    virtual QIcon activityImage() const { return {}; }
    virtual bool canPerformWithActivityItem(const CustomUrlActivityProvider &item) const = 0;
    virtual void prepareWithActivityItem(const CustomUrlActivityProvider &item) = 0;
    // Does the work; an activity that asks something first (a save dialog, a
    // print dialog) shows it over the window of `over`.
    virtual void performActivity(QWidget *over) = 0;

Q_SIGNALS:
    // completed: the file went where the user wanted. Not completed with an
    // empty reason: the user cancelled; with a reason: it failed, and the
    // reason says why in plain words.
    void activityDidFinish(bool completed, const QString &reason);
};
