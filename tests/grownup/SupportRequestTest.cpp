/*
 * Exercises SupportRequestController, the two-step support form: name, e-mail and subject come
 * first, then a description with an optional picture. When services.ini names a support service,
 * the fixture points SupportConfig at a local SupportServer whose mode picks the answers. The
 * tests then check the HTTP requests it records, a JPEG upload before one JSON ticket, and the
 * alert shown for each outcome. Without a service the form saves a text file and a picture
 * instead. openForm() must run before the other helpers, which act on the form held in m_form.
 */
#include "grownup/AttachmentPictureView.h"
#include "grownup/SupportConfig.h"
#include "grownup/SupportDescriptionEdit.h"
#include "grownup/SupportRequestController.h"
#include "platform/ProgramVersion.h"
#include "shell/PictureChooser.h"
#include "shell/StoryAlertController.h"
#include "shell/StoryButton.h"
#include "shell/StoryProgressOverlay.h"
#include "support/PictureFiles.h"
#include "support/StoreScreenFixture.h"
#include "support/SupportServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <chrono>

using fwtest::SupportServer;

namespace {

// Written to services.ini by useService() and expected back unchanged in the x-application-id and
// x-client-id headers.
const QString kAppId = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef");
const QString kClientId = QStringLiteral("mobile_sdk_client_0123456789abcdef0123");
// Shorter than the 3 second delay the failure cases give their servers, so the slow mode ends in a
// timeout.
constexpr std::chrono::milliseconds kShortTimeout{400};

// Default texts for the form; expectTextKept() compares the fields against the same values after a
// failure.
struct Typed {
    QString name = QStringLiteral("Ana Grown-Up");
    QString email = QStringLiteral("ana@example.org");
    QString subject = QStringLiteral("The pencil stops");
    QString description = QStringLiteral("After ten pages the pencil draws nothing.");
};

class SupportRequestTest : public fwtest::StoreScreenFixture
{
protected:
    // The services file is removed and the configuration reloaded before the base teardown, so a
    // later test that sets no service finds none configured.
    void TearDown() override
    {
        QFile::remove(servicesFile());
        SupportConfig::shared().initialiseSupport();
        StoreScreenFixture::TearDown();
    }

    static QString servicesFile() { return qEnvironmentVariable("FABLEWICK_HOME") + QStringLiteral("/Preferences/services.ini"); }

    // Writes the service address and both identifiers, then reloads SupportConfig, which must then
    // offer a client; the timeout is set on that client.
    void useService(const QUrl &url, std::chrono::milliseconds timeout = SupportTicketClient::defaultTimeout)
    {
        QDir().mkpath(QFileInfo(servicesFile()).path());
        {
            QSettings settings(servicesFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("support/url"), url.toString());
            settings.setValue(QStringLiteral("support/appId"), kAppId);
            settings.setValue(QStringLiteral("support/clientId"), kClientId);
        }
        SupportConfig::shared().initialiseSupport();
        // An ASSERT here only leaves this helper, so the calling test goes on even when no client
        // was made.
        ASSERT_TRUE(SupportConfig::shared().client());
        SupportConfig::shared().client()->setTimeout(timeout);
    }

    void startServer(SupportServer &server, const QString &mode, const QStringList &options = {})
    {
        // start() returns an empty string on success and the failure text otherwise.
        const QString failure = server.start(mode, options);
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }

    // Presents a new form and keeps it in m_form, a QPointer that turns null when the form is
    // deleted; formCloses() relies on that.
    SupportRequestController *openForm()
    {
        auto *form = SupportRequestController::viewControllerItself();
        presenter()->presentViewController(form);
        EXPECT_TRUE(waitForTransitions(&screen()));
        m_form = form;
        return form;
    }

    // The first step typed and passed; the description step is showing.
    void fillFirstStep(const Typed &typed = {})
    {
        QTest::keyClicks(m_form->nameField(), typed.name);
        QTest::keyClicks(m_form->emailField(), typed.email);
        QTest::keyClicks(m_form->subjectField(), typed.subject);
        pressSend();
        ASSERT_TRUE(waitForTransitions(&screen()));
        ASSERT_TRUE(m_form->isOnDescriptionStep());
        ASSERT_TRUE(m_form->descriptionField()->isVisible());
    }

    void fillForm(const Typed &typed = {})
    {
        fillFirstStep(typed);
        QTest::keyClicks(m_form->descriptionField(), typed.description);
    }

