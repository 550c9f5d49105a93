#pragma once

#include "editor/EditorSession.h"
#include "shell/StoryPopupViewController.h"

#include <QColor>
#include <QList>
#include <QPointer>

class BrushButton;
class PictureSource;
class QAbstractButton;
class QScrollArea;
class RoundedColorView;
class StoryImageButton;
class ToolGridView;
class ToolPageTabs;

// The tools panel: brushes, erasers and shapes (brush mode), or background
// pictures and colours (background mode). The editor gives it the session,
// sets the starting selection and exactly one of the two exclusions before
// showing it. Choices go to the session's tool and its current page, and are
// told (penChosen ...) for whoever shows them; "Delete All" is only asked
// for, as the screen that shows the page confirms it.
//
// The pages lie side by side in a horizontal pager under big tabs that name
// them; the tab of the page in view is the current one. Brush, shape and
// "Delete All" choices close the panel; colours and pictures can be tried one
// after another.
class CanvasToolsViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    // Tells the pager from the grids in scroll reports.
    static constexpr int pagerTag = 10000;
    static constexpr int deleteAllTag = 42;
    // Colour grid: six swatches a row; picture grid: four pictures a row.
    static constexpr int colorColumns = 6;
    static constexpr int colorCellSide = 62;
    static constexpr int pictureColumns = 4;
    static constexpr int pictureCellWidth = 96;
    static constexpr int pictureCellHeight = 84;
    static constexpr int pictureMarkSide = 82;

    static CanvasToolsViewController *viewControllerItself();
    ~CanvasToolsViewController() override;

    // Also the starting tool: the session's.
    void setSession(EditorSession *session);
    EditorSession *session() const { return m_session; }

    void setColors(const QList<QColor> &colors) { m_colors = colors; }
    void setBackgroundColor(int colorIndex) { m_backgroundColor = colorIndex; }
    void setBackImageIndex(int index) { m_backImageIndex = index; }
    void setColor(int colorIndex) { m_color = colorIndex; }
    void setStyle(int style) { m_style = style; }
    void setWidth(int width) { m_width = width; }
    // Brush mode leaves the background pictures out; background mode leaves
    // everything else out.
    void setExcludedBackgroundImage(bool excluded) { m_excludedBackgroundImage = excluded; }
    void setExcludedAllExceptBackgroundImage(bool excluded) { m_excludedAllExceptBackgroundImage = excluded; }
    // Places the panel beside the control that opened it, its arrow pointing
    // at it; sourceRect is in the panel's coordinates. A layout whose panel
    // is no popover (the phone's) keeps the panel where it puts it, moved to
    // the middle of the screen when it would stick out.
    void anchorAt(const QRectF &sourceRect);

    const QList<QColor> &colors() const { return m_colors; }
    int backgroundColor() const { return m_backgroundColor; }
    int backImageIndex() const { return m_backImageIndex; }
    int pageCount() const { return m_pageCount; }
    // The pager's page width.
    int pageWidth() const;
    // How much the panel was shrunk to fit the screen (1: not at all).
    qreal fitScale() const { return m_fitScale; }

    // What the layout's controls do, callable as the controls call them.
    void actionChoosePencil(int tag);
    void onShapeSelect(int tag);
    void onChangePage(int page);
    void actionBgGallery();
    void actionBgCamera();
    void actionDismissPopover();
    void chooseBackgroundColor(int index);
    void chooseBackgroundImage(int index);
    // A picked photo file becomes the page's background (once prepared off the
    // main thread); a file that cannot be used is explained in one alert and
    // changes nothing.
    void usePhotoFile(const QString &path);
    void usePhoto(const QImage &photo);

Q_SIGNALS:
    void penChosen(int style, int width);
    void shapeChosen(int style);
    void backgroundColorChosen(int colorIndex);
    void backgroundPictureChosen(int index);
    void deleteAllRequested();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Mode { Brushes, Backgrounds, Everything };

    Mode mode() const;
    void wireControls();
    void setUpPanel();
    void fitIntoScreen();
    void fitPagesIntoPager();
    void nameTabs();
    void arrangePages();
    void setUpBrushes();
    void setUpColorGrid();
    void setUpPictureGrid();
    void showRememberedShapesPage();
    void pagerDidScroll(int offset);
    int pageMostInView(int offset) const;
    void scrollToPage(int page);
    void selectBrushButton(int tag);
    QRect pictureMarkFrame(int index) const;
    QRect colorMarkFrame(int index) const;
    int fitted(int points) const;
    void showPictureProblem(const QString &reason);
    PictureSource *pictureSource();

    QPointer<EditorSession> m_session;
    PictureSource *m_pictureSource = nullptr;
    QList<QColor> m_colors;
    int m_backgroundColor = 0;
    int m_backImageIndex = 0;
    int m_color = 0;
    int m_style = 0;
    int m_width = 0;
    bool m_excludedBackgroundImage = false;
    bool m_excludedAllExceptBackgroundImage = false;
    bool m_setUp = false;
    int m_pageCount = 4;
    qreal m_fitScale = 1;

    QPointer<QScrollArea> m_pagedScrollView;
    QPointer<ToolPageTabs> m_pageTabs;
    QPointer<StoryImageButton> m_cameraButton;
    QPointer<StoryImageButton> m_galleryButton;
    QPointer<QWidget> m_brushesPage;
    QPointer<QWidget> m_backgroundColorsPage;
    QPointer<QWidget> m_shapesPage;
    QPointer<QWidget> m_backgroundImagesPage;
    QPointer<RoundedColorView> m_brushesView;
    QPointer<ToolGridView> m_backgroundColorsCollectionView;
    QPointer<ToolGridView> m_backgroundImagesCollectionView;
    QList<BrushButton *> m_brushButtons;
};
