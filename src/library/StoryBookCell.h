#pragma once

#include "shell/FeedbackButton.h"

#include <QPixmap>

#include <memory>

class StoryUser;

// A tile of the author picker: the author's round portrait (or
// "user_anoymous") over the name. Pressing it picks the author.
class StoryBookCell : public FeedbackButton
{
    Q_OBJECT
public:
    explicit StoryBookCell(QWidget *parent = nullptr);

    void setCurrentStoryUser(const std::shared_ptr<StoryUser> &user);
    const std::shared_ptr<StoryUser> &currentStoryUser() const { return m_user; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::shared_ptr<StoryUser> m_user;
    QPixmap m_portrait;
    QString m_name;
};