    // Picks a picture file through the picture chooser, as a grown-up does.
    void addPicture(const QImage &picture)
    {
        // The picture goes to a PNG file in the temporary folder so the chooser has a real path to
        // type.
        const QString path = QDir(temporary()).filePath(QStringLiteral("screen.png"));
        ASSERT_TRUE(picture.save(path));
        // The spy is set up before the click so a quickly emitted pictureProcessed is not missed.
        QSignalSpy processed(m_form, &SupportRequestController::pictureProcessed);
        QTest::mouseClick(m_form->addImageButton(), Qt::LeftButton);
        auto *chooser = screen().findChild<PictureChooser *>();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
        // The chooser's file name box is found by its object name, and Return accepts the typed
        // path.
        auto *fileName = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(fileName, nullptr);
        QTest::keyClicks(fileName, path);
        QTest::keyClick(fileName, Qt::Key_Return);
        ASSERT_TRUE(processed.wait());
        // A non-null picture in the attachment view shows the file was actually loaded.
        ASSERT_FALSE(m_form->attachmentView()->picture().isNull());
    }

    StoryAlertController *waitForAlert()
    {
        // Waits up to 10 seconds, since sending may first run into a server delay or a timeout.
        EXPECT_TRUE(QTest::qWaitFor([this] { return alert() != nullptr; }, 10000));
        return alert();
    }

    // Presses the alert's button; the form is usable again while the alert fades.
    void press(StoryAlertController *shown, const QString &title)
    {
        ASSERT_TRUE(shown);
        // Clicks the first button whose text matches; right after the click the alert must report
        // that it is closing, though it may still be on screen.
        for (StoryButton *button : shown->actionButtons()) {
            if (button->text() == title) {
                QTest::mouseClick(button, Qt::LeftButton);
                ASSERT_TRUE(shown->isClosing());
                return;
            }
        }
        // Reached only when no button carries the title.
        FAIL() << "no button " << qPrintable(title);
    }

    // Checks title and message, checks that the alert has exactly the one button, then presses it.
    void expectAlert(const QString &title, const QString &message, const QString &button)
    {
        StoryAlertController *shown = waitForAlert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title(), title);
        EXPECT_EQ(shown->message(), message);
        EXPECT_EQ(titlesOf(shown), QStringList{button});
        press(shown, button);
    }

    // Send (or Save) without waiting for the button's pulse to end.
    void pressSend() { QTest::mouseClick(m_form->sendButton(), Qt::LeftButton); }

    bool overlayShown()
    {
        // Any visible progress overlay among the screen's children counts.
        const QList<StoryProgressOverlay *> overlays = screen().findChildren<StoryProgressOverlay *>();
        return std::any_of(overlays.begin(), overlays.end(), [](QWidget *overlay) { return overlay->isVisible(); });
    }

    bool formCloses()
    {
        // True once the form has been deleted, within 3 seconds.
        return QTest::qWaitFor([this] { return !m_form; }, 3000);
    }
    // Open means the form still exists and still has a presenting controller.
    bool formIsOpen() const { return m_form && presenterHolds(m_form); }
    bool presenterHolds(SupportRequestController *form) const { return form->presentingViewController() != nullptr; }

    void expectTextKept(const Typed &typed)
    {
        EXPECT_EQ(m_form->nameField()->text(), typed.name);
        EXPECT_EQ(m_form->emailField()->text(), typed.email);
        EXPECT_EQ(m_form->subjectField()->text(), typed.subject);
        EXPECT_EQ(m_form->descriptionField()->toPlainText(), typed.description);
        EXPECT_TRUE(m_form->isOnDescriptionStep());
    }

