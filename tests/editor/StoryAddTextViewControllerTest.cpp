/*
 * Drives the story editor's text tool through its widgets and checks what reaches the page, its
 * saved file and its undo history. Each test builds pages and opens the editor through the
 * EditorScreen fixture. It then opens the tool, new with openTextTool or on an item with editText,
 * types into its LimitedTextView, and closes it with done, Cancel or Escape. itemsOnDisk reloads
 * the book so that checks read what was saved rather than live objects. The free helpers count
 * coloured pixels, send non-ASCII keystrokes and collect laid-out glyph indexes, and the later
 * tests also render pictures with TextPicture directly.
 */
#include "canvas/ItemActionButton.h"
#include "canvas/PageRenderer.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "canvas/TextPicture.h"
#include "editor/EditorScreen.h"
#include "editor/LimitedTextView.h"
#include "editor/StoryAddTextViewController.h"
#include "shell/ColorButton.h"
#include "shell/Preferences.h"
#include "shell/StoryButton.h"
#include "shell/StyledFont.h"

#include <QDir>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QListView>
#include <QScrollBar>
#include <QTextLayout>

#include <cmath>

namespace {

using fwtest::EditorScreen;

// Built in MixedScriptsHaveRealGlyphsInEveryFont from typed characters and one input-method
// commit; the placed item's text must equal it exactly.
const QString kMixedScripts = QStringLiteral("Élise ❤ 北 שלום");

// Pixels of a picture, more opaque than not, of about that colour.
int pixelsNear(const QImage &picture, const QColor &color)
{
    // Converting first makes pixelColor read plain ARGB values whatever the source format, so the
    // tolerance below compares the same channels for every picture.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when alpha is above 128 and each channel is within 11 of the target:
            // for red (230,40,40), a pixel (240,50,35) counts but (243,40,40) does not, and faint
            // edge pixels are left out by the alpha test.
            if (c.alpha() > 128 && std::abs(c.red() - color.red()) < 12 && std::abs(c.green() - color.green()) < 12
                && std::abs(c.blue() - color.blue()) < 12)
                ++count;
        }
    }
    return count;
}

// Typed on a keyboard that has these characters (QTest's keys are ASCII).
void typeCharacters(QWidget *widget, const QString &text)
{
    // toUcs4 yields whole code points, so a character outside the Basic Multilingual Plane, such
    // as an emoji, goes out as one keystroke carrying both UTF-16 halves.
    for (const uint character : text.toUcs4()) {
        // Rebuilds the single code point as a QString of one or two UTF-16 units.
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
        // The event carries only text and no key code, as a keyboard sends for a character without
        // a key of its own.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        // Each press is followed by its release so the widget sees a complete keystroke.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &release);
    }
}

// The glyphs a font and its fallbacks lay a text out with; glyph 0 is the
// font's "missing glyph" box.
QList<quint32> laidOutGlyphs(const QString &text, const QFont &font)
{
    // One line is created and laid out; glyphRuns then gives one run per font used, fallback fonts
    // included, and their glyph indexes are gathered.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs.append(run.glyphIndexes());
    return glyphs;
}

// Adds text-tool helpers to EditorScreen, which supplies editor, makePages, openEditor, page,
// reloadBook, press and the wait helpers used here.
class StoryAddTextViewControllerTest : public EditorScreen
{
protected:
    // The text tool currently shown, or null when none is; done() and the tests use null to tell
    // that the panel has closed.
    StoryAddTextViewController *panel()
    {
        const auto open = shown<StoryAddTextViewController>();
        return open.isEmpty() ? nullptr : open.first();
    }

    // Makes the pages, opens the editor for the device profile and opens an empty text tool;
    // waiting for transitions lets the panel finish appearing before panel() looks for it.
    StoryAddTextViewController *openTextTool(int pages = 1,
                                             const DeviceProfile &profile = DeviceProfile::tablet())
    {
        makePages(pages);
        openEditor(profile);
        editor->openTextTool();
        waitForTransitions(editor);
        return panel();
    }

    // Opens the tool on an existing item through the editor's edit path, so it starts with that
    // item's text, font and colour.
    StoryAddTextViewController *editText(StoryImage &item)
    {
        editor->willEditTextWithImage(item);
        waitForTransitions(editor);
        return panel();
    }

