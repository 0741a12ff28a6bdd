#pragma once

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>

// Whether a font draws with the family a window's layout names, or with the
// stand-in that takes its place where the system lacks it: MS Sans Serif's
// TrueType twin on Windows, Liberation Sans (Arial's metrics) elsewhere.
inline bool DrawsWith(const QFont& font, const QString& family) {
    const QStringList accepted =
        family == QStringLiteral("Arial")
            ? QStringList{"Arial", "Liberation Sans"}
            : QStringList{family, "Microsoft Sans Serif", "Liberation Sans"};
    return accepted.contains(QFontInfo(font).family(), Qt::CaseInsensitive);
}