    static QJsonObject ticketOf(const SupportServer::Request &request)
    {
        // Takes the request object from the JSON body; a body that is not a JSON object yields an
        // empty object, so the field checks fail rather than crash.
        return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("request")).toObject();
    }

    // Uploads and tickets alike must be POSTs carrying both identifiers, a user agent of the
    // program name followed by ProgramVersion::text(), and a host of the local address with the
    // server's port.
    static void expectServiceHeaders(const SupportServer::Request &request, const SupportServer &server)
    {
        EXPECT_EQ(request.method, QStringLiteral("POST"));
        EXPECT_EQ(request.headers.value(QStringLiteral("x-application-id")), kAppId);
        EXPECT_EQ(request.headers.value(QStringLiteral("x-client-id")), kClientId);
        EXPECT_EQ(request.headers.value(QStringLiteral("user-agent")), QStringLiteral("Fablewick/") + ProgramVersion::text());
        EXPECT_EQ(request.headers.value(QStringLiteral("host")), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    }

    // Saves through the save dialog into `folder` as `name`; the alert that follows is up.
    void saveAs(const QString &folder, const QString &name)
    {
        // In save mode Send opens the form's save dialog; the folder and name are set on it
        // directly and Return accepts them.
        pressSend();
        QFileDialog *dialog = m_form->saveDialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->setDirectory(folder);
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(fileName);
        fileName->setText(name);
        QTest::keyClick(fileName, Qt::Key_Return);
        // Each save ends in an alert, whether it worked or failed.
        ASSERT_TRUE(waitForAlert());
    }

    QPointer<SupportRequestController> m_form;
};

TEST_F(SupportRequestTest, ATicketWithAPictureIsTheJpegUploadThenTheRequestSentOnce)
{
    SupportServer server;
    // A 0.2 second delay keeps the request in flight long enough to see the overlay and to trigger
    // sending again while busy.
    startServer(server, QStringLiteral("slow"), {QStringLiteral("--delay"), QStringLiteral("0.2")});
    useService(server.url());
    openForm();
    EXPECT_EQ(m_form->navigationTitle()->text(), QStringLiteral("Support & Feedback"));
    EXPECT_TRUE(m_form->nameField()->hasFocus());
    // On the first step the button reads Next; it becomes Send on the description step.
    EXPECT_EQ(m_form->sendButton()->text(), QStringLiteral("Next"));
    const Typed typed;
    fillForm(typed);
    EXPECT_EQ(m_form->sendButton()->text(), QStringLiteral("Send"));
    const QImage picture = fwtest::quarterPicture({320, 240});
    addPicture(picture);
    EXPECT_EQ(m_form->addImageButton()->text(), QStringLiteral("Change Picture"));
    pressSend();
    EXPECT_TRUE(overlayShown()) << "while sending";
    EXPECT_TRUE(m_form->isBusy());
    // Straight at the button and by the subject's Return, past the overlay.
    QTest::mouseClick(m_form->sendButton(), Qt::LeftButton);
    m_form->sendRequest();

    StoryAlertController *thanks = waitForAlert();
    ASSERT_TRUE(thanks);
    EXPECT_EQ(thanks->title(), QStringLiteral("Thank you!"));
    EXPECT_EQ(thanks->message(), QStringLiteral("We'll be in touch as soon as possible."));
    EXPECT_EQ(titlesOf(thanks), QStringList{QStringLiteral("Dismiss")});
    EXPECT_FALSE(overlayShown());

    const QList<SupportServer::Request> requests = server.requests();
    // However often sending was triggered while busy, exactly one upload and one ticket may
    // arrive, in that order.
    ASSERT_EQ(requests.size(), 2) << "one upload and one request, however often Send was pressed";
    const SupportServer::Request &upload = requests[0];
    expectServiceHeaders(upload, server);
    // The upload's file name must be an upper-case UUID, hex groups of 8-4-4-4-12 digits, with a
    // .jpg ending.
    static const QRegularExpression uploadPath(
        QStringLiteral("^/api/v2/uploads\\.json\\?filename=[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg$"));
    EXPECT_TRUE(uploadPath.match(upload.path).hasMatch()) << qPrintable(upload.path);
    EXPECT_EQ(upload.headers.value(QStringLiteral("content-type")), QStringLiteral("image/jpeg"));
    QImage sent;
    // The body must decode as JPEG even though the picture was picked as a PNG file.
    ASSERT_TRUE(sent.loadFromData(upload.body, "JPEG")) << "the body is a JPEG file";
    EXPECT_EQ(sent.size(), picture.size());
    const QList<QColor> expected = fwtest::quarterColours(picture);
    const QList<QColor> got = fwtest::quarterColours(sent);
    // JPEG is lossy, so each quarter's colour may differ by up to 12 per channel.
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_NEAR(got[quarter].red(), expected[quarter].red(), 12);
        EXPECT_NEAR(got[quarter].green(), expected[quarter].green(), 12);
        EXPECT_NEAR(got[quarter].blue(), expected[quarter].blue(), 12);
    }

    const SupportServer::Request &create = requests[1];
    expectServiceHeaders(create, server);
    EXPECT_EQ(create.path, QStringLiteral("/api/v2/requests.json"));
    EXPECT_EQ(create.headers.value(QStringLiteral("content-type")), QStringLiteral("application/json"));
    // The ticket's subject, requester and comment body must carry the typed texts unchanged.
    const QJsonObject ticket = ticketOf(create);
    EXPECT_EQ(ticket.value(QStringLiteral("subject")).toString(), typed.subject);
    const QJsonObject requester = ticket.value(QStringLiteral("requester")).toObject();
    EXPECT_EQ(requester.value(QStringLiteral("name")).toString(), typed.name);
    EXPECT_EQ(requester.value(QStringLiteral("email")).toString(), typed.email);
    const QJsonObject comment = ticket.value(QStringLiteral("comment")).toObject();
    EXPECT_EQ(comment.value(QStringLiteral("body")).toString(), typed.description);
    // The ticket names exactly one upload token, so the picture is attached once.
    EXPECT_EQ(comment.value(QStringLiteral("uploads")).toArray(), QJsonArray{QStringLiteral("upload-token-1")});

    press(thanks, QStringLiteral("Dismiss"));
    EXPECT_TRUE(formCloses()) << "the thank-you closes the form";
}

