/*
 * Builds screens from Designer .ui files chosen for the device. layoutFile picks the file, and
 * loadLayout opens it with a fresh loader, then mirrors the result for right-to-left languages.
 * During loading, createWidget turns each class name into a widget: it tries the built-in table
 * first, then the factories other screens registered, then StoryLabel's typeface classes, and only
 * then QUiLoader's own widgets. Registered factories and added layout folders live in
 * function-local statics shared by every loader, so they must be set before a layout that names
 * them is loaded.
 */
#include "shell/LayoutLoader.h"

#include "shell/LayoutMirror.h"

#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "shell/ColorButton.h"
#include "shell/LayoutMirror.h"
#include "shell/Resources.h"
#include "shell/StoryButton.h"
#include "shell/StoryHorizontalPopoverView.h"
#include "shell/StoryImageButton.h"
#include "shell/StoryLabel.h"
#include "shell/StoryRoundedCornerView.h"
#include "shell/StoryShadowView.h"
#include "shell/StorySinglePixelLine.h"
#include "shell/StoryTextField.h"
#include "shell/StoryVerticalPopoverView.h"
#include "shell/ToggleSwitch.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <functional>

namespace {
using Factory = std::function<QWidget *(QWidget *)>;

// Wraps a control type's parent constructor as a factory, so the table below can list types
// instead of lambdas.
template <class T>
Factory make()
{
    return [](QWidget *parent) -> QWidget * { return new T(parent); };
}

const QHash<QString, Factory> &ownControls()
{
    // Built on first use and never changed after that. This table is searched first, so
    // registerControl cannot take over any of these names.
    static const QHash<QString, Factory> table = {
        {QStringLiteral("StoryButton"), make<StoryButton>()},
        {QStringLiteral("StoryImageButton"), make<StoryImageButton>()},
        {QStringLiteral("ColorButton"), make<ColorButton>()},
        {QStringLiteral("StoryTextField"), make<StoryTextField>()},
        {QStringLiteral("StorySinglePixelLine"), make<StorySinglePixelLine>()},
        {QStringLiteral("StoryLabel"), make<StoryLabel>()},
        {QStringLiteral("StoryShadowView"), make<StoryShadowView>()},
        {QStringLiteral("StoryVerticalPopoverView"), make<StoryVerticalPopoverView>()},
        {QStringLiteral("StoryHorizontalPopoverView"), make<StoryHorizontalPopoverView>()},
        {QStringLiteral("StoryRoundedCornerView"), make<StoryRoundedCornerView>()},
        {QStringLiteral("ToggleSwitch"), make<ToggleSwitch>()},
    };
    return table;
}
} // namespace

// Our controls are built in, not Designer plug-ins. QUiLoader loads every
// plug-in of the library paths' "designer" folders as it is made (Qt Quick's
// among them, tens of milliseconds at start-up), so it is made while the
// library paths are empty.
QObject *LayoutLoader::withoutDesignerPlugins(QObject *parent)
{
    // Runs in the member initialiser list, before the QUiLoader base exists, so the base is built
    // with empty library paths. The constructor body then puts the saved paths back.
    savedLibraryPaths() = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    return parent;
}

QStringList &LayoutLoader::savedLibraryPaths()
{
    static QStringList paths;
    return paths;
}

LayoutLoader::LayoutLoader(QObject *parent) : QUiLoader(withoutDesignerPlugins(parent))
{
    QCoreApplication::setLibraryPaths(savedLibraryPaths());
}

QString LayoutLoader::layoutFile(const QString &name)
{
    // On a phone, "Library" becomes "Library_iPhone.ui"; on a tablet, it becomes "Library.ui".
    const QString suffix = DeviceProfile::current().isTablet() ? QString() : QStringLiteral("_iPhone");
    const QString fileName = name + suffix + QStringLiteral(".ui");
    const QString own = Resources::folder() + QStringLiteral("/layouts/") + fileName;
    if (QFile::exists(own))
        return own;
    // The resources' folder wins over every added folder, and added folders are tried in the order
    // they were added.
    for (const QString &folder : std::as_const(addedLayoutFolders())) {
        if (QFile::exists(folder + QLatin1Char('/') + fileName))
            return folder + QLatin1Char('/') + fileName;
    }
    // When the file is found nowhere, the resources' path is still returned, so loadLayout's
    // warning names the file that was expected.
    return own;
}

QStringList &LayoutLoader::addedLayoutFolders()
{
    static QStringList folders;
    return folders;
}

void LayoutLoader::addLayoutFolder(const QString &folder)
{
    // A folder added twice is searched only once.
    if (!addedLayoutFolders().contains(folder))
        addedLayoutFolders().append(folder);
}

QWidget *LayoutLoader::loadLayout(const QString &name, QWidget *parent)
{
    QFile file(layoutFile(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell) << "no layout" << file.fileName();
        return nullptr;
    }
    LayoutLoader loader;
    QWidget *view = loader.load(&file, parent);
    if (!view)
        qCWarning(lcShell) << "broken layout" << file.fileName() << loader.errorString();
    // Called even when loading failed, because mirrorIfRightToLeft returns at once on null.
    LayoutMirror::mirrorIfRightToLeft(view);
    return view;
}

QHash<QString, LayoutLoader::ControlFactory> &LayoutLoader::registeredControls()
{
    static QHash<QString, ControlFactory> table;
    return table;
}

void LayoutLoader::registerControl(const QString &className, const ControlFactory &factory)
{
    registeredControls().insert(className, factory);
}

QWidget *LayoutLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    QWidget *widget = nullptr;
    // Widgets built in these branches reach setObjectName below, since outlets are found by object
    // name. Any other class goes to QUiLoader, with the name passed on.
    if (const auto it = ownControls().constFind(className); it != ownControls().constEnd())
        widget = (*it)(parent);
    else if (const auto own = registeredControls().constFind(className); own != registeredControls().constEnd())
        widget = (*own)(parent);
    else if (const QString face = StoryLabel::typefaceForClass(className); !face.isEmpty())
        widget = new StoryLabel(parent, face);
    else
        return QUiLoader::createWidget(className, parent, name);
    widget->setObjectName(name);
    return widget;
}
