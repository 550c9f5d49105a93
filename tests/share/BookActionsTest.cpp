/*
 * Drives the library screen through a book's share and read actions end to end: the format
 * chooser, the grown-up gate, exports under a progress overlay, the share sheet and the alerts
 * that end each flow. The fixture gives an author one book and opens that author's library. choose
 * taps the book's tile and then a popover button, and shareAs continues through the chooser until
 * BookActionsController reports the sheet. OverlayWatch records what the progress overlays showed
 * while an export runs, so tests can check the status and per-page details after waitUntilExported
 * returns. Failures are forced by blocking the temporary folder or by damaging a page's file.
 */
#include "library/LibraryScreen.h"

#include "export/ExportJob.h"
#include "grownup/AdultGatePopoverViewController.h"
#include "library/StoryBookPopoverViewController.h"
#include "platform/Paths.h"
#include "share/BookActionsController.h"
#include "share/ShareActivityButton.h"
#include "share/StoryBookMoviePopoverViewController.h"
#include "share/ShareActivityType.h"
#include "share/ShareSheetViewController.h"
#include "shell/Preferences.h"
#include "shell/StoryProgressOverlay.h"
#include "shell/StoryUtils.h"
#include "support/ExportFixtures.h"
#include "support/ShareHome.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>

#include <set>

using fwtest::LibraryScreen;

