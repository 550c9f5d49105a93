/*
 * Checks the share sheet as a user meets it: which activity tiles it offers for each export
 * format, how closing it is reported, how the keyboard moves between tiles, and where it sits on
 * tablet and phone screens. The fixture builds each sheet with OpenInAnotherApplication and
 * SaveToCameraRoll first, then any extra activities, and appends every completed signal to told.
 * HeldActivity records what it was prepared with and where it was performed, and finishes only
 * when the test calls end, so a test can inspect the sheet while an activity runs. Each case
 * presents a sheet, acts on it, then waits for the sheet object to be destroyed before the next
 * case.
 */
#include "share/OpenInAnotherApplicationActivity.h"
#include "share/SaveToCameraRollActivity.h"
#include "share/ShareActivityButton.h"
#include "share/ShareActivityType.h"
#include "share/ShareSheetViewController.h"
#include "shell/StoryButton.h"
#include "shell/StoryVerticalPopoverView.h"
#include "support/Eventually.h"
#include "support/ShareHome.h"
#include "support/ShellScreen.h"

#include <QPointer>
#include <QTest>

#include <functional>

using fwtest::ShellScreen;

namespace {

// An activity the test finishes by hand.
class HeldActivity : public ShareActivity
{
public:
    explicit HeldActivity(const QString &type) : m_type(type) {}

    QString activityType() const override { return m_type; }
    QString activityTitle() const override { return QStringLiteral("Held ") + m_type; }
    bool canPerformWithActivityItem(const CustomUrlActivityProvider &) const override { return true; }
    // Keeps the file path it was handed, so a test can check which file the sheet passed to the
    // chosen activity.
    void prepareWithActivityItem(const CustomUrlActivityProvider &item) override { prepared = item.filePath(); }
    // performedOver stays null until the sheet runs the activity; tests poll it to know the
    // activity has started.
    void performActivity(QWidget *over) override { performedOver = over; }

    // Can be called more than once; ChosenActivitysEndReachesCompletedOnce calls it twice to check
    // the sheet reports only the first end.
    void end(bool completed, const QString &reason) { Q_EMIT activityDidFinish(completed, reason); }

    QString prepared;
    QWidget *performedOver = nullptr;

private:
    QString m_type;
};

// One record per completed signal; an empty type means the sheet closed with no activity chosen.
struct Told {
    QString type;
    bool completed = false;
    QString reason;
};

class ShareSheetTest : public ShellScreen
{
protected:
    CustomUrlActivityProvider item(BookExportFormat format)
    {
        // The file is named book inside home, which is why the chosen-activity test expects the
        // outbox path plus /book.
        return {format, home.makeFile(QStringLiteral("book"), "bytes"), QStringLiteral("The Sea"), QStringLiteral("Mia")};
    }

    // The sheet as the library builds it: its own two activities first, copy
    // left out for movies and pictures.
    ShareSheetViewController *sheetFor(BookExportFormat format, std::vector<ShareActivity *> extra = {})
    {
        std::vector<ShareActivity *> activities{new OpenInAnotherApplicationActivity, new SaveToCameraRollActivity};
        // Extras go after the two built-in activities, so with PDF, where saving to the camera
        // roll is not offered, an extra lands at index 1.
        activities.insert(activities.end(), extra.begin(), extra.end());
        auto *sheet = ShareSheetViewController::initWithActivityItem(item(format), activities);
        sheet->setSubject(QStringLiteral("I want to share a story with you"));
        // Only movies and image sequences drop copy, which is why the PDF and BookPackage cases in
        // the first test still offer copyToPasteboard.
        if (format == BookExportFormat::Movie || format == BookExportFormat::ImageSequence)
            sheet->setExcludedActivityTypes({ShareActivityType::copyToPasteboard});
        QObject::connect(sheet, &ShareSheetViewController::completed, &screen(),
                         [this](const QString &type, bool completed, const QString &reason) {
                             // Every emission is appended rather than overwritten, so a test can
                             // count how many times the sheet reported; tests clear told before
                             // each case.
                             told.append({type, completed, reason});
                         });
        return sheet;
    }

    // Returns a QPointer so callers can detect, by it turning null, that the sheet has been
    // destroyed.
    QPointer<ShareSheetViewController> present(ShareSheetViewController *sheet, const QRectF &anchor = {400, 300, 80, 80})
    {
        sheet->presentFrom(&screen(), anchor);
        // EXPECT rather than ASSERT, so the sheet is still returned and the case goes on if
        // transitions do not settle.
        EXPECT_TRUE(waitForTransitions(&screen()));
        return sheet;
    }

    static QStringList typesOf(const std::vector<ShareActivity *> &activities)
    {
        QStringList types;
        for (const ShareActivity *activity : activities)
            types.append(activity->activityType());
        return types;
    }

