/*
 * Drives StoreReviewUtility through scripted sequences of review sections and checks three
 * results: the points kept in Preferences::reviewCompletion(), the reports after which
 * ratingViewShown fired, and the stored rating status. SetUp writes a store page address into the
 * user settings file and shows a home StoryViewController on the test screen. newRun() swaps in a
 * fresh utility and signal spy to stand for a restart, while Preferences carry over. play() feeds
 * reports in order and waits out the screen fade when asking is allowed.
 */
#include "grownup/StoreReviewUtility.h"
#include "grownup/ServiceSettings.h"
#include "shell/Preferences.h"
#include "shell/ReviewActivity.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/OpenedAddresses.h"
#include "support/SelfChild.h"
#include "support/ShellScreen.h"

#include <QAbstractButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using fwtest::ShellScreen;

namespace {

using Section = ReviewSection;

// One call to updateAndShowRatingIfNeedWithItem; mayAsk is its second argument and also decides
// whether play() waits for the prompt.
struct Report {
    Section section;
    bool mayAsk = false;
    bool newRun = false; // the program was started again before this report
};

// Writes the address under links/storePage in the INI file at ServiceSettings::userFilePath();
// QSettings writes it out when the object goes out of scope.
void reviewConfigureStorePage(const QString &address)
{
    QSettings file(ServiceSettings::userFilePath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("links/storePage"), address);
}

} // namespace

class StoreReviewTest : public ShellScreen
{
protected:
    void SetUp() override
    {
        ShellScreen::SetUp();
        reviewConfigureStorePage(QStringLiteral("https://store.example.org/fablewick"));
        Preferences::shared().setAdultGate(false);
        m_home = new StoryViewController(&screen());
        m_home->setGeometry(screen().rect());
        m_home->show();
        newRun();
    }

    // Only the utility is replaced, so its per-run state starts over while Preferences stay; the
    // spy is recreated because it must watch the new object.
    void newRun()
    {
        m_utility = std::make_unique<StoreReviewUtility>();
        m_utility->setRootScreen(m_home);
        m_asked = std::make_unique<QSignalSpy>(m_utility.get(), &StoreReviewUtility::ratingViewShown);
    }

    // Plays the reports; the report numbers (1-based) after which the grown-ups were asked.
    std::vector<int> play(const std::vector<Report> &reports)
    {
        std::vector<int> askedAfter;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            if (reports[i].newRun)
                newRun();
            // Counting before the call keeps a signal from an earlier report from being credited
            // to this one.
            const qsizetype before = m_asked->size();
            m_utility->updateAndShowRatingIfNeedWithItem(reports[i].section, reports[i].mayAsk);
            // The request waits for the screen being left to fade.
            if (reports[i].mayAsk)
                m_asked->wait(StoryViewController::crossDissolveMs + 400);
            if (m_asked->size() > before)
                askedAfter.push_back(int(i) + 1);
        }
        return askedAfter;
    }

    // The first alert among the screen's children, or null when none is open.
    StoryAlertController *prompt() { return screen().findChild<StoryAlertController *>(); }

    StoryViewController *m_home = nullptr;
    std::unique_ptr<StoreReviewUtility> m_utility;
    std::unique_ptr<QSignalSpy> m_asked;
};

TEST_F(StoreReviewTest, PointsAndTheOneRequestFollowTheTable)
{
    struct Case {
        const char *story;
        std::vector<Report> reports;
        QMap<QString, int> points;
        std::vector<int> askedAfter;
    };
    // In the first case the prompt comes after report 4, and report 5 starts a new run with asking
    // allowed yet must not ask again. The points map is compared with reviewCompletion() as a
    // whole, so a key that never earned points must be absent.
    const Case cases[] = {
        {"first launch: author, book, edit, back; then again",
         {{Section::appOpened}, {Section::userAdded}, {Section::bookCreated}, {Section::bookSaved, true},
          {Section::bookSaved, true, true}},
         {{"1", 10}, {"2", 10}, {"3", 10}, {"4", 40}},
         {4}},
        {"three launches reach 30 but only leaving the editor asks",
         {{Section::appOpened}, {Section::appOpened, false, true}, {Section::appOpened, false, true},
          {Section::bookCreated}, {Section::bookSaved, true}},
         {{"1", 30}, {"3", 10}, {"4", 20}},
         {5}},
        {"books stop earning at 30",
         {{Section::bookCreated}, {Section::bookCreated}, {Section::bookCreated}, {Section::bookCreated},
          {Section::bookCreated}},
         {{"3", 30}},
         {}},
        {"opening earns past 40 once per run only",
         {{Section::appOpened}, {Section::appOpened}, {Section::appOpened}, {Section::appOpened},
          {Section::appOpened}, {Section::appOpened, false, true}},
         {{"1", 50}},
         {}},
        {"saving ends above its limit; sharing earns 40 once",
         {{Section::bookSaved}, {Section::bookSaved}, {Section::bookSaved}, {Section::bookShared},
          {Section::bookShared}},
         {{"4", 40}, {"5", 40}},
         {}},
    };
    for (const Case &c : cases) {
        // Each case starts from empty points, an unset rating status and a new utility, so nothing
        // earned or asked in one case carries into the next.
        Preferences::shared().setReviewCompletion({});
        Preferences::shared().setAppRatingStatus(false);
        newRun();
        EXPECT_EQ(play(c.reports), c.askedAfter) << c.story;
        EXPECT_EQ(Preferences::shared().reviewCompletion(), c.points) << c.story;
        // The status must be set exactly when the case asked at least once.
        EXPECT_EQ(Preferences::shared().appRatingStatus(), !c.askedAfter.empty()) << c.story;
        // A prompt left open is closed and its fade awaited; otherwise the next case's prompt()
        // could find this one.
        if (StoryAlertController *open = prompt()) {
            open->closePopup();
            ASSERT_TRUE(waitForTransitions(m_home));
        }
    }
}

