#pragma once

#include "shell/StoryViewController.h"

#include <memory>

class StoryUser;

// The books of one author: a grid of book tiles and the "Add Book" tile.
// The authors' home makes it with viewControllerItself(), sets the user and
// presents it.
class StoryLibraryViewController : public StoryViewController
{
    Q_OBJECT
public:
    static StoryLibraryViewController *viewControllerItself();

    void setUser(const std::shared_ptr<StoryUser> &user);
    const std::shared_ptr<StoryUser> &user() const { return m_user; }

private:
    std::shared_ptr<StoryUser> m_user;
};
