/*
 * Tests the author editor, which takes a name and a portrait and reports them through
 * authorCreated for a new author or authorUpdated for an existing one. Reported keeps only the
 * latest report in an optional, so a test can tell "nothing handed over" apart from a report.
 * openEditor wires the listener, sets the user, with nullptr meaning a new author, and presents
 * the editor. editorGone waits for transitions and then looks for any editor left on the screen.
 * Photo tests write pictures to disk and feed them in through the chooser or usePictureFile, then
 * wait on photoProcessed, because scaling finishes after the call returns.
 */
#include "library/HomeScreenFixture.h"

#include "library/AuthorView.h"
#include "library/CircularPortrait.h"
#include "library/StoryCreateAuthorViewController.h"
#include "shell/PictureChooser.h"
#include "shell/StoryImageButton.h"

#include <QFile>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPainter>
#include <QLineEdit>
#include <QSignalSpy>

#include <optional>

using fwtest::HomeScreenFixture;

namespace {

struct Handed {
    // Null when the report came from authorCreated.
    std::shared_ptr<StoryUser> user;
    QString name;
    QImage photo;
};

// What the editor reported last, from either signal.
struct Reported {
    // Either signal overwrites handed, so only the last report survives; tests reset it before
    // each round.
    void listenTo(StoryCreateAuthorViewController *editor)
    {
        QObject::connect(editor, &StoryCreateAuthorViewController::authorCreated, editor,
                         [this](const QString &name, const QImage &photo) { handed = Handed{nullptr, name, photo}; });
        QObject::connect(editor, &StoryCreateAuthorViewController::authorUpdated, editor,
                         [this](const std::shared_ptr<StoryUser> &user, const QString &name, const QImage &photo) {
                             handed = Handed{user, name, photo};
                         });
    }

    std::optional<Handed> handed;
};

class CreateAuthorTest : public HomeScreenFixture
{
protected:
    StoryCreateAuthorViewController *openEditor(const std::shared_ptr<StoryUser> &user = nullptr)
    {
        auto *editor = StoryCreateAuthorViewController::viewControllerItself();
        reported.listenTo(editor);
        editor->setStoryUser(user);
        presenter()->presentViewController(editor);
        EXPECT_TRUE(waitForTransitions(&screen()));
        return editor;
    }

    static QLineEdit *nameField(StoryCreateAuthorViewController *editor)
    {
        // Both lookups go by object name and give nullptr when no child has it.
        return editor->findChild<QLineEdit *>(QStringLiteral("tfName"));
    }
    static QAbstractButton *button(StoryCreateAuthorViewController *editor, const char *name)
    {
        return editor->findChild<QAbstractButton *>(QLatin1String(name));
    }
    // True only when transitions finish and no author editor is left anywhere under the screen.
    bool editorGone() { return waitForTransitions(&screen()) && screen().findChildren<StoryCreateAuthorViewController *>().isEmpty(); }

