#include "shell/LayoutFitter.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// A margin this small (in points) ties a control to its edge.
constexpr int kEdgeMargin = 32;
// Controls closer than this (in points) along a line move as one.
constexpr int kRowGap = 24;
// The gap kept between controls drawn apart, when the fitting closes it.
constexpr int kKeptGap = 8;
// A control at least this share of its container's extent keeps its margins
// to the edge it is near and grows or shrinks with the container.
constexpr double kLargeShare = 0.5;

bool placesOwnChildren(const QWidget *widget)
{
    return widget->layout() || qobject_cast<const QAbstractScrollArea *>(widget);
}

// One axis of a rectangle, so both axes share the same code.
struct Axis
{
    bool horizontal;
    int start(const QRect &r) const { return horizontal ? r.x() : r.y(); }
    int length(const QRect &r) const { return horizontal ? r.width() : r.height(); }
    int end(const QRect &r) const { return start(r) + length(r); }
    int extent(QSize s) const { return horizontal ? s.width() : s.height(); }
    Axis across() const { return {!horizontal}; }
};

// Groups of rectangles drawn side by side along the axis: they overlap
// across it and lie within kRowGap of each other along it.
std::vector<int> rowsAlong(const std::vector<QRect> &rects, Axis axis)
{
    std::vector<int> row(rects.size());
    std::iota(row.begin(), row.end(), 0);
    const auto root = [&](int i) {
        while (row[size_t(i)] != i)
            i = row[size_t(i)];
        return i;
    };
    const Axis across = axis.across();
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const bool sameLine = across.start(rects[a]) < across.end(rects[b])
                                  && across.start(rects[b]) < across.end(rects[a]);
            const int gap = std::max(axis.start(rects[a]), axis.start(rects[b]))
                            - std::min(axis.end(rects[a]), axis.end(rects[b]));
            if (sameLine && gap >= 0 && gap <= kRowGap)
                row[size_t(root(int(b)))] = root(int(a));
        }
    }
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = root(int(i));
    return row;
}

// Controls drawn apart on one line that the fitting brought together: the
// longer one gives way, keeping a gap of up to kKeptGap.
void keepApart(const std::vector<QRect> &rects, std::vector<LayoutFitter::Span> &fitted, Axis axis)
{
    const Axis across = axis.across();
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = 0; b < rects.size(); ++b) {
            const bool sameLine = across.start(rects[a]) < across.end(rects[b])
                                  && across.start(rects[b]) < across.end(rects[a]);
            const int drawnGap = axis.start(rects[b]) - axis.end(rects[a]);
            if (a == b || !sameLine || drawnGap < 0)
                continue;
            LayoutFitter::Span &before = fitted[a];
            LayoutFitter::Span &after = fitted[b];
            const int keptGap = std::min(drawnGap, kKeptGap);
            const int overlap = before.position + before.length + keptGap - after.position;
            if (overlap <= 0)
                continue;
            if (before.length >= after.length) {
                before.length = std::max(0, before.length - overlap);
            } else {
                after.position += overlap;
                after.length = std::max(0, after.length - overlap);
            }
        }
    }
}

// Fits every rectangle along one axis; returns {position, length} pairs.
std::vector<LayoutFitter::Span> fitAlong(const std::vector<QRect> &rects, Axis axis, int drawn, int actual)
{
    std::vector<LayoutFitter::Span> fitted(rects.size());
    const std::vector<int> row = rowsAlong(rects, axis);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (row[i] != int(i))
            continue;
        std::vector<size_t> members;
        int first = axis.start(rects[i]);
        int last = axis.end(rects[i]);
        for (size_t j = 0; j < rects.size(); ++j) {
            if (row[j] != int(i))
                continue;
            members.push_back(j);
            first = std::min(first, axis.start(rects[j]));
            last = std::max(last, axis.end(rects[j]));
        }
        if (members.size() == 1) {
            fitted[i] = LayoutFitter::fitSpan(first, last - first, drawn, actual);
            continue;
        }
        // A row moves as one. A row that grows spreads its controls'
        // centres; one that shrinks shrinks them alike.
        const LayoutFitter::Span whole = LayoutFitter::fitSpan(first, last - first, drawn, actual);
        const double stretch = double(whole.length) / qMax(1, last - first);
        for (size_t j : members) {
            const int drawnLength = axis.length(rects[j]);
            const int length = stretch < 1 ? int(std::lround(drawnLength * stretch)) : drawnLength;
            const double centre = whole.position + (axis.start(rects[j]) - first + drawnLength / 2.0) * stretch;
            fitted[j] = {int(std::lround(centre - length / 2.0)), length};
        }
    }
    keepApart(rects, fitted, axis);
    return fitted;
}
} // namespace

LayoutFitter::Span LayoutFitter::fitSpan(int position, int length, int drawn, int actual)
{
    const int change = actual - drawn;
    if (change == 0 || drawn <= 0)
        return {position, length};
    const bool nearStart = position <= kEdgeMargin;
    const bool nearEnd = drawn - position - length <= kEdgeMargin;
    if (length > drawn) // content wider than its container scrolls or pages: left alone
        return {position, length};
    const bool large = length >= kLargeShare * drawn;
    if ((nearStart && nearEnd) || (large && (nearStart || nearEnd)))
        return {position, qMax(0, length + change)};
    if (nearEnd)
        return {position + change, length};
    if (nearStart)
        return {position, length};
    const int fittingLength = qMin(length, actual - 2 * qMin(position, kEdgeMargin));
    const double centre = position + length / 2.0;
    const int fittedPosition = int(std::lround(centre * actual / drawn - fittingLength / 2.0));
    return {qBound(0, fittedPosition, qMax(0, actual - fittingLength)), fittingLength};
}

std::vector<QRect> LayoutFitter::fitRects(const std::vector<QRect> &drawnRects, QSize drawn, QSize actual)
{
    const std::vector<Span> x = fitAlong(drawnRects, Axis{true}, drawn.width(), actual.width());
    const std::vector<Span> y = fitAlong(drawnRects, Axis{false}, drawn.height(), actual.height());
    std::vector<QRect> fitted;
    fitted.reserve(drawnRects.size());
    for (size_t i = 0; i < drawnRects.size(); ++i)
        fitted.emplace_back(x[i].position, y[i].position, x[i].length, y[i].length);
    return fitted;
}

void LayoutFitter::fit(QWidget *view, QSize size)
{
    const QSize drawn = view->size();
    if (drawn == size)
        return;
    if (!placesOwnChildren(view))
        fitChildren(view, drawn, size);
    view->resize(size);
}

void LayoutFitter::fitChildren(QWidget *container, QSize drawn, QSize actual)
{
    std::vector<QWidget *> controls;
    std::vector<QRect> drawnRects;
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        controls.push_back(control);
        drawnRects.push_back(control->geometry());
    }
    const std::vector<QRect> fitted = fitRects(drawnRects, drawn, actual);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (fitted[i].size() != drawnRects[i].size() && !placesOwnChildren(controls[i]))
            fitChildren(controls[i], drawnRects[i].size(), fitted[i].size());
        controls[i]->setGeometry(fitted[i]);
    }
}
