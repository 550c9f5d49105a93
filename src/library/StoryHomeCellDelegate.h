#pragma once

#include <memory>

class StoryAuthorButton;
class StoryUser;

// What an author's tile reports to the home.
class StoryHomeCellDelegate
{
public:
    virtual ~StoryHomeCellDelegate() = default;

    virtual void didTapAuthorButton(StoryAuthorButton *button, const std::shared_ptr<StoryUser> &user) = 0;
    virtual void didTapRemoveAtIndex(int index) = 0;
};