    // A picture file with a wide middle of one colour between two margins of
    // another, as a camera's landscape photo.
    QString widePicture(QColor middle, QColor margins)
    {
        // The picture is 1200 by 600, with the middle colour filling x 300 to 900. A square cut
        // from the middle, with a side of 600 (the shorter side), therefore contains only the
        // middle colour.
        QImage picture(1200, 600, QImage::Format_RGB32);
        picture.fill(margins);
        QPainter(&picture).fillRect(300, 0, 600, 600, middle);
        // Always the same path, so a second call overwrites the first picture.
        const QString path = documents() + QStringLiteral("/wide.png");
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    Reported reported;
};

TEST_F(CreateAuthorTest, OpensEmptyForANewAuthorAndFilledForAnExistingOne)
{
    // Run on three screen sizes, reopening a new-author editor each time and cancelling it.
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phone(), DeviceProfile::phoneSmall()}) {
        useDevice(device);
        StoryCreateAuthorViewController *editor = openEditor();
        QWidget *content = editor->contentView();
        ASSERT_NE(content, nullptr);
        // The editor's content must fit inside the device's screen rectangle, measured from the
        // origin.
        EXPECT_TRUE(QRect(QPoint(), device.screenSize().toSize()).contains(content->geometry()));
        EXPECT_TRUE(nameField(editor)->hasFocus()) << "the name field takes the keys";
        EXPECT_EQ(nameField(editor)->placeholderText(), QStringLiteral("First Name"));
        EXPECT_EQ(button(editor, "createButton")->text(), QStringLiteral("Done"));
        EXPECT_TRUE(editor->photo().isNull());
        EXPECT_FALSE(editor->findChild<AuthorView *>()->isVisible()) << "the add-photo picture shows";
        EXPECT_FALSE(editor->findChild<QWidget *>(QStringLiteral("popoverParentView"))->isVisible());
        // Every visible button except the background one must have an accessible name; the object
        // name is printed to identify the one that lacks it.
        for (QAbstractButton *control : editor->findChildren<QAbstractButton *>()) {
            if (control->isVisibleTo(editor) && control != editor->backgroundButton()) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << qPrintable(control->objectName());
            }
        }
        editor->actionCancel();
        EXPECT_TRUE(editorGone());
        EXPECT_FALSE(reported.handed) << "cancel hands nothing over";
    }

    // Mia's portrait is plain green, so one sampled pixel shows whether the editor kept it.
    const auto mia = addAuthor(QStringLiteral("Mia"), Qt::green);
    StoryCreateAuthorViewController *editor = openEditor(mia);
    EXPECT_EQ(nameField(editor)->text(), QStringLiteral("Mia"));
    EXPECT_EQ(button(editor, "createButton")->text(), QStringLiteral("Update"));
    EXPECT_EQ(editor->photo().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_TRUE(editor->findChild<AuthorView *>()->isVisible());
    QTest::mouseClick(button(editor, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(reported.handed);
    EXPECT_EQ(reported.handed->user, mia);
    EXPECT_EQ(reported.handed->photo.pixelColor(5, 5), QColor(Qt::green)) << "the current portrait, untouched";
}

TEST_F(CreateAuthorTest, NamesAreHandedOverExactlyAsTypedAndBlankOnesAreRefused)
{
    // Covers spaces kept around a name, accents, emoji, right-to-left scripts and a 200-character
    // name; the trace is cut to 20 characters to stay readable.
    const QString accepted[] = {
        QStringLiteral("Mia"),           QStringLiteral("  Mia  "),         QStringLiteral("Zoë Ångström"),
        QStringLiteral("🦄 Unicorn 🌈"), QStringLiteral("נועה"),            QStringLiteral("ليلى"),
        QString(200, QLatin1Char('x')),
    };
    for (const QString &name : accepted) {
        SCOPED_TRACE(name.left(20).toStdString());
        reported.handed.reset();
        StoryCreateAuthorViewController *editor = openEditor();
        typeText(nameField(editor), name);
        QTest::keyClick(nameField(editor), Qt::Key_Return);
        ASSERT_TRUE(reported.handed);
        EXPECT_EQ(reported.handed->name, name);
        EXPECT_EQ(reported.handed->user, nullptr);
        EXPECT_TRUE(editorGone());
    }

    // Unlike the book editor, OK on the blank-name alert closes the author editor, and still
    // nothing is reported.
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        reported.handed.reset();
        StoryCreateAuthorViewController *editor = openEditor();
        nameField(editor)->setText(blank);
        QTest::mouseClick(button(editor, "createButton"), Qt::LeftButton);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), QStringLiteral("Please enter a name"));
        EXPECT_FALSE(reported.handed);
        answerAlert(QStringLiteral("OK"));
        EXPECT_TRUE(editorGone()) << "OK closes the editor";
        EXPECT_FALSE(reported.handed);
    }
}

