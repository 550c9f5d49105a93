#pragma once

// The style number a stroke keeps: how its points are drawn. 0 to 3 are
// the freehand tools, 100 and above the shapes; any other number draws nothing.
namespace StrokeStyle {

inline constexpr int Pencil = 0;
inline constexpr int Brush = 1;
inline constexpr int Marker = 2;
inline constexpr int Eraser = 3;
inline constexpr int NoShape = 100;
inline constexpr int Line = 101;
inline constexpr int Rectangle = 102;
inline constexpr int FilledRectangle = 103;
inline constexpr int Ellipse = 104;
inline constexpr int FilledEllipse = 105;
inline constexpr int Triangle = 106;
inline constexpr int FilledTriangle = 107;

constexpr bool isShape(int style)
{
    return style > 99;
}

} // namespace StrokeStyle