    // Clicks Done and waits up to 3000 ms for the panel to close; a timeout fails the expectation
    // but the test carries on.
    void done(StoryAddTextViewController *textTool)
    {
        QTest::mouseClick(textTool->doneButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel(); }, 3000));
    }

    // Types a text and places it; the item placed.
    std::shared_ptr<StoryImage> placeText(const QString &text)
    {
        // keyClicks sends ASCII keys only, so callers with other characters type them beforehand
        // with typeCharacters and pass an empty text.
        StoryAddTextViewController *textTool = panel();
        QTest::keyClicks(textTool->textView(), text);
        done(textTool);
        // The placed item is taken to be the page's last image, or null when the page has none, so
        // a blank text yields null.
        return editor->currentPage()->images().isEmpty() ? nullptr : editor->currentPage()->images().last();
    }

    // The first page's items as the page file keeps them.
    StoryPage::ImageList itemsOnDisk()
    {
        // Reloading makes page(0) read back what was saved, so a change kept only in memory fails
        // the checks that use this.
        reloadBook();
        return page(0).images();
    }

    // The picture is read from its resolved path, so it shows the file as written; a missing file
    // gives a null image.
    static QImage pictureOf(const StoryImage &item) { return QImage(item.resolvedImagePath()); }
};

TEST_F(StoryAddTextViewControllerTest, ANewTextIsRedInTheLastPlacedFontAtTheDeviceSize)
{
    // Each case sets the stored session font or leaves it alone, then checks the tool's starting
    // state and the item it places.
    const struct {
        const char *device;
        DeviceProfile profile;
        std::optional<QString> lastFont;
        QString expectedFont;
        int pixelSize;
    } cases[] = {
        {"tablet, first use", DeviceProfile::tablet(), std::nullopt, QStringLiteral("Montserrat"), 36},
        {"phone, after Chalkduster", DeviceProfile::phone(), QStringLiteral("Chalkduster"),
         QStringLiteral("Chalkduster"), 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        // With no last font the preference is not touched, and the first case then expects
        // Montserrat.
        if (c.lastFont)
            Preferences::shared().setSessionFont(*c.lastFont);
        StoryAddTextViewController *textTool = openTextTool(1, c.profile);
        ASSERT_TRUE(textTool);
        EXPECT_EQ(textTool->textColorId(), TEXT_RED);
        // Exactly one swatch, the red one, is checkmarked among the tags from TEXT_RED up to
        // TEXT_COUNT.
        for (int tag = TEXT_RED; tag < TEXT_COUNT; ++tag)
            EXPECT_EQ(textTool->swatch(tag)->checkmarked(), tag == TEXT_RED) << tag;
        EXPECT_EQ(textTool->fontName(), c.expectedFont);
        EXPECT_EQ(textTool->fontPickerView()->currentIndex().data().toString(), c.expectedFont);
        // The text view takes the device's pixel size, 36 on tablet and 16 on phone, while the
        // family is compared against a 20-pixel StyledFont because only the family matters there.
        EXPECT_EQ(textTool->textView()->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(textTool->textView()->font().family(), StyledFont::font(c.expectedFont, 20).family());
        EXPECT_TRUE(textTool->textView()->hasFocus()) << "typing goes straight into the text";

        const auto placed = placeText(QStringLiteral("Hello sea"));
        ASSERT_TRUE(placed);
        // A newly placed item is selected, and the file then holds one item with the typed text
        // and the identity transform.
        EXPECT_TRUE(placed->selected());
        const StoryPage::ImageList items = itemsOnDisk();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Hello sea"));
        EXPECT_EQ(items[0]->fontName(), c.expectedFont);
        EXPECT_EQ(items[0]->textColor(), TEXT_RED);
        EXPECT_EQ(*items[0]->transform(), QTransform());
        const QColor red(230, 40, 40);
        // More than 30 near-red pixels show that the picture is drawn in the swatch's colour,
        // beyond the colour id being stored.
        EXPECT_GT(pixelsNear(pictureOf(*items[0]), red), 30) << "the text is drawn in the red swatch's colour";
        // Placing records the font both in the shared preferences and in the editor session's tool
        // state.
        EXPECT_EQ(Preferences::shared().sessionFont(), c.expectedFont);
        EXPECT_EQ(editor->session().tool().textFont, c.expectedFont);
    }
}

TEST_F(StoryAddTextViewControllerTest, BlanksPlaceNothingAndEmptyingAnEditedItemRemovesIt)
{
    StoryAddTextViewController *textTool = openTextTool();
    // Spaces and a line break alone count as blank, so Done places nothing.
    QTest::keyClicks(textTool->textView(), QStringLiteral("  "));
    QTest::keyClick(textTool->textView(), Qt::Key_Return);
    QTest::keyClicks(textTool->textView(), QStringLiteral("   "));
    done(textTool);
    EXPECT_TRUE(itemsOnDisk().isEmpty());
    // A single history entry remains, so the blank Done added no step.
    const qsizetype steps = editor->currentPage()->history().size();
    EXPECT_EQ(steps, 1) << "nothing placed, nothing to undo";

    editor->openTextTool();
    waitForTransitions(editor);
    const auto placed = placeText(QStringLiteral("Bye"));
    ASSERT_TRUE(placed);
    textTool = editText(*placed);
    ASSERT_TRUE(textTool);
    EXPECT_EQ(textTool->textView()->toPlainText(), QStringLiteral("Bye"));
    // Editing an existing item down to blanks removes it from the page and from the file rather
    // than leaving an empty item.
    textTool->textView()->selectAll();
    QTest::keyClick(textTool->textView(), Qt::Key_Backspace);
    QTest::keyClick(textTool->textView(), Qt::Key_Return);
    QTest::keyClicks(textTool->textView(), QStringLiteral("  "));
    done(textTool);
    EXPECT_TRUE(editor->currentPage()->images().isEmpty());
    EXPECT_TRUE(itemsOnDisk().isEmpty());
}

TEST_F(StoryAddTextViewControllerTest, CancelLeavesAnEditedItemAsItWas)
{
    openTextTool();
    const auto placed = placeText(QStringLiteral("Stay"));
    ASSERT_TRUE(placed);
    // The page's metadata file is read byte for byte, or empty if it cannot be opened, so the
    // cancelled edits can be compared against it.
    const QByteArray fileBefore = [&] {
        QFile file(page(0).metaPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QImage pictureBefore = pictureOf(*placed);
    const qsizetype steps = editor->currentPage()->history().size();

    // Cancel by button and by Escape are both tried on the same item, each after changing the
    // text, colour and font.
    for (const bool byButton : {true, false}) {
        StoryAddTextViewController *textTool = editText(*placed);
        ASSERT_TRUE(textTool);
        QTest::keyClicks(textTool->textView(), QStringLiteral(" and change"));
        textTool->actionChooseColor(TEXT_DARKBLUE);
        // Setting the picker's current index to row 3 changes the font as a user's pick would.
        textTool->fontPickerView()->setCurrentIndex(textTool->fontPickerView()->model()->index(3, 0));
        if (byButton)
            QTest::mouseClick(textTool->cancelButton(), Qt::LeftButton);
        else
            QTest::keyClick(textTool, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel(); }, 3000));
    }
    EXPECT_EQ(editor->currentPage()->images().size(), 1);
    // No new history step, an identical file and an identical picture: a cancelled edit leaves no
    // trace.
    EXPECT_EQ(editor->currentPage()->history().size(), steps);
    QFile file(page(0).metaPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fileBefore);
    EXPECT_EQ(pictureOf(*placed), pictureBefore);
}

// Editing keeps the item's place and file name, and is undone in two steps:
// first the item goes, then the old text comes back with its old picture.
TEST_F(StoryAddTextViewControllerTest, AnEditKeepsPlaceAndFileNameAndUndoesToTheOldPicture)
{
    openTextTool();
    const auto placed = placeText(QStringLiteral("Old words"));
    ASSERT_TRUE(placed);
    // Translation, rotation and a negative y scale together make a transform that cannot pass as
    // the identity.
    const QTransform turned = QTransform().translate(120, -80).rotate(25).scale(1.5, -1.5);
    // The item, its view and the page are each told of the transform, as a user's drag would leave
    // them.
    placed->setTransform(turned);
    editor->canvas()->pageView().viewForItem(*placed)->applyTransform(turned);
    editor->currentPage()->imageDidTransform();
    // The picture's file name and on-screen centre are saved to check that the edit reuses them.
    const QString fileName = placed->state().pictureName();
    const QPointF centre = *editor->canvas()->pageView().itemCenter(*placed);
    const QImage oldPicture = pictureOf(*placed);

    StoryAddTextViewController *textTool = editText(*placed);
    ASSERT_TRUE(textTool);
    EXPECT_EQ(textTool->textColorId(), TEXT_RED);
    // Select-all followed by typing replaces the whole text.
    textTool->textView()->selectAll();
    QTest::keyClicks(textTool->textView(), QStringLiteral("New words, longer"));
    QTest::mouseClick(textTool->swatch(TEXT_DARKGREEN), Qt::LeftButton);
    // The picker row is found from the name's position in fontNames(), so it follows the list's
    // order.
    textTool->fontPickerView()->setCurrentIndex(
        textTool->fontPickerView()->model()->index(int(StoryAddTextViewController::fontNames().indexOf(
                                                       QStringLiteral("Chalkduster"))), 0));
    done(textTool);

    StoryPage &shown = *editor->currentPage();
    ASSERT_EQ(shown.images().size(), 1);
    const auto edited = shown.images().first();
    EXPECT_EQ(edited->state().pictureName(), fileName);
    EXPECT_EQ(*edited->transform(), turned);
    // The centre is compared exactly, so the new, wider picture must be placed about the same
    // centre.
    EXPECT_EQ(*editor->canvas()->pageView().itemCenter(*edited), centre);
    EXPECT_EQ(edited->text(), QStringLiteral("New words, longer"));
    EXPECT_EQ(edited->fontName(), QStringLiteral("Chalkduster"));
    EXPECT_EQ(edited->textColor(), TEXT_DARKGREEN);
    const QImage newPicture = pictureOf(*edited);
    // The picture is redrawn for the new text even though its file name stays the same.
    EXPECT_NE(newPicture, oldPicture);
    const StoryPage::ImageList onDisk = itemsOnDisk();
    ASSERT_EQ(onDisk.size(), 1);
    EXPECT_EQ(onDisk[0]->state().pictureName(), fileName);
    EXPECT_EQ(onDisk[0]->text(), QStringLiteral("New words, longer"));

    // After the two undos the old picture is back, and after two redos the new one returns, though
    // both share one file name.
    ASSERT_TRUE(shown.undo());
    EXPECT_TRUE(shown.images().isEmpty()) << "the first undo takes the new item away";
    ASSERT_TRUE(shown.undo());
    ASSERT_EQ(shown.images().size(), 1);
    EXPECT_EQ(shown.images()[0]->text(), QStringLiteral("Old words"));
    EXPECT_EQ(pictureOf(*shown.images()[0]), oldPicture) << "the old text comes back with its old picture";
    ASSERT_TRUE(shown.redo());
    ASSERT_TRUE(shown.redo());
    EXPECT_EQ(pictureOf(*shown.images()[0]), newPicture);

}

TEST_F(StoryAddTextViewControllerTest, StoredFontsAndColoursOpenAsTheyCan)
{
    // An offered font selects its own row; an unknown name is kept as it is while the picker sits
    // at row 0; an empty font opens as Montserrat; TEXT_NONE, TEXT_COUNT and -3 open as TEXT_RED.
    const struct {
        const char *what;
        QString storedFont;
        int storedColor;
        QString font;
        int row;
        textColor color;
    } cases[] = {
        {"a font and colour offered", QStringLiteral("Zapfino"), TEXT_LIGHTBLUE, QStringLiteral("Zapfino"), 54,
         TEXT_LIGHTBLUE},
        {"a font not offered keeps its name", QStringLiteral("Comic Unknown"), TEXT_GRAY,
         QStringLiteral("Comic Unknown"), 0, TEXT_GRAY},
        {"no font, no colour", QString(), TEXT_NONE, QStringLiteral("Montserrat"), 44, TEXT_RED},
        {"a colour past the last", QStringLiteral("Chalkduster"), TEXT_COUNT, QStringLiteral("Chalkduster"), 17,
         TEXT_RED},
        {"a negative colour", QStringLiteral("Chalkduster"), -3, QStringLiteral("Chalkduster"), 17, TEXT_RED},
    };
    makePages(1);
    openEditor();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The item's picture is a plain 60 by 30 fill, since the tool works from the stored text,
        // font and colour.
        QImage picture(60, 30, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::blue);
        const auto item = editor->currentPage()->addTextImage(picture, QTransform(), QPointF(),
                                                              QStringLiteral("Kept"), c.storedFont, c.storedColor,
                                                              QString());
        StoryAddTextViewController *textTool = editText(*item);
        ASSERT_TRUE(textTool);
        EXPECT_EQ(textTool->fontName(), c.font);
        EXPECT_EQ(textTool->fontPickerView()->currentIndex().row(), c.row);
        EXPECT_EQ(textTool->textColorId(), c.color);
        int checked = 0;
        for (int tag = TEXT_RED; tag < TEXT_COUNT; ++tag)
            checked += textTool->swatch(tag)->checkmarked() ? 1 : 0;
        // Whatever was stored, exactly one swatch ends up checkmarked.
        EXPECT_EQ(checked, 1) << "one swatch is always chosen";
        // Done saves the resolved font and colour, so an unknown font name survives while a bad
        // colour id is written back as red.
        done(textTool);
        EXPECT_EQ(editor->currentPage()->images().last()->fontName(), c.font);
        EXPECT_EQ(editor->currentPage()->images().last()->textColor(), c.color);
    }
}

TEST_F(StoryAddTextViewControllerTest, TypingStopsPastTheHeightLimitAndDeletingLiftsTheRedBorder)
{
    StoryAddTextViewController *textTool = openTextTool();
    LimitedTextView *view = textTool->textView();
    int lines = 0;
    // "line" and Return are added until the view reports it is over its limit; the bound of 200
    // ends the loop if it never does.
    while (!view->isOverLimit() && lines < 200) {
        QTest::keyClicks(view, QStringLiteral("line"));
        QTest::keyClick(view, Qt::Key_Return);
        ++lines;
    }
    ASSERT_TRUE(view->isOverLimit()) << "36-point lines pass 648 points";
    // On first passing the limit the border is the thin, 1-pixel one.
    EXPECT_EQ(textTool->borderWidth(), 1) << "a thin border in the text colour while typing";
    const QString full = view->toPlainText();

    // A key, a Return, non-ASCII keystrokes, an input-method commit and a paste are all refused
    // once over the limit, leaving the text unchanged.
    QTest::keyClicks(view, QStringLiteral("more"));
    QTest::keyClick(view, Qt::Key_Return);
    typeCharacters(view, QStringLiteral("🐙é"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("北"));
    QApplication::sendEvent(view, &composed);
    view->paste();
    EXPECT_EQ(view->toPlainText(), full) << "nothing more is added";
    // Refused input turns the border red and 4 pixels wide.
    EXPECT_EQ(textTool->borderColor(), QColor(Qt::red));
    EXPECT_EQ(textTool->borderWidth(), 4);

    textTool->actionChooseColor(TEXT_ORANGE);
    // A colour change does not clear the red while the text is still over the limit.
    EXPECT_EQ(textTool->borderColor(), QColor(Qt::red)) << "still over the limit";

    // One Backspace brings the text back under the limit: the border width drops to 0 and its
    // colour follows the orange swatch.
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(view->toPlainText(), full.chopped(1));
    EXPECT_EQ(textTool->borderWidth(), 0);
    EXPECT_EQ(textTool->borderColor(), textTool->swatch(TEXT_ORANGE)->color());
}

TEST_F(StoryAddTextViewControllerTest, TheCaretStaysInSightWithRoomBelowIt)
{
    StoryAddTextViewController *textTool = openTextTool();
    LimitedTextView *view = textTool->textView();
    // Twelve rows make the text taller than its field, so it has to scroll.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClicks(view, QStringLiteral("row %1").arg(i));
        QTest::keyClick(view, Qt::Key_Return);
    }
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0) << "the text is taller than its field";
    // Room below is the viewport height less the caret's bottom edge plus one, since
    // QRect::bottom() is the last pixel row inside the rect.
    const auto roomBelowCaret = [view] { return view->viewport()->height() - (view->cursorRect().bottom() + 1); };
    // The scroll may take time, so the check waits up to caretScrollMs plus two seconds for at
    // least caretRoom pixels of room.
    EXPECT_TRUE(QTest::qWaitFor([&] { return roomBelowCaret() >= int(LimitedTextView::caretRoom); },
                                LimitedTextView::caretScrollMs + 2000))
        << roomBelowCaret();
}