TEST_F(SupportRequestTest, ReturnKeysLeadToADescriptionThatIsRequiredThenOnlyTheRequestGoes)
{
    SupportServer server;
    startServer(server, QStringLiteral("ok"));
    useService(server.url());
    openForm();
    QTest::keyClicks(m_form->nameField(), QStringLiteral("Ana"));
    QTest::keyClick(m_form->nameField(), Qt::Key_Tab);
    EXPECT_TRUE(m_form->emailField()->hasFocus()) << "Tab goes down the fields";
    QTest::keyClicks(m_form->emailField(), QStringLiteral("ana@example.org"));
    QTest::keyClick(m_form->emailField(), Qt::Key_Return);
    EXPECT_TRUE(m_form->subjectField()->hasFocus()) << "Return in the e-mail moves on to the subject";
    EXPECT_FALSE(m_form->isOnDescriptionStep());
    QTest::keyClick(m_form->subjectField(), Qt::Key_Return);
    ASSERT_TRUE(waitForTransitions(&screen()));
    ASSERT_TRUE(m_form->isOnDescriptionStep()) << "Return in the subject sends, which shows the description";
    // On the description step the first step's fields are hidden as a group.
    EXPECT_FALSE(m_form->findChild<QWidget *>(QStringLiteral("textfieldStackview"))->isVisible());
    EXPECT_TRUE(m_form->descriptionField()->hasFocus());
    EXPECT_TRUE(server.requests().isEmpty()) << "the first step sends nothing";

    const QString placeholder = QStringLiteral("Please describe your issue or feedback");
    EXPECT_EQ(m_form->descriptionField()->placeholderText(), placeholder);
    // Whitespace alone and the placeholder text itself both count as no description. Each is
    // refused with a Sorry alert that repeats the placeholder, and nothing is sent.
    for (const QString &description : {QStringLiteral("   \t  "), placeholder}) {
        SCOPED_TRACE(qPrintable(description));
        m_form->descriptionField()->setPlainText(description);
        pressSend();
        expectAlert(QStringLiteral("Sorry"), placeholder, QStringLiteral("Okay"));
        EXPECT_TRUE(formIsOpen());
    }
    EXPECT_TRUE(server.requests().isEmpty());

    m_form->descriptionField()->setPlainText(QStringLiteral("It crashed."));
    pressSend();
    expectAlert(QStringLiteral("Thank you!"), QStringLiteral("We'll be in touch as soon as possible."),
                QStringLiteral("Dismiss"));
    const QList<SupportServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 1) << "no upload without a picture";
    EXPECT_EQ(requests[0].path, QStringLiteral("/api/v2/requests.json"));
    const QJsonObject ticket = ticketOf(requests[0]);
    // With the subject left empty the ticket carries a default subject instead.
    EXPECT_EQ(ticket.value(QStringLiteral("subject")).toString(), QStringLiteral("Fablewick Support"))
        << "without a subject";
    // Without a picture the uploads array is empty or absent.
    EXPECT_TRUE(ticket.value(QStringLiteral("comment")).toObject().value(QStringLiteral("uploads")).toArray().isEmpty());
}

