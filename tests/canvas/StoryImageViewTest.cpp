/*
 * Checks how a placed picture on a story page is drawn and handled: PinchGeometry's maths, and
 * StoryImageView's buttons, frame, mirroring and reduced decoding. It also covers moving, scaling
 * and turning the picture by touch, mouse, wheel and keys. CanvasStore supplies the page, the
 * canvas, item creation and input helpers, and this fixture picks the brush so a drag that misses
 * the selected item paints a stroke. Tests compare the stored StoryImage transform with the view's
 * transform, count undo steps through history and currentAction, and render pages with
 * PageRenderer, including pictures whose files are replaced on disk.
 */
#include "canvas/ItemActionButton.h"
#include "canvas/PageCanvasWidget.h"
#include "canvas/PageInputRouter.h"
#include "canvas/PageRenderer.h"
#include "canvas/PinchGeometry.h"
#include "canvas/StoryImageView.h"
#include "canvas/StoryPageView.h"
#include "canvas/StrokeStyle.h"
#include "store/StoryImage.h"
#include "store/StoryPage.h"
#include "support/CanvasStore.h"
#include "support/Eventually.h"
#include "support/PictureFiles.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QImageWriter>
#include <QKeySequence>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using fwtest::CanvasStore;

// The point drags, pinches and wheel events aim at; an item added with no translation lies under
// it in these tests.
const QPointF pageCenter(512, 339);

// The transform's scale and its rotation in degrees.
qreal scaleOf(const QTransform &t)
{
    // For a uniform scale with rotation the first row is (s cos a, s sin a), so its length is s:
    // rotate 30 and scale 2 gives hypot(1.732, 1) = 2.
    return std::hypot(t.m11(), t.m12());
}

qreal degreesOf(const QTransform &t)
{
    // Uses the same row: a quarter turn has m11 = 0 and m12 = 1, giving 90.
    return std::atan2(t.m12(), t.m11()) * 180 / M_PI;
}

// The length on screen of a segment of the item's own coordinates.
qreal onScreen(const QGraphicsItem &item, qreal length)
{
    // Maps a segment from the item's origin along its x axis into the scene and measures it, so
    // scale and rotation both count.
    return item.sceneTransform().map(QLineF(0, 0, length, 0)).length();
}

// Whether two transforms place the item alike, up to rounding.
bool placeAlike(const QTransform &a, const QTransform &b)
{
    // An affine transform is fixed by where it sends these three points, so agreement on them
    // within 1e-6 means the same placement despite rounding, such as in 1 / 1.1.
    return std::ranges::all_of(QList<QPointF>{{0, 0}, {1, 0}, {0, 1}},
                               [&](QPointF p) { return QLineF(a.map(p), b.map(p)).length() < 1e-6; });
}

class StoryImageViewTest : public CanvasStore
{
protected:
    void SetUp() override
    {
        CanvasStore::SetUp();
        // With the brush chosen, a drag that does not move an item leaves a stroke that
        // page().lines() counts.
        chooseTool(StrokeStyle::Brush, 2, 1);
    }

    // One notch of the wheel over the middle of the page.
    void turnWheel(int notches, Qt::KeyboardModifiers modifiers)
    {
        // An angle delta of 120 is one notch, so notches times 120 gives that many.
        QWheelEvent event(pageCenter, viewport()->mapToGlobal(pageCenter), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport(), &event);
    }
};

