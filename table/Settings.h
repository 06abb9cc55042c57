#pragma once

#include "Color.h"
#include "Rules.h"

#include <QString>
#include <cstdint>

// The values kept in the settings file between runs, named after their keys, with their defaults.
struct Settings {
    std::uint8_t BGround = 1;
    std::int32_t MaxMoney = 500;
    std::int32_t Language = 1;
    bool Jokers = true;
    bool Sort = true;
    std::uint8_t Cycles = 2;
    std::uint8_t DeskTop = 0;
    engine::RuleSet Rules = engine::RulesToSet(367);
    QString DTDLL = QStringLiteral("dtop.dll");
    QString ColodaPath = QStringLiteral("coloda00.col");
    TColor GStart = 0;
    TColor GFin = 0;
    std::int32_t RBright = 0;
    TColor DeskColor = 0;
    TColor DColor = clGreen;
    TColor PColor = clYellow;
    std::int32_t Left = 100;
    std::int32_t Top = 50;
    std::int32_t Width = 600;
    std::int32_t Height = 450;
    std::int32_t State = 0;
};
