#include "ClassicLook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

QPalette ClassicPalette() {
    const QColor face(0xD4, 0xD0, 0xC8);
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor darkShadow(0x40, 0x40, 0x40);
    const QColor midlight(0xE8, 0xE6, 0xE3);
    const QColor text(0x00, 0x00, 0x00);
    QPalette palette(text, face, light, shadow, shadow, text, light, light, face);
    palette.setColor(QPalette::Midlight, midlight);
    palette.setColor(QPalette::Shadow, darkShadow);
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::HighlightedText, light);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, text);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    // A window looks the same whether it has the focus or not, as in the classic look; it also spares
    // every control a repaint each time the window gains or loses the focus.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        const QColor color = palette.color(QPalette::Active, colorRole);
        palette.setColor(QPalette::Active, colorRole, color);
        palette.setColor(QPalette::Inactive, colorRole, color);
    }
    return palette;
}

void ApplyClassicLook(QApplication& application) {
    // "MS Sans Serif" would otherwise become DejaVu Sans, which is wider than the boxes it was set in.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    application.setPalette(ClassicPalette());
}