TEST(PinchGeometryTest, AnglesOfAlmostVerticalVectorsAreQuarterTurns)
{
    // A nearly vertical vector such as (0.99, 5) reads as exactly a quarter turn, and (-10, -10)
    // reads as 3.93 rather than -2.36.
    const struct {
        QPointF vector;
        float angle;
    } cases[] = {
        {{10, 0}, 0.0f},           {{10, 10}, 0.7853982f},   {{0, 5}, 1.570796f},
        {{0.99, 5}, 1.570796f},    {{-0.5, -3}, -1.570796f}, {{-10, 0}, 3.141592f},
        {{-10, -10}, 3.926991f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(PinchGeometry::angleOf(c.vector), c.angle) << c.vector.x() << ", " << c.vector.y();
}

TEST(PinchGeometryTest, FingersScaleTurnAndMoveTheItem)
{
    const QTransform initial = QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(10, 20);
    const QPointF q1(100, 100), q2(200, 100);
    // Distance and angle changes apply in the item's own coordinates, so the translation stays at
    // (10, 20) unless the fingers' midpoint moves: 100 apart to 200 apart takes scale 0.5 to 1
    // with dx still 10.
    const auto apart = PinchGeometry::transform(initial, q1, q2, {50, 100}, {250, 100});
    EXPECT_DOUBLE_EQ(scaleOf(*apart), 1.0);
    EXPECT_NEAR(apart->dx(), 10, 1e-9);
    const auto turned = PinchGeometry::transform(initial, q1, q2, {150, 50}, {150, 150});
    EXPECT_NEAR(degreesOf(*turned), 90, 1e-4);
    EXPECT_NEAR(scaleOf(*turned), 0.5, 1e-6);
    // Both fingers moved by (30, 40) shift the translation from (10, 20) to (40, 60).
    const auto moved = PinchGeometry::transform(initial, q1, q2, {130, 140}, {230, 140});
    EXPECT_NEAR(moved->dx(), 40, 1e-9);
    EXPECT_NEAR(moved->dy(), 60, 1e-9);
    // Two start fingers on the same point give no vector to compare, so no transform results.
    EXPECT_FALSE(PinchGeometry::transform(initial, q1, q1, q1, q2).has_value());
}

TEST_F(StoryImageViewTest, ButtonsAndFrameKeepTheirSizeOnScreen)
{
    for (const QTransform &placed : {QTransform::fromScale(0.5, 0.5), QTransform().rotate(30).scale(2, 2),
                                     QTransform()}) {
        const auto item = addItem({200, 100}, Qt::blue, placed);
        const StoryImageView &view = viewOf(*item);
        ASSERT_EQ(view.actionButtons().size(), 3);
        QList<QPointF> centers;
        for (const ItemActionButton *button : view.actionButtons()) {
            // The side shows as 40 for a half, a doubled and turned, and an unchanged placement,
            // so buttons cancel the item's scale and rotation.
            EXPECT_NEAR(onScreen(*button, ItemActionButton::side), 40, 1e-4);
            centers.append(button->scenePos());
        }
        // 40 for a button plus 10 of gap puts neighbouring centres 50 apart.
        EXPECT_NEAR(QLineF(centers[0], centers[1]).length(), 50, 1e-4); // 10 points apart
        EXPECT_NEAR(QLineF(centers[1], centers[2]).length(), 50, 1e-4);
        // The frame line shows 2 wide whatever the item's scale.
        EXPECT_NEAR(onScreen(view, view.borderView()->pen().widthF()), 2, 1e-4);
        // The first button sits in the top right corner of the frame.
        const QPointF corner = view.mapToScene(QPointF(view.frameSize().width() / 2 - 20,
                                                       -view.frameSize().height() / 2 + 20));
        EXPECT_NEAR(QLineF(centers[0], corner).length(), 0, 1e-4);
    }
}

TEST_F(StoryImageViewTest, TextItemsHaveAnEditButtonAndPicturesAMirrorButton)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    // addTextImage makes a text item, which gets an edit button where a picture has a mirror
    // button.
    const auto text = page().addTextImage(picture, QTransform(), QPointF(), QStringLiteral("Hello"),
                                          QStringLiteral("Montserrat"), 1, QString());
    const auto sticker = addItem({40, 40}, Qt::blue);
    const StoryImageView &textView = viewOf(*text);
    const StoryImageView &stickerView = viewOf(*sticker);
    EXPECT_NE(textView.editButton(), nullptr);
    EXPECT_EQ(textView.mirrorButton(), nullptr);
    EXPECT_EQ(stickerView.editButton(), nullptr);
    ASSERT_NE(stickerView.mirrorButton(), nullptr);
    QStringList labels;
    for (const ItemActionButton *button : stickerView.actionButtons())
        labels.append(button->accessibilityLabel());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Delete Media"), QStringLiteral("Mirror Media"),
                                   QStringLiteral("Duplicate Media")}));
    EXPECT_EQ(textView.actionButtons()[1]->pictureName(), QStringLiteral("btn_edit"));
    // A 40 x 20 text picture gets an 80 x 60 frame, 20 more on each side.
    EXPECT_EQ(textView.frameSize(), QSizeF(80, 60));
}

