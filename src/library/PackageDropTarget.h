#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

// Lets book packages (".fablewick" files) be dropped on a screen; they go to
// the import queue through PackageImportQueue::packagesDroppedNotification.
// A drag that carries no package is not accepted, so nothing else can be
// dropped there.
class PackageDropTarget : public QObject
{
    Q_OBJECT
public:
    // Makes the screen take dropped packages for as long as it lives.
    static void install(QWidget *screen);

    // The local book packages the drag carries.
    static QStringList packagesIn(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