TEST_F(SupportRequestTest, TheDescriptionTakesNoLineBreakAndNoTypingPastItsLimit)
{
    openForm();
    fillFirstStep();
    SupportDescriptionEdit *description = m_form->descriptionField();
    QTest::keyClicks(description, QStringLiteral("Hello"));
    QTest::keyClick(description, Qt::Key_Return);
    EXPECT_EQ(description->toPlainText(), QStringLiteral("Hello"));
    EXPECT_FALSE(description->hasFocus()) << "Return ends the editing";

    description->clear();
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("   "));
    description->clearFocus();
    EXPECT_TRUE(description->toPlainText().isEmpty()) << "only spaces go, so the placeholder shows";

    description->setFocus();
    // 250 typed characters stop at maximumLength + 1 with focus taken away; two Backspaces then
    // leave maximumLength - 1.
    QTest::keyClicks(description, QString(250, QLatin1Char('x')));
    EXPECT_EQ(description->toPlainText().size(), SupportDescriptionEdit::maximumLength + 1)
        << "typing stops once it holds more than the limit";
    EXPECT_FALSE(description->hasFocus());
    description->setFocus();
    QTest::keyClick(description, Qt::Key_Backspace);
    QTest::keyClick(description, Qt::Key_Backspace);
    EXPECT_EQ(description->toPlainText().size(), SupportDescriptionEdit::maximumLength - 1) << "deleting still works";
}

// One server mode and the message its failure must produce.
struct FailureCase {
    const char *name;
    QString mode; // empty: nothing listens
    QString message;
};

TEST_F(SupportRequestTest, EachFailureHasItsAlertAndKeepsEverythingTyped)
{
    const QString serverFailed =
        QStringLiteral("The support service could not take the request. Please try again later.");
    const FailureCase cases[] = {
        {"server error", QStringLiteral("create-fails"), serverFailed},
        {"request refused", QStringLiteral("create-refused"), serverFailed},
        {"not the expected answer", QStringLiteral("create-garbled"), serverFailed},
        {"connection closed unanswered", QStringLiteral("hang-up"), serverFailed},
        {"redirect to another address", QStringLiteral("redirect"), serverFailed},
        {"no answer in time", QStringLiteral("slow"),
         QStringLiteral("The support service did not answer in time. Please try again later.")},
        {"nothing listening", QString(),
         QStringLiteral("The support service refused the connection. Please try again later.")},
    };
    // Redirects point at this second server; it must end the test with no requests, which shows
    // that no redirect was followed.
    SupportServer elsewhere;
    startServer(elsewhere, QStringLiteral("ok"));
    useService(elsewhere.url());
    openForm();
    const Typed typed;
    fillForm(typed);
    for (const FailureCase &failure : cases) {
        SCOPED_TRACE(failure.name);
        // Declared outside the branch so a started server lives until its alert is handled; a
        // server is started only when the case names a mode.
        SupportServer server;
        if (failure.mode.isEmpty()) {
            // With no mode the service points at SupportServer::closedPort() on the local address,
            // where nothing listens, giving the refused-connection message.
            useService(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(SupportServer::closedPort())), kShortTimeout);
        } else {
            // Every mode gets the same options: a 3 second delay, beyond kShortTimeout, and the
            // redirect target.
            startServer(server, failure.mode,
                        {QStringLiteral("--delay"), QStringLiteral("3"), QStringLiteral("--redirect-to"),
                         elsewhere.url().toString()});
            useService(server.url(), kShortTimeout);
        }
        // The same form is sent again in each case; after each failure it must be back on the
        // description step with the text kept and Send ready.
        pressSend();
        expectAlert(QStringLiteral("Failed to submit ticket"), failure.message, QStringLiteral("Okay"));
        EXPECT_FALSE(overlayShown());
        ASSERT_TRUE(formIsOpen());
        expectTextKept(typed);
        EXPECT_EQ(m_form->sendButton()->text(), QStringLiteral("Send")) << "ready to send again";
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "no redirect is followed to another address";
}