TEST_F(StoreReviewTest, ThePromptAsksGrownUpsAndRateItOpensTheStorePage)
{
    fwtest::OpenedAddresses desktop;
    // The reports reach this test's utility through ReviewActivity; the sink is cleared right
    // after so it does not keep pointing at the utility.
    ReviewActivity::setSink(m_utility.get());
    ReviewActivity::report(Section::bookShared, false);
    ReviewActivity::report(Section::bookSaved, true);
    ReviewActivity::setSink(nullptr);
    EXPECT_EVENTUALLY(prompt() != nullptr);
    // EXPECT_EVENTUALLY only records a failure, so this assertion stops the test before a null
    // prompt() is used.
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->title(), QStringLiteral("Do you like Fablewick?"));
    QAbstractButton *rate = nullptr;
    for (QAbstractButton *button : prompt()->actionButtons())
        if (button->text() == QStringLiteral("Rate it"))
            rate = button;
    ASSERT_NE(rate, nullptr);
    QTest::mouseClick(rate, Qt::LeftButton);
    EXPECT_EVENTUALLY(!desktop.opened.isEmpty());
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://store.example.org/fablewick"))});
}

TEST_F(StoreReviewTest, WithoutAStorePageNothingIsAskedButTheRequestCounts)
{
    // Deleting the user settings file leaves no store page configured.
    QFile::remove(ServiceSettings::userFilePath());
    EXPECT_TRUE(play({{Section::bookShared}, {Section::bookSaved, true}}).empty());
    EXPECT_TRUE(Preferences::shared().appRatingStatus());
    EXPECT_EQ(prompt(), nullptr);
}

namespace {

// Started with "testMode": the request is recorded but nothing is shown.
const fwtest::ChildRegistration reviewTestModeChild(QStringLiteral("review-in-test-mode"), [](const QStringList &) {
    // Runs in a child process started with the testMode argument. It exits with 2 when the request
    // was not recorded, with 3 when the signal fired or a prompt appeared, and with 0 otherwise.
    reviewConfigureStorePage(QStringLiteral("https://store.example.org/fablewick"));
    QWidget screen;
    auto *home = new StoryViewController(&screen);
    screen.show();
    StoreReviewUtility utility;
    utility.setRootScreen(home);
    QSignalSpy asked(&utility, &StoreReviewUtility::ratingViewShown);
    utility.updateAndShowRatingIfNeedWithItem(ReviewSection::bookShared, false);
    utility.updateAndShowRatingIfNeedWithItem(ReviewSection::bookSaved, true);
    // A fixed wait longer than the fade, since passing here means no signal arrives to end a spy
    // wait early.
    QTest::qWait(StoryViewController::crossDissolveMs + 300);
    if (!Preferences::shared().appRatingStatus())
        return 2;
    return asked.isEmpty() && !screen.findChild<StoryAlertController *>() ? 0 : 3;
});

} // namespace

TEST_F(StoreReviewTest, LaunchedWithTestModeTheRequestIsRecordedButNotShown)
{
    // The child gets this process's FABLEWICK_HOME, so it works under the same home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FABLEWICK_HOME"), qEnvironmentVariable("FABLEWICK_HOME"));
    const fwtest::ChildResult child =
        fwtest::runSelfAsChild(QStringLiteral("review-in-test-mode"), {QStringLiteral("testMode")}, environment);
    // On failure the child's exit code and error output are printed.
    EXPECT_TRUE(child.succeeded()) << child.exitCode << child.err.toStdString();
}