TEST_F(StoryAddTextViewControllerTest, TheFontPickerShowsEachNameInItsFontAndFollowsKeysAndWheel)
{
    StoryAddTextViewController *textTool = openTextTool();
    QListView *picker = textTool->fontPickerView();
    QAbstractItemModel *fonts = picker->model();
    // The picker lists 55 fonts, in the same order as fontNames().
    ASSERT_EQ(fonts->rowCount(), 55);
    QSet<QString> families;
    for (int row = 0; row < fonts->rowCount(); ++row) {
        const QString name = fonts->index(row, 0).data().toString();
        EXPECT_EQ(name, StoryAddTextViewController::fontNames().at(row));
        // Each row's FontRole shows the name in its own font at 18 pixels, and each row is 48
        // pixels tall.
        const QFont shownIn = fonts->index(row, 0).data(Qt::FontRole).value<QFont>();
        EXPECT_EQ(shownIn.family(), StyledFont::font(name, 18).family()) << qPrintable(name);
        EXPECT_EQ(shownIn.pixelSize(), 18);
        EXPECT_EQ(picker->visualRect(fonts->index(row, 0)).height(), 48);
        families.insert(shownIn.family());
    }
    // More than 40 distinct families among the 55 rows are required, not one per row.
    EXPECT_GT(families.size(), 40) << "the names show in fonts of their own";

    // Down and then Up twice ends one row above the start, so the start row can be neither the
    // first nor the last; each move changes the tool's font at once.
    const int start = picker->currentIndex().row();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->currentIndex().row(), start + 1);
    EXPECT_EQ(textTool->fontName(), StoryAddTextViewController::fontNames().at(start + 1));
    EXPECT_EQ(textTool->textView()->font().family(), StyledFont::font(textTool->fontName(), 36).family());
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(textTool->fontName(), StoryAddTextViewController::fontNames().at(start - 1));

    const int before = picker->verticalScrollBar()->value();
    const QPoint middle = picker->viewport()->rect().center();
    // An angle delta of -120 on y is one wheel notch scrolling down, so the scroll bar value must
    // grow.
    QWheelEvent wheel(middle, picker->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picker->viewport(), &wheel);
    EXPECT_GT(picker->verticalScrollBar()->value(), before);
}

