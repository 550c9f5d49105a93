#pragma once

#include "store/PageContent.h"
#include "store/PageSnapshot.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// A page's undo history: whole-page snapshots and the position of the one
// shown. Moving back or forth gives the snapshot to restore.
class PageHistory
{
public:
    static PageSnapshot snapshotOf(const PageContent &content);

    const QList<PageSnapshot> &steps() const { return m_steps; }
    int currentAction() const { return m_currentAction; }
    bool canUndo() const { return m_currentAction >= 1; }
    bool canRedo() const { return m_currentAction + 1 < m_steps.size(); }

    // Appends a step after the current one, dropping the redo steps.
    void push(const PageSnapshot &step);
    // The step to restore; nothing at either end.
    std::optional<PageSnapshot> undo();
    std::optional<PageSnapshot> redo();
    // The step a copy of the page starts from: the one shown, or the last
    // when the first or none is current; nothing without history.
    std::optional<PageSnapshot> duplicateSource() const;
    void clear();

    // Items of every step that show the picture named fileName show the one
    // at newImagePath instead.
    void movePicture(const QString &fileName, const QString &newImagePath);
    // The picture file names the steps show.
    QSet<QString> pictureNames() const;

private:
    QList<PageSnapshot> m_steps;
    int m_currentAction = -1;
};