    fwtest::ShareHome home;
    QList<Told> told;
};

TEST_F(ShareSheetTest, OffersTheActivitiesThatFitTheFormat)
{
    namespace T = ShareActivityType;
    const struct {
        BookExportFormat format;
        QStringList offered;
    } cases[] = {
        {BookExportFormat::Movie, {T::openInAnotherApplication, T::saveToCameraRoll, T::saveCopy, T::mail}},
        {BookExportFormat::ImageSequence, {T::openInAnotherApplication, T::saveToCameraRoll, T::saveCopy, T::mail}},
        {BookExportFormat::PDF, {T::openInAnotherApplication, T::saveCopy, T::mail, T::copyToPasteboard, T::print}},
        {BookExportFormat::BookPackage, {T::openInAnotherApplication, T::saveCopy, T::mail, T::copyToPasteboard}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.format));
        QPointer<ShareSheetViewController> sheet = present(sheetFor(c.format));
        // Order matters: the list is compared in the sheet's display order, e.g. PDF offers print
        // and copy but not save to camera roll.
        EXPECT_EQ(typesOf(sheet->shownActivities()), c.offered);
        const QList<ShareActivityButton *> buttons = sheet->activityButtons();
        // Fatal here so the per-button checks below run only when there is one tile per offered
        // activity.
        ASSERT_EQ(buttons.size(), c.offered.size());
        for (ShareActivityButton *button : buttons) {
            EXPECT_TRUE(button->isVisible());
            EXPECT_FALSE(button->accessibleName().isEmpty());
            EXPECT_EQ(button->accessibleName(), button->activity()->activityTitle());
        }
        EXPECT_FALSE(sheet->accessibleName().isEmpty());
        sheet->closePopup();
        // Waiting for the sheet to be destroyed keeps one case's sheet from still being on screen
        // when the next is presented.
        ASSERT_EVENTUALLY(!sheet);
    }
}

