#pragma once

#include <QWidget>

#include <memory>

class StoryAuthorButton;
class StoryHomeCellDelegate;
class StoryUser;

// One tile of the authors' grid: an author's button, centred in the cell,
// with its remove button shown in editing mode. The portrait comes from the
// portrait cache and appears as soon as it is decoded.
class StoryHomeCell : public QWidget
{
    Q_OBJECT
public:
    explicit StoryHomeCell(QWidget *parent = nullptr);

    StoryAuthorButton *authorButton();
    const std::shared_ptr<StoryUser> &currentStoryUser() const { return m_currentStoryUser; }
    int currentIndex() const { return m_currentIndex; }
    void setDelegate(StoryHomeCellDelegate *delegate) { m_delegate = delegate; }

    // Shows author `index` of the list.
    void showAuthor(int index, const std::shared_ptr<StoryUser> &user, bool editing);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreButton();
    void showPortrait();

    StoryAuthorButton *m_authorButton = nullptr;
    std::shared_ptr<StoryUser> m_currentStoryUser;
    int m_currentIndex = -1;
    StoryHomeCellDelegate *m_delegate = nullptr;
    QString m_photoPath;
};
