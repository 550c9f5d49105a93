/*
 * A sample popup loaded from the fixture layouts: its Close button closes the popup, and clicking
 * any colour swatch checkmarks that swatch and clears the others.
 */
#include "support/PlaceholderPanelViewController.h"

#include "TestPaths.h"
#include "shell/ColorButton.h"
#include "shell/LayoutLoader.h"
#include "shell/StoryButton.h"

PlaceholderPanelViewController *PlaceholderPanelViewController::viewControllerItself()
{
    LayoutLoader::addLayoutFolder(QStringLiteral(FABLEWICK_TEST_FIXTURES_DIR "/layouts"));
    return fromLayout<PlaceholderPanelViewController>();
}

void PlaceholderPanelViewController::viewDidLoad()
{
    // The base class's setup runs first, before the outlets are wired.
    StoryPopupViewController::viewDidLoad();
    installKeyboardDismissTap();
    if (auto *close = outlet<StoryButton>(QStringLiteral("btnClose")))
        connect(close, &QAbstractButton::clicked, this, &StoryPopupViewController::closePopup);
    const QList<ColorButton *> swatches = findChildren<ColorButton *>();
    for (ColorButton *swatch : swatches)
        connect(swatch, &QAbstractButton::clicked, this, [this, swatch] { chooseSwatch(swatch); });
}

void PlaceholderPanelViewController::chooseSwatch(ColorButton *chosen)
{
    const QList<ColorButton *> swatches = findChildren<ColorButton *>();
    // Every swatch is reset on each click, so at most one stays checkmarked.
    for (ColorButton *swatch : swatches)
        swatch->setCheckmarked(swatch == chosen);
}