// Accents, emoji, Chinese through an input method and Hebrew: every
// character has a real glyph in the item's fonts and their fallbacks, none
// is drawn as the box a missing one gets, and Hebrew runs right to left.
TEST_F(StoryAddTextViewControllerTest, MixedScriptsHaveRealGlyphsInEveryFont)
{
    // Each offered font, with its fallbacks, must lay out the mixed text without glyph index 0.
    for (const QString &name : StoryAddTextViewController::fontNames()) {
        const QList<quint32> glyphs = laidOutGlyphs(kMixedScripts, StyledFont::font(name, 36));
        EXPECT_FALSE(glyphs.contains(0)) << qPrintable(name) << " lays out a missing glyph";
    }

    StoryAddTextViewController *textTool = openTextTool();
    typeCharacters(textTool->textView(), QStringLiteral("Élise ❤ "));
    // A preedit of "bei" followed by a commit of one character mimics an input method; only the
    // committed character should reach the text.
    QInputMethodEvent composing(QStringLiteral("bei"), {});
    QApplication::sendEvent(textTool->textView(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("北"));
    QApplication::sendEvent(textTool->textView(), &committed);
    typeCharacters(textTool->textView(), QStringLiteral(" שלום"));
    // With an empty text, placeText types nothing more and just presses Done.
    const auto placed = placeText(QString());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->text(), kMixedScripts);

    // Each character drawn alone differs from the drawing of a character no
    // font has.
    const QFont font = StyledFont::font(placed->fontName(), 36);
    // 0xE000 is the character the comment above describes as one no font has, so this picture
    // shows how a missing glyph renders.
    const QImage missing = TextPicture::render(QString(QChar(0xE000)), font, Qt::black, 400, 768);
    for (const QChar character : QStringLiteral("É❤北ש")) {
        const QImage drawn = TextPicture::render(QString(character), font, Qt::black, 400, 768);
        EXPECT_FALSE(drawn.isNull());
        EXPECT_NE(drawn, missing) << QString(character).toStdString();
    }
}

