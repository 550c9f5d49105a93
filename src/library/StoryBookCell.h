#pragma once

#include "shell/FeedbackButton.h"

#include <QPixmap>

class QModelIndex;

// A tile of the author picker: the author's round portrait (or
// "user_anoymous") over the name. Pressing it picks the author.
class StoryBookCell : public FeedbackButton
{
    Q_OBJECT
public:
    explicit StoryBookCell(QWidget *parent = nullptr);

    // Shows an author's row of the list of authors.
    void showAuthor(const QModelIndex &row);
    const QString &name() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_portrait;
    QString m_name;
};
