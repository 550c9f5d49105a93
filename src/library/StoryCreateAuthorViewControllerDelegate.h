#pragma once

#include <QImage>
#include <QString>

#include <memory>

class StoryUser;

// What the author editor hands to the screen that presented it; that screen
// creates or changes the author in the store.
class StoryCreateAuthorViewControllerDelegate
{
public:
    virtual ~StoryCreateAuthorViewControllerDelegate() = default;

    virtual void didCreateAuthorWithName(const QString &name, const QImage &photo) = 0;
    virtual void didUpdateAuthorWithUser(const std::shared_ptr<StoryUser> &user, const QString &name,
                                         const QImage &photo) = 0;
};
