/*
 * Maps one key press to a table command by value alone, keeping no state; an unlisted key gives
 * TableKey::None with Number 0.
 */
#include "TableKeys.h"

namespace {
// The Cyrillic capitals that a Russian layout puts on the keys B, C, F, R and S.
constexpr int CyrillicI = 0x0418;
constexpr int CyrillicEs = 0x0421;
constexpr int CyrillicA = 0x0410;
constexpr int CyrillicKa = 0x041A;
constexpr int CyrillicYeru = 0x042B;
} // namespace

TableKeyPress TableKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // Shift and the keypad flag are not tested, so a capital letter and the keypad's Enter still
    // work.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return {};
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_5) {
        // The digit codes are consecutive, so Key_3 minus Key_0 gives 3.
        return {TableKey::Number, key - Qt::Key_0};
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {TableKey::DefaultMove};
    case Qt::Key_B:
    case CyrillicI:
        return {TableKey::BetOrRaise};
    case Qt::Key_C:
    case CyrillicEs:
        return {TableKey::CheckOrCall};
    case Qt::Key_F:
    case CyrillicA:
        return {TableKey::Fold};
    case Qt::Key_R:
    case CyrillicKa:
        return {TableKey::Repeat};
    case Qt::Key_S:
    case CyrillicYeru:
        return {TableKey::TellAll};
    default:
        return {};
    }
}