TEST_F(StoryImageViewTest, OneFingerMovesOnlyTheSelectedItemAsOneUndoStep)
{
    const auto other = addItem({100, 100}, Qt::green, QTransform::fromTranslate(-300, 0));
    const auto item = addItem({100, 100}, Qt::blue);
    // Taken before the drag so exactly one new step can be checked afterwards.
    const qsizetype steps = page().history().size();
    // The drag starts on the selected item, the last one added, so it moves that item instead of
    // painting, and the item at -300 stays put.
    touchDrag(line(pageCenter, pageCenter + QPointF(60, 30)));
    EXPECT_EQ(*item->transform(), QTransform::fromTranslate(60, 30));
    EXPECT_EQ(viewOf(*item).transform(), QTransform::fromTranslate(60, 30));
    EXPECT_EQ(*other->transform(), QTransform::fromTranslate(-300, 0));
    EXPECT_TRUE(page().lines().isEmpty());
    EXPECT_EQ(page().history().size(), steps + 1);
    page().undo();
    // Undo takes the last image back to where it was added.
    EXPECT_EQ(*page().images().last()->transform(), QTransform());
}

TEST_F(StoryImageViewTest, TheMouseMovesTheSelectedItemToo)
{
    const auto item = addItem({100, 100}, Qt::blue, QTransform().rotate(90).scale(2, 2));
    // The translation changes by the pointer's offset on the page even though the item is turned
    // and doubled, and the turn is kept.
    mouseDrag(line(pageCenter, pageCenter + QPointF(-40, 20)));
    EXPECT_NEAR(item->transform()->dx(), -40, 1e-9);
    EXPECT_NEAR(item->transform()->dy(), 20, 1e-9);
    EXPECT_NEAR(degreesOf(*item->transform()), 90, 1e-9);
}

TEST_F(StoryImageViewTest, DraggingAcrossAnUnselectedItemPaints)
{
    const auto item = addItem({100, 100}, Qt::blue);
    // -1 leaves nothing selected, so the same drag over the item paints a line instead of moving
    // it.
    page().setCurrentImageWithACurrentImage(-1);
    touchDrag(line(pageCenter, pageCenter + QPointF(60, 30)));
    EXPECT_EQ(*item->transform(), QTransform());
    EXPECT_EQ(page().lines().size(), 1);
}

