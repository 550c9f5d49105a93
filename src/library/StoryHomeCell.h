#pragma once

#include <QWidget>

class QModelIndex;
class StoryAuthorButton;

// One tile of the authors' grid: an author's button, centred in the cell,
// with its remove button shown in editing mode. The portrait comes from the
// portrait cache and appears as soon as it is decoded.
class StoryHomeCell : public QWidget
{
    Q_OBJECT
public:
    explicit StoryHomeCell(QWidget *parent = nullptr);

    StoryAuthorButton *authorButton() const { return m_authorButton; }

    // Shows an author's row of the list of authors.
    void showAuthor(const QModelIndex &row, bool editing);

Q_SIGNALS:
    void authorTapped();
    void removeTapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreButton();
    void showPortrait();

    StoryAuthorButton *m_authorButton = nullptr;
    QString m_photoPath;
};
