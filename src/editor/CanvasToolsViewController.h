#pragma once

#include "shell/StoryPopupViewController.h"

#include <QColor>
#include <QList>

class CanvasToolsViewControllerDelegate;

// The tools panel: brushes, erasers and shapes (brush mode), or background
// pictures and colours (background mode). The editor sets the starting
// selection and exactly one of the two exclusions before showing it.
class CanvasToolsViewController : public StoryPopupViewController
{
    Q_OBJECT
public:
    static CanvasToolsViewController *viewControllerItself();

    void setDelegate(CanvasToolsViewControllerDelegate *delegate) { m_delegate = delegate; }
    CanvasToolsViewControllerDelegate *delegate() const { return m_delegate; }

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

private:
    CanvasToolsViewControllerDelegate *m_delegate = nullptr;
    QList<QColor> m_colors;
    int m_backgroundColor = 0;
    int m_backImageIndex = 0;
    int m_color = 0;
    int m_style = 0;
    int m_width = 0;
    bool m_excludedBackgroundImage = false;
    bool m_excludedAllExceptBackgroundImage = false;
};
