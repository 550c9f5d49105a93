/*
 * Test fixture that presents an author's library on the fixture's screen and reads its book tiles
 * by grid index; call openLibrary first and pass the controller it returns to tile.
 */
#pragma once

#include "library/StoryBookButton.h"
#include "library/StoryLibraryViewController.h"
#include "shell/StoryAlertController.h"
#include "shell/TileGridView.h"
#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryPage.h"
#include "store/StoryUser.h"
#include "support/Eventually.h"
#include "support/StoreScreenFixture.h"

#include <QTest>

#include <memory>

namespace fwtest {

// The library of an author, presented as the authors' home does.
class LibraryScreen : public StoreScreenFixture
{
protected:
    StoryLibraryViewController *openLibrary(const std::shared_ptr<StoryUser> &author)
    {
        auto *library = StoryLibraryViewController::viewControllerItself();
        library->setUser(author);
        presenter()->presentViewController(library);
        EXPECT_TRUE(waitForTransitions(&screen()));
        return library;
    }

    static StoryBookButton *tile(StoryLibraryViewController *library, int index)
    {
        TileGridView *grid = library->collectionView();
        if (!grid)
            return nullptr;
        // Bringing the cell into view first lets tileAt find a tile for an index that is off
        // screen; a missing grid or a tile of another class yields nullptr.
        grid->scrollToCell(index);
        return qobject_cast<StoryBookButton *>(grid->tileAt(index));
    }
};

} // namespace fwtest