TEST_F(CreateAuthorTest, WithoutAPhotoTheAnonymousPortraitIsHandedOver)
{
    StoryCreateAuthorViewController *editor = openEditor();
    QTest::keyClicks(nameField(editor), QStringLiteral("Ava"));
    QTest::mouseClick(button(editor, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(reported.handed);
    EXPECT_EQ(reported.handed->photo, CircularPortrait::anonymousPhoto());

    // An author whose photo does not load shows the add-photo picture and
    // hands over the anonymous portrait too.
    const auto leo = addAuthor(QStringLiteral("Leo"));
    // With its photo file gone, Leo's photo cannot load, so the editor opens with a null photo.
    QFile::remove(leo->photoPath());
    reported.handed.reset();
    editor = openEditor(leo);
    EXPECT_TRUE(editor->photo().isNull());
    QTest::mouseClick(button(editor, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(reported.handed);
    EXPECT_EQ(reported.handed->photo, CircularPortrait::anonymousPhoto());
}

TEST_F(CreateAuthorTest, APickedPictureBecomesASquarePortraitCutFromItsMiddle)
{
    StoryCreateAuthorViewController *editor = openEditor();
    QTest::mouseClick(button(editor, "changePhotoButton"), Qt::LeftButton);
    EXPECT_TRUE(editor->findChild<QWidget *>(QStringLiteral("popoverParentView"))->isVisible());
    QTest::mouseClick(button(editor, "photoLibraryButton"), Qt::LeftButton);
    auto *chooser = editor->findChild<PictureChooser *>();
    ASSERT_NE(chooser, nullptr);
    // The chooser must be on screen before keys are typed into its file name field.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));

    // Created before the file is chosen so that the photoProcessed signal cannot be missed.
    QSignalSpy processed(editor, &StoryCreateAuthorViewController::photoProcessed);
    auto *fileName = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    QTest::keyClicks(fileName, widePicture(Qt::blue, Qt::green));
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_TRUE(overlayShown()) << "while the picture is scaled";
    ASSERT_TRUE(processed.wait());
    EXPECT_FALSE(overlayShown());

    const QImage portrait = editor->photo();
    // At two pixels per point, 316 points come out as 632 pixels.
    EXPECT_EQ(portrait.size(), QSize(632, 632)) << "316 x 316 points at two pixels per point";
    EXPECT_EQ(portrait.deviceIndependentSize(), QSizeF(316, 316));
    // Corners are sampled one pixel in from each edge; all four being blue shows the green margins
    // were cut off.
    for (QPoint corner : {QPoint(1, 1), QPoint(630, 1), QPoint(1, 630), QPoint(630, 630)})
        EXPECT_EQ(portrait.pixelColor(corner), QColor(Qt::blue)) << "the margins are cut off";
    EXPECT_TRUE(editor->findChild<AuthorView *>()->isVisible());
    // The photo options close with a transition, so they are checked after it ends.
    ASSERT_TRUE(ShellScreen::waitForTransitions(&screen()));
    EXPECT_FALSE(editor->findChild<QWidget *>(QStringLiteral("popoverParentView"))->isVisible());

    QTest::keyClicks(nameField(editor), QStringLiteral("Ava"));
    QTest::mouseClick(button(editor, "createButton"), Qt::LeftButton);
    ASSERT_TRUE(reported.handed);
    EXPECT_EQ(reported.handed->photo, portrait);
}

TEST_F(CreateAuthorTest, AnUnusablePictureIsRefusedWithAnAlertAndThePortraitStays)
{
    // A file with a picture's extension but text inside; it must be refused while the red portrait
    // set before stays.
    const QString notAPicture = documents() + QStringLiteral("/notes.png");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some words");
    file.close();

    StoryCreateAuthorViewController *editor = openEditor();
    editor->setPhoto(photoOf(Qt::red));
    QSignalSpy processed(editor, &StoryCreateAuthorViewController::photoProcessed);
    editor->usePictureFile(notAPicture);
    ASSERT_TRUE(processed.wait());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), QStringLiteral("This picture cannot be used"));
    EXPECT_FALSE(alert()->message().isEmpty());
    EXPECT_EQ(editor->photo().pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(CreateAuthorTest, WithoutACameraTheCameraButtonIsDisabledAndSaysWhy)
{
    // Skipped when the machine has a camera, since only the no-camera state is checked.
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    StoryCreateAuthorViewController *editor = openEditor();
    QAbstractButton *camera = button(editor, "cameraButton");
    EXPECT_FALSE(camera->isEnabled());
    EXPECT_EQ(camera->accessibleDescription(), QStringLiteral("No camera found"));
}

TEST_F(CreateAuthorTest, EscClosesThePhotoOptionsFirstThenTheEditor)
{
    StoryCreateAuthorViewController *editor = openEditor();
    auto *options = editor->findChild<QWidget *>(QStringLiteral("popoverParentView"));
    editor->actionPhoto();
    ASSERT_TRUE(waitForTransitions(&screen()));
    // The first Esc only closes the photo options; the editor must not start closing.
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(waitForTransitions(&screen()));
    EXPECT_FALSE(options->isVisible());
    EXPECT_FALSE(editor->isClosing());

    editor->actionPhoto();
    ASSERT_TRUE(waitForTransitions(&screen()));
    QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitForTransitions(&screen()));
    EXPECT_FALSE(options->isVisible()) << "a tap beside the options closes them";

    // With the options closed, Esc now closes the editor without reporting anything.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(editorGone());
    EXPECT_FALSE(reported.handed);
}

} // namespace
