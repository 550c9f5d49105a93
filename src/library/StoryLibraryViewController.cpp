#include "library/StoryLibraryViewController.h"

#include "store/StoryUser.h"

StoryLibraryViewController *StoryLibraryViewController::viewControllerItself()
{
    return StoryViewController::fromLayout<StoryLibraryViewController>();
}

void StoryLibraryViewController::setUser(const std::shared_ptr<StoryUser> &user)
{
    m_user = user;
}
