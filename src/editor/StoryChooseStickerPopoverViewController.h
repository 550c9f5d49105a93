#pragma once

#include "editor/StickerCatalogModel.h"
#include "shell/StoryPopupViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class EditorSession;
class StoryStickerCell;
class StoryStickerItem;
class TileGridView;

// The media panel: the stickers that come with the application, one row a
// category with its stickers side by side, under a filter field; a sticker
// tapped (or chosen with the keyboard) goes onto the session's current
// page, and the photo, camera and text buttons hand over to the editor
// (photoLibraryRequested ...) once the panel has started to close.
//
// The filter text and the list's scroll position outlast the panel: the
// filter in StoryUtils (until the editor is left), the position in
// StickerViewHistory (until the application ends).
//
// Keys: the filter field has the focus as the panel opens; Enter in it
// places the first sticker shown, Down goes to that sticker; the arrows
// move between stickers, Up from the first row back to the field; Enter or
// Space places the sticker with the focus; Esc closes.
class StoryChooseStickerPopoverViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 128;

    static StoryChooseStickerPopoverViewController *viewControllerItself();
    ~StoryChooseStickerPopoverViewController() override;

    // Stickers go onto the session's current page; without a session the
    // panel places nothing. The catalogue is the resources' "Stickers",
    // read as the panel is first shown.
    void setSession(EditorSession *session);
    // Places a tablet's popover against the control that opened it;
    // sourceRect is in the panel's coordinates.
    void anchorAt(const QRectF &sourceRect);

    const StickerCatalogModel &catalog() const { return m_catalog; }
    // The row showing category row `row` of the catalogue, or null while it
    // is scrolled out of reach.
    StoryStickerCell *rowCell(int row) const;
    // Scrolls sticker `index` of row `row` into sight and answers its item.
    StoryStickerItem *revealSticker(int row, int index);

    // What the layout's controls do, callable as they call them.
    void textFieldChanged(const QString &text);
    void actionPhotoLibrary();
    void actionCamera();
    void actionAddText();
    void actionDismissPopover();
    // Closes the panel, saves the page and places the sticker on it.
    void chooseSticker(const QString &stickerPath);
    void chooseFirstMatch();

    void focusFirstControl() override;

Q_SIGNALS:
    void photoLibraryRequested();
    void cameraRequested();
    void textToolRequested();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireControls();
    void setUpPanel();
    void showTexts(const QString &filter);
    void fitIntoScreen();
    void setUpList();
    StoryStickerCell *makeRowCell(QWidget *parent);
    StoryStickerItem *makeItem(QWidget *parent);
    void showNoMatchLine();
    void restoreScrollPosition();
    bool moveFocusFrom(const StoryStickerItem *item, int key);
    void saveCurrentPage();

    QPointer<EditorSession> m_session;
    StickerCatalogModel m_catalog;
    bool m_setUp = false;

    QPointer<QLabel> m_stickersLabel;
    QPointer<QLineEdit> m_filterTextField;
    QPointer<QWidget> m_stickersView;
    QPointer<TileGridView> m_stickersTableView;
    QPointer<QLabel> m_noStickersLabel;
};
