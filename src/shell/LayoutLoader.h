#pragma once

#include <QHash>
#include <QString>
#include <QUiLoader>

#include <functional>

// Loads the screens' layouts (Qt Designer .ui files in the resources'
// "layouts" folder) and builds the application's own controls for the class
// names they use: StoryButton, StoryImageButton, ColorButton,
// StoryTextField, StorySinglePixelLine, StoryLabel and its typeface classes,
// and the drawn containers. Outlets are found afterwards by object name;
// tags are the dynamic property "tag".
class LayoutLoader : public QUiLoader
{
    Q_OBJECT
public:
    explicit LayoutLoader(QObject *parent = nullptr);

    // "<name>.ui" on a tablet, "<name>_iPhone.ui" on every other device, in
    // the resources' "layouts" folder or else in a folder added below.
    static QString layoutFile(const QString &name);
    // Another folder of layouts (the tests' own screens).
    static void addLayoutFolder(const QString &folder);
    // The device's layout of that name, built as a child of parent (filling
    // it when it has no other geometry); null, with a warning, when the file
    // is missing or broken.
    static QWidget *loadLayout(const QString &name, QWidget *parent);

    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override;

    // Controls of the screens above the shell (the editor's colour strip, a
    // library tile) are made by factories their screens register before
    // loading a layout that names them.
    using ControlFactory = std::function<QWidget *(QWidget *parent)>;
    static void registerControl(const QString &className, const ControlFactory &factory);

private:
    static QObject *withoutDesignerPlugins(QObject *parent);
    static QStringList &savedLibraryPaths();
    static QHash<QString, ControlFactory> &registeredControls();
    static QStringList &addedLayoutFolders();
};
