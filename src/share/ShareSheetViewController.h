#pragma once

#include "share/CustomUrlActivityProvider.h"
#include "share/ShareActivity.h"
#include "shell/StoryPopupViewController.h"

#include <QPointer>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class MailActivity;
class QGridLayout;
class ShareActivityButton;
class StoryButton;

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
    // Their buttons once presented, in the same order; the Cancel button
    // (phones only) is not among them.
    QList<ShareActivityButton *> activityButtons() const { return m_buttons; }
    StoryButton *cancelButton() const { return m_cancelButton; }
    // The activity chosen and still running, if any.
    ShareActivity *runningActivity() const { return m_chosen; }

    // Closing without a choice tells completed() first.
    void closePopup() override;

Q_SIGNALS:
    // activityType is empty when the sheet was closed without a choice.
    void completed(const QString &activityType, bool completed, const QString &reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusFirstControl() override;

private:
    ShareSheetViewController(const CustomUrlActivityProvider &item, std::vector<ShareActivity *> activities);
    void buildContent(const QRectF &anchor);
    void addButtons(QGridLayout *grid);
    void addCancelButton(QGridLayout *grid);
    QSize tileSize() const;
    int columnCount() const;
    void moveFocus(int key);
    void choose(ShareActivity *activity);
    void activityEnded(bool done, const QString &reason);
    void tell(const QString &activityType, bool done, const QString &reason);

    CustomUrlActivityProvider m_item;
    std::vector<ShareActivity *> m_activities;
    MailActivity *m_mail = nullptr;
    QStringList m_excluded;
    QPointer<QWidget> m_over;
    QList<ShareActivityButton *> m_buttons;
    StoryButton *m_cancelButton = nullptr;
    QPointer<ShareActivity> m_chosen;
    bool m_told = false;
};