namespace {

// The ASSERTs here return only from this helper, not from the calling test.
void writeText(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

class BookActionsTest : public LibraryScreen
{
protected:
    void SetUp() override
    {
        LibraryScreen::SetUp();
        // The gate is off after setup, so tests that need it turn it on themselves.
        Preferences::shared().setAdultGate(false);
    }

    // The loop adds pages - 1 pages. The counts checked below bear out that the book then has
    // pages pages: three pages report progress as Page n of 4, counting the back page.
    StoryLibraryViewController *libraryWithBook(const QString &title = QStringLiteral("Trip"), int pages = 3)
    {
        auto anna = addAuthor(QStringLiteral("Anna"));
        auto book = addBook(*anna, title, 2);
        for (int i = 1; i < pages; ++i)
            EXPECT_TRUE(book->addPageWithTitle(QString()));
        return openLibrary(anna);
    }

    // Taps the book's tile and the popover's button.
    void choose(StoryLibraryViewController *library, StoryButton *(StoryBookPopoverViewController::*button)() const)
    {
        click(tile(library, 0));
        const auto popovers = shown<StoryBookPopoverViewController>();
        // Exactly one popover must be open, so a popover left over from an earlier step fails here
        // instead of taking the click.
        ASSERT_EQ(popovers.size(), 1);
        click((popovers.first()->*button)());
    }

    // Shares the first book in the chosen format and waits for the sheet.
    ShareSheetViewController *shareAs(StoryLibraryViewController *library, const QString &format)
    {
        // The spy exists before the tap, so a sheet shown without waiting is still caught.
        QSignalSpy sheets(library->bookActions(), &BookActionsController::shareSheetShown);
        choose(library, &StoryBookPopoverViewController::shareButton);
        EXPECT_EVENTUALLY(alert() && alert()->title() == QStringLiteral("How would you like to share it?"));
        if (!alert())
            return nullptr;
        answer(alert(), format);
        EXPECT_EVENTUALLY(sheets.size() == 1);
        // The sheet is the signal's first argument. An empty spy yields null so that callers can
        // ASSERT on it.
        return sheets.isEmpty() ? nullptr : sheets.first().first().value<ShareSheetViewController *>();
    }

    QList<StoryProgressOverlay *> overlays()
    {
        QList<StoryProgressOverlay *> visible;
        // Only visible overlays count; a hidden one among the children is not showing an export.
        for (auto *overlay : screen().findChildren<StoryProgressOverlay *>()) {
            if (overlay->isVisible())
                visible.append(overlay);
        }
        return visible;
    }

    // What the progress overlays showed from now on: each overlay is watched
    // from the moment it is shown, and each progress it is told is read as it
    // is told, so nothing the export reports in between is missed.
    class OverlayWatch : public QObject
    {
    public:
        // At first only the window is filtered. ChildPolished reaches a widget's direct parent, so
        // only overlays that are direct children of this window get watched.
        explicit OverlayWatch(QWidget *window) { window->installEventFilter(this); }
        std::set<QString> statuses;
        std::set<QString> details;
        int paints = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // An overlay seen at polish time is added to the watch. Paints are counted only for
            // overlays, because the window's own paint events also pass through this filter.
            if (event->type() == QEvent::ChildPolished)
                watch(qobject_cast<StoryProgressOverlay *>(static_cast<QChildEvent *>(event)->child()));
            else if (event->type() == QEvent::Paint && qobject_cast<StoryProgressOverlay *>(watched))
                ++paints;
            // Events are passed on unchanged, so the filter swallows nothing.
            return QObject::eventFilter(watched, event);
        }

    private:
        void watch(StoryProgressOverlay *overlay)
        {
            // The check keeps an overlay polished more than once from being hooked up again.
            if (!overlay || m_watched.contains(overlay))
                return;
            m_watched.append(overlay);
            overlay->installEventFilter(this);
            // The status is read once, when the overlay is first seen. Details are read at each
            // progress change, so every page label is captured even when several come between two
            // event loop turns.
            statuses.insert(overlay->status());
            QObject::connect(overlay->progressBar(), &QProgressBar::valueChanged, this,
                             [this, overlay] { details.insert(overlay->detail()); });
        }

        QList<QPointer<QObject>> m_watched;
    };
    static void waitUntilExported(StoryLibraryViewController *library)
    {
        // Exports can take a while, so the wait allows a minute.
        EXPECT_EVENTUALLY_WITHIN(60000, !library->bookActions()->isExporting());
    }
};

TEST_F(BookActionsTest, SharingOffersTheFormatsAtOnceWithTheGateOff)
{
    const struct {
        const char *name;
        DeviceProfile profile;
        QStringList titles;
    } devices[] = {
        {"tablet", DeviceProfile::tablet(), {"Movie", "PDF Book", "Image Sequence (no audio)", "E-book (EPUB)", "Book Package"}},
        {"phone", DeviceProfile::phone(), {"Movie", "PDF Book", "Image Sequence (no audio)", "E-book (EPUB)", "Book Package", "Cancel"}},
    };
    for (const auto &device : devices) {
        SCOPED_TRACE(device.name);
        useDevice(device.profile);
        // The gate flag is armed on purpose: with the grown-up gate preference off, reaching the
        // chooser must disarm it instead of asking.
        StoryUtils::sharedUtils().setParentalGateActive(true);
        auto *library = libraryWithBook(QString::fromLatin1(device.name));
        choose(library, &StoryBookPopoverViewController::shareButton);
        ASSERT_EVENTUALLY(alert());
        EXPECT_EQ(alert()->title(), QStringLiteral("How would you like to share it?"));
        // The phone's chooser adds a Cancel entry that the tablet's lacks.
        EXPECT_EQ(titlesOf(alert()), device.titles);
        EXPECT_FALSE(StoryUtils::sharedUtils().parentalGateActive()) << "reaching the chooser disarms the gate";
        QTest::keyClick(alert(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(!alert());
        EXPECT_FALSE(library->bookActions()->isExporting());
        // Closing the library and waiting for its transition leaves a clean screen for the next
        // device.
        library->dismissViewController();
        EXPECT_TRUE(waitForTransitions(&screen()));
    }
}

TEST_F(BookActionsTest, WithTheGateOnEveryShareAsksAGrownUpAndClosingTheGateSharesNothing)
{
    Preferences::shared().setAdultGate(true);
    auto *library = libraryWithBook();
    const auto gate = [&]() -> AdultGatePopoverViewController * {
        return qobject_cast<AdultGatePopoverViewController *>(library->presentedViewController());
    };

    choose(library, &StoryBookPopoverViewController::shareButton);
    ASSERT_EVENTUALLY(gate());
    EXPECT_FALSE(alert()) << "nothing is offered before the gate is passed";
    // Escape on the gate's focused field closes it without sharing anything.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EVENTUALLY(!gate());
    EXPECT_FALSE(alert());

    // Done twice to show that passing the gate once does not skip it the next time.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        choose(library, &StoryBookPopoverViewController::shareButton);
        ASSERT_EVENTUALLY(gate()) << "asked again, whatever the gate's arming says";
        auto *answerField = gate()->outlet<QLineEdit>(QStringLiteral("answerField"));
        ASSERT_TRUE(answerField);
        // The typed answer to the challenge comes from the gate itself.
        QTest::keyClicks(answerField, gate()->typedChallengeAnswer());
        QTest::keyClick(answerField, Qt::Key_Return);
        ASSERT_EVENTUALLY(alert() && alert()->title() == QStringLiteral("How would you like to share it?"));
        QTest::keyClick(alert(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(!alert());
    }
}

TEST_F(BookActionsTest, EachFormatIsMadeUnderTheProgressOverlayPageByPageAndHandedToTheSheet)
{
    namespace T = ShareActivityType;
    const struct {
        const char *choice;
        const char *status;
        ExportJob::Kind kind;
        QStringList offered;
    } formats[] = {
        {"Movie", "Building your Movie", ExportJob::Kind::Movie,
         {T::openInAnotherApplication, T::saveToCameraRoll, T::saveCopy, T::mail}},
        {"PDF Book", "Building your PDF Book", ExportJob::Kind::PDF,
         {T::openInAnotherApplication, T::saveCopy, T::mail, T::copyToPasteboard, T::print}},
        {"Image Sequence (no audio)", "Generating Images", ExportJob::Kind::ImageSequence,
         {T::openInAnotherApplication, T::saveToCameraRoll, T::saveCopy, T::mail}},
        {"E-book (EPUB)", "Building your E-book", ExportJob::Kind::Epub,
         {T::openInAnotherApplication, T::saveCopy, T::mail, T::copyToPasteboard}},
        {"Book Package", "Packing your Book", ExportJob::Kind::BookPackage,
         {T::openInAnotherApplication, T::saveCopy, T::mail, T::copyToPasteboard}},
    };
    auto *library = libraryWithBook(QStringLiteral("Trip"), 3);
    for (const auto &format : formats) {
        SCOPED_TRACE(format.choice);
        QSignalSpy sheets(library->bookActions(), &BookActionsController::shareSheetShown);
        choose(library, &StoryBookPopoverViewController::shareButton);
        ASSERT_EVENTUALLY(alert());
        // The watch is built after the chooser appears and before the answer, so the overlay is
        // watched from the moment the export shows it.
        const OverlayWatch seen(&screen());
        answer(alert(), QString::fromLatin1(format.choice));
        waitUntilExported(library);
        // A single status for the whole export: the overlay never showed another title.
        EXPECT_EQ(seen.statuses, std::set<QString>{QString::fromLatin1(format.status)});
        // The page-by-page checks leave out the book package.
        if (format.kind != ExportJob::Kind::BookPackage) {
            // Three pages and the back page.
            EXPECT_EQ(seen.details, (std::set<QString>{QStringLiteral("Page 2 of 4"), QStringLiteral("Page 3 of 4"),
                                                        QStringLiteral("Page 4 of 4")}));
            EXPECT_GE(seen.paints, 2) << "the overlay is painted again as the pages go by";
        }
        ASSERT_EVENTUALLY(sheets.size() == 1);
        // The streamed title is built only when the expectation fails, that is, only when an alert
        // exists.
        EXPECT_FALSE(alert()) << qPrintable(alert()->title());
        auto *sheet = sheets.first().first().value<ShareSheetViewController *>();
        ASSERT_TRUE(sheet);
        QStringList offered;
        for (ShareActivity *activity : sheet->shownActivities())
            offered.append(activity->activityType());
        // The comparison covers order as well as content: each format offers its own list in a
        // fixed order.
        EXPECT_EQ(offered, format.offered);
        sheet->closePopup();
        ASSERT_EVENTUALLY(shown<ShareSheetViewController>().isEmpty());
        EXPECT_FALSE(alert()) << "a sheet closed without a choice says nothing";
    }
    // Each export's file is where the sheet was given it.
    const auto book = library->user()->books().first();
    // A fresh ExportJob here only works out where that kind's file goes. Three of the five kinds
    // are checked.
    for (const auto kind : {ExportJob::Kind::Movie, ExportJob::Kind::PDF, ExportJob::Kind::Epub}) {
        ExportJob job(*book, kind);
        EXPECT_TRUE(QFile::exists(job.targetPath())) << qPrintable(job.targetPath());
    }
}

TEST_F(BookActionsTest, TheSheetsEndIsToldInOneAlert)
{
    const struct {
        const char *what;
        QString activityType;
        bool completed;
        QString reason;
        QString title; // empty: no alert
        QString message;
        QString button;
    } cases[] = {
        {"closed without a choice", {}, false, {}, {}, {}, {}},
        {"saved", ShareActivityType::saveCopy, true, {}, "Your book has successfully been shared", {}, "Okay"},
        {"mail cancelled", ShareActivityType::mail, false, {},
         QStringLiteral("Oops, that didn’t work, please try again or contact our support team"), {}, "Dismiss"},
        {"mail failed", ShareActivityType::mail, false, "No e-mail program is set up.",
         QStringLiteral("Oops, that didn’t work, please try again or contact our support team"),
         "No e-mail program is set up.", "Dismiss"},
    };
    auto *library = libraryWithBook();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShareSheetViewController *sheet = shareAs(library, QStringLiteral("PDF Book"));
        ASSERT_TRUE(sheet);
        // Emitting the sheet's completion directly picks the outcome without running a real
        // activity. Any alert comes only after the sheet closes.
        Q_EMIT sheet->completed(c.activityType, c.completed, c.reason);
        sheet->closePopup();
        ASSERT_EVENTUALLY(shown<ShareSheetViewController>().isEmpty());
        if (c.title.isEmpty()) {
            EXPECT_FALSE(alert());
            continue;
        }
        ASSERT_EVENTUALLY(alert());
        EXPECT_EQ(alert()->title(), c.title);
        EXPECT_EQ(alert()->message(), c.message);
        // The button differs by outcome: Okay after success and Dismiss after a failure.
        answer(alert(), c.button);
        EXPECT_FALSE(alert());
    }
}

TEST_F(BookActionsTest, AFailedExportSaysWhyOnceAndOpensNoSheet)
{
    auto *library = libraryWithBook();
    // A file where the temporary folder should be: no export can write.
    const QString blocker = temporary() + QStringLiteral("/file");
    writeText(blocker, "a file where a folder should be");
    // Every export's temporary path now runs through a regular file, so writing fails for each
    // format.
    Paths::setTemporaryFolder(blocker);
    for (const char *format : {"Movie", "Book Package"}) {
        SCOPED_TRACE(format);
        QSignalSpy sheets(library->bookActions(), &BookActionsController::shareSheetShown);
        choose(library, &StoryBookPopoverViewController::shareButton);
        ASSERT_EVENTUALLY(alert());
        answer(alert(), QString::fromLatin1(format));
        ASSERT_EVENTUALLY(alert() && alert()->title() == QStringLiteral("The book could not be exported"));
        // The message names the path that blocked the export.
        EXPECT_TRUE(alert()->message().contains(blocker)) << qPrintable(alert()->message());
        answer(alert(), QStringLiteral("OK"));
        EXPECT_FALSE(alert()) << "one alert";
        // A failed export leaves neither a sheet nor an overlay behind.
        EXPECT_TRUE(sheets.isEmpty());
        EXPECT_TRUE(overlays().isEmpty());
    }
}

TEST_F(BookActionsTest, WhatAnExportLeftOutIsToldWhenSharingEnds)
{
    auto *library = libraryWithBook(QStringLiteral("Torn"), 2);
    const auto book = library->user()->books().first();
    book->loadPages();
    // Page 2's metadata is overwritten with text that is no page. The export still completes and
    // reports that page as shown empty.
    writeText(book->pages()[1]->metaPath(), "not a page");
    ShareSheetViewController *sheet = shareAs(library, QStringLiteral("PDF Book"));
    ASSERT_TRUE(sheet);
    Q_EMIT sheet->completed(ShareActivityType::saveCopy, true, {});
    sheet->closePopup();
    ASSERT_EVENTUALLY(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Your book has successfully been shared"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("Page 2: the page could not be read and is shown empty")))
        << qPrintable(alert()->message());
}

TEST_F(BookActionsTest, ReadingPlaysTheMovieOnceEvenWhenAskedAgainWhileItIsMade)
{
    auto *library = libraryWithBook(QStringLiteral("Trip"), 2);
    QSignalSpy players(library->bookActions(), &BookActionsController::playerShown);
    const OverlayWatch seen(&screen());
    const auto book = library->user()->books().first();
    library->bookActions()->readBook(book);
    // readBook starts the movie export at once, so the overlay is up without an event loop turn.
    ASSERT_TRUE(library->bookActions()->isExporting());
    ASSERT_EQ(overlays().size(), 1);
    EXPECT_EQ(overlays().first()->status(), QStringLiteral("Building your Movie"));
    // A second read and a share are requested while the export runs, and both must be ignored.
    library->bookActions()->readBook(book);
    library->bookActions()->shareBookAs(book, BookActionsController::shareChoices().front(), {});
    EXPECT_EQ(overlays().size(), 1) << "nothing else starts while the movie is made";
    waitUntilExported(library);
    // Two pages and the back page.
    EXPECT_EQ(seen.details, (std::set<QString>{QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3")}));
    ASSERT_EVENTUALLY(players.size() == 1);
    // The short wait gives a second player time to appear if one was queued by mistake.
    QTest::qWait(200);
    EXPECT_EQ(players.size(), 1) << "the second read was ignored";
    EXPECT_FALSE(shown<ShareSheetViewController>().size()) << "and so was the share";
}

TEST_F(BookActionsTest, WhatTheMovieLeftOutIsToldOnceThePlayerCloses)
{
    auto *library = libraryWithBook(QStringLiteral("Torn"), 2);
    const auto book = library->user()->books().first();
    book->loadPages();
    writeText(book->pages()[1]->metaPath(), "not a page");
    QSignalSpy players(library->bookActions(), &BookActionsController::playerShown);
    choose(library, &StoryBookPopoverViewController::readButton);
    EXPECT_EVENTUALLY_WITHIN(60000, players.size() == 1);
    ASSERT_EQ(players.size(), 1);
    EXPECT_FALSE(alert()) << "nothing stands in front of the movie";
    auto *player = qobject_cast<StoryBookMoviePopoverViewController *>(
        players.first().first().value<StoryViewController *>());
    ASSERT_TRUE(player);
    // The note about the damaged page appears only after the player is closed.
    click(player->closeButton());
    ASSERT_EVENTUALLY(alert());
    EXPECT_EQ(alert()->title(), QStringLiteral("Your movie is missing something"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("Page 2: the page could not be read and is shown empty")))
        << qPrintable(alert()->message());
}

TEST_F(BookActionsTest, FromTheBooksTileToAMovieInTheVideosFolder)
{
    // ShareHome provides the folder the movie is saved into and must be valid before anything
    // runs.
    const fwtest::ShareHome home;
    ASSERT_TRUE(home.isValid());
    auto *library = libraryWithBook(QStringLiteral("Trip"), 2);
    ShareSheetViewController *sheet = shareAs(library, QStringLiteral("Movie"));
    ASSERT_TRUE(sheet);
    ShareActivityButton *saveToVideos = nullptr;
    // The button is found by its activity type, not by its position.
    for (ShareActivityButton *button : sheet->activityButtons()) {
        if (button->activity()->activityType() == ShareActivityType::saveToCameraRoll)
            saveToVideos = button;
    }
    ASSERT_TRUE(saveToVideos);
    click(saveToVideos);

    // The sheet's word on sharing, over the library's on the saved movie.
    const QString movie = home.videos() + QStringLiteral("/Anna_Trip.mp4");
    // The sheet's success alert comes first, and only after Okay does the library's own alert
    // about the saved video appear.
    ASSERT_EVENTUALLY(alert() && alert()->title() == QStringLiteral("Your book has successfully been shared"));
    answer(alert(), QStringLiteral("Okay"));
    ASSERT_EVENTUALLY(alert() && alert()->title() == QStringLiteral("Your video was successfully saved"));
    EXPECT_TRUE(QFile::exists(movie)) << "told only once the movie is there";
    answer(alert(), QStringLiteral("OK"));
    EXPECT_FALSE(alert());

    // Two pages of four seconds and the four-second back page.
    const QByteArray duration = fwtest::runTool(
        QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", movie});
    // ffprobe prints the duration in seconds as plain text, so it is trimmed before the
    // conversion.
    EXPECT_NEAR(duration.trimmed().toDouble(), 12.0, 0.1) << duration.constData();
}

} // namespace
