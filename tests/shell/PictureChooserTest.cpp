/*
 * Exercises the picture chooser against a throwaway home folder. Each test points HOME and
 * XDG_CONFIG_HOME into a temporary directory and writes a user-dirs file and sample files there.
 * It then opens the chooser or asks it for its start folder. The fixture's Preferences sits on a
 * UserDefaults file in the same temporary directory, so the folder remembered after a pick can be
 * read back and handed to a second chooser. The dialog's widgets are found by object name, and the
 * file list is polled until the folder's contents arrive.
 */
#include "shell/PictureChooser.h"
#include "shell/Preferences.h"
#include "shell/UserDefaults.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Points HOME and the XDG configuration at a temporary home for one test.
class ScopedEnvironment
{
public:
    // Records the previous value and whether the variable existed before overwriting it, so the
    // destructor can either put the value back or remove the variable again.
    void set(const char *name, const QString &value)
    {
        m_saved.append({name, qEnvironmentVariable(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnvironment()
    {
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value.toUtf8());
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved
    {
        const char *name;
        QString value;
        bool wasSet;
    };
    QList<Saved> m_saved;
};

class PictureChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.set("HOME", home());
        environment.set("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
    }

    QString home() const { return folder.path() + QStringLiteral("/home"); }
    QString photos() const { return home() + QStringLiteral("/Photos"); }

    // The desktop's user-dirs file naming the pictures folder, as xdg-user-dirs writes it.
    void namePicturesFolder(const QString &relativeToHome)
    {
        QDir().mkpath(home() + QStringLiteral("/.config"));
        QFile dirs(home() + QStringLiteral("/.config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        // With "Photos" this writes XDG_PICTURES_DIR="$HOME/Photos", leaving $HOME for the reader
        // of the file to expand.
        dirs.write("XDG_PICTURES_DIR=\"$HOME/" + relativeToHome.toUtf8() + "\"\n");
    }

    void makeFile(const QString &path)
    {
        // Creates any missing parent folders first, so a name such as "trip/boat.png" yields both
        // the folder and an empty file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The names the dialog's file list shows, once it has read the folder.
    static QStringList listedNames(PictureChooser &chooser, const QString &expected)
    {
        auto *list = chooser.findChild<QAbstractItemView *>(QStringLiteral("listView"));
        if (!list)
            return {};
        QStringList names;
        // The view's model fills in after the dialog opens, so the rows are collected again on
        // each poll until the expected name appears or QTest's default timeout passes; the last
        // names gathered are returned either way, sorted for comparison.
        const bool found = QTest::qWaitFor([&] {
            names.clear();
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                names.append(list->model()->index(row, 0, root).data().toString());
            return names.contains(expected);
        });
        names.sort();
        EXPECT_TRUE(found) << expected.toStdString();
        return names;
    }

    // Declared first because the store's path is built from it; members are destroyed in reverse
    // order, so the environment is restored and the settings file released before the directory is
    // removed.
    QTemporaryDir folder;
    ScopedEnvironment environment;
    UserDefaults store{folder.path() + QStringLiteral("/Fablewick.conf")};
    Preferences defaults{store};
};

TEST_F(PictureChooserTest, OpensInThePicturesFolderListsPicturesAndRemembersTheFolderOfThePick)
{
    namePicturesFolder(QStringLiteral("Photos"));
    // Upper-case JPG, webp, a text file and a picture one folder down: the expected listing shows
    // the pictures and the subfolder, but not the text file.
    for (const char *name : {"beach.JPG", "cat.webp", "notes.txt", "trip/boat.png"})
        makeFile(photos() + QLatin1Char('/') + QLatin1String(name));

    PictureChooser chooser(nullptr, defaults);
    QSignalSpy picked(&chooser, &PictureChooser::picturePicked);
    QSignalSpy cancelled(&chooser, &PictureChooser::cancelled);
    chooser.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));

    EXPECT_EQ(chooser.directory().absolutePath(), photos());
    EXPECT_TRUE(chooser.sidebarUrls().contains(QUrl::fromLocalFile(photos())));
    EXPECT_EQ(listedNames(chooser, QStringLiteral("beach.JPG")),
              (QStringList{QStringLiteral("beach.JPG"), QStringLiteral("cat.webp"), QStringLiteral("trip")}));

    auto *fileName = chooser.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    // The typed name is relative to the folder on show, and Return accepts it as the pick.
    QTest::keyClicks(fileName, QStringLiteral("trip/boat.png"));
    QTest::keyClick(fileName, Qt::Key_Return);

    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first().first().toString(), photos() + QStringLiteral("/trip/boat.png"));
    EXPECT_TRUE(cancelled.isEmpty());
    EXPECT_FALSE(chooser.isVisible());
    // The remembered folder is the one holding the picked file, not the folder the dialog opened
    // in.
    EXPECT_EQ(defaults.lastPictureFolder(), photos() + QStringLiteral("/trip"));

    // A new chooser built on the same Preferences opens straight in that remembered folder.
    PictureChooser next(nullptr, defaults);
    EXPECT_EQ(next.directory().absolutePath(), photos() + QStringLiteral("/trip"));
}

TEST_F(PictureChooserTest, CancelReportsCancelAndRemembersNothing)
{
    namePicturesFolder(QStringLiteral("Photos"));
    makeFile(photos() + QStringLiteral("/beach.png"));
    PictureChooser chooser(nullptr, defaults);
    QSignalSpy picked(&chooser, &PictureChooser::picturePicked);
    QSignalSpy cancelled(&chooser, &PictureChooser::cancelled);
    chooser.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));

    auto *buttons = chooser.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);

    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(defaults.lastPictureFolder().isEmpty());
}

TEST_F(PictureChooserTest, StartsInTheNextFolderThatStillExists)
{
    // No user-dirs file: the desktop's default pictures folder, if there is one.
    QDir().mkpath(home());
    // Fallback order as traced here: with no user-dirs file and no ~/Pictures, the home folder;
    // once ~/Pictures exists, that; once user-dirs names Photos, Photos. A remembered folder beats
    // all of these while it exists, and once it is deleted Photos wins again.
    EXPECT_EQ(PictureChooser::startFolder(defaults), home());
    QDir().mkpath(home() + QStringLiteral("/Pictures"));
    EXPECT_EQ(PictureChooser::startFolder(defaults), home() + QStringLiteral("/Pictures"));

    namePicturesFolder(QStringLiteral("Photos"));
    QDir().mkpath(photos() + QStringLiteral("/old trip"));
    EXPECT_EQ(PictureChooser::startFolder(defaults), photos());
    defaults.setLastPictureFolder(photos() + QStringLiteral("/old trip"));
    EXPECT_EQ(PictureChooser::startFolder(defaults), photos() + QStringLiteral("/old trip"));
    QDir(photos() + QStringLiteral("/old trip")).removeRecursively();
    EXPECT_EQ(PictureChooser::startFolder(defaults), photos());
}

} // namespace