// Where a picture's ink lies across it, within rows top to bottom.
QPair<int, int> inkColumns(const QImage &picture, int top, int bottom)
{
    // left starts past the last column and right at -1, so a band without ink returns (width, -1).
    int left = picture.width();
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Ink is any pixel more than half opaque.
            if (qAlpha(picture.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// Hebrew reads from the right: its first word is on the right of a line,
// and a shorter last line ends at the right edge, as in the text field.
TEST_F(StoryAddTextViewControllerTest, RightToLeftTextRunsRightToLeftInItsPicture)
{
    const QFont font = StyledFont::font(QStringLiteral("Montserrat"), 36);
    const QImage twoWords = TextPicture::render(QStringLiteral("שלום עולם"), font, Qt::black, 460, 768);
    const QImage firstWord = TextPicture::render(QStringLiteral("שלום"), font, Qt::black, 460, 768);
    ASSERT_FALSE(twoWords.isNull());
    const int width = firstWord.width();
    // A strip from the right of the two-word picture, as wide and as tall as the first word's
    // picture, is compared with it in alpha, pixel by pixel.
    const QImage rightPart = twoWords.copy(twoWords.width() - width, 0, width, firstWord.height());
    int differing = 0;
    for (int y = 0; y < firstWord.height(); ++y) {
        for (int x = 0; x < width; ++x)
            differing += qAlpha(rightPart.pixel(x, y)) != qAlpha(firstWord.pixel(x, y)) ? 1 : 0;
    }
    // Fewer than one pixel in 50 may differ.
    EXPECT_LT(differing, width * firstWord.height() / 50) << "the first word ends up on the right";

    const QImage lines = TextPicture::render(QStringLiteral("שלום עולם שלום\nים"), font, Qt::black, 460, 768);
    // The top and bottom halves are taken as the picture's two lines.
    const int half = lines.height() / 2;
    const auto [firstLeft, firstRight] = inkColumns(lines, 0, half);
    const auto [lastLeft, lastRight] = inkColumns(lines, half, lines.height());
    // The long line starts within the left tenth, the short one starts past the middle, and their
    // right edges lie within 12 pixels of each other.
    EXPECT_LT(firstLeft, lines.width() / 10) << "the long line fills the picture";
    EXPECT_GT(lastLeft, lines.width() / 2) << "the short line is not on the left";
    EXPECT_NEAR(lastRight, firstRight, 12) << "both lines end at the right edge";
}

// The whole way through the editor's window: a text placed, the page turned
// and back, the item edited from its own edit button, read from the file.
TEST_F(StoryAddTextViewControllerTest, ATextPlacedAndEditedThroughTheEditorReachesThePageFile)
{
    // Two pages let the editor turn away from the first page and back before the item is edited.
    StoryAddTextViewController *textTool = openTextTool(2);
    ASSERT_TRUE(textTool);
    const auto placed = placeText(QStringLiteral("Once upon"));
    ASSERT_TRUE(placed);
    press("nextPageButton");
    ASSERT_TRUE(waitForPage(1));
    press("previousPageButton");
    ASSERT_TRUE(waitForPage(0));

    StoryPage &shown = *editor->currentPage();
    ASSERT_EQ(shown.images().size(), 1);
    StoryImage &item = *shown.images().first();
    // Making the item current shows its edit button, whose scene centre is mapped into canvas
    // coordinates for the click.
    shown.setCurrentImageWithACurrentImage(0);
    StoryImageView *view = editor->canvas()->pageView().viewForItem(item);
    ASSERT_TRUE(view && view->editButton() && view->editButton()->isVisible());
    const QPoint onButton = editor->canvas()->mapFromScene(view->editButton()->sceneBoundingRect().center());
    // The click goes to the canvas viewport at the button's position, as a real click would.
    QTest::mouseClick(canvasViewport(), Qt::LeftButton, Qt::NoModifier, onButton);
    waitForTransitions(editor);
    textTool = panel();
    ASSERT_TRUE(textTool) << "the item's edit button opens the text tool";
    EXPECT_EQ(textTool->textView()->toPlainText(), QStringLiteral("Once upon"));
    QTest::keyClicks(textTool->textView(), QStringLiteral(" a time"));
    done(textTool);

    const StoryPage::ImageList items = itemsOnDisk();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Once upon a time"));
    // The edit keeps the picture file name chosen when the text was first placed.
    EXPECT_EQ(items[0]->state().pictureName(), placed->state().pictureName());
}

} // namespace
