// The record of bitmap-font characters, stroked texts and wholesale pixel
// changes: a ring of the last kTextRecordSize entries, numbered from 0 on,
// and beside it a ring of the last kStrokeTextsKept stroked texts' drawings.
#include <algorithm>
#include <array>

#include "platform/graphics_device_state.h"

namespace plat::gfx {

namespace {

std::array<TextRecordEntry, kTextRecordSize> ring;
uint64_t nextNumber = 0;
std::array<detail::StrokeTextDraw, kStrokeTextsKept> strokeRing;
uint32_t nextStrokeNumber = 0;

int16_t clampTo(int value, int highest) {
    return int16_t(std::clamp(value, 0, std::max(highest, 0)));
}

}  // namespace

namespace detail {

void recordText(const TextRecordEntry& entry) {
    ring[nextNumber % kTextRecordSize] = entry;
    ++nextNumber;
}

void recordArea(TextRecordKind kind, int left, int top, int right, int bottom) {
    TextRecordEntry entry;
    entry.kind = kind;
    entry.left = clampTo(std::min(left, right), device.width - 1);
    entry.right = clampTo(std::max(left, right), device.width - 1);
    entry.top = clampTo(std::min(top, bottom), device.height - 1);
    entry.bottom = clampTo(std::max(top, bottom), device.height - 1);
    recordText(entry);
}

void recordStrokeText(TextRecordEntry entry, const StrokeTextDraw& draw) {
    entry.kind = TextRecordKind::StrokeText;
    entry.strokeNumber = nextStrokeNumber;
    strokeRing[nextStrokeNumber % kStrokeTextsKept] = draw;
    ++nextStrokeNumber;
    recordText(entry);
}

const StrokeTextDraw* recordedStrokeText(uint64_t number) {
    TextRecordEntry entry;
    if (!textRecordEntry(number, entry) || entry.kind != TextRecordKind::StrokeText) return nullptr;
    // Unsigned differences stay right when the numbers wrap.
    if (nextStrokeNumber - entry.strokeNumber > kStrokeTextsKept) return nullptr;
    return &strokeRing[entry.strokeNumber % kStrokeTextsKept];
}

}  // namespace detail

uint64_t textRecordEnd() {
    return nextNumber;
}

bool textRecordEntry(uint64_t number, TextRecordEntry& entry) {
    if (number >= nextNumber || nextNumber - number > kTextRecordSize) return false;
    entry = ring[number % kTextRecordSize];
    return true;
}

}  // namespace plat::gfx