TEST_F(StoryImageViewTest, PinchScalesTurnsAndMovesTheSelectedItem)
{
    const struct {
        const char *name;
        QPointF to1;
        QPointF to2;
        qreal scale;
        qreal degrees;
        QPointF moved;
    } cases[] = {
        {"twice as far apart", pageCenter - QPointF(100, 0), pageCenter + QPointF(100, 0), 2, 0, {0, 0}},
        {"a quarter turn", pageCenter - QPointF(0, 50), pageCenter + QPointF(0, 50), 1, 90, {0, 0}},
        {"moved together", pageCenter + QPointF(-20, 40), pageCenter + QPointF(80, 40), 1, 0, {30, 40}},
    };
    for (const auto &c : cases) {
        // Each case starts from an empty page with one fresh selected item.
        page().clearPage();
        const auto item = addItem({200, 200}, Qt::blue);
        const qsizetype steps = page().history().size();
        touchPinch(pageCenter - QPointF(50, 0), pageCenter + QPointF(50, 0), c.to1, c.to2);
        const QTransform placed = *item->transform();
        EXPECT_NEAR(scaleOf(placed), c.scale, 1e-4) << c.name;
        EXPECT_NEAR(degreesOf(placed), c.degrees, 1e-3) << c.name;
        EXPECT_NEAR(placed.dx(), c.moved.x(), 1e-4) << c.name;
        EXPECT_NEAR(placed.dy(), c.moved.y(), 1e-4) << c.name;
        EXPECT_EQ(page().history().size(), steps + 1) << c.name;
        EXPECT_TRUE(page().lines().isEmpty()) << c.name;
        // After the pinch the remove button still shows 40 wide.
        EXPECT_NEAR(onScreen(*viewOf(*item).removeButton(), ItemActionButton::side), 40, 1e-3) << c.name;
    }
}

TEST_F(StoryImageViewTest, TwoFingersOnAVerticalLineTurnByAQuarter)
{
    const auto item = addItem({200, 200}, Qt::blue);
    // The fingers start on a vertical line, a quarter turn, and end on a horizontal one, so the
    // item turns by -90, and its matrix must stay finite.
    touchPinch(pageCenter, pageCenter + QPointF(0, 60), pageCenter, pageCenter + QPointF(60, 0));
    EXPECT_NEAR(degreesOf(*item->transform()), -90, 1e-3);
    EXPECT_TRUE(std::isfinite(item->transform()->m11()));
}

TEST_F(StoryImageViewTest, ButtonsRemoveMirrorAndDuplicate)
{
    const auto item = addItem({100, 100}, Qt::blue, QTransform::fromScale(0.5, 0.5));
    const qsizetype steps = page().history().size();
    // Mirroring flips the item without adding a history step, as the next check shows.
    mouseClick(viewOf(*item).mirrorButton()->scenePos());
    EXPECT_TRUE(item->isFlipped());
    EXPECT_EQ(page().history().size(), steps);

    mouseClick(viewOf(*item).duplicateButton()->scenePos());
    ASSERT_EQ(page().images().size(), 2);
    const auto copy = page().images().last();
    // The copy keeps the 0.5 scale and is offset by 25 on each axis, and it becomes the selected
    // image, index 1.
    EXPECT_EQ(*copy->transform(), QTransform(0.5, 0, 0, 0.5, 25, 25));
    EXPECT_EQ(viewOf(*copy).transform(), *copy->transform());
    EXPECT_EQ(page().currentImage(), 1);

    // A touch tap on the copy's remove button deletes it and leaves nothing selected; duplicate
    // and remove make two steps, and undo brings the copy back.
    QTest::touchEvent(viewport(), touchScreen).press(0, at(viewOf(*copy).removeButton()->scenePos()));
    QTest::touchEvent(viewport(), touchScreen).release(0, at(viewOf(*copy).removeButton()->scenePos()));
    EXPECT_EQ(page().images().size(), 1);
    EXPECT_EQ(page().currentImage(), -1);
    EXPECT_EQ(page().history().size(), steps + 2);
    page().undo();
    EXPECT_EQ(page().images().size(), 2);
}

TEST_F(StoryImageViewTest, MirroredItemsDrawTheirPictureTheOtherWayRound)
{
    QImage picture(100, 50, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // The left half, 50 of 100 pixels, is red and the right half blue.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x)
            picture.setPixelColor(x, y, Qt::red);
    }
    const auto item = page().addImageWithAImage(picture);
    item->setTransform(QTransform());
    viewOf(*item).applyTransform(QTransform());
    // Unturned and centred on pageCenter, 25 left lands in the red half; after the flip the halves
    // swap sides.
    EXPECT_EQ(renderedAt(pageCenter - QPointF(25, 0)), QColor(Qt::red));
    viewOf(*item).actionFlipWithCenter();
    EXPECT_EQ(renderedAt(pageCenter - QPointF(25, 0)), QColor(Qt::blue));
    EXPECT_EQ(renderedAt(pageCenter + QPointF(25, 0)), QColor(Qt::red));
}

