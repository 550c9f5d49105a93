#pragma once

#include "library/AuthorsViewController.h"
#include "shell/StoryViewController.h"

#include <QObject>
#include <QPointer>
#include <QStringList>


// Book packages waiting to be imported: each in turn opens "Pick an Author"
// for importing over whatever screen is on top, the next once the picker
// before it has gone (imported, refused or cancelled). Files come from the
// command line, from a later program (InstanceHandoff) and from screens that
// had packages dropped on them (packagesDroppedNotification).
class PackageImportQueue : public QObject
{
    Q_OBJECT
public:
    // Posted by a screen with the dropped packages' paths (a QStringList).
    static inline const QString packagesDroppedNotification = QStringLiteral("bookPackagesDropped");

    // rootScreen: the window's root screen; the picker opens over the
    // screen on top of what it presents.
    explicit PackageImportQueue(StoryViewController *rootScreen, QObject *parent = nullptr);
    ~PackageImportQueue() override;

    void enqueue(const QStringList &paths);
    int waiting() const { return int(m_waiting.size()); }
    // The picker on screen for the current package, if any.
    AuthorsViewController *picker() const { return m_picker; }

Q_SIGNALS:
    void pickerShown(AuthorsViewController *picker);

private:
    void showNext();
    StoryViewController *topScreen() const;

    QPointer<StoryViewController> m_rootScreen;
    QStringList m_waiting;
    QPointer<AuthorsViewController> m_picker;
};