TEST_F(SupportRequestTest, AFailedUploadStillSendsTheTicketWithoutThePicture)
{
    SupportServer server;
    // In this mode the upload fails, yet the ticket still goes out as the second request.
    startServer(server, QStringLiteral("upload-fails"));
    useService(server.url());
    openForm();
    fillForm();
    addPicture(fwtest::quarterPicture({64, 48}));
    pressSend();
    // The thank-you message adds a note that the picture was left out.
    expectAlert(QStringLiteral("Thank you!"),
                QStringLiteral("We'll be in touch as soon as possible. Your picture could not be sent with it."),
                QStringLiteral("Dismiss"));
    const QList<SupportServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(ticketOf(requests[1]).value(QStringLiteral("comment")).toObject().value(QStringLiteral("uploads"))
                    .toArray()
                    .isEmpty());
}

TEST_F(SupportRequestTest, WithoutAServiceTheRequestIsSavedAsATextAndItsPicture)
{
    openForm();
    // With no service configured the form saves instead of sending.
    EXPECT_TRUE(m_form->savesInsteadOfSending());
    const Typed typed;
    fillForm(typed);
    EXPECT_EQ(m_form->sendButton()->text(), QStringLiteral("Save…"));
    const QImage picture = fwtest::quarterPicture({80, 60});
    addPicture(picture);
    QTemporaryDir folder;

    // A folder already holds the picture's name: said, and nothing typed is lost.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("blocked.jpg")));
    saveAs(folder.path(), QStringLiteral("blocked.txt"));
    EXPECT_EQ(alert()->title(), QStringLiteral("The request could not be saved"));
    EXPECT_TRUE(alert()->message().contains(QStringLiteral("blocked.jpg")));
    // After the failure alert the form stays open with everything typed.
    press(alert(), QStringLiteral("Okay"));
    ASSERT_TRUE(formIsOpen());
    expectTextKept(typed);

    // A name without an extension is saved as my request.txt, with the picture beside it as my
    // request.jpg, which the text names on its Picture line.
    saveAs(folder.path(), QStringLiteral("my request"));
    EXPECT_EQ(alert()->title(), QStringLiteral("Saved"));
    QFile text(folder.filePath(QStringLiteral("my request.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    for (const QString &part : {QStringLiteral("Subject: ") + typed.subject, QStringLiteral("Name: ") + typed.name,
                                QStringLiteral("E-mail: ") + typed.email,
                                QStringLiteral("Program: Fablewick ") + ProgramVersion::text(),
                                QStringLiteral("Picture: my request.jpg"), typed.description})
        EXPECT_TRUE(written.contains(part)) << qPrintable(part) << "\n" << qPrintable(written);
    // The picture is saved as JPEG at its original size.
    QImage saved(folder.filePath(QStringLiteral("my request.jpg")), "JPEG");
    EXPECT_EQ(saved.size(), picture.size());
    press(alert(), QStringLiteral("Dismiss"));
    // Dismissing the Saved alert closes the form.
    EXPECT_TRUE(formCloses());
}

TEST_F(SupportRequestTest, EveryControlOfBothStepsLiesOnThePhonesScreens)
{
    // Each phone profile gets its own form, which is deleted at the end of the pass.
    for (const char *device : {"phone", "phone-small"}) {
        SCOPED_TRACE(device);
        useDevice(*DeviceProfile::fromName(QString::fromLatin1(device)));
        openForm();
        const QRect screenArea = screen().rect();
        const auto expectOnScreen = [&](const QList<QWidget *> &controls) {
            for (QWidget *control : controls) {
                ASSERT_TRUE(control);
                // Maps the control's top left onto the screen so its whole rectangle can be
                // checked to lie inside the screen; each control must also have an accessible
                // name.
                const QRect area(control->mapTo(&screen(), QPoint()), control->size());
                EXPECT_TRUE(screenArea.contains(area)) << qPrintable(control->objectName());
                EXPECT_FALSE(control->accessibleName().isEmpty()) << qPrintable(control->objectName());
            }
        };
        expectOnScreen({m_form->nameField(), m_form->emailField(), m_form->subjectField(), m_form->sendButton(),
                        m_form->cancelButton(), m_form->navigationTitle()});
        // Return in the name field sends as well.
        QTest::keyClick(m_form->nameField(), Qt::Key_Return);
        // The first step needs nothing typed to move on, so the description step's controls can be
        // checked too.
        ASSERT_TRUE(waitForTransitions(&screen()));
        ASSERT_TRUE(m_form->isOnDescriptionStep());
        expectOnScreen({m_form->descriptionField(), m_form->attachmentView(), m_form->addImageButton()});
        // Deleting the form nulls m_form before the next profile opens a new one.
        delete m_form;
    }
}

} // namespace