// Drawn at the default scale, a 2048 x 1536 photo shows at a quarter of its
// pixels on the canvas and at other fractions in the exports: the fine
// detail must average out, not turn into moiré.
TEST_F(StoryImageViewTest, DetailedPicturesDrawnSmallReadAsTheirAverage)
{
    const auto item = page().addImageWithAImage(fwtest::checkerPicture({2048, 1536}));
    page().setCurrentImageWithACurrentImage(-1);
    const QSizeF size = viewOf(*item).picture().deviceIndependentSize();
    const QRectF pictureArea(QPointF(-size.width() / 2, -size.height() / 2), size);
    // Inset by 20 so the sampled area stays clear of the picture's edges.
    const QRectF onPage = viewOf(*item).mapRectToScene(pictureArea).adjusted(20, 20, -20, -20);
    for (const qreal pixelsPerPoint : {1.0, 2.0, 0.6}) {
        const QImage picture = PageRenderer::render(page(), pixelsPerPoint);
        // The picture area in page points, scaled into the pixels of the rendered image.
        const QRect area = QTransform::fromScale(pixelsPerPoint, pixelsPerPoint).mapRect(onPage).toRect();
        // A grey spread of at most 5 means an even area; its centre should read near 128 at each
        // of the three pixel densities.
        EXPECT_LE(fwtest::greysIn(picture, area).spread, 5) << pixelsPerPoint;
        EXPECT_NEAR(qGray(picture.pixel(area.center())), 128, 12) << pixelsPerPoint;
    }
}

// The picture's file replaced behind the item's back, as a package or a
// copied folder can bring it.
void replaceItemPicture(const StoryImage &item, const std::function<bool(const QString &)> &write)
{
    // The old file is removed first so the write creates a new file at the very path the item
    // resolves.
    QFile::remove(item.resolvedImagePath());
    ASSERT_TRUE(write(item.resolvedImagePath()));
}

// Decoded whole, 6000 x 6000 pixels exceed what the picture decoder may
// allocate (128 MB); read reduced, the item keeps its size on the page.
TEST_F(StoryImageViewTest, PicturesTooLargeToDecodeWholeAreShownReduced)
{
    const auto item = page().addImageWithAImage(fwtest::checkerPicture({60, 60}));
    replaceItemPicture(*item, [](const QString &path) {
        // Red and blue halves let a reduced decode be checked by colour on each side.
        QImage huge(6000, 6000, QImage::Format_RGB888);
        huge.fill(Qt::red);
        QPainter(&huge).fillRect(3000, 0, 3000, 6000, Qt::blue);
        QImageWriter writer(path, "png");
        writer.setQuality(80); // quick compression
        return writer.write(huge);
    });
    // At a tenth the picture spans 600 points, so 150 either side of the centre falls in the red
    // and the blue half.
    const QTransform tenth = QTransform::fromScale(0.1, 0.1);
    item->setTransform(tenth);
    page().setCurrentImageWithACurrentImage(-1);
    // Rebuilds the view so it reads the replaced file rather than a picture already loaded.
    showCanvasAgain();
    const StoryImageView &view = viewOf(*item);
    ASSERT_TRUE(view.pictureLoaded());
    // The picture keeps its full size in points while holding at most 4096 pixels across.
    EXPECT_EQ(view.picture().deviceIndependentSize(), QSizeF(6000, 6000));
    EXPECT_LE(view.picture().width(), 4096);
    EXPECT_EQ(renderedAt(pageCenter - QPointF(150, 0)), QColor(Qt::red));
    EXPECT_EQ(renderedAt(pageCenter + QPointF(150, 0)), QColor(Qt::blue));
    QStringList unreadable;
    // Reading the picture reduced still counts as readable when a page is exported.
    PageRenderer::render(page(), 1, &unreadable);
    EXPECT_TRUE(unreadable.isEmpty());
}

