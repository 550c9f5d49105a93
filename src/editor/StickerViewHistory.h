#pragma once

// What the sticker panel remembers from one opening to the next for as long
// as the application runs: where its list of categories was scrolled to.
// One shared object, made on first use; main thread only.
class StickerViewHistory
{
public:
    static StickerViewHistory &sharedStickerViewHistory();

    // The list's vertical scroll position in points; 0 at start.
    double verticalOffset() const { return m_verticalOffset; }
    void setVerticalOffset(double offset) { m_verticalOffset = offset; }

private:
    StickerViewHistory() = default;

    double m_verticalOffset = 0;
};
