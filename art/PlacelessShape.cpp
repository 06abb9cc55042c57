#include "PlacelessShape.h"

#include <QDomNamedNodeMap>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {
// How many numbers a path command takes; further numbers repeat it.
int ParameterCount(QChar command) {
    switch (command.toUpper().unicode()) {
    case 'H':
    case 'V':
        return 1;
    case 'S':
    case 'Q':
        return 4;
    case 'C':
        return 6;
    case 'A':
        return 7;
    case 'Z':
        return 0;
    default: // M, L, T
        return 2;
    }
}

// 0 when a command's parameter is an x, 1 when it is a y, -1 for a radius, an angle or a flag.
int Axis(QChar command, int parameter) {
    switch (command.toUpper().unicode()) {
    case 'H':
        return 0;
    case 'V':
        return 1;
    case 'A':
        return parameter >= 5 ? parameter - 5 : -1;
    default:
        return parameter % 2;
    }
}

// A number written alike wherever it comes from: to a hundredth, and never as -0.
QString Number(double value) {
    return QString::number(std::round(value * 100) / 100 + 0.0, 'g', 12);
}

// Path data with every absolute coordinate taken relative to the start point (the first two numbers,
// which a path's first move gives absolutely in either case).
QString PlacelessPath(const QString& data) {
    static const QRegularExpression tokens(
        QStringLiteral(R"([A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)"));
    QStringList placeless;
    QChar command(u'M');
    int parameter = 0;
    int numbers = 0;
    double start[2] = {0, 0};
    for (auto match = tokens.globalMatch(data); match.hasNext();) {
        const QString token = match.next().captured();
        if (token.front().isLetter()) {
            command = token.front();
            parameter = 0;
            placeless << token;
            continue;
        }
        double value = token.toDouble();
        const int count = ParameterCount(command);
        const int axis = Axis(command, count > 0 ? parameter % count : 0);
        ++parameter;
        if (numbers < 2) {
            start[numbers] = value;
        }
        if (axis >= 0 && (numbers < 2 || command.isUpper())) {
            value -= start[axis];
        }
        ++numbers;
        placeless << Number(value);
    }
    return placeless.join(QLatin1Char(' '));
}

// A transform without what only moves: every translate() and the last two numbers of a matrix().
QString PlacelessTransform(QString transform) {
    static const QRegularExpression translate(QStringLiteral(R"(translate\s*\([^)]*\))"));
    static const QRegularExpression matrix(
        QStringLiteral(R"(matrix\s*\(\s*([^,\s]+)[\s,]+([^,\s]+)[\s,]+([^,\s]+)[\s,]+([^,\s)]+)[^)]*\))"));
    return transform.remove(translate)
        .replace(matrix, QStringLiteral("matrix(\\1,\\2,\\3,\\4)"))
        .simplified();
}
} // namespace

QString PlacelessShape(const QDomElement& element) {
    static const QStringList places{"id", "x", "y", "cx", "cy"};
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int index = 0; index < map.count(); ++index) {
        const QDomAttr attribute = map.item(index).toAttr();
        const QString name = attribute.name();
        if (places.contains(name) || name.contains(QLatin1Char(':'))) {
            continue;
        }
        QString value = attribute.value();
        if (name == QLatin1String("d")) {
            value = PlacelessPath(value);
        } else if (name == QLatin1String("points")) {
            value = PlacelessPath(QLatin1Char('M') + value);
        } else if (name == QLatin1String("transform")) {
            value = PlacelessTransform(value);
        }
        attributes << name + QLatin1Char('=') + value;
    }
    attributes.sort();
    return element.tagName() + QLatin1Char('\n') + attributes.join(QLatin1Char('\n')) + QLatin1Char('\n') +
           element.text();
}