TEST_F(StoryImageViewTest, UnreadablePicturesAreReportedToWhoeverDrawsThePage)
{
    const auto item = page().addImageWithAImage(fwtest::checkerPicture({60, 60}));
    replaceItemPicture(*item, [](const QString &path) {
        QFile file(path);
        // Writes a few bytes that cannot be decoded as a picture.
        return file.open(QIODevice::WriteOnly) && file.write("\x89PNG not really") > 0;
    });
    showCanvasAgain();
    EXPECT_FALSE(viewOf(*item).pictureLoaded());
    QStringList unreadable;
    PageRenderer::render(page(), 1, &unreadable);
    // The report names exactly the item's resolved path and nothing else.
    EXPECT_EQ(unreadable, QStringList{item->resolvedImagePath()});
}

TEST_F(StoryImageViewTest, EditButtonAsksTheEditorToEditTheText)
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    const auto text = page().addTextImage(picture, QTransform(), QPointF(), QStringLiteral("Hello"),
                                          QStringLiteral("Montserrat"), 1, QString());
    StoryImage *edited = nullptr;
    // The lambda has no context object, so it is disconnected by hand before edited goes out of
    // scope.
    const auto connection = QObject::connect(&pageView(), &StoryPageView::textEditRequested,
                                             [&](StoryImage &item) { edited = &item; });
    mouseClick(viewOf(*text).editButton()->scenePos());
    EXPECT_EQ(edited, text.get());
    QObject::disconnect(connection);
}

TEST_F(StoryImageViewTest, WheelWithModifiersScalesAndTurnsTheSelectedItem)
{
    const auto item = addItem({100, 100}, Qt::blue);
    const qsizetype steps = page().history().size();
    // Each Ctrl notch scales by 1.1, so two give 1.21. Until the gesture ends only the view
    // changes, and the stored transform stays unchanged.
    turnWheel(1, Qt::ControlModifier);
    turnWheel(1, Qt::ControlModifier);
    EXPECT_NEAR(scaleOf(viewOf(*item).transform()), 1.21, 1e-9);
    EXPECT_EQ(*item->transform(), QTransform());
    // A Shift notch turns by 15 degrees.
    turnWheel(1, Qt::ShiftModifier);
    EXPECT_NEAR(degreesOf(viewOf(*item).transform()), 15, 1e-9);
    // Ending the gesture stores the scale and turn together as one history step.
    pageView().input().finishWheelGesture();
    EXPECT_NEAR(scaleOf(*item->transform()), 1.21, 1e-9);
    EXPECT_EQ(page().history().size(), steps + 1);
    // A notch with no modifier does not change the item.
    turnWheel(1, Qt::NoModifier);
    EXPECT_NEAR(scaleOf(viewOf(*item).transform()), 1.21, 1e-9);
}

TEST_F(StoryImageViewTest, AWheelGestureEndsAfterAPause)
{
    const auto item = addItem({100, 100}, Qt::blue);
    turnWheel(-1, Qt::ControlModifier);
    // No finishWheelGesture call here: the gesture ends on its own after a pause and stores a
    // scale of 1 / 1.1.
    ASSERT_EVENTUALLY(scaleOf(item->transform().value_or(QTransform())) < 1);
}