TEST_F(ShareSheetTest, ClosedWithoutAChoiceTellsOnceWithNoActivity)
{
    const struct {
        const char *name;
        DeviceProfile device;
        std::function<void(ShareSheetViewController *)> close;
    } cases[] = {
        {"tap outside", DeviceProfile::tablet(),
         [](ShareSheetViewController *sheet) {
             // Clicks near the top-left corner, away from the default anchor at 400,300 where the
             // popover sits.
             QTest::mouseClick(sheet->backgroundButton(), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"Esc", DeviceProfile::tablet(),
         [](ShareSheetViewController *sheet) { QTest::keyClick(sheet->focusWidget(), Qt::Key_Escape); }},
        {"Cancel on a phone", DeviceProfile::phone(),
         [](ShareSheetViewController *sheet) {
             // A fatal assertion inside the lambda returns only from the lambda; the loop then
             // still waits for the sheet to go.
             ASSERT_TRUE(sheet->cancelButton());
             QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        useDevice(c.device);
        QPointer<ShareSheetViewController> sheet = present(sheetFor(BookExportFormat::PDF));
        c.close(sheet);
        ASSERT_EVENTUALLY(!sheet);
        // Exactly one report per close, with empty type, not completed and empty reason.
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first().type, QString());
        EXPECT_FALSE(told.first().completed);
        EXPECT_EQ(told.first().reason, QString());
    }
}

TEST_F(ShareSheetTest, ChosenActivitysEndReachesCompletedOnce)
{
    const struct {
        const char *name;
        bool completed;
        QString reason;
    } cases[] = {{"completed", true, {}}, {"cancelled", false, {}}, {"failed", false, QStringLiteral("Disk full.")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        auto *held = new HeldActivity(QStringLiteral("held"));
        QPointer<ShareSheetViewController> sheet = present(sheetFor(BookExportFormat::PDF, {held}));
        // Index 1 because PDF drops save to camera roll: open-in, held, save copy, mail, copy,
        // print.
        ShareActivityButton *button = sheet->activityButtons().at(1);
        ASSERT_EQ(button->activity(), held) << "after the library's own, before the standard ones";
        QTest::mouseClick(button, Qt::LeftButton);
        // The activity is performed over the screen, not over the sheet, which is hidden while it
        // runs.
        ASSERT_EVENTUALLY(held->performedOver == &screen());
        EXPECT_EQ(held->prepared, home.outbox() + QStringLiteral("/book"));
        EXPECT_FALSE(sheet->isVisible()) << "the sheet steps aside while the activity runs";
        EXPECT_EQ(sheet->runningActivity(), held);
        // Neither Esc nor closePopup while the activity runs may end the sheet or produce a
        // report.
        QTest::keyClick(&screen(), Qt::Key_Escape);
        sheet->closePopup();
        EXPECT_TRUE(told.isEmpty()) << "nothing is told before the activity ends";
        held->end(c.completed, c.reason);
        // The second end must be ignored; told keeps only the first end's completed flag and
        // reason.
        held->end(true, {});
        ASSERT_EVENTUALLY(!sheet);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first().type, QStringLiteral("held"));
        EXPECT_EQ(told.first().completed, c.completed);
        EXPECT_EQ(told.first().reason, c.reason);
    }
}

TEST_F(ShareSheetTest, KeyboardMovesThroughTheTilesAndEnterChooses)
{
    // Tablet and small phone lay the tiles out in different rows, so the arrow keys are checked on
    // both.
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(device.screenSize().width());
        told.clear();
        useDevice(device);
        auto *held = new HeldActivity(QStringLiteral("held"));
        QPointer<ShareSheetViewController> sheet = present(sheetFor(BookExportFormat::PDF, {held}));
        const QList<ShareActivityButton *> buttons = sheet->activityButtons();
        // The five PDF activities plus held.
        ASSERT_EQ(buttons.size(), 6);
        EXPECT_EQ(sheet->focusWidget(), buttons.first()) << "the first tile has the focus";
        QTest::keyClick(buttons.first(), Qt::Key_Right);
        EXPECT_EQ(sheet->focusWidget(), buttons.at(1));
        QTest::keyClick(buttons.at(1), Qt::Key_Left);
        EXPECT_EQ(sheet->focusWidget(), buttons.first());
        // Down goes one row down, to the tile below.
        QTest::keyClick(buttons.first(), Qt::Key_Down);
        // How far Down jumps depends on tiles per row, so the target is read from the focus and
        // checked only for sharing the first tile's x.
        const int below = int(buttons.indexOf(qobject_cast<ShareActivityButton *>(sheet->focusWidget())));
        EXPECT_GT(below, 0);
        EXPECT_EQ(buttons.at(below)->x(), buttons.first()->x());
        QTest::keyClick(buttons.at(below), Qt::Key_Up);
        EXPECT_EQ(sheet->focusWidget(), buttons.first());
        QTest::keyClick(buttons.first(), Qt::Key_Tab);
        EXPECT_EQ(sheet->focusWidget(), buttons.at(1));
        QTest::keyClick(buttons.at(1), Qt::Key_Tab);
        EXPECT_EQ(sheet->focusWidget(), buttons.at(2));
        // Backtab returns focus to index 1, the held tile, so Return chooses it.
        QTest::keyClick(buttons.at(2), Qt::Key_Backtab);
        ASSERT_EQ(buttons.at(1)->activity(), held);
        QTest::keyClick(buttons.at(1), Qt::Key_Return);
        ASSERT_EVENTUALLY(held->performedOver);
        held->end(true, {});
        ASSERT_EVENTUALLY(!sheet);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.first().type, QStringLiteral("held"));
    }
}

TEST_F(ShareSheetTest, PointsAtTheBookOnATabletAndRisesFromTheBottomOnAPhone)
{
    const QRectF anchor(700, 120, 100, 100);
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        SCOPED_TRACE(device.screenSize().width());
        useDevice(device);
        QPointer<ShareSheetViewController> sheet =
            present(sheetFor(BookExportFormat::PDF, {new HeldActivity(QStringLiteral("held"))}), anchor);
        QWidget *content = sheet->contentView();
        ASSERT_TRUE(content);
        // Screen rectangle at the origin with the device's size, so the sheet must fit entirely on
        // the device screen.
        const QRect screenRect(QPoint(0, 0), device.screenSize().toSize());
        EXPECT_TRUE(screenRect.contains(content->geometry())) << "whole sheet on the screen";
        for (ShareActivityButton *button : sheet->activityButtons())
            EXPECT_TRUE(content->rect().contains(button->geometry())) << "every tile inside the sheet";
        if (device.isTablet()) {
            EXPECT_TRUE(qobject_cast<StoryVerticalPopoverView *>(content));
            // With anchor 700,120,100,100 the popover's top must be at y 220, the anchor's bottom.
            EXPECT_EQ(content->y(), qRound(anchor.bottom())) << "below the book it points at";
            EXPECT_FALSE(sheet->cancelButton());
        } else {
            // On phones the sheet rises from the bottom and stops 10 pixels above the screen's
            // last row.
            EXPECT_EQ(content->geometry().bottom(), screenRect.bottom() - 10);
            ASSERT_TRUE(sheet->cancelButton());
            EXPECT_TRUE(content->rect().contains(sheet->cancelButton()->geometry()));
        }
        sheet->closePopup();
        ASSERT_EVENTUALLY(!sheet);
    }
}

} // namespace