TEST_F(StoryImageViewTest, KeysScaleTurnAndMoveTheSelectedItemOneSavedUndoStepEach)
{
    const QTransform start = QTransform::fromTranslate(20, 30);
    // Scaling and turning apply in the item's own coordinates, before the start translation, so
    // the item stays at (20, 30); moving applies afterwards in page coordinates.
    const auto scaled = [&](qreal factor) { return QTransform::fromScale(factor, factor) * start; };
    const auto turned = [&](qreal degrees) { return QTransform().rotate(degrees) * start; };
    // Arrows move by 10, or by 1 with Shift; plus, equals and keypad plus all scale by 1.1.
    const auto moved = [&](qreal dx, qreal dy) { return start * QTransform::fromTranslate(dx, dy); };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QTransform expected;
    } cases[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, scaled(1.1)},
        {Qt::Key_Equal, Qt::NoModifier, scaled(1.1)},
        {Qt::Key_Plus, Qt::KeypadModifier, scaled(1.1)},
        {Qt::Key_Minus, Qt::NoModifier, scaled(1 / 1.1)},
        {Qt::Key_BracketRight, Qt::NoModifier, turned(15)},
        {Qt::Key_BracketLeft, Qt::NoModifier, turned(-15)},
        {Qt::Key_Left, Qt::NoModifier, moved(-10, 0)},
        {Qt::Key_Right, Qt::NoModifier, moved(10, 0)},
        {Qt::Key_Up, Qt::NoModifier, moved(0, -10)},
        {Qt::Key_Down, Qt::ShiftModifier, moved(0, 1)},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::KeypadModifier, moved(-1, 0)},
    };
    addItem({100, 100}, Qt::blue, start);
    const auto current = [&] { return *page().images().first()->transform(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        const int step = page().currentAction();
        QTest::keyClick(&canvas(), c.key, c.modifiers);
        EXPECT_TRUE(placeAlike(current(), c.expected));
        EXPECT_TRUE(placeAlike(viewOf(*page().images().first()).transform(), c.expected));
        EXPECT_EQ(page().currentAction(), step + 1);
        // A StoryPage built from the id and path reads the page as stored, showing each key's step
        // is saved at once.
        const StoryPage saved(page()._id(), page().superPath());
        EXPECT_TRUE(placeAlike(*saved.images().first()->transform(), c.expected));
        // Ctrl+Z undoes the single step the key made, taking the item back to start.
        QTest::keyClick(&canvas(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(placeAlike(current(), start));
        // An undo leaves nothing selected.
        page().setCurrentImageWithACurrentImage(0);
    }
}

TEST_F(StoryImageViewTest, AKeyAfterTheWheelIsAnUndoStepOfItsOwn)
{
    addItem({100, 100}, Qt::blue);
    const int step = page().currentAction();
    turnWheel(1, Qt::ControlModifier);
    // The key comes while the wheel gesture is still open, and the gesture's step and the key's
    // step count separately.
    QTest::keyClick(&canvas(), Qt::Key_Right);
    EXPECT_EQ(page().currentAction(), step + 2);
    ASSERT_TRUE(page().undo());
    // Undo takes back only the key's move and leaves the wheel's 1.1 scale.
    EXPECT_TRUE(placeAlike(*page().images().first()->transform(), QTransform::fromScale(1.1, 1.1)));
}

TEST_F(StoryImageViewTest, KeysLeaveTheItemAloneWhenNothingIsSelectedOrWithCtrl)
{
    const auto item = addItem({100, 100}, Qt::blue);
    const auto pressAll = [&](Qt::KeyboardModifiers modifiers) {
        for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_BracketLeft, Qt::Key_BracketRight,
                                  Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(&canvas(), key, modifiers);
    };
    const int step = page().currentAction();
    // Ctrl and Alt versions of every key must add no step while the item is selected.
    pressAll(Qt::ControlModifier);
    pressAll(Qt::AltModifier);
    EXPECT_EQ(page().currentAction(), step);
    page().setCurrentImageWithACurrentImage(-1);
    // Read again after deselecting, so only the key presses count toward the next check.
    const int unselectedStep = page().currentAction();
    pressAll(Qt::NoModifier);
    EXPECT_EQ(*item->transform(), QTransform());
    EXPECT_EQ(page().currentAction(), unselectedStep);
}

} // namespace
